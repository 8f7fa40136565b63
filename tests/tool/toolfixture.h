// toolfixture.h: what the tests of kvl3tool share: running a command line in-process, small
// models, and reading back the pixels of a PNG.
#pragma once

#include "geometry/model.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct toolrun
{
    int status = -1;
    std::string out, err;
};

// Runs kvl3tool with these arguments in the current folder.
toolrun run(const std::vector<std::string>& args);

// Whether two quads are the same in every field a file keeps (use, corners, texture coordinates,
// surface); the first difference when not.
::testing::AssertionResult same_quad(const v3dquad& p, const v3dquad& q);

// A PNG read back: width, height and 0xAARRGGBB pixels (premultiplied as cairo keeps them).
struct picture
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int red(int x, int y) const { return int(at(x, y) >> 16 & 0xff); }
    int green(int x, int y) const { return int(at(x, y) >> 8 & 0xff); }
    int blue(int x, int y) const { return int(at(x, y) & 0xff); }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }
};
picture readpng(const std::string& path);

// The generated starter content, or "" when the build made none.
std::string contentdir();
