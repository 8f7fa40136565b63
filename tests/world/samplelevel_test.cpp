// samplelevel_test.cpp: the starter sample level and cube set load whole, save back to the same
// text and hold what the editor places.
#include "world/cubefile.h"
#include "world/level.h"
#include "world/roster.h"
#include "tests/world/workfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

const std::string content = KVL_CONTENT_DIR;

TEST(samplelevel, loads_whole_and_saves_back_to_the_same_text)
{
    std::string text = readfile(content + "/sample.map");
    ASSERT_FALSE(text.empty()) << "no sample level in " << content;
    setweapons();
    auto map = std::make_unique<gamemap>();
    std::istringstream in(text);
    fileresult r = map->load_map(in);
    ASSERT_TRUE(r.ok) << r.reason;
    std::ostringstream out;
    map->save_map(out);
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
    for(const mapbarrier& b : map->barriers) barriertypes.insert(b.type);
    for(const gameobject& o : map->objects)
    {
        if(o.model < 0) continue;
        if(o.kind == kinditem) subtypes.insert(o.subtype);
        else scenery.insert(o.model);
    }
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
        EXPECT_NE(n.links[0], -1) << "every point is linked";
        for(int l : n.links)
        {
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

TEST(samplelevel, cube_set)
{
    std::string text = readfile(content + "/sample.cub");
    ASSERT_FALSE(text.empty());
    v3dcube set[numofclipcubes];
    std::istringstream in(text);
    ASSERT_TRUE(loadcubes(in, set));
    std::ostringstream out;
    savecubes(out, set);
    EXPECT_EQ(out.str(), text);
}

} // namespace
