// samplelevel.cpp: the sample level "sample.map" and cube set "sample.cub", built with the level
// record's own operations and written with its own writers.
#include "content/content.h"
#include "content/texturemap.h"
#include "geometry/modelfile.h"
#include "world/cubefile.h"
#include "world/level.h"
#include "world/roster.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The arena: a floor of 8 x 8 cells of 10 units, walls three cubes high around it, a roof over the
// outer ring of cells (the middle is open to the sky), a raised platform in one corner reached by a
// ramp, and a step. The level editor's camera starts at (0, 0, 5) looking along -z: the arena lies
// round it, its floor 10 units below the eye, so a loaded sample shows at once.
const int cells = 8;
const int wallheight = 3;
const float cell = 10;
const v3dpoint origin = v3d(-40, -10, -70); // the low corner of cell (0, 0, 0), on the floor

// Face numbers of the cube: 0 at z = 0, 1 at z = 10, 2 the bottom, 3 at x = 10, 4 the top, 5 at x = 0.
enum { facenearz = 0, facefarz = 1, facebottom = 2, facefarx = 3, facetop = 4, facenearx = 5 };

// A cube with only the listed faces textured, each with its barrier type.
v3dcube solidcube()
{
    v3dcube c = default_cube();
    for(int f = 0; f < numofcubefaces; ++f) c.texture[f] = -1;
    return c;
}

void setface(v3dcube& c, int face, int texture, int barrier)
{
    c.texture[face] = texture;
    c.barrier[face] = barrier;
}

// Texture coordinates repeating the texture `times` over the face.
void tile(v3dcube& c, int face, int times)
{
    for(int v = 0; v < 4; ++v)
        for(int a = 0; a < 2; ++a) c.texcoords[face][v][a] *= times;
}

v3dpoint cellpos(int x, int y, int z) { return v3d(origin.x + x * cell, origin.y + y * cell, origin.z + z * cell); }

// The middle of a cell at height h over the floor, where the level editor places objects.
v3dpoint cellmiddle(int x, float h, int z) { return v3d(origin.x + x * cell + 5, origin.y + h, origin.z + z * cell + 5); }

class builder
{
public:
    gamemap& map;
    bool ok = true;

    explicit builder(gamemap& m) : map(m) {}

    void stamp(int x, int y, int z, const v3dcube& c)
    {
        if(outcome r = map.stamp_cube(cellpos(x, y, z), c); !r) fail(r.reason);
    }

    void object(const gameobject& o)
    {
        if(outcome r = map.place_object(o); !r) fail(r.reason);
    }

    // An item as the level editor's number keys set it up, placed in the middle of a cell on the
    // floor at height h, as the editor places it.
    void item(int subtype, int model, double amount, int x, float h, int z, double angy = 0)
    {
        gameobject o;
        set_as_default(o);
        o.kind = kinditem;
        o.subtype = subtype;
        o.model = model;
        o.amount = amount;
        o.pos = cellmiddle(x, h, z);
        o.pos.y += object_lift(o);
        o.angy = angy;
        object(o);
    }

    // A plain model in the middle of a cell, or moved from there by whole units as the editor's
    // finest cursor steps move it.
    void scenery(int model, int x, float h, int z, double angy, v3dpoint shift = v3dpoint{})
    {
        gameobject o;
        set_as_default(o);
        o.model = model;
        o.pos = psum(cellmiddle(x, h, z), shift);
        o.angy = angy;
        object(o);
    }

    void fail(const std::string& why)
    {
        std::fprintf(stderr, "kvlcontent: sample level: %s\n", why.c_str());
        ok = false;
    }
};

void floors(builder& b)
{
    for(int x = 0; x < cells; ++x)
        for(int z = 0; z < cells; ++z)
        {
            v3dcube c = solidcube();
            bool middle = x >= 2 && x < 6 && z >= 2 && z < 6;
            setface(c, facetop, middle ? TX_CHECKERTILES : TX_COBBLES, barrierfloor);
            tile(c, facetop, middle ? 2 : 1);
            b.stamp(x, -1, z, c);
        }
}

void walls(builder& b)
{
    for(int y = 0; y < wallheight; ++y)
    {
        int texture = y == 0 ? TX_DARKBRICK : TX_REDBRICK;
        for(int i = 0; i < cells; ++i)
        {
            v3dcube c = solidcube();
            setface(c, facefarz, texture, barrierwall); // the wall at z = 0, facing the arena
            b.stamp(i, y, -1, c);
            c = solidcube();
            setface(c, facenearz, texture, barrierwall); // face 0 is flipped: it faces -z
            b.stamp(i, y, cells, c);
            c = solidcube();
            setface(c, facefarx, i == 3 && y == 1 ? TX_WINDOW : texture, barrierwall);
            b.stamp(-1, y, i, c);
            c = solidcube();
            setface(c, facenearx, texture, barrierwall);
            b.stamp(cells, y, i, c);
        }
    }
}

