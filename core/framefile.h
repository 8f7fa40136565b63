// framefile.h: the frame file, through which a program that drives an editor from outside (the
// end-to-end tests) sees what the editor has seen. Nothing of it shows in the window.
//
// When open, every frame, just before its input is read, replaces the file with one line:
//
//     frame N time T keys CODES buttons B mouse X Y Z
//
// N counts the frames from 1 (the name prompt's frames too); T is the editor's own clock in seconds,
// the sum of the frame times that move the camera and the animations; CODES are the Allegro key
// codes held, comma-separated, or "none"; B is mouse_b; X, Y and Z are Allegro's mouse position and
// wheel. What the line shows is what that frame's input steps read, unless it changed since. The
// file is written beside itself and renamed over, so a reader always finds one whole line, and it
// stays one line long whatever limits the size of the program's files.
#pragma once

#include <string>

// Starts writing the frame file at `path` (the next frame is frame 1); an empty path stops it.
void openframefile(const std::string& path);
// The frame file named by the environment variable KVL_FRAMEFILE, when it is set.
void openframefilefromenvironment();
// Writes the line of a frame whose input is about to be read, which moves the clock by `seconds`.
void writeframefile(double seconds);
