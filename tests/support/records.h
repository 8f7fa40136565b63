// records.h: the records of the tests as the text their files hold (points compared exactly: samepoint, math3d.h).
// Header only: a test that includes it links the libraries of the records it uses.
#pragma once

#include "geometry/modelfile.h"
#include "world/level.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Each coordinate of p as x, y and z, to a float's precision.
inline void expect_point(v3dpoint p, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, z);
}

// A quad on the four corners given, facing the side from which they run counter-clockwise, its
// texture laid once across it.
inline v3dquad quad(v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d, int texture = -1, float r = 1, float g = 1, float b2 = 1)
{
    v3dquad q;
    q.used = true;
    q.points[0] = a;
    q.points[1] = b;
    q.points[2] = c;
    q.points[3] = d;
    q.texture = texture;
    q.r = r;
    q.g = g;
    q.b = b2;
    const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int k = 0; k < 4; ++k)
    {
        q.texcoords[k][0] = st[k][0];
        q.texcoords[k][1] = st[k][1];
    }
    return q;
}

// Writes a model file holding `quads` from slot 0 on.
inline void writemodel(const std::string& path, const std::vector<v3dquad>& quads)
{
    v3dmodel m;
    for(size_t i = 0; i < quads.size() && i < size_t(numofmodelquads); ++i) m.quads[i] = quads[i];
    save_model_file(path, m);
}

// A barrier of `type` on four corners in the first free barrier slot; its slot, -1 when none is free.
inline int addbarrier(gamemap& m, int type, v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d)
{
    for(int i = 0; i < numofbarriers; ++i)
    {
        mapbarrier& r = m.barriers[i];
        if(!slotfree(r)) continue;
        r.type = type;
        r.corners[0] = a;
        r.corners[1] = b;
        r.corners[2] = c;
        r.corners[3] = d;
        return i;
    }
    return -1;
}

// A floor barrier (or another barrier lying flat) over x0..x1, z0..z1 at height y.
inline int floorbarrier(gamemap& m, float x0, float z0, float x1, float z1, float y, int type = barrierfloor)
{
    return addbarrier(m, type, v3d(x0, y, z0), v3d(x1, y, z0), v3d(x1, y, z1), v3d(x0, y, z1));
}

// A wall barrier standing on the line (x0, z0)..(x1, z1) from height y0 to y1.
inline int wallbarrier(gamemap& m, float x0, float z0, float x1, float z1, float y0, float y1)
{
    return addbarrier(m, barrierwall, v3d(x0, y0, z0), v3d(x1, y0, z1), v3d(x1, y1, z1), v3d(x0, y1, z0));
}

// A block one cell across at (x, 0, z), `height` high, stamped as a designer makes a step: the
// edit cube with its top lowered and made a floor, its four sides walls, no bottom.
inline outcome stampblock(gamemap& m, float x, float z, float height)
{
    v3dcube c = default_cube();
    movevertices(c.vertices, 4, 0, height - 10, 0);
    c.barrier[4] = barrierfloor;
    c.texture[2] = -1;
    return m.stamp_cube(v3d(x, 0, z), c);
}

// An item of `subtype` at p (as a level file holds it: with the model given), in the first free
// object slot.
inline outcome placeitem(gamemap& m, int subtype, v3dpoint p, int model = 54)
{
    gameobject o;
    set_as_default(o);
    o.kind = kinditem;
    o.subtype = subtype;
    o.model = model;
    o.pos = p;
    return m.place_object(o);
}

// A small sound level: one floor quad with its floor barrier reaching under both points, a spawn,
// two points linked both ways, no models listed.
inline std::unique_ptr<gamemap> arena()
{
    auto m = std::make_unique<gamemap>();
    m->mapquads[0] = quad(v3d(0, 0, 0), v3d(0, 0, 10), v3d(10, 0, 10), v3d(10, 0, 0), 5);
    m->place_spawn(v3d(5, 1, 5));
    floorbarrier(*m, 0, 0, 20, 10, 0);
    m->place_navpt(0, v3d(5, 6, 5));
    m->place_navpt(1, v3d(15, 6, 5));
    m->connect_navpts(0, 1);
    m->connect_navpts(1, 0);
    return m;
}

inline std::string modeltext(const v3dmodel& m)
{
    std::ostringstream out;
    save_model(m, out);
    return out.str();
}

inline std::string leveltext(const gamemap& m)
{
    std::ostringstream out;
    m.save_map(out);
    return out.str();
}

