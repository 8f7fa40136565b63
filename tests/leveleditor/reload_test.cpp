// reload_test.cpp: roster models, the sky box and the texture set read again when their files
// change on disk.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include "geometry/modelfile.h"

#include <string>

class reload : public leveleditortest
{
protected:
    workfolder folder;
    double now = 100;   // the shell's clock
    int texturesmade = 0;

    void SetUp() override
    {
        leveleditortest::SetUp();
        watching = true;
        ed->shell.clock = [this] { return now; };
        ed->loadtextures = [this](const std::string&) {
            ++texturesmade;
            return outcome();
        };
        for(v3dmodel& m : models) clear_model(m);
        writefile("models/readme.txt", "the folder of the models");
        writemodel("models/dude.mdl", 1);
        ed->themap->custommodels[15] = true;
        ed->themap->custommodelfiles[15] = "models\\dude.mdl";
        ASSERT_TRUE(ed->themap->load_custom_models());
        recordframe(ed->shell);
        ed->shell.changes.marksaved();
        ed->shell.status = statusline();
    }
    // A model file whose one quad has its first corner at x (each size its own: the stamp differs).
    v3dmodel writemodel(const std::string& path, float x)
    {
        v3dmodel m;
        m.quads[0].used = true;
        m.quads[0].points[0].x = x;
        EXPECT_TRUE(save_model_file(path, m));
        return m;
    }
    // A frame `seconds` after the last.
    void after(double seconds)
    {
        now += seconds;
        frame();
    }
};

TEST_F(reload, a_changed_roster_model_is_read_again_within_a_second_and_is_no_change_of_the_level)
{
    after(0); // the first look: nothing changed
    EXPECT_EQ(ed->shell.status.text, "");
    size_t steps = ed->shell.changes.size();
    writemodel("models/dude.mdl", 22.5f);
    after(0.3);
    EXPECT_EQ(models[15].quads[0].points[0].x, 1) << "not before the second is up";
    after(0.8);
    EXPECT_EQ(models[15].quads[0].points[0].x, 22.5f);
    EXPECT_EQ(ed->shell.status.text, "Reloaded models/dude.mdl: changed on disk");
    EXPECT_EQ(ed->shell.changes.size(), steps);
    EXPECT_FALSE(ed->shell.changes.unsaved());
    // The next load of the level sees the model as read: not read again.
    ed->shell.status = statusline();
    after(1);
    EXPECT_EQ(ed->shell.status.text, "") << "each change is said once";
}

TEST_F(reload, a_damaged_file_keeps_the_old_model_and_says_where_and_a_fixed_one_is_read)
{
    after(0);
    writefile("models/dude.mdl", "1,2,3,0,0,1,2\n"); // ends in the second corner
    after(1);
    EXPECT_EQ(models[15].quads[0].points[0].x, 1);
    EXPECT_EQ(ed->shell.status.text, "Could not reload models/dude.mdl:2:1: the file ends early, in quad 0, corner 1, z, kept the old model");
    writemodel("models/dude.mdl", 3);
    after(1); // changed again at the very next look: read once it has settled, a look later
    EXPECT_EQ(models[15].quads[0].points[0].x, 1);
    after(1);
    EXPECT_EQ(models[15].quads[0].points[0].x, 3);
    EXPECT_EQ(ed->shell.status.text, "Reloaded models/dude.mdl: changed on disk");
}

TEST_F(reload, the_sky_box_read_again_is_a_step_and_the_texture_set_is_made_again)
{
    ed->shell.askname = [](const nameprompt& p) { return p.prompt == "Load Skybox: " ? "sky.mdl" : "night.dat"; };
    writemodel("models/sky.mdl", 5);
    writefile("textures/night.dat", "a texture set");
    press({KEY_F5});
    press({KEY_F7});
    ASSERT_TRUE(ed->themap->hasskybox);
    ASSERT_EQ(texturesmade, 1);
    after(0);
    size_t steps = ed->shell.changes.size();

    writemodel("models/sky.mdl", 6.5f);
    writefile("textures/night.dat", "a texture set, changed");
    after(1);
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 6.5f);
    EXPECT_EQ(texturesmade, 2);
    EXPECT_EQ(ed->shell.status.text, "Reloaded models/sky.mdl, textures/night.dat: changed on disk");
    EXPECT_EQ(ed->shell.changes.size(), steps + 1) << "the level file holds the sky box itself";
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: reload sky box");
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 5);
    // The sky box is no longer what the file held: a change of the file leaves it alone.
    writemodel("models/sky.mdl", 7.25f);
    after(1);
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 5);
}

// A save and a sky box read again in one frame: the file holds the sky of before, so the level is
// unsaved work after it.
TEST_F(reload, a_sky_box_read_again_in_the_frame_of_a_save_is_unsaved)
{
    ed->shell.askname = [](const nameprompt& p) { return p.prompt == "Load Skybox: " ? "sky.mdl" : "level.map"; };
    writemodel("models/sky.mdl", 5);
    press({KEY_F5});
    after(0);
    writemodel("models/sky.mdl", 6.5f);
    now += 1;
    press({KEY_F2}); // the save, then the sky box read again, in one frame
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 6.5f);
    EXPECT_TRUE(ed->shell.changes.unsaved());
    EXPECT_EQ(filelabel(ed->shell).rfind("level.map *", 0), 0u) << filelabel(ed->shell);
    auto saved = std::make_unique<gamemap>();
    ASSERT_TRUE(saved->load_map("level.map"));
    EXPECT_EQ(saved->skybox.quads[0].points[0].x, 5) << "the file holds the sky of before";
}

// A change that comes from disk keeps the user's redo steps and takes no command of theirs with it.
TEST_F(reload, a_sky_box_read_again_keeps_the_redo_steps_and_the_users_own_step)
{
    ed->shell.askname = [](const nameprompt&) { return std::string("sky.mdl"); };
    writemodel("models/sky.mdl", 5);
    press({KEY_F5});
    after(0);
    ed->themap->place_spawn(v3d(5, 6.3f, 5));
    ed->shell.changes.name("place spawn");
    frame();
    press({KEY_LCONTROL, KEY_Z});
    ASSERT_EQ(ed->shell.status.text, "Undone: place spawn");

    writemodel("models/sky.mdl", 6.5f);
    after(1);
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 6.5f);
    ASSERT_TRUE(ed->shell.changes.canredo()) << "the redo steps stay";
    press({KEY_LCONTROL, KEY_Y});
    EXPECT_EQ(ed->shell.status.text, "Redone: place spawn");
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 6.5f) << "the spawn's step holds no sky box";

    // In one frame, the user's own command and the sky box read again: two steps.
    writemodel("models/sky.mdl", 7.25f);
    now += 1;
    ed->themap->place_navpt(3, v3d(5, 6.3f, 15));
    ed->shell.changes.name("place navigation point 3");
    frame();
    EXPECT_EQ(ed->themap->skybox.quads[0].points[0].x, 7.25f);
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: reload sky box");
    EXPECT_EQ(ed->themap->navpts[3].type, 0) << "the user's step is not part of it";
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: place navigation point 3");
}
