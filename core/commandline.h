// commandline.h: the options every program answers (--help, --version) before it opens a window,
// and the editors' own: the file to open and the window to open it in.
// Every program shows the one version of the content tools, the CMake project's.
#pragma once

#include "core/screen.h"

#include <string>

struct programinfo
{
    std::string name;    // "kvl3lev_v2"
    std::string help;    // the text after the usage line
};

// "kvl3lev_v2 (KVL3 content tools) 1.0.0": the --version line of every program, in the form
// help2man reads the manual pages' version from.
std::string versionline(const std::string& name);

// Answers --help and --version (each given alone) on stdout and returns 0; the help of a program
// that takes `display` ends with the window options. With `file` given, one
// argument that is not an option is a file to open: it goes there. With `display` given, the
// options --window WIDTHxHEIGHT (or --window=WIDTHxHEIGHT) and --fullscreen, at most one of them,
// go there. Then -1 is returned, as for no argument at all (the program starts as usual). Anything
// else gets the usage on stderr and 2.
int handlecommandline(int argc, char** argv, const programinfo& info, std::string* file = nullptr,
                      displaychoice* display = nullptr);
