// cubefile.h: the cube-set file, the ten clipboard cubes as text.
#pragma once

#include "core/tokenreader.h"
#include "world/cubes.h"

#include <istream>
#include <ostream>
#include <string>

// Writes cubes[0..9] (90 values each) and the maker's notice right after the last comma, with no
// final line break.
void savecubes(std::ostream& out, const v3dcube* cubes);
// Reads ten cubes into cubes[0..9]; values are taken as read. A text that ends early leaves the
// cubes from there on as they were and returns false. Fields: "cube 3, face 2, vertex 1, s".
bool loadcubes(tokenreader& in, v3dcube* cubes);
// The same on the rest of a stream, which is left just after the cubes' values.
bool loadcubes(std::istream& in, v3dcube* cubes);

// The same on a file. Saving replaces the file atomically, so a failed save keeps the old one.
outcome savecubes(const std::string& file, const v3dcube* cubes);
outcome loadcubes(const std::string& file, v3dcube* cubes);
