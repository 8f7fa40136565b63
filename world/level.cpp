// level.cpp: the level editor's operations on the level record: stamping, spawns, navigation
// points and objects; the rules of the paths a level names.
#include "world/level.h"

#include "core/paths.h"

#include <string>

namespace {

template <typename T, int N, typename Free> int countfree(const T (&table)[N], Free isfree)
{
    int n = 0;
    for(const T& e : table)
        if(isfree(e)) ++n;
    return n;
}

// Scans from slot 0, so a slot freed in the middle of a table is filled again before later ones;
// -1 means the table is full.
template <typename T, int N, typename Free> int firstfree(const T (&table)[N], Free isfree)
{
    for(int i = 0; i < N; ++i)
        if(isfree(table[i])) return i;
    return -1;
}

// Each table marks a free slot in its own way: quads by a flag, barriers by type and objects by
// model. Whatever fills a slot must set that mark, or the next search returns the same slot.
bool quadfree(const v3dquad& q) { return !q.used; }
bool barrierfree(const mapbarrier& b) { return b.type < 0; }
bool objectfree(const gameobject& o) { return o.model < 0; }

// With 1998 quads used and 6 needed this gives "Level full: 1998 of 2000 quads in use, 6 needed";
// for a single entry the last part is left off.
std::string fullmessage(int used, int size, const char* what, int needed)
{
    std::string m = "Level full: " + std::to_string(used) + " of " + std::to_string(size) + " " + what + " in use";
    if(needed > 1) m += ", " + std::to_string(needed) + " needed";
    return m;
}

bool validnavpt(int i) { return i >= 0 && i < numofnavpts; }

} // namespace

std::string cut_path(const std::string& path)
{
    // The cut takes the end of the path, extension included: a path of 60 characters loses its
    // last 11.
    return path.size() > size_t(maxpathlength) ? path.substr(0, maxpathlength) : path;
}

outcome level_path_openable(const std::string& path, const char* what)
{
    if(is_inside_working_folder(path)) return outcome();
    outcome r = failure("is not a relative path inside the working folder; not loaded", path);
    r.what = what;
    return r;
}

outcome gamemap::stamp_cube(v3dpoint pos, const v3dpoint* vertices, const int* texture,
                            const int (*texcoords)[4][2], const int* flip, const int* barrier)
{
    // Counting first, with the same tests as the stamping loop, is what makes the stamp all or
    // nothing; a face without texture needs no barrier either. The default cube needs six of each.
    int quadsneeded = 0, barriersneeded = 0;
    for(int f = 0; f < numofcubefaces; ++f)
    {
        if(texture[f] < 0) continue;
        ++quadsneeded;
        if(barrier[f] >= 0) ++barriersneeded;
    }
    int freequads = countfree(mapquads, quadfree);
    int freebarriers = countfree(barriers, barrierfree);
    if(quadsneeded > freequads)
        return failure(fullmessage(numofmapquads - freequads, numofmapquads, "quads", quadsneeded));
    if(barriersneeded > freebarriers)
        return failure(fullmessage(numofbarriers - freebarriers, numofbarriers, "barriers", barriersneeded));
    // A cube without textured faces needs nothing, so it passes both room checks even in a full
    // level and ends here.
    if(quadsneeded == 0) return failure("Nothing stamped: the cube has no textured face");

    for(int f = 0; f < numofcubefaces; ++f)
    {
        if(texture[f] < 0) continue;
        // Cannot be -1, because the counts above left room for every face. The quad stored next is
        // marked used, so the following face gets another slot.
        int qi = firstfree(mapquads, quadfree);
        mapquads[qi] = cube_face_quad(pos, vertices, texture, texcoords, flip, f);

        if(barrier[f] < 0) continue;
        mapbarrier& b = barriers[firstfree(barriers, barrierfree)];
        b.type = barrier[f];
        // Corners are computed afresh rather than copied from the quad, whose points 0 and 2 may
        // have been exchanged by flip.
        for(int v = 0; v < 4; ++v) b.corners[v] = get_cube_vertices(pos, vertices, f, v);
    }
    return outcome();
}

outcome gamemap::stamp_cube(v3dpoint pos, const v3dcube& cube)
{
    return stamp_cube(pos, cube.vertices, cube.texture, cube.texcoords, cube.flip, cube.barrier);
}

outcome gamemap::place_spawn(v3dpoint p)
{
    int i = firstfree(barriers, barrierfree);
    // A failed search means that every slot is taken, so the table size serves as the used count.
    if(i < 0) return failure(fullmessage(numofbarriers, numofbarriers, "barriers", 1));
    for(v3dpoint& c : barriers[i].corners) c = p;
    barriers[i].type = barrierspawn;
    return outcome();
}

bool gamemap::place_navpt(int i, v3dpoint p, int type)
{
    if(!validnavpt(i)) return false;
    navpt& n = navpts[i];
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    n.type = type;
    // Only the links leaving this point are cleared; links that other points hold to i stay and
    // now lead to its new position.
    for(int& l : n.links) l = -1;
    return true;
}

outcome gamemap::connect_navpts(int a, int b)
{
    if(!validnavpt(a) || !validnavpt(b))
        return failure("No such navigation point (0 to " + std::to_string(numofnavpts - 1) + ")");
    // Only a's record changes, so a connection in both directions takes a second call with a and b
    // exchanged.
    for(int k = 0; k < numoflinks; ++k)
        if(navpts[a].links[k] == -1)
        {
            navpts[a].links[k] = b;
            return outcome();
        }
    return failure("Navigation point " + std::to_string(a) + " has all " + std::to_string(numoflinks) + " links in use");
}

outcome gamemap::place_object(const gameobject& o)
{
    int i = firstfree(objects, objectfree);
    if(i < 0) return failure(fullmessage(numofobjects, numofobjects, "objects", 1));
    makeobject(i, o);
    // Tested after filling, because an item's model is known only once makeobject has looked it
    // up. A model below 0 keeps the slot free, although its other fields have been written.
    if(objectfree(objects[i]))
    {
        // An item without a pick-up model ("Fists", ammunition of a weapon without any) stays free.
        return failure("Nothing placed: this item has no model");
    }
    return outcome();
}

void gamemap::makeobject(int slot, int kind, int subtype, int amount, double x, double y, double z, double angy,
                         int model, double angx)
{
    if(slot < 0 || slot >= numofobjects) return;
    gameobject& o = objects[slot];
    // The slot's previous model is passed to item_model, so it must be read before being replaced;
    // coming from place_object it is below 0.
    o.model = kind == kinditem ? item_model(subtype, o.model) : model;
    o.kind = kind;
    o.subtype = subtype;
    o.amount = amount;
    o.flag = false;
    o.pos = v3d(x, y, z);
    o.pos2 = v3dpoint();
    o.angy = angy;
    o.angx = angx;
    o.lifetime = 0;
    start_object_animations(o);
}

void gamemap::makeobject(int slot, const gameobject& o)
{
    // Values are passed by copy, so o may be the very object in the slot. The template's flag,
    // pos2 and lifetime are not taken over but reset.
    makeobject(slot, o.kind, o.subtype, truncated_int(o.amount), o.pos.x, o.pos.y, o.pos.z, o.angy, o.model, o.angx);
}
