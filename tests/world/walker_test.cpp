// walker_test.cpp: the walker in small levels built from the edit cube: steps, jumps, corridors,
// walls, ceilings and holes.
#include "world/walker.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace walkerbuild;

// Every simulated walk advances in fixed steps of this many seconds, so a case of 0.8 seconds
// takes about 40 steps and gives the same result on each run.
const double framestep = 0.02;

// The type lets the same flat quad serve as a ceiling, as the case with one at height 9 does.
void floorquad(gamemap& m, float x0, float z0, float x1, float z1, float y, int type = barrierfloor)
{
    floorbarrier(m, x0, z0, x1, z1, y, type);
}

void wallquad(gamemap& m, float x0, float z0, float x1, float z1, float y0, float y1)
{
    wallbarrier(m, x0, z0, x1, z1, y0, y1);
}

// A failed ASSERT_TRUE only returns from this helper: the failure is recorded, but the calling
// case still walks the level without its block.
void block(gamemap& m, float x, float z, float height) { ASSERT_TRUE(stampblock(m, x, z, height)); }

// The ground: a floor over x -20 .. 60, z -20 .. 30 at height 0.
void ground(gamemap& m) { floorquad(m, -20, -20, 60, 30, 0); }

// The highest feet position starts far below any level here, so the first step replaces it.
// Heights are taken after each step, so the starting position itself is not counted.
struct walkrun
{
    walker w;
    float highest = -1e9f;
};

// Walks from `feet` with the velocity (vx, vz) for `seconds`; jumps in the first frame when asked.
walkrun walk(const gamemap& m, v3dpoint feet, float vx, float vz, double seconds, bool jump = false)
{
    // Gathered once before the loop, because the level does not change during a walk.
    walkbarriers b = gather_walk_barriers(m);
    walkrun r;
    r.w = place_walker(b, feet);
    for(double t = 0; t < seconds; t += framestep)
    {
        walkintent in;
        in.vx = vx;
        in.vz = vz;
        // True in the first pass alone, since t starts at exactly 0 and then grows. The walker
        // therefore cannot jump again after landing.
        in.jump = jump && t == 0;
        step_walker(r.w, b, in, framestep);
        // A peak between two steps is missed, so the cases that check a jump's height allow 0.05
        // instead of the tighter tolerance used for resting positions.
        r.highest = std::max(r.highest, r.w.feet.y);
    }
    return r;
}

// One row of the table: build fills an empty level, walk() runs the middle fields through it, and
// expect judges the finished run.
struct walkcase
{
    const char* name;
    std::function<void(gamemap&)> build;
    v3dpoint start;
    float vx, vz;
    double seconds;
    bool jump;
    std::function<void(const walkrun&)> expect;
};

const float near = 0.01f;

