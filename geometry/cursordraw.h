// cursordraw.h: drawing the 3D cursor, its marks and crosses.
#pragma once

#include "geometry/cursor3d.h"
#include "geometry/math3d.h"
#include "geometry/model.h"

// Three lines through p along x, y and z, each reaching `arm` to either side, in the current colour.
void draw_cross(v3dpoint p, float arm);
// Draws the red cursor cross at world position c, untextured.
void draw_3dmouse2(v3dpoint c, const v3dcamera& cam);

// Draws the red cursor cross at c in the coordinates of model m, and the n green marks: one mark
// as a cross, more as an open polyline through them in order.
void draw_3dmouse(v3dpoint c, const v3dmodel& m, const v3dcamera& cam, int n, const v3dpoint* marks);
