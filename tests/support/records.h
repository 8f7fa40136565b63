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

// A small sound level: one floor quad, a spawn, two linked points near it, no models listed.
inline std::unique_ptr<gamemap> arena()
{
    auto m = std::make_unique<gamemap>();
    m->mapquads[0] = quad(v3d(0, 0, 0), v3d(0, 0, 10), v3d(10, 0, 10), v3d(10, 0, 0), 5);
    m->place_spawn(v3d(5, 1, 5));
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

