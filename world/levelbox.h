// levelbox.h: a box of the world and what of a level lies in it: the one rule by which every
// command that works on a region of the level (removal, a selection) decides what it holds.
#pragma once

#include "geometry/math3d.h"
#include "world/level.h"

#include <vector>

// The cells of two grid-cursor positions and every cell between: from the lower value of each
// coordinate to one cell past the higher.
worldbox cellbox(v3dpoint a, v3dpoint b, float cell);

// A position (an object's, a point's, a spawn's, a walker's feet) stands in a box from its lower
// faces up to, not at, its upper ones, as a cell holds what stands in it; within boxslack of a
// face counts as on it. The one rule of which cell holds a point.
bool stands_in(const worldbox& b, v3dpoint p);
// The low corner of the cell of the grid (cells of `cell` units from the origin) a position
// stands in, by the same rule: a floor on a cell's bottom is that cell's.
v3dpoint cell_of(v3dpoint p, float cell);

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
