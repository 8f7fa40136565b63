// program.h: what start-up settles for the whole run and both logic and drawing read: the
// program's name in messages and the size and kind of its display.
#pragma once

#include <string>

extern int screenx;    // display width in pixels
extern int screeny;    // display height in pixels
extern bool screenwin; // open a window (true) or take the full screen (false)

// The name used in messages on stderr ("kvl3lev_v2: ...").
extern std::string programname;
