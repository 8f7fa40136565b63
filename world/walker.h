// walker.h: a player on foot in the level, held by its barriers: an upright cylinder that floors
// carry, walls stop (it slides along them) and ceilings stop from below; it falls where there is
// no floor. The level editor's approximation of the game's player, so a designer can walk a level
// while building it; none of it is stored in any file.
#pragma once

#include "world/level.h"

#include <vector>

// The walker's build and moves, chosen so that a level built from the 10-unit edit cube plays as
// one expects: a quarter-cell step (2.5) is climbed, a half-cell step (5) needs a jump, a full
// cell (10) cannot be jumped, and a one-cell corridor is passable.
namespace walkerbuild {
// A character's shoulders and arms span about 3 units: half of that. A one-cell corridor (10 wide)
// leaves 7 units to spare, and the walker still stops short of a wall before its eye reaches it.
const float radius = 1.5f;
// A character's eyes are eyeheight (6.3) above its feet and the top of its head about 0.7 above
// them. Lower than a cell, so a one-cell-high room can be walked.
const float height = 7.0f;
// A cell in two thirds of a second: about a jog for a figure 7 units (1.8 m) tall.
const float walkspeed = 15.0f;
// Shift doubles it, as Shift doubles the editor's flying speed.
const float runspeed = 30.0f;
// About twice the real pull at the figure's scale (7 units to 1.8 m), the weight games give a
// jump: up and down again in about 0.8 s.
const float gravity = 80.0f;
// The highest a jump lifts the feet: clears a half cell (5) with room to spare, stays well short
// of a full cell (10) with a step's reach added (6.5 + 3 < 10).
const float jumpheight = 6.5f;
// The highest rise the walker takes without jumping: a quarter cell (2.5) and a little more for
// reshaped cubes, well under a half cell. Also the drop it follows down without falling, so it
// walks down stairs and ramps.
const float stepheight = 3.0f;
// Heights and distances closer than this count as the same: barriers built on the 10-unit grid
// meet exactly, and the walker rests exactly on a floor or against a wall.
const float touch = 1e-3f;
// A walker this far below the level's lowest floor has fallen through the level.
const float falldepth = 200.0f;
// The longest move checked against the barriers at once: a third of the radius, so a thin wall
// cannot be passed in one frame however fast the walker goes.
const float substep = radius / 3;
} // namespace walkerbuild

// The level's barriers as triangles the walker meets: floors (type 1), walls (types 0, 4, 5) and
// ceilings (type 3), gathered from the level as it stands: gather them again when it changes.
struct walktriangle
{
    v3dpoint p[3];
    v3dpoint low, high; // the bounding box
    int barrier = -1;
};

// Which triangles of a list lie near a place seen from above, so that a move looks at the few
// round the walker and not at the whole level: the triangles by square cells of the ground, and
// those wider than a few cells (a floor of a whole hall, a quad imported from elsewhere) in a list
// of their own that every look takes in.
struct walkindex
{
    double cell = 8;
    double x0 = 0, z0 = 0;        // the low corner of cell (0, 0)
    int nx = 0, nz = 0;
    std::vector<std::vector<int>> cells; // nx * nz lists of triangles, by x then z
    std::vector<int> wide;
};

struct walkbarriers
{
    std::vector<walktriangle> floors, walls, ceilings;
    walkindex floorindex, wallindex, ceilingindex;
    bool anyfloor = false;
    float lowestfloor = 0; // the lowest corner of any floor
    worldbox floorbox;     // round every floor
    // What one look found, kept to save making it anew at every look.
    mutable std::vector<int> found;
};

walkbarriers gather_walk_barriers(const gamemap& m);

// The highest floor under (p.x, p.z) at or below p.y (no more than `within` below, when given), or false.
bool floor_below(const walkbarriers& b, v3dpoint p, float& height, float within = -1);
// The highest floor (the lowest, when not `highest`; the lowest ceiling) over (x, z) whose height
// there lies in low .. high, or false.
bool floor_within(const walkbarriers& b, float x, float z, float low, float high, float& height, bool highest = true);
bool ceiling_within(const walkbarriers& b, float x, float z, float low, float high, float& height);
// Every floor height over (x, z), highest first, heights within a hair of each other once; at most `most`.
std::vector<float> floors_over(const walkbarriers& b, float x, float z, size_t most);
// The wall the walker standing at `feet` leans on, towards the horizontal direction (dx, dz): the
// wall within a hair of its side that lies most that way, above a step from its feet. Its barrier
// and the point of it nearest the walker's middle, at the walker's feet; false when none is there.
bool wall_against(const walkbarriers& b, v3dpoint feet, float dx, float dz, int& barrier, v3dpoint& at);

// Where the walker stands (its feet: the middle of the cylinder's base) and how it moves.
struct walker
{
    v3dpoint feet;
    float vy = 0;         // upward speed, units per second
    bool grounded = true; // standing on a floor
};

// What the keys ask of one frame: the horizontal velocity wanted (units per second) and a jump.
struct walkintent
{
    float vx = 0, vz = 0;
    bool jump = false;
};

// A walker standing on the floor at `feet`, moved out of any wall it overlaps.
walker place_walker(const walkbarriers& b, v3dpoint feet);

// Moves the walker through one frame of `dt` seconds: walls stop and slide it, floors within a
// step carry it up or down, a jump leaves a floor, ceilings stop the rise, and it falls where no
// floor is under its middle.
void step_walker(walker& w, const walkbarriers& b, const walkintent& in, double dt);

// The walker has fallen through the level: falldepth below the lowest floor.
bool fallen_through(const walker& w, const walkbarriers& b);
