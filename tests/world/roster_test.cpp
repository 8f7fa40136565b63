// roster_test.cpp: the built-in roster and loading the models a model table lists.
#include "world/roster.h"

#include "geometry/modelfile.h"
#include "world/level.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// A level load reads again only the model files that changed since they were read (path, size,
// modification time): a file rewritten in place to the same size and dated back is taken as the
// same, anything else is read again, and so is a model changed in memory since.
TEST(roster, a_model_read_again_only_when_its_file_or_the_model_changed)
{
    workfolder w;
    std::filesystem::create_directory("models");
    const std::filesystem::path file = "models/cgun.mdl";
    ASSERT_TRUE(save_model_file("other.mdl", marked(77)));
    const std::string other = readfile("other.mdl");
    struct reloadcase
    {
        const char* what;
        bool inplace;        // rewritten to texture 77 in the same file, same size
        int laterseconds;    // its modification time moved on by this much
        bool changedinmemory; // the model in the roster changed since it was read
        int want;            // the texture of the first quad after the load
    };
    const reloadcase cases[] = {
        {"unchanged", false, 0, false, 24},
        {"rewritten in place, dated back", true, 0, false, 24},
        {"rewritten in place, later", true, 1, false, 77},
        {"replaced by a save", false, -1, false, 77},
        {"changed in memory", false, 0, true, 24},
    };
    for(const reloadcase& c : cases)
    {
        ASSERT_TRUE(save_model_file("models\\cgun.mdl", marked(24)));
        auto m = std::make_unique<gamemap>();
        m->load_models();
        ASSERT_EQ(models[24].quads[0].texture, 24) << c.what;
        const auto dated = std::filesystem::last_write_time(file);
        if(c.inplace) std::ofstream(file, std::ios::binary | std::ios::trunc) << other;
        if(c.laterseconds < 0) ASSERT_TRUE(save_model_file("models\\cgun.mdl", marked(77)));
        else std::filesystem::last_write_time(file, dated + std::chrono::seconds(c.laterseconds));
        if(c.changedinmemory) models[24].quads[0].texture = 5;
        m->load_models();
        EXPECT_EQ(models[24].quads[0].texture, c.want) << c.what;
    }
}

} // namespace
