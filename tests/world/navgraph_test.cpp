// navgraph_test.cpp: routes along the navigation links, links a player cannot walk and items no
// point leads to.
#include "world/navgraph.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct routecase
{
    const char* name;
    std::vector<v3dpoint> points;
    std::vector<std::pair<int, int>> links;
    int from, to;
    std::vector<int> want; // empty: no route
    float length;
};

const routecase routes[] = {
    {"direct", {v3d(0, 0, 0), v3d(30, 0, 40)}, {{0, 1}}, 0, 1, {0, 1}, 50},
    {"more links but shorter by length wins",
     {v3d(0, 0, 0), v3d(50, 0, 80), v3d(100, 0, 0), v3d(30, 0, 0), v3d(60, 0, 0)},
     {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 2}},
     0, 2, {0, 3, 4, 2}, 100},
    {"none against a one-way link", {v3d(0, 0, 0), v3d(10, 0, 0)}, {{1, 0}}, 0, 1, {}, 0},
    {"none to a point cut off", {v3d(0, 0, 0), v3d(10, 0, 0), v3d(20, 0, 0)}, {{0, 1}, {1, 0}}, 0, 2, {}, 0},
    {"round a cycle",
     {v3d(0, 0, 0), v3d(10, 0, 0), v3d(10, 0, 10), v3d(0, 0, 10)},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
     1, 0, {1, 2, 3, 0}, 30},
    {"to itself", {v3d(0, 0, 0), v3d(10, 0, 0)}, {{0, 1}}, 0, 0, {0}, 0},
};

std::unique_ptr<gamemap> graph(const std::vector<v3dpoint>& points, const std::vector<std::pair<int, int>>& links)
{
    auto m = std::make_unique<gamemap>();
    for(size_t i = 0; i < points.size(); ++i) m->place_navpt(int(i), points[i]);
    for(auto [a, b] : links) EXPECT_TRUE(m->connect_navpts(a, b));
    return m;
}

} // namespace

TEST(navgraph, shortest_route_by_length)
{
    for(const routecase& c : routes)
    {
        SCOPED_TRACE(c.name);
        auto m = graph(c.points, c.links);
        navroute r = shortest_route(*m, c.from, c.to);
        EXPECT_EQ(r.points, c.want);
        EXPECT_NEAR(r.length, c.length, 1e-3);
        EXPECT_EQ(r.links(), c.want.empty() ? 0 : int(c.want.size()) - 1);
    }
}

TEST(navgraph, a_route_needs_both_ends_in_use)
{
    auto m = graph({v3d(0, 0, 0), v3d(10, 0, 0)}, {{0, 1}});
    m->navpts[1].type = -1;
    EXPECT_TRUE(shortest_route(*m, 0, 1).points.empty());
    EXPECT_TRUE(shortest_route(*m, 0, 250).points.empty());
    EXPECT_TRUE(shortest_route(*m, -1, 0).points.empty());
}

TEST(navgraph, the_nearest_point_in_use)
{
    auto m = graph({v3d(0, 0, 0), v3d(10, 0, 0), v3d(20, 0, 0)}, {});
    m->navpts[2].type = -1;
    EXPECT_EQ(nearest_navpt(*m, v3d(18, 0, 0)), 1);
    EXPECT_EQ(nearest_navpt(*m, v3d(-5, 3, 0)), 0);
    EXPECT_EQ(nearest_navpt(gamemap(), v3d(0, 0, 0)), -1);
}

// The links a player cannot walk: each direction on its own, a link stored twice once, and a
// walk made before is not made again while its ends and the barriers stay.
TEST(navgraph, links_a_player_cannot_walk)
{
    // Points 0 and 1 on either side of a wall at x = 10 over one floor; 2 and 3 at its open end.
    auto m = graph({v3d(5, 6.3f, 5), v3d(15, 6.3f, 5), v3d(5, 6.3f, 40), v3d(15, 6.3f, 40)},
                   {{0, 1}, {1, 0}, {0, 1}, {2, 3}});
    floorbarrier(*m, 0, 0, 20, 50, 0);
    int wall = wallbarrier(*m, 10, 0, 10, 20, 0, 10);
    walkbarriers b = gather_walk_barriers(*m);
    std::vector<failedlink> f = failed_links(*m, b);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].from, 0);
    EXPECT_EQ(f[0].to, 1);
    EXPECT_EQ(int(f[0].walk.end), int(walkend::wall));
    EXPECT_EQ(f[0].walk.barrier, wall);
    EXPECT_NEAR(f[0].walk.at.x, 10, 1e-3);
    EXPECT_EQ(f[1].from, 1);
    EXPECT_EQ(f[1].to, 0);

    // The red and plain quad barriers kept from elsewhere stop players as walls do.
    m->barriers[wall].type = barrierred;
    EXPECT_EQ(failed_links(*m, gather_walk_barriers(*m)).size(), 2u);
    m->barriers[wall].type = barrierceiling;
    EXPECT_TRUE(failed_links(*m, gather_walk_barriers(*m)).empty());

    // What the memo knows is taken as it is: a walk it holds for 2 -> 3 is used while 2 and 3 stay
    // where they are, and walked again once 3 moves.
    m->barriers[wall].type = barrierwall;
    linkwalks memo;
    EXPECT_EQ(failed_links(*m, b, &memo).size(), 2u);
    EXPECT_EQ(memo.known.size(), 3u);
    memo.known[{2, 3}].walk.end = walkend::stops;
    EXPECT_EQ(failed_links(*m, b, &memo).size(), 3u);
    m->navpts[3].x = 16;
    EXPECT_EQ(failed_links(*m, b, &memo).size(), 2u);
}

TEST(navgraph, items_without_a_point_within_reach)
{
    auto m = graph({v3d(0, 6.3f, 0)}, {});
    setweapons();
    auto item = [&](int subtype, v3dpoint p) { EXPECT_TRUE(placeitem(*m, subtype, p)); };
    item(healthitem, v3d(0, 0, 18.9f));    // 0: on the floor, 18.9 along and 6.3 below: 19.92 away
    item(healthitem, v3d(0, 0, 19.1f));    // 1: 20.11 away
    item(firstflagitem, v3d(30, 0, 0));    // 2: far
    gameobject scenery;
    set_as_default(scenery);
    scenery.model = 55;
    scenery.pos = v3d(100, 0, 0);
    ASSERT_TRUE(m->place_object(scenery)); // 3: not an item
    EXPECT_EQ(unreached_items(*m), (std::vector<int>{1, 2}));
    EXPECT_STREQ(item_kind_word(item_kind(m->objects[2])), "flag");
    EXPECT_STREQ(item_kind_word(item_kind(m->objects[3])), "");

    // A level without navigation points has a warning of its own: no item is listed.
    m->navpts[0].type = -1;
    EXPECT_TRUE(unreached_items(*m).empty());
}
