// walklink_test.cpp: links walked as computer players walk them, in small levels built from the edit
// cube: what passes, and the reason and place of what does not.
#include "world/walklink.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Points stand at eye height over their floors.
v3dpoint point(float x, float floor, float z) { return v3d(x, floor + eyeheight, z); }

// The ground: a floor over x -20 .. 60, z -20 .. 30 at height 0.
void linkground(gamemap& m) { floorbarrier(m, -20, -20, 60, 30, 0); }

struct linkcase
{
    const char* name;
    std::function<void(gamemap&)> build;
    v3dpoint from, to;
    walkend end;
    const char* text; // after "the link from navigation point 0 to 1 "; empty when it passes
};

const linkcase linkcases[] = {
    {"flat", linkground, point(0, 0, 5), point(30, 0, 5), walkend::passes, ""},
    {"a quarter-cell step is climbed", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 2.5f); },
     point(0, 0, 5), point(15, 2.5f, 5), walkend::passes, ""},
    {"over a quarter-cell step and down again", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 2.5f); },
     point(0, 0, 5), point(30, 0, 5), walkend::passes, ""},
    {"a half-cell ledge needs a jump, and the walker jumps it", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 5); },
     point(0, 0, 5), point(15, 5, 5), walkend::passes, ""},
    {"a full-cell ledge is higher than a jump", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 10); },
     point(0, 0, 5), point(15, 10, 5), walkend::ledge,
     "meets a ledge of 10 units near 10, 6.3, 5: a player jumps 6.5"},
    {"a drop is walked down", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 10); },
     point(15, 10, 5), point(30, 0, 5), walkend::passes, ""},
    {"and not back up", [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 10); },
     point(30, 0, 5), point(15, 10, 5), walkend::ledge,
     "meets a ledge of 10 units near 20, 6.3, 5: a player jumps 6.5"},
    {"a hole in the floor",
     [](gamemap& m) {
         floorbarrier(m, -20, -20, 10, 30, 0);
         floorbarrier(m, 20, -20, 60, 30, 0);
     },
     point(0, 0, 5), point(30, 0, 5), walkend::fall, "falls through the level near 10, 6.3, 5"},
    {"a wall", [](gamemap& m) { linkground(m); wallbarrier(m, 10, -20, 10, 30, 0, 20); },
     point(0, 0, 5), point(30, 0, 5), walkend::wall, "is blocked by wall barrier 1 near 10, 6.3, 5"},
    {"along a wall that only grazes the walker, it slides on", [](gamemap& m) { linkground(m); wallbarrier(m, 10, 6, 10, 30, 0, 20); },
     point(0, 0, 4), point(30, 0, 4), walkend::passes, ""},
    {"a crate between two points on one floor is a wall, not a ledge",
     [](gamemap& m) { linkground(m); stampblock(m, 10, 0, 10); },
     point(0, 0, 5), point(30, 0, 5), walkend::wall, "is blocked by wall barrier 5 near 10, 6.3, 5"},
    {"a first point over no floor", linkground, point(-30, 0, 5), point(0, 0, 5), walkend::nofloorstart,
     "starts at a point with no floor below it"},
    {"a second point over no floor", linkground, point(0, 0, 5), point(-30, 0, 5), walkend::nofloorend,
     "leads to a point with no floor below it"},
    {"a point high over its floor is walked from the floor", linkground, v3d(0, 40, 5), point(30, 0, 5), walkend::passes, ""},
    {"too long to walk", [](gamemap& m) { floorbarrier(m, -10, -10, 2000, 10, 0); },
     point(0, 0, 0), point(1500, 0, 0), walkend::toolong, "is 1500 units long: links over 1000 units are not walked"},
};

} // namespace

TEST(walklink, a_table_of_links_walked)
{
    for(const linkcase& c : linkcases)
    {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<gamemap>();
        c.build(*m);
        linkwalk w = walk_link(gather_walk_barriers(*m), c.from, c.to);
        EXPECT_EQ(int(w.end), int(c.end));
        if(*c.text)
        {
            EXPECT_EQ(link_failure_text(0, 1, w), std::string("the link from navigation point 0 to 1 ") + c.text);
        }
    }
}

// The walk stops where the walker does, and in its time: a wall met straight on ends the walk in
// about a second of standing against it, not at the end of the time the link allows.
TEST(walklink, a_leg_stops_against_a_wall_soon_after_it_meets_it)
{
    auto m = std::make_unique<gamemap>();
    linkground(*m);
    wallbarrier(*m, 10, -20, 10, 30, 0, 20);
    walkbarriers b = gather_walk_barriers(*m);
    walker w = place_walker(b, v3d(0, 0, 5));
    walkleg leg = start_leg(w.feet, v3d(50, 0, 5));
    legstate s = legstate::going;
    int steps = 0;
    while(s == legstate::going && steps < 10000) s = step_leg(w, b, leg, walklinkbuild::teststep), ++steps;
    EXPECT_EQ(int(s), int(legstate::stopped));
    EXPECT_NEAR(w.feet.x, 10 - walkerbuild::radius, 1e-2);
    // 8.5 units at walking speed, then the second without coming nearer.
    EXPECT_NEAR(leg.elapsed, 8.5 / walkerbuild::walkspeed + walklinkbuild::stalltime, 0.1);
}
