// cubes_test.cpp: the face-vertex table, moving and widening faces, and packing a cube record.
#include "world/cubes.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

namespace {

TEST(cubes, facevertices_follow_the_table_and_stray_vertices_count_as_three)
{
    // On the default cube, faces 0 and 1 lie at z = 0 and z = 10, faces 2 and 4 at y = 0 and y =
    // 10, and faces 3 and 5 at x = 10 and x = 0. The order within a row matters too, since
    // widening takes its signs from it.
    const int want[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for(int f = 0; f < 6; ++f)
    {
        for(int v = 0; v < 4; ++v) EXPECT_EQ(cube_corner(f, v), want[f][v]) << f << "," << v;
        EXPECT_EQ(cube_corner(f, 7), want[f][3]);
        EXPECT_EQ(cube_corner(f, -1), want[f][3]);
    }
    v3dcube c = default_cube();
    // Vertex 2 of face 4 is corner 7, (0, 10, 10) on the default cube; adding the position (100,
    // 0, 50) gives (100, 10, 60).
    expect_point(get_cube_vertices(v3d(100, 0, 50), c.vertices, 4, 2), 100, 10, 60);
}

TEST(cubes, default_cube)
{
    v3dcube c = default_cube();
    expect_point(c.vertices[6], 10, 10, 10);
    expect_point(c.vertices[3], 0, 10, 0);
    const int barriers[6] = {0, 0, 1, 0, 3, 0};
    for(int f = 0; f < 6; ++f)
    {
        EXPECT_EQ(c.texture[f], 0);
        EXPECT_EQ(c.flip[f], f == 0 ? 1 : 0);
        EXPECT_EQ(c.barrier[f], barriers[f]);
        // With the loop over faces, vertex 1 has coordinates (0, 1) and vertex 3 has (1, 0) on
        // each face; unequal pairs reveal swapped axes.
        EXPECT_EQ(c.texcoords[f][1][0], 0);
        EXPECT_EQ(c.texcoords[f][1][1], 1);
        EXPECT_EQ(c.texcoords[f][3][0], 1);
        EXPECT_EQ(c.texcoords[f][3][1], 0);
    }
}

// Each case reshapes the default cube and lists every corner afterwards.
struct reshapecase
{
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(v3dpoint*);
    float corners[8][3];
};

// Widening by 1 along y alone subtracts 1 at face vertices 0 and 3 and adds 1 at vertices 1 and 2.
// Face 3 starts at its lower corner 1, so y goes from 0..10 to -1..11. Face 5 starts at its upper
// corner 3, so the same signs bring y to 1..9.
const reshapecase reshapes[] = {
    {"move face 2 down", [](v3dpoint* v) { movevertices(v, 2, 0, -2, 0); },
     {{0, -2, 0}, {10, -2, 0}, {10, 10, 0}, {0, 10, 0}, {0, -2, 10}, {10, -2, 10}, {10, 10, 10}, {0, 10, 10}}},
    {"widen face 0", [](v3dpoint* v) { expandvertices(v, 0, 1); },
     {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}},
    // The signs follow face-vertex order: face 4 narrows along x while it widens along z.
    {"widen face 4", [](v3dpoint* v) { expandvertices(v, 4, 1); },
     {{0, 0, 0}, {10, 0, 0}, {9, 10, -1}, {1, 10, -1}, {0, 0, 10}, {10, 0, 10}, {9, 10, 11}, {1, 10, 11}}},
    {"widen face 3 along y only", [](v3dpoint* v) { expandvertices2(v, 3, 1); },
     {{0, 0, 0}, {10, -1, 0}, {10, 11, 0}, {0, 10, 0}, {0, 0, 10}, {10, -1, 10}, {10, 11, 10}, {0, 10, 10}}},
    {"widen face 5 along y only narrows it", [](v3dpoint* v) { expandvertices2(v, 5, 1); },
     {{0, 1, 0}, {10, 0, 0}, {10, 10, 0}, {0, 9, 0}, {0, 1, 10}, {10, 0, 10}, {10, 10, 10}, {0, 9, 10}}},
    {"face 6 changes nothing",
     [](v3dpoint* v) {
         // Faces 6 and -1 lie just outside the range 0..5, and all three functions must leave the
         // corners alone for them.
         movevertices(v, 6, 5, 5, 5);
         expandvertices(v, 6, 1);
         expandvertices2(v, -1, 1);
     },
     {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}},
};

TEST(cubes, reshaping_moves_only_the_faces_corners)
{
    for(const reshapecase& c : reshapes)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh cube, so the cases do not depend on their order. All eight
        // corners are compared, which also catches a corner that moved though it is not on the
        // face.
        v3dcube cube = default_cube();
        c.apply(cube.vertices);
        for(int k = 0; k < 8; ++k) expect_point(cube.vertices[k], c.corners[k][0], c.corners[k][1], c.corners[k][2]);
    }
}

TEST(cubes, setcube_copies_every_field_unchecked)
{
    v3dcube from = default_cube();
    // One or two entries of each field are moved off their defaults, so a field that was not
    // copied cannot pass by matching a default cube. Texture -1 and 700 and barrier 2 must arrive
    // as given, neither clamped nor replaced.
    from.texture[2] = -1;
    from.texture[5] = 700;
    from.texcoords[3][2][0] = 4;
    from.texcoords[3][2][1] = -2;
    from.flip[4] = 1;
    from.barrier[1] = 2;
    from.vertices[7] = v3d(-3.5, 2, 99);
    v3dcube to;
    setcube(to, from.vertices, from.texture, from.texcoords, from.flip, from.barrier);
    for(int k = 0; k < 8; ++k) expect_point(to.vertices[k], from.vertices[k].x, from.vertices[k].y, from.vertices[k].z);
    for(int f = 0; f < 6; ++f)
    {
        EXPECT_EQ(to.texture[f], from.texture[f]);
        EXPECT_EQ(to.flip[f], from.flip[f]);
        EXPECT_EQ(to.barrier[f], from.barrier[f]);
        for(int v = 0; v < 4; ++v)
            for(int a = 0; a < 2; ++a) EXPECT_EQ(to.texcoords[f][v][a], from.texcoords[f][v][a]);
    }
}

} // namespace
