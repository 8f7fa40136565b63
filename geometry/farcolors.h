// farcolors.h: the average colour of each texture, for drawing models far away. The game's own:
// the game gives its models their far colours with these; neither editor calls them (the model
// editor lets the user set a quad's far colour by hand).
#pragma once

#include "geometry/model.h"

#include <string>

const int numoffarcolors = 200;

// Red, green, blue (0..255) per texture number, filled by find_faraway_colors.
extern int farawaycolors[numoffarcolors][3];

struct BITMAP;

// Average colour of the 128 x 128 upper-left pixels of bmp (fewer when it is smaller), leaving out
// the mask colour (255, 0, 255). A bitmap with no such pixel gives black. Needs Allegro installed.
void average_texture_color(BITMAP* bmp, int rgbout[3]);

// Fills farawaycolors[0..169] from the bitmaps 0..169 of an Allegro datafile. Returns false and
// leaves the table as it was when the file cannot be loaded or holds too few bitmaps.
bool find_faraway_colors(const std::string& datafile);

// Gives each used quad with farcoloronly the far colour of its texture; quads whose texture is
// outside the table keep their colour.
void set_model_faraway_colors(v3dmodel& m);
