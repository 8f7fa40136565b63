// levelpiece_test.cpp: what a box holds, moving, turning and mirroring entries where they are, and
// lifting and placing pieces: slots, links, model paths and all or nothing.
#include "world/levelpiece.h"

#include "tests/support/records.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

void expect_point(v3dpoint p, v3dpoint want, const std::string& what)
{
    EXPECT_FLOAT_EQ(p.x, want.x) << what;
    EXPECT_FLOAT_EQ(p.y, want.y) << what;
    EXPECT_FLOAT_EQ(p.z, want.z) << what;
}

// The side a quad shows, by its corner order: the sign of its normal along each axis.
v3dpoint facing(const v3dquad& q)
{
    v3dpoint a = pdifference(q.points[1], q.points[0]), b = pdifference(q.points[2], q.points[0]);
    v3dpoint n = crossproduct(a, b);
    auto sign = [](float v) { return float(v > 1e-4f) - float(v < -1e-4f); };
    return v3d(sign(n.x), sign(n.y), sign(n.z));
}

class levelpiecetest : public ::testing::Test
{
protected:
    std::unique_ptr<gamemap> map = std::make_unique<gamemap>();

    void SetUp() override { setweapons(); }

    // One of each kind in the first cell: a wall quad on its face z = 0 facing out of it (-z), with
    // four different texture coordinates, its barrier, a spawn, an object turned 45 degrees, a
    // navigation point linked both ways to a point in the next cell.
    void furnish()
    {
        v3dquad& q = map->mapquads[0];
        q.used = true;
        q.texture = 7;
        q.r = 0.5f;
        const v3dpoint corners[4] = {v3d(0, 0, 0), v3d(0, 10, 0), v3d(10, 10, 0), v3d(10, 0, 0)};
        const int coords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for(int c = 0; c < 4; ++c)
        {
            q.points[c] = corners[c];
            q.texcoords[c][0] = coords[c][0];
            q.texcoords[c][1] = coords[c][1];
            map->barriers[0].corners[c] = corners[c];
        }
        map->barriers[0].type = barrierwall;
        map->place_spawn(v3d(5, 6.3, 5));
        map->makeobject(0, kindscenery, 0, 0, 5, 0, 5, 45, 3, 0);
        map->place_navpt(0, v3d(5, 6.3, 5));
        map->place_navpt(1, v3d(15, 6.3, 5));
        map->connect_navpts(0, 1);
        map->connect_navpts(1, 0);
    }
    levelentries cellentries() { return entries_inside(*map, cellbox(v3dpoint(), v3dpoint(), 10)); }
};

TEST_F(levelpiecetest, what_a_box_holds)
{
    furnish();
    levelentries e = cellentries();
    EXPECT_EQ(e.quads, std::vector<int>({0}));
    EXPECT_EQ(e.barriers, std::vector<int>({0, 1}));
    EXPECT_EQ(e.objects, std::vector<int>({0}));
    EXPECT_EQ(e.navpts, std::vector<int>({0})); // point 1 stands in the next cell
    EXPECT_EQ(entries_text(*map, e), "1 quad, 1 barrier, 1 object, 1 point, 1 spawn");

    // Positions, spawns' too: from the lower sides up to, not at, the upper ones, as a cell holds
    // what stands in it; the quad lies on the side z = 0 facing out of the cell.
    map->objects[0].pos = v3d(0, 10, 5);
    map->barriers[1].corners[0] = v3d(5, 10, 5);
    EXPECT_TRUE(cellentries().objects.empty());
    EXPECT_EQ(cellentries().barriers, std::vector<int>({0}));
    map->objects[0].pos = v3d(0, 0, 9.5);
    EXPECT_EQ(cellentries().objects, std::vector<int>({0}));
}

struct transformcase
{
    const char* name;
    relocation t;
    v3dpoint quad[4];      // the quad's corners after
    int corner1coords[2];  // the texture coordinates its corner 1 carries after
    v3dpoint facing;       // the side it shows after
    v3dpoint object;       // object, point and spawn positions after
    double angle;          // the object's turn after
};

