// leveleditordraw.h: the level editor in its window (the drawing library): start-up, the whole
// frame and the drawing steps.
#pragma once

#include "leveleditor/leveleditor.h"

// The editor in its window: the drawing library (frame.cpp, drawing.cpp, guidedraw.cpp).
// Start-up after the display is open: the window's prompt and texture maker, camera, model roster,
// animations, weapon table, editing state, a cleared first picture.
void startleveleditor(leveleditor& ed);
// One whole frame, in order.
void levelframe(leveleditor& ed);
// Drawing steps. Without a GL context (the shell's candraw false) they draw nothing.
void drawlevel(leveleditor& ed);
void drawmodeview(leveleditor& ed);
void drawhelp(const leveleditor& ed);
void drawstatus(const leveleditor& ed);
// guidedraw.cpp: the grid on the cursor's plane (H), the selection tool's wire box with marks on
// what it holds, and the numbers on screen (hudlines).
void drawgrid(const leveleditor& ed);
void drawselectionview(const leveleditor& ed);
void drawhud(const leveleditor& ed);
// Walking: the walk's heads-up lines (playdraw.cpp).
void drawwalkview(const leveleditor& ed);
// A run of computer players: the navigation points and their marks under the figures, and the
// run's heads-up lines.
void drawbotview(leveleditor& ed);
// Navigation mode's marks over the points and links: cut-off points orange, links a player cannot
// walk red, rings round items no point leads to, the places computer players got stuck, and the
// route G shows (its length is written with the numbers, hudlines).
void drawnavmarks(leveleditor& ed);
// Model `model` of the roster small in the tile, turning, seen from a little above.
void drawmodeltile(int model, const tilebox& box);

// The pointer in the window (pointer.cpp, on the X window itself): mouse movement measured by
// holding the pointer in the window's middle.
// The pointer's movement since the last call, then puts it back in the middle of the window and
// hides it there. False (and no movement) while the window does not have the pointer.
bool centredpointer(int& dx, int& dy);
// The pointer in window pixels, shown, for clicking on what the view shows (a browser): false
// while it is outside the window. The next centredpointer hides it again and only centres it.
bool windowpointer(int& px, int& py);
// Forget the last position: the next call only centres the pointer (after a modal prompt).
void releasepointer();