void roof(builder& b)
{
    for(int x = 0; x < cells; ++x)
        for(int z = 0; z < cells; ++z)
        {
            if(x > 0 && x < cells - 1 && z > 0 && z < cells - 1) continue;
            v3dcube c = solidcube();
            setface(c, facebottom, TX_CEILING, barrierceiling);
            b.stamp(x, wallheight, z, c);
        }
}

// A platform one cube high over cells x 6..7, z 0..2 by the far wall, a ramp up to it from the west
// at (5, 2), and a half-high step at (2, 1).
const int platformx = 6, platformz = 2, rampx = 5, rampz = 2, stepx = 2, stepz = 1;

bool onplatform(int x, int z) { return x >= platformx && z <= platformz; }

void platform(builder& b)
{
    for(int x = platformx; x < cells; ++x)
        for(int z = 0; z <= platformz; ++z)
        {
            v3dcube c = solidcube();
            setface(c, facetop, TX_TREADPLATE, barrierfloor);
            if(x == platformx && z != rampz) setface(c, facenearx, TX_CONCRETEPANELS, barrierwall);
            if(z == platformz) setface(c, facefarz, TX_CONCRETEPANELS, barrierwall);
            b.stamp(x, 0, z, c);
        }

    v3dcube ramp = solidcube();
    // The top runs from the floor at x = 0 up to the platform at x = 10.
    ramp.vertices[3].y = 0;
    ramp.vertices[7].y = 0;
    setface(ramp, facetop, TX_TREADPLATE, barrierfloor);
    setface(ramp, facenearz, TX_HAZARD, barrierwall);
    setface(ramp, facefarz, TX_HAZARD, barrierwall);
    b.stamp(rampx, 0, rampz, ramp);

    v3dcube step = solidcube();
    movevertices(step.vertices, facetop, 0, -5, 0);
    setface(step, facetop, TX_PLANKS, barrierfloor);
    for(int f : {facenearz, facefarz, facefarx, facenearx}) setface(step, f, TX_DARKPLANKS, barrierwall);
    b.stamp(stepx, 0, stepz, step);
}

void objects(builder& b)
{
    // Weapons 1..11 round the fighter in the open middle and on the platform, each in a cell of its
    // own with its ammunition by the cell's corner.
    const int weaponcells[11][2] = {{1, 1}, {3, 1}, {5, 1}, {1, 3}, {1, 5}, {6, 4}, {3, 3}, {2, 4}, {7, 1}, {6, 6}, {7, 5}};
    for(int w = 1; w <= 11; ++w)
    {
        const weaponrow& row = theweapons[w];
        int x = weaponcells[w - 1][0], z = weaponcells[w - 1][1];
        float floor = onplatform(x, z) ? cell : 0;
        b.item(w, row.weaponmodel, row.ammo / 2, x, floor, z, 45.0 * w);
        if(row.ammomodel >= 0)
        {
            gameobject o;
            set_as_default(o);
            o.kind = kinditem;
            o.subtype = firstammoitem + w;
            o.amount = row.ammo / 2;
            o.pos = psum(cellmiddle(x, floor, z), v3d(-4, 0, 4));
            b.object(o);
        }
    }
    b.item(healthitem, healthmodel, 25, stepx, 5, stepz); // on the step
    b.item(healthitem, healthmodel, 25, 5, 0, 4);
    for(int p = 1; p <= 6; ++p) b.item(healthitem + p, healthitem + p + powerupmodelbase, 15, p - 1, 0, 6);
    b.item(ballitem, ballmodel, 0, 4, 0, 3);
    b.item(firstflagitem, flagmodel, 0, 0, 0, 7);        // the red team's flag
    b.item(firstflagitem + 1, flagmodel, 0, 7, cell, 0); // the blue team's, on the platform

    // Scenery: signs by the walls, the statue under the window, the fighter in the roofless middle,
    // and lava pouring down the platform's front into a river.
    b.scenery(55, 0, 0, 4, 90);
    b.scenery(56, 3, 0, 0, 0);
    b.scenery(58, 7, 0, 7, 225);
    b.scenery(61, 0, 0, 3, 90);
    b.scenery(60, 4, 0, 4, 30);
    b.scenery(lavafallmodel, platformx, 0, platformz + 1, 0, v3d(5, 0, -4)); // its back against the platform
    b.scenery(lavarivermodel, platformx, 0, platformz + 1, 0, v3d(5, 0, 1));
}