TEST_F(levelpiecetest, move_turn_and_mirror_each_kind_where_it_is)
{
    // The cell's middle is (5, 5); the object, the point and the spawn stand on its vertical axis.
    const transformcase cases[] = {
        {"move", moveby(v3d(10, 0, 0)), {v3d(10, 0, 0), v3d(10, 10, 0), v3d(20, 10, 0), v3d(20, 0, 0)}, {0, 1},
         v3d(0, 0, -1), v3d(15, 0, 5), 45},
        {"move up", moveby(v3d(0, 5, 0)), {v3d(0, 5, 0), v3d(0, 15, 0), v3d(10, 15, 0), v3d(10, 5, 0)}, {0, 1},
         v3d(0, 0, -1), v3d(5, 5, 5), 45},
        {"turn clockwise", quarterturn(5, 5, true), {v3d(10, 0, 0), v3d(10, 10, 0), v3d(10, 10, 10), v3d(10, 0, 10)},
         {0, 1}, v3d(1, 0, 0), v3d(5, 0, 5), 315},
        {"turn the other way", quarterturn(5, 5, false), {v3d(0, 0, 10), v3d(0, 10, 10), v3d(0, 10, 0), v3d(0, 0, 0)},
         {0, 1}, v3d(-1, 0, 0), v3d(5, 0, 5), 135},
        {"mirror across x", mirroracross(0, 5), {v3d(10, 0, 0), v3d(0, 0, 0), v3d(0, 10, 0), v3d(10, 10, 0)}, {1, 0},
         v3d(0, 0, -1), v3d(5, 0, 5), 315},
        {"mirror across z", mirroracross(2, 5), {v3d(0, 0, 10), v3d(10, 0, 10), v3d(10, 10, 10), v3d(0, 10, 10)},
         {1, 0}, v3d(0, 0, 1), v3d(5, 0, 5), 135},
    };
    for(const transformcase& c : cases)
    {
        map = std::make_unique<gamemap>();
        furnish();
        levelentries e = cellentries();
        std::string before = leveltext(*map);
        ASSERT_TRUE(place_entries(*map, e, c.t, "Not done")) << c.name;
        const v3dquad& q = map->mapquads[0];
        for(int k = 0; k < 4; ++k)
        {
            expect_point(q.points[k], c.quad[k], std::string(c.name) + ", quad corner " + std::to_string(k));
            // The barrier is the quad's face, in the same order.
            expect_point(map->barriers[0].corners[k], c.quad[k], std::string(c.name) + ", barrier");
        }
        EXPECT_EQ(q.texcoords[1][0], c.corner1coords[0]) << c.name;
        EXPECT_EQ(q.texcoords[1][1], c.corner1coords[1]) << c.name;
        expect_point(facing(q), c.facing, std::string(c.name) + ", facing");
        EXPECT_EQ(q.texture, 7) << c.name;
        EXPECT_EQ(q.r, 0.5f) << c.name;
        EXPECT_EQ(map->barriers[0].type, barrierwall) << c.name;
        expect_point(map->objects[0].pos, c.object, std::string(c.name) + ", object");
        EXPECT_EQ(map->objects[0].angy, c.angle) << c.name;
        EXPECT_EQ(map->objects[0].model, 3) << c.name;
        v3dpoint point = v3d(c.object.x, c.object.y + 6.3, c.object.z);
        expect_point(v3d(map->navpts[0].x, map->navpts[0].y, map->navpts[0].z), point, std::string(c.name) + ", point");
        for(const v3dpoint& s : map->barriers[1].corners) expect_point(s, point, std::string(c.name) + ", spawn");
        EXPECT_EQ(map->barriers[1].type, barrierspawn) << c.name;
        // Every entry in its slot, the links as they were.
        EXPECT_EQ(map->navpts[0].links[0], 1) << c.name;
        EXPECT_EQ(map->navpts[1].links[0], 0) << c.name;
        expect_point(v3d(map->navpts[1].x, map->navpts[1].y, map->navpts[1].z), v3d(15, 6.3, 5), c.name);
        EXPECT_NE(leveltext(*map), before) << c.name;
    }
}

