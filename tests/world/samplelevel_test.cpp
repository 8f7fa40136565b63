// samplelevel_test.cpp: the starter sample level and cube set load whole, save back to the same
// text and hold what the editor places, where the editor places it.
#include "world/cubefile.h"
#include "world/level.h"
#include "world/roster.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

// The folder is a macro the build has to define as a string literal.
const std::string content = KVL_CONTENT_DIR;

TEST(samplelevel, loads_whole_and_saves_back_to_the_same_text)
{
    std::string text = readfile(content + "/sample.map");
    ASSERT_FALSE(text.empty()) << "no sample level in " << content;
    setweapons();
    auto map = std::make_unique<gamemap>();
    std::istringstream in(text);
    ASSERT_TRUE(map->load_map(in));
    std::ostringstream out;
    map->save_map(out);
    // The comparison is exact, so the sample must be stored just as save_map writes it; a hand
    // edit that changes only the spacing or the number format fails here.
    EXPECT_EQ(out.str(), text);

    int quads = 0, masked = 0;
    std::set<int> textures, barriertypes, subtypes, scenery;
    for(const v3dquad& q : map->mapquads)
        if(q.used)
        {
            ++quads;
            masked += q.masked;
            textures.insert(q.texture);
        }
    // Unused barrier slots put their negative type into the set too, which does no harm because
    // the checks look up just the types 0 to 3.
    for(const mapbarrier& b : map->barriers) barriertypes.insert(b.type);
    for(const gameobject& o : map->objects)
    {
        // A negative model marks a free object slot. Items are told apart by subtype, everything
        // else by model.
        if(o.model < 0) continue;
        if(o.kind == kinditem) subtypes.insert(o.subtype);
        else scenery.insert(o.model);
    }
    // The counts are lower bounds, so the sample level can grow without a change here, while the
    // lists below name content that must stay in it.
    EXPECT_GT(quads, 150);
    EXPECT_GT(masked, 0);
    EXPECT_GT(textures.size(), 6u);
    for(int t : {0, 1, 2, 3}) EXPECT_EQ(barriertypes.count(t), 1u) << "barrier type " << t;
    for(int s : {1, 9, 11, 21, 40, 41, 46}) EXPECT_EQ(subtypes.count(s), 1u) << "item " << s;
    for(int m : {62, 63}) EXPECT_EQ(scenery.count(m), 1u) << "lava model " << m;
    EXPECT_GE(scenery.size(), 4u);

    int points = 0;
    for(const navpt& n : map->navpts)
    {
        if(n.type < 0) continue;
        ++points;
        // The first link slot must be filled: a point whose one link sits in a later slot would
        // fail.
        EXPECT_NE(n.links[0], -1) << "every point is linked";
        for(int l : n.links)
        {
            // Empty link slots are negative and have to be skipped before the value is used as an
            // index into navpts.
            if(l < 0) continue;
            EXPECT_GE(map->navpts[l].type, 0) << "links lead to points in use";
        }
    }
    EXPECT_GE(points, 8);

    EXPECT_TRUE(map->hasskybox);
    int skyquads = 0;
    for(const v3dquad& q : map->skybox.quads) skyquads += q.used;
    EXPECT_GT(skyquads, 0);
    for(const rosterentry& e : builtinroster) EXPECT_TRUE(map->custommodels[e.slot]) << e.slot;
}

// Objects stand on the top floor under them as the level editor places them: on the floor, the
// Cheese Spray Gun and the NUKE GUN 1 unit and the Double-Bladed Cheese Saber 3 units above it.
TEST(samplelevel, objects_stand_on_the_floor_under_them)
{
    std::string text = readfile(content + "/sample.map");
    ASSERT_FALSE(text.empty());
    setweapons();
    auto map = std::make_unique<gamemap>();
    std::istringstream in(text);
    ASSERT_TRUE(map->load_map(in));
    int placed = 0;
    for(const gameobject& o : map->objects)
    {
        if(o.model < 0) continue;
        ++placed;
        // The lift is taken off again before comparing: a saber over a floor at height 0 stands at
        // y 3, and 3 - 3 matches the floor.
        float lift = 0;
        if(o.kind == kinditem && (o.subtype == 1 || o.subtype == 9)) lift = 1;
        if(o.kind == kinditem && o.subtype == 10) lift = 3;
        // The highest level floor whose square holds the object's spot.
        float top = -1e9f;
        // With no floor under the spot, top stays at -1e9 and the comparison below fails. The
        // object's own height plays no part in the search, so an object standing beneath a second,
        // higher floor would fail as well.
        for(const mapbarrier& b : map->barriers)
        {
            if(b.type != barrierfloor) continue;
            float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
            bool flat = true;
            for(const v3dpoint& c : b.corners)
            {
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), z0 = std::min(z0, c.z), z1 = std::max(z1, c.z);
                // Sloped floors are left out, since one corner's height could not stand for the
                // whole floor.
                flat = flat && c.y == b.corners[0].y;
            }
            // The edges count as inside, so an object on the seam of two floors is measured
            // against the higher one.
            if(flat && o.pos.x >= x0 && o.pos.x <= x1 && o.pos.z >= z0 && o.pos.z <= z1) top = std::max(top, b.corners[0].y);
        }
        EXPECT_FLOAT_EQ(o.pos.y - lift, top) << "object model " << o.model << " at " << o.pos.x << ", " << o.pos.z;
    }
    // Without this an empty level would pass, as the loop would have nothing to check.
    EXPECT_GT(placed, 30);
}

TEST(samplelevel, cube_set)
{
    std::string text = readfile(content + "/sample.cub");
    ASSERT_FALSE(text.empty());
    v3dcube set[numofclipcubes];
    std::istringstream in(text);
    ASSERT_TRUE(loadcubes(in, set));
    std::ostringstream out;
    savecubes(out, set);
    // As with the level, the cube file must be stored exactly as savecubes writes it.
    EXPECT_EQ(out.str(), text);
}

} // namespace
