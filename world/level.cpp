// level.cpp: the level editor's operations on the level record: stamping, spawns, navigation
// points and objects; the rules of the paths a level names.
#include "world/level.h"

#include "core/paths.h"
#include "core/tokens.h"
#include "world/levelpiece.h"

#include <string>

namespace {

bool validnavpt(int i) { return i >= 0 && i < numofnavpts; }

// What makeobject does, on any object record.
void remake(gameobject& o, int kind, int subtype, int amount, double x, double y, double z, double angy, int model,
            double angx)
{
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
    levelpiece faces;
    for(int f = 0; f < numofcubefaces; ++f)
    {
        if(texture[f] < 0) continue;
        faces.quads.push_back(cube_face_quad(pos, vertices, texture, texcoords, flip, f));
        if(barrier[f] < 0) continue;
        mapbarrier b;
        b.type = barrier[f];
        for(int v = 0; v < 4; ++v) b.corners[v] = get_cube_vertices(pos, vertices, f, v);
        faces.barriers.push_back(b);
    }
    if(faces.quads.empty()) return failure("Nothing stamped: the cube has no textured face");
    return place_piece(*this, faces, relocation(), "Not stamped");
}

outcome gamemap::stamp_cube(v3dpoint pos, const v3dcube& cube)
{
    return stamp_cube(pos, cube.vertices, cube.texture, cube.texcoords, cube.flip, cube.barrier);
}

outcome gamemap::place_spawn(v3dpoint p)
{
    levelpiece spawn;
    spawn.barriers.resize(1);
    for(v3dpoint& c : spawn.barriers[0].corners) c = p;
    spawn.barriers[0].type = barrierspawn;
    return place_piece(*this, spawn, relocation(), "No spawn placed");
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
    levelpiece object;
    object.objects.resize(1);
    object.modelpaths.resize(1);
    remake(object.objects[0], o.kind, o.subtype, truncated_int(o.amount), o.pos.x, o.pos.y, o.pos.z, o.angy, o.model,
           o.angx);
    // An item without a pick-up model ("Fists", ammunition of a weapon without any) stays free.
    if(slotfree(object.objects[0])) return failure("Nothing placed: this item has no model");
    return place_piece(*this, object, relocation(), "Nothing placed");
}

void gamemap::makeobject(int slot, int kind, int subtype, int amount, double x, double y, double z, double angy,
                         int model, double angx)
{
    if(slot < 0 || slot >= numofobjects) return;
    remake(objects[slot], kind, subtype, amount, x, y, z, angy, model, angx);
}

void gamemap::makeobject(int slot, const gameobject& o)
{
    // Values are passed by copy, so o may be the very object in the slot. The template's flag,
    // pos2 and lifetime are not taken over but reset.
    makeobject(slot, o.kind, o.subtype, truncated_int(o.amount), o.pos.x, o.pos.y, o.pos.z, o.angy, o.model, o.angx);
}

int remove_navpts(gamemap& m, const std::vector<int>& points)
{
    bool gone[numofnavpts] = {};
    int links = 0;
    for(int i : points)
        if(validnavpt(i) && !slotfree(m.navpts[i]))
        {
            for(int l : m.navpts[i].links) links += l >= 0;
            m.navpts[i] = navpt();
            gone[i] = true;
        }
    for(navpt& n : m.navpts)
        for(int& l : n.links)
            if(validnavpt(l) && gone[l])
            {
                l = -1;
                ++links;
            }
    return links;
}
