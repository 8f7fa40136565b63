// report.h: the one form in which kvl3tool tells what it found and what went wrong, for every
// command. A message about a file reads "FILE:LINE:COLUMN: error|warning|note: text" (the form
// of compilers, which editors and IDEs jump to), "FILE: error: text" when it is about the file as
// a whole; a message about the run itself (a command line it does not understand) reads
// "kvl3tool: text". A file's bytes may reach a message (a token, a path it names): those a
// terminal would act on are shown escaped, "\x1b" for the escape character; --json writes the
// same messages as JSON lines.
#pragma once

#include "core/check.h"
#include "core/outcome.h"

#include <ostream>
#include <string>
#include <string_view>


// The text with every byte a terminal would act on written as an escape: control characters as
// "\t", "\r", "\n" or "\x1b", control characters of the upper half as "\u009b", and bytes that are
// not UTF-8 as "\xe9". Everything else, the backslash of stored paths included, stays as it is.
std::string terminal_text(std::string_view text);
// The text as a JSON string, quotes included; bytes that are not UTF-8 are taken as Latin-1.
std::string json_string(std::string_view text);

// One message about a file, at a place (line 0: the file as a whole), as a line of text or of JSON.
void report(std::ostream& out, const std::string& file, textposition at, severity level, const std::string& text,
            bool json = false);
// What a failed outcome says: its file, place and reason as an error; "kvl3tool: reason" when
// it names no file.
void report(std::ostream& out, const outcome& r, severity level = severity::error);
// A message about the run: "kvl3tool: text".
void report_run(std::ostream& out, const std::string& text);
