// commandline.h: kvl3tool's command line: the command, its options and its files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one command line (without the program name). Output goes to `out`, messages about the
// run to `err`. Returns the exit status: 0 done (check: no errors), 1 errors, 2 a usage error.
int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help, written so that help2man makes a manual page of it.
std::string tool_help();
