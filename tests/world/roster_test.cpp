// roster_test.cpp: the built-in roster and loading the models a model table lists.
#include "world/roster.h"

#include "geometry/modelfile.h"
#include "world/level.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

v3dmodel marked(int texture)
{
    v3dmodel m;
    m.quads[0].used = true;
    m.quads[0].texture = texture;
    return m;
}

TEST(roster, the_builtin_roster)
{
    std::set<int> slots;
    for(const rosterentry& e : builtinroster) slots.insert(e.slot);
    EXPECT_EQ(slots.size(), 68u);
    for(int unlisted : {33, 34, 35, 36, 53, 64, 79, 86, 89, 93, 199}) EXPECT_EQ(slots.count(unlisted), 0u) << unlisted;
    EXPECT_EQ(roster_path("cgun"), "models\\cgun.mdl");
}

TEST(roster, a_missing_or_unreadable_model_leaves_its_slot_cleared)
{
    workfolder w;
    std::filesystem::create_directory("models");
    ASSERT_TRUE(save_model_file("models\\cgun.mdl", marked(24)));
    ASSERT_TRUE(save_model_file("models\\flag.mdl", marked(92)));
    std::filesystem::create_directory("models/boxman.mdl"); // opens, but reads nothing
    for(int i : {0, 1, 24, 92, 120}) models[i] = marked(500 + i); // content from before

    auto m = std::make_unique<gamemap>();
    m->custommodels[120] = true;
    m->custommodelfiles[120] = "models\\gone.mdl";
    m->load_models();
    int listed = 0;
    for(bool b : m->custommodels) listed += b;
    EXPECT_EQ(listed, 69);
    EXPECT_EQ(m->custommodelfiles[24], "models\\cgun.mdl");
    EXPECT_EQ(models[24].quads[0].texture, 24);
    EXPECT_EQ(models[92].quads[0].texture, 92) << "slots after failed ones still load";
    for(int i : {0, 1, 120})
    {
        EXPECT_FALSE(models[i].quads[0].used) << i;
        EXPECT_EQ(models[i].quads[0].texture, -1) << i;
    }
}

} // namespace