TEST_F(levelpiecetest, four_quarter_turns_and_two_mirrors_give_the_level_back)
{
    furnish();
    std::string before = leveltext(*map);
    levelentries e = cellentries();
    for(int k = 0; k < 4; ++k) ASSERT_TRUE(place_entries(*map, e, quarterturn(5, 5, true), "Not turned"));
    EXPECT_TRUE(leveltext(*map) == before);
    for(int k = 0; k < 2; ++k) ASSERT_TRUE(place_entries(*map, e, mirroracross(2, 5), "Not mirrored"));
    EXPECT_TRUE(leveltext(*map) == before);
}

TEST_F(levelpiecetest, a_coordinate_beyond_the_file_is_refused_and_nothing_changes)
{
    furnish();
    std::string before = leveltext(*map);
    outcome r = place_entries(*map, cellentries(), moveby(v3d(99995, 0, 0)), "Not moved");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, "Not moved: a coordinate would be 100005, beyond what the level file holds (less than 100000 "
                        "either way)");
    EXPECT_TRUE(leveltext(*map) == before);
    levelpiece p = lift_piece(*map, cellentries(), cellbox(v3dpoint(), v3dpoint(), 10));
    EXPECT_FALSE(place_piece(*map, p, moveby(v3d(0, -100000, 0)), "Not pasted"));
    EXPECT_TRUE(leveltext(*map) == before);
}

TEST_F(levelpiecetest, a_piece_fills_the_first_free_slots_and_keeps_only_its_own_links)
{
    furnish();
    map->place_navpt(2, v3d(5, 6.3, 15)); // a second point in the box's column, linked both ways
    map->connect_navpts(0, 2);
    map->connect_navpts(2, 0);
    worldbox box = cellbox(v3dpoint(), v3d(0, 0, 10), 10);
    levelentries e = entries_inside(*map, box);
    ASSERT_EQ(e.navpts, std::vector<int>({0, 2}));
    levelpiece p = lift_piece(*map, e, box);
    // Point 3 is free but linked to: a copy there would take the link.
    map->navpts[1].links[1] = 3;

    levelentries placed;
    ASSERT_TRUE(place_piece(*map, p, moveby(v3d(100, 0, 0)), "Not pasted", &placed));
    EXPECT_EQ(placed.quads, std::vector<int>({1}));
    EXPECT_EQ(placed.barriers, std::vector<int>({2, 3}));
    EXPECT_EQ(placed.objects, std::vector<int>({1}));
    EXPECT_EQ(placed.navpts, std::vector<int>({4, 5}));
    const navpt &a = map->navpts[4], &b = map->navpts[5];
    EXPECT_EQ(a.x, 105.0f);
    EXPECT_EQ(b.z, 15.0f);
    // 0 -> 1 left the piece and is dropped in its slot; 0 -> 2 and 2 -> 0 lead to the copies.
    EXPECT_EQ(std::vector<int>(a.links, a.links + 3), std::vector<int>({-1, 5, -1}));
    EXPECT_EQ(std::vector<int>(b.links, b.links + 2), std::vector<int>({4, -1}));
    EXPECT_EQ(map->navpts[0].links[0], 1); // the originals keep theirs
    EXPECT_EQ(map->objects[1].model, 3);
    EXPECT_EQ(map->objects[1].angy, 45);
}

TEST_F(levelpiecetest, all_or_nothing_says_what_is_short)
{
    furnish();
    levelpiece p = lift_piece(*map, cellentries(), cellbox(v3dpoint(), v3dpoint(), 10));
    p.quads.resize(40, p.quads[0]);
    for(int i = 0; i < numofmapquads - 12; ++i) map->mapquads[i].used = true;
    for(int i = 2; i < numofnavpts; ++i) map->navpts[i].type = 0;
    std::string before = leveltext(*map);
    outcome r = place_piece(*map, p, moveby(v3d(20, 0, 0)), "Not pasted");
    EXPECT_EQ(r.reason, "Not pasted: 40 quads needed, 12 free; 1 navigation point needed, 0 free");
    EXPECT_TRUE(leveltext(*map) == before);
}

