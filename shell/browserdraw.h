// browserdraw.h: the drawing side of the browsers (browser.h), which an editor's start-up puts in
// its shell's look.
#pragma once

#include "shell/browser.h"
#include "shell/problemlist.h"

// The whole browser: a dark panel over the picture, every tile that shows with its number and as
// much of its label as fits, the current choice framed in cyan, the tile under the pointer in
// yellow with its number large and its whole label, the title, the keys, and a scroll bar when
// the grid does not fit.
void drawbrowser(const browser& br);
// The whole problem list: a dark panel, the title, the keys, a row for each problem that shows
// (its level in its colour, its text as far as it fits), the selected row marked and, under the
// rows, its whole text and where it is; "No problems found" when there are none.
void drawproblemlist(const problemlist& l);
// Texture `number` filling the tile, over a checkerboard that shows through its see-through texels;
// a slot no texture file filled is an empty, crossed tile.
void drawtexturetile(int number, const tilebox& box);
// The look of both editors' browsers and problem lists, with the editor's way of finding the pointer, for a window
// of screenx x screeny.
browserlook texturebrowserlook(std::function<bool(int& px, int& py)> pointer);
