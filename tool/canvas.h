// canvas.h: a cairo drawing surface written as PNG, SVG or PDF by the output file's extension,
// and the few drawing helpers the pictures share.
#pragma once

#include "tool/palette.h"

#include <cairo.h>

#include <ostream>
#include <string>

// ".png", ".svg" or ".pdf" (letters in either case).
bool picture_extension(const std::string& path);
// True for an output named and ending in one of those; otherwise says why on `err`, with `usage`
// for a missing name.
bool picture_output(const std::string& path, const char* usage, std::ostream& err);

class canvas
{
public:
    canvas() = default;
    ~canvas();
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;

    // Starts a picture of width x height pixels (points for PDF) for `path`; fails when the
    // extension is none of the three or the file cannot be made.
    outcome open(const std::string& path, int width, int height);
    // Writes the picture whole, as the editors save a file: a failed write leaves no part of it.
    outcome finish();

    cairo_t* cr = nullptr;
    int width = 0, height = 0;

private:
    cairo_surface_t* surface = nullptr;
    std::string output;
    std::string bytes; // the picture as made, saved by finish()
    bool png = false;
};

void set_colour(cairo_t* cr, rgb c, double alpha = 1.0);
rgb scaled(rgb c, double f);
// Text in the sans-serif face, its left end at x and baseline at y; returns its width.
double draw_text(cairo_t* cr, const std::string& text, double x, double y, double size, rgb colour,
                 bool bold = false);
// The same centred on x.
void draw_text_centred(cairo_t* cr, const std::string& text, double x, double y, double size, rgb colour,
                       bool bold = false);