// Navigation points at eye height over a 3 x 3 grid of cells with two-way links, one on the ramp,
// one on the platform, and one beside each spawn the grid does not reach within 20 units, so a
// player who starts there joins the graph.
void navigation(builder& b)
{
    const float eye = 6.3f;
    const int grid[3] = {1, 3, 5};
    for(int i = 0; i < 3; ++i)
        for(int j = 0; j < 3; ++j) b.map.place_navpt(i * 3 + j, cellmiddle(grid[j], eye, grid[i]));
    auto twoway = [&](int a, int c) {
        if(!b.map.connect_navpts(a, c) || !b.map.connect_navpts(c, a)) b.fail("link refused");
    };
    for(int i = 0; i < 3; ++i)
        for(int j = 0; j < 3; ++j)
        {
            int p = i * 3 + j;
            if(j < 2) twoway(p, p + 1);
            if(i < 2) twoway(p, p + 3);
        }
    b.map.place_navpt(9, cellmiddle(rampx, 5 + eye, rampz));
    b.map.place_navpt(10, cellmiddle(7, cell + eye, 1));
    twoway(5, 9);
    twoway(9, 10);
    b.map.place_navpt(11, cellmiddle(6, eye, 6));
    b.map.place_navpt(12, cellmiddle(1, eye, 6));
    twoway(8, 11);
    twoway(6, 12);

    for(const auto& s : {cellmiddle(0, eye, 0), cellmiddle(7, eye, 7), cellmiddle(0, eye, 7), cellmiddle(7, cell + eye, 2)})
    {
        if(outcome r = b.map.place_spawn(s); !r) b.fail(r.reason);
    }
}

// Ten cubes for the clipboard: a floor tile, walls facing each way, a ceiling tile, a ramp, a step,
// a crate, a fence and a lava floor.
void samplecubes(v3dcube* set)
{
    set[0] = solidcube();
    setface(set[0], facetop, TX_COBBLES, barrierfloor);
    set[1] = solidcube();
    setface(set[1], facefarz, TX_REDBRICK, barrierwall);
    set[2] = solidcube();
    setface(set[2], facefarx, TX_REDBRICK, barrierwall);
    set[3] = solidcube();
    setface(set[3], facebottom, TX_CEILING, barrierceiling);
    set[4] = solidcube();
    set[4].vertices[3].y = 0;
    set[4].vertices[7].y = 0;
    setface(set[4], facetop, TX_TREADPLATE, barrierfloor);
    setface(set[4], facenearz, TX_HAZARD, barrierwall);
    setface(set[4], facefarz, TX_HAZARD, barrierwall);
    set[5] = default_cube();
    movevertices(set[5].vertices, facetop, 0, -5, 0);
    for(int f = 0; f < numofcubefaces; ++f) set[5].texture[f] = TX_PLANKS;
    set[5].barrier[facetop] = barrierfloor;
    set[6] = default_cube();
    for(int f = 0; f < numofcubefaces; ++f) set[6].texture[f] = TX_CRATE;
    set[6].barrier[facetop] = barrierfloor;
    set[7] = solidcube();
    setface(set[7], facenearz, TX_FENCE, barrierwall);
    set[8] = solidcube();
    setface(set[8], facetop, TX_LAVA, barrierfloor);
    tile(set[8], facetop, 2);
    set[9] = default_cube();
}

} // namespace

// Writes "sample.map" and "sample.cub" into `folder`; the level embeds the sky box model of
// `folder`/models/skybox.mdl and lists the built-in model roster.
bool write_sample_level(const std::string& folder)
{
    setweapons();
    auto map = std::make_unique<gamemap>();
    builder b(*map);
    floors(b);
    walls(b);
    roof(b);
    platform(b);
    objects(b);
    navigation(b);
    map->list_builtin_roster();

    if(outcome r = load_model_file(folder + "/models/skybox.mdl", map->skybox); !r) b.fail("sky box: " + r.message());
    map->hasskybox = true;

    if(outcome r = map->save_map(folder + "/sample.map"); !r) b.fail(r.message());

    v3dcube set[numofclipcubes];
    samplecubes(set);
    if(outcome r = savecubes(folder + "/sample.cub", set); !r) b.fail(r.message());
    return b.ok;
}
