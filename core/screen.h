// screen.h: the size of the display and what follows from it in both editors: the window asked for
// or fitted to the desktop, how far the 3D view reaches, and how large heads-up text is drawn.
#pragma once

#include "core/program.h"

#include <string>

// The display a program is asked for on its command line.
struct displaychoice
{
    enum kind
    {
        fitted,     // the largest usual window that fits the desktop (no option)
        window,     // --window WIDTHxHEIGHT
        fullscreen, // --fullscreen: the desktop's own size, no change of mode
    };
    kind how = fitted;
    int width = 0, height = 0; // of a window asked for
};

// Window sizes a user may ask for: smaller ones leave the heads-up text too small to read.
const int minwindowwidth = 640, minwindowheight = 480;
const int maxwindowside = 16384;

// "1600x900" as a width and a height within the limits above; false for anything else.
bool parsewindowsize(const std::string& text, int& width, int& height);
// The largest of the usual 4:3 sizes (800 x 600, 1024 x 768, 1152 x 864, 1280 x 960, 1400 x 1050,
// 1600 x 1200, ...) that fits a desktop of the given size with room for a window's frame and a
// panel; 800 x 600 when none does.
void fittedwindow(int desktopwidth, int desktopheight, int& width, int& height);
// The size a choice opens on a desktop of the given size.
void chosensize(const displaychoice& c, int desktopwidth, int desktopheight, int& width, int& height);

// How far the 3D view reaches at depth 1, each way from the middle: -1 .. 1 both ways on a 4:3
// display, as the 800 x 600 window has always shown it; wider on a wider display and higher on a
// taller one, so that the picture keeps its proportions at every size and only shows more.
struct viewextent
{
    float right = 1, top = 1;
};
viewextent sceneextent(int width, int height);
viewextent sceneextent(); // of screenx x screeny

// Heads-up text and marks are placed in the view's -1 .. 1 square at depth 1, which spans the whole
// window whatever its shape. They keep the shape they have in an 800 x 600 window and grow with the
// window: `size` is the smaller of width / 800 and height / 600; `x` and `y` are what a letter's
// width and height in view units become against 800 x 600 (both 1 on a 4:3 display).
struct hudscale
{
    float size = 1, x = 1, y = 1;
};
hudscale hudtextscale(int width, int height);
hudscale hudtextscale(); // of screenx x screeny
