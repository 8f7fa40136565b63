// program.h: what start-up settles for the whole run and both logic and drawing read: the
// program's name in messages, the size and kind of its display, and the checks of its start-up files.
#pragma once

#include "core/outcome.h"

#include <string>

extern int screenx;    // display width in pixels
extern int screeny;    // display height in pixels
extern bool screenwin; // open a window (true) or take the full screen (false)

// The name used in messages on stderr ("kvl3lev_v2: ...").
extern std::string programname;

// Start-up checks, in one message form: "maintext.dat not found", "maintext.dat cannot be used:
// holds 3 bitmaps, needs 121", "animations.dat:3:7: the file ends early, in animation 0, ...".
std::string startuptext(const outcome& r);
// A file the program cannot start without: prints "<program>: <message> (working folder: <folder>)"
// and ends the program with status 1.
[[noreturn]] void startupfailure(const std::string& message);
void requirestartfile(const outcome& r);
