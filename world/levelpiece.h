// levelpiece.h: a part of a level chosen by a box: what lies inside it, moving, turning and
// mirroring it where it is, lifting it out as a piece, and placing a piece in the level's free slots.
#pragma once

#include "core/outcome.h"
#include "world/level.h"
#include "world/levelbox.h"

#include <string>
#include <vector>

// Entries of a level by slot, in slot order; spawns are among the barriers.
struct levelentries
{
    std::vector<int> quads, barriers, objects, navpts;
    bool empty() const { return quads.empty() && barriers.empty() && objects.empty() && navpts.empty(); }
};
bool sameentries(const levelentries& a, const levelentries& b);

// What lies inside a box: quads and barriers as box_contents finds them (a quad on a side of the box
// when it faces out of it), spawns, objects and navigation points whose position lies in it.
levelentries entries_inside(const gamemap& m, const worldbox& b);
// The entries whose slots are still in use.
levelentries entries_in_use(const gamemap& m, const levelentries& e);

// "36 quads, 36 barriers, 2 objects, 1 point, 0 spawns": barriers without the spawns.
std::string entries_text(const gamemap& m, const levelentries& e);

// A change of place: a move, a quarter turn about a vertical axis, a mirror across a vertical
// plane, or one of them followed by a move. x' = xx x + xz z + dx, z' = zx x + zz z + dz,
// y' = y + dy, with the 2 x 2 part a turn or a mirror of whole numbers.
struct relocation
{
    int xx = 1, xz = 0, zx = 0, zz = 1;
    double dx = 0, dy = 0, dz = 0;

    v3dpoint apply(v3dpoint p) const;
    // The vertical axis flipped: quads reverse their corner order to keep facing the same way.
    bool mirrors() const { return xx * zz - xz * zx < 0; }
    // An object's turn angle after the change, in 0 .. 360 when it changes: a mirrored object
    // turns to its mirror angle, as a model built symmetric about its own x = 0 looks in a mirror.
    double turnangle(double angy) const;
};
relocation moveby(v3dpoint d);
// A quarter turn about the vertical axis through (cx, cz), clockwise seen from above (towards the
// camera's right from its forward direction at turn 0) or the other way.
relocation quarterturn(double cx, double cz, bool clockwise);
// Mirrors across the vertical plane x = at (axis 0) or z = at (axis 2).
relocation mirroracross(int axis, double at);
// `first`, then `second`.
relocation combined(const relocation& first, const relocation& second);
// The box that holds what was in b after the change.
worldbox placedbox(const relocation& t, const worldbox& b);

// Moves, turns or mirrors the entries where they are: each keeps its slot, so links and indices
// keep their meaning. Quads keep facing outwards, objects turn with the change, barrier types,
// textures, colours and flags stay. When a coordinate would leave what the level file holds,
// nothing changes and the failure starts with `refused` ("Not turned: ...").
outcome place_entries(gamemap& m, const levelentries& e, const relocation& t, const std::string& refused);

// Frees the entries; every link to a freed navigation point is dropped (remove_navpts).
void remove_entries(gamemap& m, const levelentries& e);

// A part of a level lifted out of it, positions relative to its box's lower corner.
struct levelpiece
{
    v3dpoint size;                      // of its box
    std::vector<v3dquad> quads;
    std::vector<mapbarrier> barriers;   // spawns among them
    std::vector<gameobject> objects;
    std::vector<std::string> modelpaths; // for each object the model file its table entry names; empty: none
    std::vector<navpt> navpts;          // links index this list; links that left it are -1
};

// The entries as a piece of the box b. Links to points outside the entries are dropped.
levelpiece lift_piece(const gamemap& m, const levelentries& e, const worldbox& b);

// Navigation point slots new points may take: not in use, and no point in use links to them (a
// link left to a point out of use would lead to the new one).
std::vector<int> free_navpt_slots(const gamemap& m);

// The one way entries enter a level: stamping a cube, a spawn, an object, a paste, a mirrored
// copy, a piece and an import all come in here. Places a piece into the first free slots
// (slotfree; navigation points: free ones that no point links to), changed by t from its box's
// coordinates: a move to where its lower corner goes, perhaps after a
// mirror. Links among its points lead to their copies. Object models are matched to the level's
// model table by path; a path the table lacks takes a free entry (one no object uses), whose model
// is loaded (a model that cannot be is among the problems). When the tables lack room or a
// coordinate would leave what the file holds, nothing changes and the failure says what is short
// after `refused` ("Not pasted: 40 quads needed, 12 free"). The entries placed go to `placed`.
outcome place_piece(gamemap& m, const levelpiece& p, const relocation& t, const std::string& refused,
                    levelentries* placed = nullptr);

// A piece as a level of its own, as its file holds it: its entries in the first slots, the model
// table entries its objects use, no sky box and no texture set.
void piece_level(const levelpiece& p, gamemap& out);
// A whole level read as a piece: every entry in use, its box from the lower corner (0, 0, 0), or
// lower where an entry lies lower, to whole cells past the furthest entry.
levelpiece level_piece(const gamemap& m, float cell);
