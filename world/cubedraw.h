// cubedraw.h: drawing the level editor's edit cube.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

// The six faces of the edit cube as quads, as they will look once stamped: a face with a texture
// below 0 is not used; a flipped face has corners 0 and 2 exchanged.
void cube_face_quads(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int* flip,
                     const int (*texcoords)[4][2], v3dquad quads[6]);

// Draws the edit cube at pos: its textured faces (the selected one flashing), a green outline of
// every face with the selected face's in red, and a cross on each textured face with a barrier:
// yellow wall, magenta floor, cyan ceiling, white for any other type. Changes nothing.
void draw_cube(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int* barrier, int selface,
               const int* flip, const int (*texcoords)[4][2], v3dcamera cam);
