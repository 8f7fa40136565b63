// stresslevel.cpp: the benchmarks' stress level, built with the level record's own operations.
#include "bench/stress/stresslevel.h"

#include "content/texturemap.h"
#include "geometry/modelfile.h"
#include "core/texturenumbers.h"
#include "world/cubes.h"
#include "world/objects.h"
#include "world/roster.h"

#include <cmath>
#include <memory>

namespace {

// Face numbers of the cube: 0 at z = 0, 1 at z = 10, 2 the bottom, 3 at x = 10, 4 the top, 5 at x = 0.
enum { facenearz = 0, facefarz = 1, facebottom = 2, facefarx = 3, facetop = 4, facenearx = 5 };

const float cell = 10;
// The hall: cells x -15..14, z -25..-1, floor top at y = -10 (10 below the eye), walls 6 cubes high.
const int lowx = -15, highx = 15, lowz = -25, highz = 0, floorcell = -2, wallcells = 6;

v3dpoint cellpos(int x, int y, int z) { return v3d(x * cell, y * cell, z * cell); }

class stamper
{
public:
    explicit stamper(gamemap& m) : map(m) {}

    // Stamps one textured face of a cube; faces past the barrier table's end get no barrier.
    void face(int x, int y, int z, int f, int texture, int barrier)
    {
        if(quads >= stressquads) return;
        v3dcube c = default_cube();
        for(int i = 0; i < numofcubefaces; ++i) c.texture[i] = -1;
        c.texture[f] = texture;
        c.barrier[f] = barriers < numofbarriers ? barrier : -1;
        if(c.barrier[f] >= 0) ++barriers;
        if(map.stamp_cube(cellpos(x, y, z), c)) ++quads;
    }

    gamemap& map;
    int quads = 0, barriers = 0;
};

// Floors in blocks of four cells, walls in bands, as a level made by hand repeats a texture over
// an area; a few masked textures (fence, grate) for the alpha test.
void hall(stamper& s)
{
    const int floors[4] = {TX_COBBLES, TX_CHECKERTILES, TX_TREADPLATE, TX_GRATE};
    for(int x = lowx; x < highx; ++x)
        for(int z = lowz; z < highz; ++z)
            s.face(x, floorcell, z, facetop, floors[((x - lowx) / 4 + (z - lowz) / 4) % 4], barrierfloor);
    for(int y = floorcell + 1; y <= floorcell + wallcells; ++y)
    {
        int wall = y == floorcell + 1 ? TX_DARKBRICK : y == floorcell + wallcells ? TX_FENCE : TX_REDBRICK;
        for(int x = lowx; x < highx; ++x) s.face(x, y, lowz - 1, facefarz, wall, barrierwall);
        for(int z = lowz; z < highz; ++z)
        {
            s.face(lowx - 1, y, z, facefarx, z % 5 == 0 ? TX_WINDOW : wall, barrierwall);
            s.face(highx, y, z, facenearx, wall, barrierwall);
        }
    }
    // Five short pillars across the middle.
    for(int p = -2; p <= 2; ++p)
    {
        int x = p * 4, z = -9;
        s.face(x, floorcell + 1, z, facefarz, TX_CONCRETEPANELS, barrierwall);
        s.face(x, floorcell + 1, z, facenearz, TX_CONCRETEPANELS, barrierwall);
        s.face(x, floorcell + 1, z, facefarx, TX_CONCRETEPANELS, barrierwall);
        s.face(x, floorcell + 1, z, facenearx, TX_CONCRETEPANELS, barrierwall);
    }
    // The ceiling, from the far wall forward, until the quads run out.
    for(int z = lowz; z < highz; ++z)
        for(int x = lowx; x < highx; ++x)
            s.face(x, floorcell + wallcells + 1, z, facebottom, (x + z) % 7 == 0 ? TX_VENT : TX_CEILING, barrierceiling);
}

// Object i's place: rows from 15 to 168 units ahead of the eye, spread across at most 0.4 of the
// depth, standing on the floor, so that all lie within 200 units and inside the view.
v3dpoint objectplace(int i)
{
    const int across = 25;
    float depth = 15.0f + float(i / across) * 8.0f;
    float side = (float(i % across) / (across - 1) - 0.5f) * 0.8f * depth;
    return v3d(side, -10, 5 - depth);
}

void objects(gamemap& map)
{
    const int items = 100;
    const int itemsubtypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 40, 41, 42, 43, 44, 45, 46, 60, 61, 62};
    const int nsubtypes = sizeof itemsubtypes / sizeof itemsubtypes[0];
    for(int i = 0; i < stressobjects; ++i)
    {
        gameobject o;
        set_as_default(o);
        o.pos = objectplace(i);
        o.angy = (i * 37) % 360;
        if(i % (stressobjects / items) == 0)
        {
            o.kind = kinditem;
            o.subtype = itemsubtypes[(i / (stressobjects / items)) % nsubtypes];
            o.amount = 10;
        }
        else o.model = builtinroster[i % numofrosterentries].slot;
        map.place_object(o);
    }
}

// A grid of 20 x 10 points at eye height over the floor, each linked to its right and far
// neighbours, every third also back to its left one; roles and teams vary.
void navigation(gamemap& map)
{
    const int across = 20, rows = 10;
    for(int i = 0; i < stressnavpts; ++i)
    {
        int col = i % across, row = i / across;
        float depth = 20.0f + row * 14.0f;
        float side = (float(col) / (across - 1) - 0.5f) * 0.7f * depth;
        map.place_navpt(i, v3d(side, -10 + 6.3, 5 - depth), i % 19);
    }
    for(int i = 0; i < stressnavpts; ++i)
    {
        int col = i % across, row = i / across;
        if(col + 1 < across) map.connect_navpts(i, i + 1);
        if(row + 1 < rows) map.connect_navpts(i, i + across);
        if(col > 0 && i % 3 == 0) map.connect_navpts(i, i - 1);
    }
}

} // namespace

v3dcamera stress_camera() { return v3dcamera{0, 0, 5, 0, 0}; }

void build_stress_level(gamemap& map, const v3dmodel& skybox)
{
    stamper s(map);
    hall(s);
    objects(map);
    navigation(map);
    map.skybox = skybox;
    map.hasskybox = true;
    map.list_builtin_roster();
}

bool write_stress_level(const std::string& file, std::string* why)
{
    setweapons();
    v3dmodel skybox;
    if(outcome r = load_model_file("models/skybox.mdl", skybox); !r)
    {
        *why = r.message();
        return false;
    }
    auto map = std::make_unique<gamemap>();
    build_stress_level(*map, skybox);
    outcome saved = map->save_map(file);
    if(!saved) *why = saved.message();
    return saved.ok;
}

bool write_stress_model(const std::string& file, std::string* why)
{
    auto m = std::make_unique<v3dmodel>();
    const int across = 20;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        v3dquad& q = m->quads[i];
        float x = float(i % across) - across / 2, y = float(i / across) - 5;
        q.used = true;
        q.points[0] = v3d(x, y, 0);
        q.points[1] = v3d(x + 0.9, y, 0);
        q.points[2] = v3d(x + 0.9, y + 0.9, 0);
        q.points[3] = v3d(x, y + 0.9, 0);
        const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for(int c = 0; c < 4; ++c)
            for(int k = 0; k < 2; ++k) q.texcoords[c][k] = st[c][k];
        q.texture = i % TX_SKYSIDE;
        q.masked = texture_masked(q.texture);
        q.r = q.g = q.b = 1;
    }
    outcome saved = save_model_file(file, *m);
    if(!saved) *why = saved.message();
    return saved.ok;
}
