// cubefile.h: the cube-set file, the ten clipboard cubes as text.
#pragma once

#include "world/cubes.h"

#include <istream>
#include <ostream>
#include <string>

// Writes cubes[0..9] (90 values each) and the maker's notice right after the last comma, with no
// final line break.
void savecubes(std::ostream& out, const v3dcube* cubes);
// Reads ten cubes into cubes[0..9]; values are taken as read. A stream that ends early leaves the
// cubes from there on as they were and returns false.
bool loadcubes(std::istream& in, v3dcube* cubes);

// The same on a file. Saving replaces the file atomically, so a failed save keeps the old one.
// Both return false with the reason in `error` (when given).
bool savecubes(const std::string& file, const v3dcube* cubes, std::string* error = nullptr);
bool loadcubes(const std::string& file, v3dcube* cubes, std::string* error = nullptr);
