// navbuild.h: navigation that builds itself: points where a player can stand on the level's
// floors, spaced so that every walkable floor has a point within reach and every item and spawn
// on one has a point near, linked to their neighbours wherever the walk passes.
#pragma once

#include "core/outcome.h"
#include "world/level.h"

#include <string>

namespace navbuildrules {
// Points stand in the middles of the edit cube's cells, as the editor places them: one a cell, or
// on every second, third, ... cell of a larger level, so that all fit in the free slots.
const float cell = 10;
// The coarsest spacing: eight cells. Two hundred points then cover over a million square units, a
// larger arena than any of the game's; a level whose floors need more is refused, as the links
// between points further apart would be long walks for little.
const int mostcells = 8;
// A point links to the points whose floors lie within this many spacings of its own, seen from
// above: its eight neighbours on the grid (the diagonal ones 1.41 away) and points near them.
const float linkreach = 1.5f;
// Each point's neighbours are walked nearest first, this many at most.
const int mostwalked = 16;
// An item or spawn stands on the highest floor this far below it at most (a spawn at eye height
// over its floor, an item on it, both with a step's rounding); higher, it stands on no floor.
const float standingdepth = eyeheight + 3.0f;
// A floor is looked at in at most this many columns of points before a coarser spacing is taken.
const long mostcolumns = 40000;
} // namespace navbuildrules

struct navbuild
{
    outcome result;             // why nothing was built
    int points = 0, links = 0;  // made
    int kept = 0;               // points in use before, which took part
    int spacing = 0;            // cells between points
    int itemsout = 0;           // items with no point near afterwards (navpt_near)
    int spawnsout = 0;          // and spawns
    // "Navigation built: 146 points, 512 links; 3 items out of reach", or why nothing was built.
    std::string text() const;
};

// Builds the level's navigation: new points in the free slots (free_navpt_slots), linked with one
// another and with the points already in use where the walk passes, each direction walked on its
// own, at most ten links a point, nearest first. With `replace` every point is taken out first
// and the graph is made anew. Only navigation points and their links change; when the level has
// no floor, or its floors need more points than are free, nothing changes and the result says why.
navbuild build_navigation(gamemap& m, bool replace);
