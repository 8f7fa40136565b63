// modeleditordraw.h: the model editor in its window (the drawing library): start-up, the whole
// frame and the drawing steps.
#pragma once

#include "modeleditor/modeleditor.h"

// The editor in its window: the drawing library (startup.cpp, frame.cpp, drawing.cpp).
// Start-up after the display is open: OpenGL state, the HUD font, textures 0..120 from
// "maintext.dat" (a missing or short file ends the program with status 1), the animation table
// (a missing file leaves it cleared and says so), the window's prompt and colour panel.
void startmodeleditor(modeleditor& ed);
// One whole frame: drawing, presenting, timing, then every input step in order.
void modelframe(modeleditor& ed);
// Drawing steps (need a GL context).
void drawscene(modeleditor& ed);   // the model posed by running animations, the cursor and nodes, the preview
void drawhud(const modeleditor& ed); // heads-up text, help lines while Space is held, the status line
void drawcolorpanel(const modeleditor& ed);
// The ground grid on y = 0 (a line every unit, a brighter one every five) and the axes x red,
// y green, z blue, faint, behind the model.
void drawground(const modeleditor& ed);
