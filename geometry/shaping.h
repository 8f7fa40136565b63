// shaping.h: model math for building and reshaping groups of quads: the nearest corner, the quads
// of a box, free slots, and moving, turning and scaling quads about a point.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

#include <vector>

// A corner of a model's quad: quad -1 when there is none.
struct cornerref
{
    int quad = -1;
    int corner = -1; // 0..3
};

// The corner of a used quad nearest to p; among corners equally near, the first in slot and corner
// order. Quads skipfirst..skiplast are left out (an empty range leaves none out).
cornerref nearest_corner(const v3dmodel& m, v3dpoint p, int skipfirst = 0, int skiplast = -1);

// The quads of the axis-aligned box with opposite corners a and b, corners counter-clockwise seen
// from outside, each with the surface of `look` (texture, colour, flags) and its texture upright
// on the sides: six quads, in the order +z, -z, -x, +x, +y, -y. A flat box (one side shorter
// than a ten-thousandth) is one quad, facing the side `eye` is on (the positive side when eye lies in its plane),
// or with bothsides that quad and then its back. A box flat in two directions has no quads.
std::vector<v3dquad> box_quads(v3dpoint a, v3dpoint b, v3dpoint eye, bool bothsides, const v3dquad& look);

// The slots of first..last not in use, from `from` to last and then from first on: where new
// quads go, in that order.
std::vector<int> free_slots(const v3dmodel& m, int first, int last, int from);

// Every corner of the used quads first..last (clipped to the model) carried by t.
void transform_quads(v3dmodel& m, int first, int last, const mat4& t);

// What K with a key does to a body part, about a pivot: turns of 15 degrees about the vertical
// axis through it (left: counter-clockwise seen from above) and the horizontal x axis through it
// (up: the top towards +z), scaling by 0.9 and 1.1.
enum class partstep { left, right, up, down, smaller, larger };
const float partturndegrees = 15;
const float partsmaller = 0.9f, partlarger = 1.1f;
mat4 part_step(partstep s, v3dpoint pivot);
