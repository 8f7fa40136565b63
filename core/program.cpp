// program.cpp: the program's name, its display's size and kind, and the start-up checks.
#include "core/program.h"

#include "core/files.h"

#include <cstdio>
#include <cstdlib>

// Holds the display settings and turns a failed start-up outcome into one line on stderr before
// ending the program.
int screenx = 800;
int screeny = 600;
bool screenwin = false;
std::string programname = "kvl3";

std::string startuptext(const outcome& r)
{
    if(r.ok) return std::string();
    // The disk is asked before the position or reason is used, so an absent file reads "not found"
    // whatever reason the outcome carries.
    if(!file_exists(r.file) && !folder_exists(r.file)) return host_path(r.file) + " not found";
    if(r.at.line > 0) return r.message();
    return host_path(r.file) + " cannot be used: " + r.reason;
}

void startupfailure(const std::string& message)
{
    std::fprintf(stderr, "%s: %s (working folder: %s)\n", programname.c_str(), message.c_str(),
                 working_folder().c_str());
    std::exit(1);
}

void requirestartfile(const outcome& r)
{
    if(!r) startupfailure(startuptext(r));
}
