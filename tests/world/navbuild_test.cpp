// navbuild_test.cpp: the builder of a level's navigation on small levels: two rooms joined by a
// door, a room with a ledge, a floor larger than 200 points cover at one a cell, and levels it
// must refuse without changing anything.
#include "world/navbuild.h"

#include "world/navgraph.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct navlink
{
    v3dpoint from, to;
};

std::vector<navlink> links(const gamemap& m)
{
    std::vector<navlink> r;
    for(const navpt& n : m.navpts)
        if(!slotfree(n))
            for(int t : n.links)
                if(t >= 0) r.push_back(navlink{navpt_position(n), navpt_position(m.navpts[t])});
    return r;
}

int pointcount(const gamemap& m) { return int(used_slots(m.navpts).size()); }

void item(gamemap& m, v3dpoint p) { ASSERT_TRUE(placeitem(m, healthitem, p)); }

// Two rooms 30 units square side by side along x, the wall between them at x = 30 with a door in
// its middle (z 10 .. 20), and walls round both.
std::unique_ptr<gamemap> tworooms()
{
    auto m = std::make_unique<gamemap>();
    floorbarrier(*m, 0, 0, 60, 30, 0);
    wallbarrier(*m, 30, 0, 30, 10, 0, 20);
    wallbarrier(*m, 30, 20, 30, 30, 0, 20);
    wallbarrier(*m, 0, 0, 60, 0, 0, 20);
    wallbarrier(*m, 0, 30, 60, 30, 0, 20);
    wallbarrier(*m, 0, 0, 0, 30, 0, 20);
    wallbarrier(*m, 60, 0, 60, 30, 0, 20);
    return m;
}

} // namespace

TEST(navbuild, two_rooms_are_linked_through_the_door_and_not_through_the_wall)
{
    auto m = tworooms();
    item(*m, v3d(55, 0, 25));
    navbuild r = build_navigation(*m, false);
    ASSERT_TRUE(r.result) << r.result.reason;
    EXPECT_EQ(r.spacing, 1);
    EXPECT_EQ(r.points, pointcount(*m));
    EXPECT_EQ(r.itemsout, 0);
    int left = 0, right = 0, through = 0;
    for(int i : used_slots(m->navpts))
        (m->navpts[i].x < 30 ? left : right)++;
    EXPECT_GT(left, 4);
    EXPECT_GT(right, 4);
    for(const navlink& l : links(*m))
    {
        if((l.from.x < 30) == (l.to.x < 30)) continue;
        ++through;
        float z = l.from.z + (l.to.z - l.from.z) * (30 - l.from.x) / (l.to.x - l.from.x);
        EXPECT_GE(z, 10);
        EXPECT_LE(z, 20);
    }
    EXPECT_GE(through, 2) << "both ways through the door";
    EXPECT_TRUE(failed_links(*m, gather_walk_barriers(*m)).empty());
    EXPECT_TRUE(analyse_navigation(*m).cutoff.empty());
    EXPECT_EQ(r.text(), "Navigation built: " + std::to_string(r.points) + " points, " + std::to_string(r.links) + " links");
}

TEST(navbuild, a_ledge_gets_the_drop_one_way_only)
{
    // A floor at 0, and a platform a cell high over x 20 .. 40 made of stamped blocks, where the
    // players enter.
    auto m = std::make_unique<gamemap>();
    m->place_spawn(v3d(35, 10 + eyeheight, 5));
    floorbarrier(*m, 0, 0, 20, 20, 0);
    for(float z : {0.0f, 10.0f})
        for(float x : {20.0f, 30.0f}) ASSERT_TRUE(stampblock(*m, x, z, 10));
    navbuild r = build_navigation(*m, false);
    ASSERT_TRUE(r.result) << r.result.reason;
    int down = 0;
    for(const navlink& l : links(*m))
    {
        EXPECT_LE(l.to.y, l.from.y + walkerbuild::stepheight) << "no link up the ledge";
        down += l.to.y < l.from.y - 5;
    }
    EXPECT_GT(down, 0);
    // Nothing links up, so the platform cannot be reached from the floor: said, not built round.
    EXPECT_FALSE(analyse_navigation(*m).cutoff.empty());
    EXPECT_EQ(pointcount(*m), 8);

    // Without the spawn, players may join anywhere in the largest group: the floor's, which the
    // platform's points are not reached from, so they go.
    m->barriers[0].type = -1;
    build_navigation(*m, true);
    for(int i : used_slots(m->navpts)) EXPECT_LT(m->navpts[i].y, 10) << "no point left on the platform";
}

