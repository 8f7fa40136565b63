// picture.h: comparing two pictures of the same scene drawn two ways.
#pragma once

#include <string>
#include <vector>

// How far picture `got` strays from `want` (both RGB, width x height, rows in the same order).
struct picturedifference
{
    int pixels = 0;    // pixels whose colour differs at all
    int unmatched = 0; // of those, pixels whose colour is nowhere within `reach` of them in `want`
    int firstx = -1, firsty = -1; // the first unmatched pixel, counted as the rows are stored
};

// A pixel of `got` is matched when a pixel of `want` within `reach` pixels across and up shows its
// colour, each channel within `tolerance`: the same picture with an edge or a texel moved by at
// most that much.
picturedifference compare_pictures(const std::vector<unsigned char>& want, const std::vector<unsigned char>& got,
                                   int width, int height, int reach, int tolerance);

// The pixels of an RGB picture that are not black.
int lit_pixels(const std::vector<unsigned char>& rgb);

// Writes an RGB picture whose rows run from the bottom up (as OpenGL reads them) as a PPM file.
bool write_ppm(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height);
