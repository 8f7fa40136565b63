// check.h: kvl3tool check: content files checked as a compiler checks source, every problem with
// the line and column where it stands (the checks themselves are core/check.h and the formats').
#pragma once

#include "tool/inputs.h"
#include "tool/report.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Checks the text of one file of the given kind. Paths the file names are looked up under `root`.
checkreport check_text(std::string_view text, filekind kind, const rootfolder& root);

struct checkoptions
{
    std::vector<std::string> files;
    std::string as;     // a kind word for every file, or "" to go by their names
    std::string root = ".";
    bool json = false;
};

// Checks each file and prints its messages and a summary line
// ("sample.map: 0 errors, 2 warnings"), or the same as JSON lines. Returns 0 when no file has an
// error, 1 when one has, 2 for options that make no sense.
int check_command(const checkoptions& options, std::ostream& out, std::ostream& err);

// Checks the text of one file named `file` and prints its messages and summary line as the command
// does; returns the report.
checkreport check_and_print(const std::string& file, std::string_view text, filekind kind, const checkoptions& options,
                            std::ostream& out);
