// undo_test.cpp: the level editor's history: what is a step, drags, Ctrl+Z beside Z, and F3.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include <string>

class undo : public leveleditortest
{
protected:
    std::string fresh;
    void SetUp() override
    {
        leveleditortest::SetUp();
        fresh = leveltext(*ed->themap);
    }
    void ctrl(int code) { press({KEY_LCONTROL, code}); }
};

TEST_F(undo, a_stamp_is_undone_and_redone_and_the_status_line_says_so)
{
    click();
    std::string stamped = leveltext(*ed->themap);
    ASSERT_TRUE(stamped != fresh);
    EXPECT_TRUE(ed->shell.changes.unsaved());
    ctrl(KEY_Z);
    EXPECT_TRUE(leveltext(*ed->themap) == fresh);
    EXPECT_EQ(ed->shell.status.text, "Undone: stamp cube");
    EXPECT_FALSE(ed->shell.changes.unsaved());
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Nothing to undo");
    ctrl(KEY_Y);
    EXPECT_TRUE(leveltext(*ed->themap) == stamped);
    EXPECT_EQ(ed->shell.status.text, "Redone: stamp cube");
}

TEST_F(undo, ctrl_z_does_not_fly_down_and_shift_ctrl_z_does)
{
    float y = ed->camera.y;
    ctrl(KEY_Z);
    EXPECT_EQ(ed->camera.y, y);
    press({KEY_LSHIFT, KEY_LCONTROL, KEY_Z});
    EXPECT_LT(ed->camera.y, y);
}

TEST_F(undo, camera_cursor_mode_and_selection_are_not_steps)
{
    press({KEY_W});
    press({KEY_DEL});
    press({KEY_END});
    press({KEY_END});
    press({KEY_END});
    EXPECT_FALSE(ed->shell.changes.canundo());
}

TEST_F(undo, an_x_drag_is_one_step_per_press_and_the_edit_cube_comes_back)
{
    v3dcube start = ed->editcube;
    hold(KEY_X);
    for(int n = 0; n < 4; ++n) wheel(+1);
    release(KEY_X);
    frame();
    v3dcube moved = ed->editcube;
    ASSERT_FALSE(samecube(moved, start));
    press({KEY_C}); // the barrier type: a step of its own
    ctrl(KEY_Z);
    EXPECT_TRUE(samecube(ed->editcube, moved));
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: move face");
    EXPECT_TRUE(samecube(ed->editcube, start));
    EXPECT_FALSE(ed->shell.changes.canundo());
}

// X held through three notches with idle frames between them is one step; a save in the middle of
// the drag closes it, so the drag's next notch is a step of its own.
TEST_F(undo, a_held_drag_is_one_step_through_idle_frames_and_a_save_closes_it)
{
    workfolder folder;
    v3dcube start = ed->editcube;
    hold(KEY_X);
    for(int n = 0; n < 3; ++n)
    {
        wheel(+1);
        frame();
    }
    EXPECT_EQ(ed->shell.changes.size(), 1u);
    ed->shell.askname = [](const nameprompt&) { return std::string("lvl.map"); };
    hold(KEY_F2);
    frame();
    release(KEY_F2);
    frame();
    EXPECT_EQ(filelabel(ed->shell), "lvl.map - 1 error, 1 warning"); // an empty level: no spawn, no navigation points
    wheel(+1);
    EXPECT_EQ(ed->shell.changes.size(), 2u);
    release(KEY_X);
    frame();
    ctrl(KEY_Z);
    ctrl(KEY_Z);
    EXPECT_TRUE(samecube(ed->editcube, start));
    EXPECT_FALSE(ed->shell.changes.canundo());
}

TEST_F(undo, the_clipboard_slots_are_undone)
{
    press({KEY_C});
    press({KEY_3}); // stores the changed cube in slot 3
    ASSERT_TRUE(samecube(ed->cubeclipboard[3], ed->editcube));
    ctrl(KEY_Z);
    EXPECT_TRUE(samecube(ed->cubeclipboard[3], default_cube()));
}

TEST_F(undo, loading_a_level_is_one_step_and_leaves_it_saved)
{
    workfolder folder;
    click();
    ed->shell.askname = [](const nameprompt&) { return std::string("stamped.map"); };
    press({KEY_F2});
    EXPECT_FALSE(ed->shell.changes.unsaved());
    ctrl(KEY_Z); // unstamped, unsaved
    EXPECT_TRUE(ed->shell.changes.unsaved());
    std::string before = leveltext(*ed->themap);
    press({KEY_F3});
    EXPECT_TRUE(leveltext(*ed->themap) != before);
    EXPECT_FALSE(ed->shell.changes.unsaved());
    // The count is the check of the level as loaded: a cube with no spawn and no navigation points.
    EXPECT_EQ(filelabel(ed->shell), "stamped.map - 1 error, 1 warning");
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: load stamped.map");
    EXPECT_TRUE(leveltext(*ed->themap) == before);
    EXPECT_EQ(filelabel(ed->shell), "stamped.map * - 1 error, 1 warning");
}
