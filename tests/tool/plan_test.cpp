// plan_test.cpp: a level from above: floors in their place, cut-off points in the warning colour,
// sizes and formats, and a level that does not read whole.
#include "tests/tool/toolfixture.h"
#include "tests/support/tempfolder.h"
#include "world/level.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Writes the level as level.map and draws its plan 800 pixels wide; the level's text in `text`.
picture plan800(const gamemap& m, std::string& text)
{
    std::ostringstream out;
    m.save_map(out);
    text = out.str();
    writefile("level.map", text);
    toolrun r = run({"plan", "level.map", "--size", "800", "-o", "plan.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    return readpng("plan.png");
}

// Where a place of a level 100 units across lands on its 800-pixel plan: the map starts 5 % of its
// width in from the left and 12 % of its height down.
struct planpixels
{
    double scale = 800.0 / (100 * (1 + 0.3) + 10);
    int x(double wx) const { return int(0.05 * 100 * scale + wx * scale); }
    int y(double wz) const { return int(0.12 * 100 * scale + wz * scale); }
};

TEST(plan, floors_points_and_islands_where_they_are)
{
    workfolder w;
    auto m = std::make_unique<gamemap>();
    // A red floor over the whole level, seen from above (its corners run counter-clockwise from
    // above), and a blue one below it that it hides.
    m->mapquads[0] = quad(v3d(0, -5, 0), v3d(0, -5, 100), v3d(100, -5, 100), v3d(100, -5, 0), -1, 0, 0, 1);
    m->mapquads[1] = quad(v3d(0, 0, 0), v3d(0, 0, 100), v3d(100, 0, 100), v3d(100, 0, 0), -1, 1, 0, 0);
    m->place_spawn(v3d(10, 1, 10));
    m->place_navpt(0, v3d(20, 6, 20));
    m->place_navpt(1, v3d(30, 6, 20));
    m->connect_navpts(0, 1);
    m->connect_navpts(1, 0);
    m->place_navpt(2, v3d(80, 6, 80)); // cut off
    std::string text;
    picture p = plan800(*m, text);
    EXPECT_EQ(std::max(p.width, p.height), 800);
    // The level's 100 units span the map: the middle of the floor is red, with no blue from the
    // floor beneath.
    planpixels at;
    auto px = [&](double x) { return at.x(x); };
    auto py = [&](double z) { return at.y(z); };
    EXPECT_GT(p.red(px(50), py(40)), 120);
    EXPECT_EQ(p.blue(px(50), py(40)), 0);
    // The point cut off from the others is drawn in orange.
    EXPECT_GT(p.red(px(80), py(80)), 200);
    EXPECT_GT(p.green(px(80), py(80)), 100);
    EXPECT_LT(p.blue(px(80), py(80)), 60);
    // A linked point is magenta.
    EXPECT_GT(p.red(px(20), py(20)), 200);
    EXPECT_GT(p.blue(px(20), py(20)), 200);

    EXPECT_EQ(run({"plan", "level.map", "-o", "plan.svg"}).status, 0);
    EXPECT_NE(readfile("plan.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(run({"plan", "level.map", "-o", "plan.pdf"}).status, 0);
    EXPECT_EQ(readfile("plan.pdf").substr(0, 5), "%PDF-");

    writefile("short.map", text.substr(0, 300));
    toolrun r = run({"plan", "short.map", "-o", "short.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("short.map:3:171: error: the file ends early, in quad 87, used"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("what was read is drawn"), std::string::npos) << r.err;
    EXPECT_GT(readpng("short.png").width, 0);

    EXPECT_EQ(run({"plan", "level.map"}).status, 2);
    EXPECT_EQ(run({"plan", "level.map", "other.map", "-o", "x.png"}).status, 2);
    EXPECT_EQ(run({"plan", "none.map", "-o", "x.png"}).status, 1);
}

// What computer players cannot do: a link a player cannot walk (a wall between its points) in red
// with a cross where the walk failed, an item no point leads to ringed in yellow.
TEST(plan, blocked_links_and_unreached_items_are_marked)
{
    workfolder w;
    setweapons();
    auto m = std::make_unique<gamemap>();
    m->mapquads[0] = quad(v3d(0, 0, 0), v3d(0, 0, 100), v3d(100, 0, 100), v3d(100, 0, 0), -1, 0.3f, 0.3f, 0.3f);
    m->place_spawn(v3d(10, 1, 10));
    m->place_navpt(0, v3d(20, 6, 50));
    m->place_navpt(1, v3d(60, 6, 50));
    m->connect_navpts(0, 1);
    m->connect_navpts(1, 0);
    floorbarrier(*m, 0, 0, 100, 100, 0);
    mapbarrier& wall = m->barriers[5];
    wall.type = barrierwall;
    wall.corners[0] = v3d(40, 0, 30), wall.corners[1] = v3d(40, 0, 70);
    wall.corners[2] = v3d(40, 10, 70), wall.corners[3] = v3d(40, 10, 30);
    gameobject item;
    set_as_default(item);
    item.model = 54, item.kind = kinditem, item.subtype = healthitem, item.pos = v3d(85, 0, 85);
    ASSERT_TRUE(m->place_object(item));
    item.pos = v3d(60, 0, 55); // beside point 1
    ASSERT_TRUE(m->place_object(item));
    std::string text;
    picture p = plan800(*m, text);
    planpixels at;
    auto px = [&](double x) { return at.x(x); };
    auto py = [&](double z) { return at.y(z); };
    // The cross where the link meets the wall, and the link on either side of it, are red.
    for(double x : {40.0, 33.0, 47.0})
    {
        SCOPED_TRACE(x);
        EXPECT_GT(p.red(px(x), py(50)), 200);
        EXPECT_LT(p.green(px(x), py(50)), 60);
        EXPECT_LT(p.blue(px(x), py(50)), 60);
    }
    // Yellow ring pixels about the far item, none about the one beside a point.
    auto yellow = [&](double x, double z) {
        int n = 0;
        for(int y = py(z) - 20; y <= py(z) + 20; ++y)
            for(int x2 = px(x) - 20; x2 <= px(x) + 20; ++x2)
                n += p.red(x2, y) > 200 && p.green(x2, y) > 180 && p.blue(x2, y) < 60;
        return n;
    };
    EXPECT_GT(yellow(85, 85), 20);
    EXPECT_EQ(yellow(60, 55), 0);
}

} // namespace
