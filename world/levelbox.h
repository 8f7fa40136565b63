// levelbox.h: a box of the world and what of a level lies in it: the one rule by which every
// command that works on a region of the level (removal, a selection) decides what it holds.
#pragma once

#include "world/level.h"

#include <vector>

const float boxslack = 0.001f; // a corner this near a side of the box lies on it, rounding and all

// An axis-aligned box: lo holds the smallest coordinates, hi the largest.
struct worldbox
{
    v3dpoint lo, hi;
    // The point lies inside or on the boundary.
    bool holds(v3dpoint p) const;
};

// The smallest box around `count` points.
worldbox box_around(const v3dpoint* points, int count);

// The side from which the quads on a box's boundary are the box's own: `out` for solid cubes
// (their faces are seen from outside), `in` for rooms (faces flipped to be seen from inside).
enum class boxfacing { out, in };

// Whether a quad (four corners in their drawing order: counter-clockwise seen from the side it
// shows) lies in the box. Every corner must. A quad lying flat on a side of the box belongs to the
// box only when it faces out of it (its front points away from the box's middle), so of two
// cubes side by side each holds its own face of the wall between them and not its neighbour's;
// with `in`, only when it faces into the box. A quad of no area on a side counts as inside.
bool box_holds_quad(const worldbox& b, const v3dpoint* corners, boxfacing facing = boxfacing::out);

// What of a level lies in a box, by slot.
struct boxcontents
{
    std::vector<int> quads;    // quads in use
    std::vector<int> barriers; // walls, floors, ceilings and the loaded barrier types
    std::vector<int> spawns;   // spawns, whose corners are one point
};

// The quads, barriers and spawns of the level that lie in the box. Quads by box_holds_quad. A
// barrier on a side of the box goes with the quad of its cube face: the quad with the same corners
// in the same order, or with the first and third exchanged (a flipped face's quad; a barrier keeps
// its face's order); one that no quad has (a level from elsewhere) goes by its own facing. A spawn
// lies in the box when its point does.
boxcontents box_contents(const gamemap& m, const worldbox& b, boxfacing facing = boxfacing::out);
