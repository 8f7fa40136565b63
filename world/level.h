// level.h: the level record with its quads, barriers, objects and navigation points, and the
// operations the level editor performs on it.
#pragma once

#include "core/outcome.h"
#include "core/tokenreader.h"
#include "geometry/model.h"
#include "world/cubes.h"
#include "world/figure.h"
#include "world/objects.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

const int numofmapquads = 2000;
const int numofbarriers = 500;
const int numofobjects = 500;
const int numofnavpts = 200;
const int numofteskers = 20;
const int numoflinks = 10;
const int maxpathlength = 49; // stored paths (texture set, model files) are cut to this length
const double skyboxscale = 50.0; // the sky box is drawn this many times its size around the eye
// A player's eye stands this high above its feet: navigation points and spawns stand this high
// above their floor, and the walker of walk mode sees from here.
const float eyeheight = 6.3f;
// The eye of a player whose feet stand at `feet`.
inline v3dpoint ateye(v3dpoint feet) { return v3dpoint{feet.x, feet.y + eyeheight, feet.z}; }

// Barrier types beyond the cube face types of cubes.h.
const int barrierspawn = 2;
const int barrierred = 4;       // kept when loaded, drawn red
const int barrierplain = 5;     // kept when loaded, drawn like walls
const int barrierteamspawn = 6; // 6..11: spawn of team type - 6
const int lastbarriertype = barrierteamspawn + numofteams - 1;
// The barrier types of spawns, the points where players enter the level: 2, and 6 .. 11.
inline bool is_spawn_type(int type) { return type == barrierspawn || (type >= barrierteamspawn && type <= lastbarriertype); }

// Barriers that stop a player as a wall does: walls and the two quad barriers kept from elsewhere.
inline bool is_wall_barrier(int type) { return type == barrierwall || type == barrierred || type == barrierplain; }

// A barrier surface in the face-vertex order of the cube face it came from (never exchanged by
// flip); a spawn holds its point in all four corners. A slot whose type is below 0 is free.
struct mapbarrier
{
    v3dpoint corners[4];
    int type = -1;
};

// A navigation point of the computer players' graph; in use while type is 0 or more. Links are
// directed: stored at their start only, -1 for an empty link slot.
struct navpt
{
    float x = 0, y = 0, z = 0;
    int type = -1;
    int links[numoflinks] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

inline v3dpoint navpt_position(const navpt& n) { return v3d(n.x, n.y, n.z); }

// The slot rules of the level's tables: a quad is free while not used, a barrier and a navigation
// point while their type is below 0, an object while its model is. New entries take the first
// free slots in slot order (place_piece, levelpiece.h).
inline bool slotfree(const v3dquad& q) { return !q.used; }
inline bool slotfree(const mapbarrier& b) { return b.type < 0; }
inline bool slotfree(const gameobject& o) { return o.model < 0; }
inline bool slotfree(const navpt& n) { return n.type < 0; }
// The free and the used slots of a table, in slot order.
template <typename T, int N> std::vector<int> free_slots(const T (&table)[N])
{
    std::vector<int> r;
    for(int i = 0; i < N; ++i)
        if(slotfree(table[i])) r.push_back(i);
    return r;
}
template <typename T, int N> std::vector<int> used_slots(const T (&table)[N])
{
    std::vector<int> r;
    for(int i = 0; i < N; ++i)
        if(!slotfree(table[i])) r.push_back(i);
    return r;
}

// Makes the textures of a texture-set file, or says why it cannot. This needs a GL context, so
// loading a level takes it from its caller: a drawing program passes load_alternate_texture_set
// (textures.h); without one no textures are made.
using texturesetloader = std::function<outcome(const std::string& file)>;

// What the drawing library keeps between frames for one level (its objects in vertex buffers, its
// labels' glyphs); made by the first drawing and checked against the level at each. It belongs to
// the record it was made for: a copy of the record starts without one, and a record assigned
// another's contents keeps its own.
struct leveldrawcache;
class leveldrawhandle
{
public:
    leveldrawhandle() = default;
    leveldrawhandle(const leveldrawhandle&) {}
    leveldrawhandle& operator=(const leveldrawhandle&) { return *this; }
    std::shared_ptr<leveldrawcache> cache;
};

// Numbers that move whenever a table of the level changes, kept by the history that records the
// level's changes (the level editor's, levelhistory.h); 0 while nobody keeps them. What follows
// the level (its drawing, the navigation marks, the walker's barriers, the problem count) looks at
// a table again only when its number moved, and at every use while it is 0. They belong to the
// record they count for: a copy starts at 0, and a record assigned another's contents keeps its own.
struct levelrevisions
{
    std::uint64_t quads = 0, barriers = 0, objects = 0, navpts = 0, skybox = 0, textureset = 0, modeltable = 0;

