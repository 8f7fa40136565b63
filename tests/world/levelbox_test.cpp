// levelbox_test.cpp: what of a level a box holds: quads on the box's sides by the way they face,
// barriers with the quads of their faces, spawns by their points.
#include "world/levelbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const worldbox cell{v3d(0, 0, 0), v3d(10, 10, 10)};

struct quadcase
{
    const char* what;
    v3dpoint corners[4];
    bool out;   // held with boxfacing::out
    bool in;    // held with boxfacing::in
};

// Corners counter-clockwise seen from the side a quad shows.
const quadcase quadcases[] = {
    {"on the high x side facing +x", {v3d(10, 0, 0), v3d(10, 10, 0), v3d(10, 10, 10), v3d(10, 0, 10)}, true, false},
    {"on the high x side facing -x", {v3d(10, 10, 0), v3d(10, 0, 0), v3d(10, 0, 10), v3d(10, 10, 10)}, false, true},
    {"on the low y side facing -y", {v3d(0, 0, 0), v3d(10, 0, 0), v3d(10, 0, 10), v3d(0, 0, 10)}, true, false},
    {"on the low z side facing +z", {v3d(0, 0, 0), v3d(10, 0, 0), v3d(10, 10, 0), v3d(0, 10, 0)}, false, true},
    {"a smaller quad on a side, off by rounding", {v3d(2, 9.9995f, 2), v3d(2, 10, 8), v3d(8, 10, 8), v3d(8, 10.0004f, 2)}, true, false},
    {"three corners in a row on a side", {v3d(0, 0, 10), v3d(5, 0, 10), v3d(10, 0, 10), v3d(10, 10, 10)}, true, false},
    {"across the middle", {v3d(0, 0, 5), v3d(10, 0, 5), v3d(10, 10, 5), v3d(0, 10, 5)}, true, true},
    {"corner to corner through the box", {v3d(0, 0, 0), v3d(10, 0, 10), v3d(10, 10, 10), v3d(0, 10, 0)}, true, true},
    {"of no area on a side", {v3d(0, 0, 0), v3d(0, 10, 0), v3d(0, 10, 0), v3d(0, 0, 0)}, true, true},
    {"one corner outside", {v3d(0, 0, 5), v3d(10, 0, 5), v3d(10, 10, 5), v3d(0, 10.01f, 5)}, false, false},
    {"the neighbour's side one cell on", {v3d(20, 0, 0), v3d(20, 10, 0), v3d(20, 10, 10), v3d(20, 0, 10)}, false, false},
};

TEST(levelbox, a_quad_on_a_side_of_the_box_is_held_when_it_faces_the_boxs_way)
{
    for(const quadcase& c : quadcases)
    {
        EXPECT_EQ(box_holds_quad(cell, c.corners, boxfacing::out), c.out) << c.what;
        EXPECT_EQ(box_holds_quad(cell, c.corners, boxfacing::in), c.in) << c.what;
    }
}

class levelboxlevel : public ::testing::Test
{
protected:
    std::unique_ptr<gamemap> map = std::make_unique<gamemap>();

    static std::string list(const std::vector<int>& v)
    {
        std::string s;
        for(int i : v) s += (s.empty() ? "" : " ") + std::to_string(i);
        return s;
    }
};

// Two default cubes side by side share the wall at x = 10: each box holds its own six faces and
// their barriers, face 0's barrier too (its quad is flipped, the barrier keeps the face's order).
TEST_F(levelboxlevel, cubes_side_by_side_each_hold_their_own_faces_and_barriers)
{
    v3dcube c = default_cube();
    ASSERT_TRUE(map->stamp_cube(v3d(0, 0, 0), c));  // quads and barriers 0 .. 5
    ASSERT_TRUE(map->stamp_cube(v3d(10, 0, 0), c)); // 6 .. 11
    ASSERT_TRUE(map->stamp_cube(v3d(0, 0, -10), c)); // 12 .. 17: its face 1 lies on the first cube's face 0
    boxcontents first = box_contents(*map, cell);
    EXPECT_EQ(list(first.quads), "0 1 2 3 4 5");
    EXPECT_EQ(first.barriers.size(), 6u);
    EXPECT_EQ(list(first.spawns), "");
    // The barrier of the first cube's face 0 and that of the third cube's face 1 are the same
    // surface, corner for corner: either may go, one stays.
    bool one = std::count(first.barriers.begin(), first.barriers.end(), 0) +
                   std::count(first.barriers.begin(), first.barriers.end(), 13) ==
               1;
    EXPECT_TRUE(one) << list(first.barriers);
    boxcontents second = box_contents(*map, worldbox{v3d(10, 0, 0), v3d(20, 10, 10)});
    EXPECT_EQ(list(second.quads), "6 7 8 9 10 11");
    EXPECT_EQ(list(second.barriers), "6 7 8 9 10 11");
}

TEST_F(levelboxlevel, a_room_box_holds_the_faces_seen_from_inside)
{
    v3dcube room = default_cube();
    for(int f = 0; f < numofcubefaces; ++f) room.flip[f] = 1 - room.flip[f];
    ASSERT_TRUE(map->stamp_cube(v3d(0, 0, 0), room));
    ASSERT_TRUE(map->stamp_cube(v3d(10, 0, 0), room));
    boxcontents in = box_contents(*map, cell, boxfacing::in);
    EXPECT_EQ(list(in.quads), "0 1 2 3 4 5");
    EXPECT_EQ(list(in.barriers), "0 1 2 3 4 5");
    EXPECT_EQ(list(box_contents(*map, cell, boxfacing::out).quads), "11"); // the other room's wall, seen from outside
}

TEST_F(levelboxlevel, a_barrier_without_a_quad_goes_by_its_own_facing_and_spawns_by_their_point)
{
    mapbarrier& out = map->barriers[3];
    out.type = barrierred;
    const v3dpoint outward[4] = {v3d(10, 0, 0), v3d(10, 10, 0), v3d(10, 10, 10), v3d(10, 0, 10)};
    std::copy(outward, outward + 4, out.corners);
    mapbarrier& in = map->barriers[4];
    in.type = barrierplain;
    const v3dpoint inward[4] = {v3d(0, 0, 0), v3d(0, 10, 0), v3d(0, 10, 10), v3d(0, 0, 10)};
    std::copy(inward, inward + 4, in.corners);
    ASSERT_TRUE(map->place_spawn(v3d(5, 6.3f, 5)));  // slot 0
    ASSERT_TRUE(map->place_spawn(v3d(15, 6.3f, 5))); // slot 1: the next cell's
    map->barriers[2].type = barrierteamspawn + 1;
    for(v3dpoint& p : map->barriers[2].corners) p = v3d(1, 1, 1);
    boxcontents held = box_contents(*map, cell);
    EXPECT_EQ(list(held.barriers), "3");
    EXPECT_EQ(list(held.spawns), "0 2");
}

} // namespace