TEST(navbuild, a_large_floor_takes_coarser_spacing_within_two_hundred_points)
{
    auto m = std::make_unique<gamemap>();
    floorbarrier(*m, 0, 0, 400, 300, 0);
    item(*m, v3d(203, 0, 151));
    item(*m, v3d(398, 0, 2));
    item(*m, v3d(200, 40, 150)); // in the air: on no floor
    navbuild r = build_navigation(*m, true);
    ASSERT_TRUE(r.result) << r.result.reason;
    EXPECT_LE(pointcount(*m), numofnavpts);
    EXPECT_GT(pointcount(*m), 100);
    EXPECT_GT(r.spacing, 1);
    EXPECT_EQ(r.itemsout, 1);
    EXPECT_NE(r.text().find("; 1 item out of reach"), std::string::npos) << r.text();
    // Every place on the floor has a point within reach: half a spacing's diagonal, and the eye's height.
    float reach = std::hypot(std::hypot(5.0f * r.spacing, 5.0f * r.spacing), eyeheight) + 0.01f;
    for(float x = 1; x < 400; x += 13)
        for(float z = 1; z < 300; z += 11)
        {
            float nearest = 1e9f;
            for(int i : used_slots(m->navpts)) nearest = std::min(nearest, vdist(navpt_position(m->navpts[i]), v3d(x, 0, z)));
            ASSERT_LE(nearest, reach) << x << ", " << z;
        }
    for(const navpt& n : m->navpts)
    {
        int used = 0;
        for(int t : n.links) used += t >= 0;
        EXPECT_LE(used, numoflinks);
    }
}

// Points placed before stay and are linked with the new ones; with replace the graph is made anew.
TEST(navbuild, points_already_placed_take_part_and_replace_starts_over)
{
    auto m = tworooms();
    m->place_navpt(0, v3d(15, eyeheight, 15));
    m->place_navpt(7, v3d(45, eyeheight, 15));
    navbuild r = build_navigation(*m, false);
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.kept, 2);
    EXPECT_FLOAT_EQ(m->navpts[0].x, 15);
    EXPECT_FLOAT_EQ(m->navpts[7].x, 45);
    EXPECT_NE(m->navpts[0].links[0], -1) << "linked with its new neighbours";
    EXPECT_NE(r.text().find("(with the 2 points already placed)"), std::string::npos) << r.text();
    int before = pointcount(*m);
    navbuild again = build_navigation(*m, false);
    EXPECT_EQ(again.points, 0) << "nothing is left to cover";
    EXPECT_EQ(again.text(), "Navigation built: nothing to add, the " + std::to_string(before) +
                                " points already placed reach every floor");
    EXPECT_EQ(pointcount(*m), before);
    navbuild anew = build_navigation(*m, true);
    EXPECT_EQ(anew.kept, 0);
    EXPECT_EQ(pointcount(*m), anew.points);
}

// Levels the builder must refuse, or build round, quickly and without changing anything it refuses.
TEST(navbuild, hostile_levels_end_with_their_reason_and_no_change)
{
    auto sameplaces = [](const gamemap& a, const gamemap& b) {
        for(int i = 0; i < numofnavpts; ++i)
            if(!samepoint(navpt_position(a.navpts[i]), navpt_position(b.navpts[i])) || a.navpts[i].type != b.navpts[i].type)
                return false;
        return true;
    };
    auto m = std::make_unique<gamemap>();
    m->place_navpt(3, v3d(0, 6, 0));
    auto before = std::make_unique<gamemap>(*m);
    navbuild r = build_navigation(*m, true);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.text(), "No floor to build navigation on: nothing changed");
    EXPECT_TRUE(sameplaces(*m, *before));

    floorbarrier(*m, -5e5f, -5e5f, 5e5f, 5e5f, 0);
    r = build_navigation(*m, true);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.text(), "Navigation not built: the floors span 1000000 x 1000000 units, more than 200 points 80 units "
                        "apart reach; nothing changed");
    EXPECT_TRUE(sameplaces(*m, *before));

    // Every slot in use: nothing to build into.
    m = tworooms();
    for(int i = 0; i < numofnavpts; ++i) m->place_navpt(i, v3d(1000 + i, 0, 0));
    r = build_navigation(*m, false);
    EXPECT_EQ(r.text(), "Navigation not built: all 200 navigation points are in use (Shift+N replaces them); nothing changed");
    EXPECT_FLOAT_EQ(m->navpts[0].x, 1000);

    // 500 floors on one another, a point standing in a wall, a link to a point out of use.
    m = tworooms();
    while(floorbarrier(*m, 0, 0, 60, 30, 0) >= 0) {}
    m->place_navpt(0, v3d(30, eyeheight, 5));
    m->navpts[0].links[0] = 9;
    r = build_navigation(*m, false);
    ASSERT_TRUE(r.result) << r.result.reason;
    EXPECT_GT(r.points, 8);
    EXPECT_EQ(m->navpts[0].links[0], 9) << "the link of the point placed before stays";
    EXPECT_TRUE(slotfree(m->navpts[9])) << "a slot a link leads to is not taken";
}
