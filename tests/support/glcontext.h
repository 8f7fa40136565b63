// glcontext.h: a real AllegroGL window for GL tests, and reading its pixels back.
#pragma once

#include <string>
#include <vector>

struct rgb
{
    int r, g, b;
};

// Opens an 800 x 600 AllegroGL window once per test program with the shared OpenGL state of the
// editors (depth test, back-face culling, the frustum, texturing, the alpha test function) and the
// two fonts; returns false (the caller skips) when there is no display. Fonts and textures come
// from the generated content folder when it is there.
bool open_test_window();
// Clears colour and depth to black.
void clear_frame();
// The pixel at window coordinates (x from the left, y from the top) of the back buffer.
rgb pixel_at(int x, int y);
// The whole back buffer, RGB, rows from the bottom up, after everything drawn has finished.
std::vector<unsigned char> read_frame();
// Writes the back buffer to a PNG-convertible PPM file, for looking at a failing case.
void save_frame(const std::string& path);