TEST_F(levelpiecetest, object_models_are_matched_by_path)
{
    workfolder here;
    gameobject tree;
    tree.model = 150;
    tree.pos = v3d(5, 0, 5);
    levelpiece p;
    p.size = v3d(10, 10, 10);
    p.objects = {tree, tree, tree};
    p.modelpaths = {"models\\tree.mdl", "models/tree.mdl", ""};
    p.objects[2].model = 7;

    // The level names the file in another entry: the objects take that one.
    map->custommodels[12] = true;
    map->custommodelfiles[12] = "models\\tree.mdl";
    levelentries placed;
    outcome r = place_piece(*map, p, moveby(v3dpoint()), "Not pasted", &placed);
    ASSERT_TRUE(r);
    EXPECT_EQ(map->objects[0].model, 12);
    EXPECT_EQ(map->objects[1].model, 12);
    EXPECT_EQ(map->objects[2].model, 7); // no file named: the number stays

    // A level without it: the first entry that is free and that no object uses.
    map = std::make_unique<gamemap>();
    map->custommodels[0] = true;
    map->custommodelfiles[0] = "models\\rock.mdl";
    map->objects[9].model = 1;
    r = place_piece(*map, p, moveby(v3dpoint()), "Not pasted", &placed);
    ASSERT_TRUE(r);
    EXPECT_TRUE(map->custommodels[2]);
    EXPECT_EQ(map->custommodelfiles[2], "models\\tree.mdl");
    EXPECT_EQ(map->objects[0].model, 2);
    ASSERT_EQ(r.problems.size(), 1u); // the file is not there: said, and the objects still placed
    EXPECT_EQ(r.problems[0].what, "model");

    // No entry left: nothing placed.
    for(int i = 0; i < numofmodels; ++i) map->custommodels[i] = i != 2;
    map->custommodels[2] = false;
    std::string before = leveltext(*map);
    r = place_piece(*map, p, moveby(v3dpoint()), "Not inserted");
    EXPECT_EQ(r.reason, "Not inserted: 1 model table entry needed, 0 free");
    EXPECT_TRUE(leveltext(*map) == before);
}

TEST_F(levelpiecetest, a_piece_as_a_level_file_and_back)
{
    furnish();
    map->custommodels[3] = true;
    map->custommodelfiles[3] = "models\\crate.mdl";
    worldbox box = cellbox(v3d(0, 0, 0), v3d(10, 0, 0), 10);
    levelpiece p = lift_piece(*map, entries_inside(*map, box), box);
    auto file = std::make_unique<gamemap>();
    piece_level(p, *file);
    // Relative to the box's lower corner: the same as the level, since it starts at the origin;
    // only the table entry its object uses.
    EXPECT_TRUE(file->custommodels[3]);
    EXPECT_EQ(std::count(file->custommodels, file->custommodels + numofmodels, true), 1);
    EXPECT_EQ(file->navpts[0].links[0], 1);
    EXPECT_EQ(file->navpts[1].links[0], 0);

    levelpiece back = level_piece(*file, 10);
    EXPECT_EQ(back.size.x, 20.0f);
    EXPECT_EQ(back.size.y, 10.0f);
    EXPECT_EQ(back.quads.size(), 1u);
    EXPECT_EQ(back.navpts.size(), 2u);
    EXPECT_EQ(back.modelpaths[0], "models\\crate.mdl");

    // A level reaching below the origin keeps whole cells and its own places relative to them.
    file->objects[0].pos = v3d(-3, 0, 5);
    back = level_piece(*file, 10);
    EXPECT_EQ(back.size.x, 30.0f);
    EXPECT_EQ(back.objects[0].pos.x, 7.0f);
}

TEST_F(levelpiecetest, removing_drops_every_link_to_what_went)
{
    furnish();
    remove_entries(*map, cellentries());
    EXPECT_FALSE(map->mapquads[0].used);
    EXPECT_LT(map->barriers[0].type, 0);
    EXPECT_LT(map->barriers[1].type, 0);
    EXPECT_LT(map->objects[0].model, 0);
    EXPECT_LT(map->navpts[0].type, 0);
    EXPECT_EQ(map->navpts[1].links[0], -1);
    EXPECT_GE(map->navpts[1].type, 0);
}

} // namespace