    levelrevisions() = default;
    levelrevisions(const levelrevisions&) {}
    levelrevisions& operator=(const levelrevisions&) { return *this; }
    // Moves whenever any of them does.
    std::uint64_t any() const { return quads + barriers + objects + navpts + skybox + textureset + modeltable; }
};

// The level held in memory. Large (2000 quads, a sky box, twenty figures): keep it on the heap.
class gamemap
{
public:
    v3dquad mapquads[numofmapquads];
    mapbarrier barriers[numofbarriers];
    gameobject objects[numofobjects];
    navpt navpts[numofnavpts];
    bool hasskybox = false;
    v3dmodel skybox;
    bool alttextures = false;
    std::string alttexname;             // e.g. "textures\\set2.dat", at most 49 characters
    bool custommodels[numofmodels] = {}; // roster slot i is filled from custommodelfiles[i]
    std::string custommodelfiles[numofmodels];
    tesker teskers[numofteskers];

    leveldrawhandle drawing;
    levelrevisions revisions;

    gamemap() = default;

    // Direct operations of the editor. Each fails, placing nothing, with a reason the editor shows
    // as it stands: place_piece's when a table has no room or a coordinate would leave what the
    // file holds ("Not stamped: 6 quads needed, 4 free").
    // Stamps a cube at pos: each face with a texture of 0 or more becomes a quad (cube_face_quad)
    // in the first free quad slot and, when its barrier type is 0 or more, a barrier in the first free barrier slot.
    // When the quads or barriers do not all fit, nothing is stamped.
    outcome stamp_cube(v3dpoint pos, const v3dpoint* vertices, const int* texture,
                           const int (*texcoords)[4][2], const int* flip, const int* barrier);
    outcome stamp_cube(v3dpoint pos, const v3dcube& cube);
    // A spawn (barrier type 2) at p in the first free barrier slot.
    outcome place_spawn(v3dpoint p);
    // Navigation point i at p with `type`, its links emptied. False for i outside 0..199.
    bool place_navpt(int i, v3dpoint p, int type = 0);
    // Stores b in the first empty link of a. Nothing is stored when all ten are in use or when a
    // or b lie outside 0..199.
    outcome connect_navpts(int a, int b);
    // made_object(o) into the first free object slot.
    outcome place_object(const gameobject& o);

    // Fills objects[slot] (made_object): extra, power and respawntimer keep their values. A slot
    // outside the table is ignored.
    void makeobject(int slot, int kind, int subtype, int amount, double x, double y, double z, double angy,
                    int model, double angx);
    // The same from a template; its amount is truncated to a whole number.
    void makeobject(int slot, const gameobject& o);

    // The level file. Saving replaces the file atomically. Loading reads the whole file over the
    // record, then makes the level's own texture set (when it has one) with `textures` and loads
    // the models of its model table. A file that cannot be read to its end leaves the record as it
    // was, loads nothing and fails, saying where it stopped. A texture set or model that cannot be
    // loaded does not stop the load: each is one of its problems.
    outcome save_map(const std::string& file) const;
    outcome load_map(const std::string& file, const texturesetloader& textures = {});
    // The same on streams and on text in memory, without textures or models; false when the text
    // ends early, leaving the rest of the record as it was (what was read stays). The reader names
    // each field as "quad 1203, corner 3, y", "object 7, model", "sky box, quad 4, used".
    void save_map(std::ostream& out) const;
    bool load_map(std::istream& in);
    bool load_map(tokenreader& in);

    // Makes the level's texture set with `textures`. Fails (what: "texture set") when the level
    // names one that is missing, cannot be made, or lies outside the working folder; ok when it
    // names none.
    outcome load_alternate_textures(const texturesetloader& textures = {});
    // Loads every model that the model table lists into the roster `models`. A slot whose file is
    // missing, unreadable or outside the working folder is left cleared and listed among the
    // problems (what: "model"). A model whose file has not changed since it was read into its
    // slot (the same path, size and modification time), and which nothing changed in memory since,
    // is not read again.
    outcome load_custom_models();
    // The same for slot i alone, listed or not.
    outcome load_custom_model(int i);
    // Reads slot i's file again, into the roster when it reads whole; a file that cannot be read
    // leaves the model as it was (the outcome says why).
    outcome reload_custom_model(int i);
    // Lists the built-in roster in the model table and loads it.
    outcome load_models();
    // Only lists it: flags the 68 roster slots with their paths; other slots are not touched.
    void list_builtin_roster();
};

// Frees the navigation points and drops every link that leads to one of them; the number of links
// that went with them (their own and those of other points to them).
int remove_navpts(gamemap& m, const std::vector<int>& points);

// The names the level reader gives a navigation point's links: "link 0" .. "link 9".
extern const char* const navlinkfields[numoflinks];

// Stored paths keep at most 49 characters.
std::string cut_path(const std::string& path);
// A path read from a level file is opened only when it is relative and stays inside the working
// folder; otherwise this fails, naming the file as `what` ("model").
outcome level_path_openable(const std::string& path, const char* what);
