// quadshape.h: the shape of one quad: its normal, and whether it is a sound flat face.
#pragma once

#include "geometry/model.h"

// Newell's normal of the four corners, of unit length (zero for a quad without area): sound also
// for a quad with a repeated corner. It points to the side from which the corners run
// counter-clockwise.
v3dpoint quad_normal(const v3dpoint* p);

struct quadshape
{
    bool noarea = false;   // no area to draw: corners on one point or one line, or crossed over
    int repeated = -1;     // a corner equal to the next one (a triangle), or -1
    double offplane = 0;   // how far the corners lie from one plane, in units
    double size = 0;       // the longest edge
};

quadshape shape_of_quad(const v3dpoint* p);

// A quad whose corners stray from one plane by more than a hundredth of its longest edge.
bool quad_bent(const quadshape& s);
