// shelldraw.h: the shell's drawing (the drawing library): the window's name prompt, the file label,
// the status line, the open overlay and the flip at the end of a frame.
#pragma once

#include "shell/shell.h"

struct FONT;
// The window's name prompt: white, at the left edge halfway up, empty to start with, at the depth
// at which allegro_fnt shows at the same size in both editors; the files of its folder and kind
// listed under it (core/filelist.h).
std::string promptname(const nameprompt& p);
// Draws filelabel at (x, y).
void drawfilelabel(const editorshell& sh, const FONT* font, float x, float y);
// Draws the status line's lines (statuslines) in `font`, the last at (x, y) and the others above it,
// `spacing` apart.
void drawstatus(const editorshell& sh, const FONT* font, float x, float y, const std::vector<std::string>& lines,
                float spacing);
// Draws the open overlay, if any.
void drawoverlay(const editorshell& sh);
// Shows the frame drawn and clears the buffers for the next.
void presentframe(const editorshell& sh);