const walkcase cases[] = {
    {"a quarter-cell step is climbed",
     [](gamemap& m) { ground(m); block(m, 10, 0, 2.5f); },
     v3d(0, 0, 5), walkspeed, 0, 0.8, false,
     [](const walkrun& r) {
         EXPECT_GT(r.w.feet.x, 11);
         EXPECT_NEAR(r.w.feet.y, 2.5f, near);
         EXPECT_TRUE(r.w.grounded);
     }},
    {"down a quarter-cell step it walks on without falling",
     [](gamemap& m) { ground(m); block(m, 10, 0, 2.5f); },
     v3d(15, 2.5f, 5), walkspeed, 0, 0.6, false,
     [](const walkrun& r) {
         // The block covers x 10 to 20, so the walker has left it by at least 2 units and stands
         // on the ground again.
         EXPECT_GT(r.w.feet.x, 22);
         EXPECT_NEAR(r.w.feet.y, 0, near);
         EXPECT_LE(r.highest, 2.5f + near);
     }},
    {"a half-cell step stops a walk",
     [](gamemap& m) { ground(m); block(m, 10, 0, 5); },
     v3d(0, 0, 5), walkspeed, 0, 2, false,
     [](const walkrun& r) {
         // The feet mark the walker's middle, so it halts one radius before the block's face at x
         // = 10.
         EXPECT_NEAR(r.w.feet.x, 10 - radius, near);
         EXPECT_NEAR(r.w.feet.y, 0, near);
     }},
    {"a half-cell step is climbed with a jump",
     [](gamemap& m) { ground(m); block(m, 10, 0, 5); },
     v3d(0, 0, 5), walkspeed, 0, 1, true,
     [](const walkrun& r) {
         EXPECT_GT(r.w.feet.x, 10);
         EXPECT_NEAR(r.w.feet.y, 5, near);
         EXPECT_TRUE(r.w.grounded);
     }},
    {"a full cell cannot be jumped",
     [](gamemap& m) { ground(m); block(m, 10, 0, 10); },
     v3d(6, 0, 5), walkspeed, 0, 2, true,
     [](const walkrun& r) {
         EXPECT_NEAR(r.w.feet.x, 10 - radius, near);
         EXPECT_NEAR(r.w.feet.y, 0, near);
         EXPECT_NEAR(r.highest, jumpheight, 0.05f); // it did jump
     }},
    {"a corridor one cell wide is passable",
     [](gamemap& m) {
         ground(m);
         wallquad(m, 0, 0, 50, 0, 0, 10);
         wallquad(m, 0, 10, 50, 10, 0, 10);
     },
     v3d(-10, 0, 5), walkspeed, 0, 3, false,
     [](const walkrun& r) {
         // The walls begin at x = 0 and the walker starts at x = -10, so it has to enter the
         // corridor as well as pass along it.
         EXPECT_GT(r.w.feet.x, 34);
         EXPECT_NEAR(r.w.feet.z, 5, near);
     }},
    {"a walk into a corridor's side slides along it",
     [](gamemap& m) {
         ground(m);
         wallquad(m, -20, 0, 50, 0, 0, 10);
         wallquad(m, -20, 10, 50, 10, 0, 10);
     },
     v3d(0, 0, 5), walkspeed, walkspeed, 2, false,
     [](const walkrun& r) {
         EXPECT_NEAR(r.w.feet.z, 10 - radius, near);
         // The wall takes away only the movement into it: x still covers the full two seconds at
         // walking speed.
         EXPECT_NEAR(r.w.feet.x, walkspeed * 2, 0.5f);
     }},
    {"a wall stops the walker a radius short and it slides along",
     [](gamemap& m) {
         ground(m);
         wallquad(m, 10, -20, 10, 30, 0, 10);
     },
     v3d(0, 0, -10), walkspeed, walkspeed, 1.5, false,
     [](const walkrun& r) {
         EXPECT_NEAR(r.w.feet.x, 10 - radius, near);
         EXPECT_GT(r.w.feet.z, 10);
     }},
    {"a ceiling stops a jump",
     [](gamemap& m) {
         ground(m);
         floorquad(m, -20, -20, 60, 30, 9, barrierceiling);
     },
     v3d(0, 0, 5), 0, 0, 1.5, true,
     [](const walkrun& r) {
         // The head is one body height above the feet, so the feet can rise only to 9 minus that
         // height.
         EXPECT_NEAR(r.highest, 9 - height, 0.05f);
         EXPECT_NEAR(r.w.feet.y, 0, near);
         EXPECT_TRUE(r.w.grounded);
     }},
    {"a ramp climbs a full cell",
     [](gamemap& m) {
         ground(m);
         v3dcube c = default_cube();
         c.vertices[3].y = 0; // the top slopes from x = 0 up to x = 10
         c.vertices[7].y = 0;
         c.barrier[4] = barrierfloor;
         c.texture[2] = c.texture[3] = c.texture[5] = -1; // open at both ends
         ASSERT_TRUE(m.stamp_cube(v3d(10, 0, 0), c));
         // A landing level with the ramp's top, which ends at x = 20. Without it the walker would
         // drop off the end before the 1.5 seconds are over.
         floorquad(m, 20, 0, 30, 10, 10);
     },
     v3d(0, 0, 5), walkspeed, 0, 1.5, false,
     [](const walkrun& r) {
         EXPECT_GT(r.w.feet.x, 20);
         EXPECT_NEAR(r.w.feet.y, 10, near);
     }},
    {"it falls through a hole in the floor",
     [](gamemap& m) {
         floorquad(m, -20, -20, 10, 30, 0);
         floorquad(m, 20, -20, 60, 30, 0);
     },
     v3d(0, 0, 5), walkspeed, 0, 3.5, false,
     [](const walkrun& r) {
         EXPECT_LT(r.w.feet.y, -falldepth);
         EXPECT_FALSE(r.w.grounded);
         // Shows that it got past the edge at x = 10 and fell in the gap, not through the floor it
         // started on.
         EXPECT_GT(r.w.feet.x, 10);
     }},
};

} // namespace

TEST(walker, moves_as_the_barriers_hold_it)
{
    for(const walkcase& c : cases)
    {
        // The checks inside the cases carry no name, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<gamemap>();
        c.build(*m);
        c.expect(walk(*m, c.start, c.vx, c.vz, c.seconds, c.jump));
    }
}

TEST(walker, a_fall_below_the_lowest_floor_is_through_the_level)
{
    auto m = std::make_unique<gamemap>();
    floorquad(*m, 0, 0, 10, 10, -30);
    floorquad(*m, 0, 0, 10, 10, 50);
    walkbarriers b = gather_walk_barriers(*m);
    EXPECT_FLOAT_EQ(b.lowestfloor, -30);
    walker w;
    // The limit is falldepth below the lowest floor, at -30. The feet start 1 unit above that
    // limit and then go down 2, ending 1 below it.
    w.feet = v3d(100, -30 - falldepth + 1, 0);
    EXPECT_FALSE(fallen_through(w, b));
    w.feet.y -= 2;
    EXPECT_TRUE(fallen_through(w, b));
}

TEST(walker, the_floor_below_is_the_highest_under_the_point)
{
    auto m = std::make_unique<gamemap>();
    floorquad(*m, 0, 0, 10, 10, 0);
    floorquad(*m, 0, 0, 10, 10, 20);
    walkbarriers b = gather_walk_barriers(*m);
    float h = 0;
    // From height 15 the floor at 20 is overhead and must be passed over, which leaves the one at
    // 0. From 26.3 both lie below and the higher one counts.
    ASSERT_TRUE(floor_below(b, v3d(5, 15, 5), h));
    EXPECT_FLOAT_EQ(h, 0);
    ASSERT_TRUE(floor_below(b, v3d(5, 26.3f, 5), h));
    EXPECT_FLOAT_EQ(h, 20);
    EXPECT_FALSE(floor_below(b, v3d(15, 26.3f, 5), h)); // beside the floors
    EXPECT_FALSE(floor_below(b, v3d(5, -1, 5), h));     // under them
}

TEST(walker, a_walker_placed_against_a_wall_is_moved_out_of_it)
{
    auto m = std::make_unique<gamemap>();
    ground(*m);
    wallquad(*m, 10, -20, 10, 30, 0, 10);
    // The start is half a unit from the wall at x = 10. No step is run, so both the push back to
    // the near side and the grounded state come from place_walker alone.
    walker w = place_walker(gather_walk_barriers(*m), v3d(9.5f, 0, 0));
    EXPECT_NEAR(w.feet.x, 10 - radius, near);
    EXPECT_TRUE(w.grounded);
}
