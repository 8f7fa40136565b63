// cubedraw.h: drawing the level editor's edit cube.
#pragma once

#include "geometry/math3d.h"

// Draws the edit cube at pos: its textured faces (the selected one flashing), a green outline of
// every face with the selected face's in red, and a cross on each textured face with a barrier:
// yellow wall, magenta floor, cyan ceiling, white for any other type. Changes nothing.
void draw_cube(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int* barrier, int selface,
               const int* flip, const int (*texcoords)[4][2], v3dcamera cam);
