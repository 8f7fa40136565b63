// undo_test.cpp: the model editor's history: built quads, drags with T and U, Ctrl beside Z and Y.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include <string>

class undo : public editor
{
protected:
    void ctrl(int code) { press({KEY_LCONTROL, code}); }
    void buildquad()
    {
        ed->mousecontrol = false;
        const v3dpoint corners[4] = {v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0)};
        for(const v3dpoint& c : corners)
        {
            ed->cursor = c;
            press({KEY_B});
        }
    }
};

TEST_F(undo, a_built_quad_undone_leaves_the_cleared_model_and_redo_brings_it_back)
{
    std::string cleared = modeltext(ed->themodel);
    buildquad();
    std::string built = modeltext(ed->themodel);
    ASSERT_TRUE(built != cleared);
    ctrl(KEY_Z);
    EXPECT_TRUE(modeltext(ed->themodel) == cleared);
    EXPECT_EQ(ed->shell.status.text, "Undone: build quad");
    ctrl(KEY_Y);
    EXPECT_TRUE(modeltext(ed->themodel) == built);
}

TEST_F(undo, ctrl_keeps_z_and_y_to_undo_while_shift_ctrl_z_moves_the_cursor)
{
    buildquad();
    std::string built = modeltext(ed->themodel);
    press({KEY_H});
    std::string flipped = modeltext(ed->themodel);
    float z = ed->cursor.z;
    // Held for several frames, Ctrl+Z undoes once and the cursor stays.
    hold(KEY_LCONTROL);
    hold(KEY_Z);
    for(int n = 0; n < 5; ++n) frame();
    release(KEY_Z);
    frame();
    EXPECT_EQ(ed->cursor.z, z);
    EXPECT_TRUE(modeltext(ed->themodel) == built);
    // Ctrl+Y redoes the flip and does not rotate the texture as Y does.
    hold(KEY_Y);
    frame();
    release(KEY_Y);
    release(KEY_LCONTROL);
    frame();
    EXPECT_EQ(ed->shell.status.text, "Redone: flip texture across");
    EXPECT_TRUE(modeltext(ed->themodel) == flipped);
    press({KEY_LSHIFT, KEY_LCONTROL, KEY_Z});
    EXPECT_LT(ed->cursor.z, z);
}

TEST_F(undo, a_corner_dragged_with_t_and_colour_steps_with_u_are_one_step_each)
{
    buildquad();
    std::string built = modeltext(ed->themodel);
    hold(KEY_T);
    hold(KEY_2);
    for(int n = 1; n <= 5; ++n)
    {
        ed->cursor = v3d(1 + n * 0.1, 0, 0);
        frame();
    }
    release(KEY_2);
    release(KEY_T);
    frame();
    std::string dragged = modeltext(ed->themodel);
    ASSERT_TRUE(dragged != built);

    hold(KEY_U);
    for(int n = 0; n < 3; ++n) press({KEY_1}); // red down three times
    release(KEY_U);
    frame();
    EXPECT_FLOAT_EQ(quad(0).r, 1.0f - 3 * colorstep);

    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: colour");
    EXPECT_TRUE(modeltext(ed->themodel) == dragged);
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: move corner");
    EXPECT_TRUE(modeltext(ed->themodel) == built);
}

// A save while U is held closes the colour step: the next press of the same drag is unsaved work,
// shown with "*" and kept by Esc.
TEST_F(undo, a_save_during_a_held_drag_leaves_the_drags_next_change_unsaved)
{
    workfolder folder;
    buildquad();
    ed->shell.askname = [](const nameprompt&) { return std::string("box.mdl"); };
    hold(KEY_U);
    press({KEY_1});
    press({KEY_F2});
    EXPECT_EQ(filelabel(ed->shell), "box.mdl");
    press({KEY_1});
    EXPECT_EQ(filelabel(ed->shell), "box.mdl *");
    release(KEY_U);
    frame();
    EXPECT_TRUE(endediting(ed->shell, false));
    EXPECT_EQ(readfile("autosave.mdl"), modeltext(ed->themodel));
    EXPECT_NE(readfile("box.mdl"), modeltext(ed->themodel));
}

TEST_F(undo, a_mirror_and_a_browser_pick_are_one_named_step_each)
{
    const v3dpoint right[4] = {v3d(0.2, 0, 0), v3d(0.4, 0, 0), v3d(0.4, 0.2, 0), v3d(0.2, 0.2, 0)};
    for(int i = 20; i < 26; ++i) quad(i) = newquad(right);
    frame(); // the quads set by hand are a step of their own
    ed->selectedquad = 20;
    std::string before = modeltext(ed->themodel);
    press({KEY_G});
    ASSERT_TRUE(quad(26).used);
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: mirror right foot");
    EXPECT_TRUE(modeltext(ed->themodel) == before);

    ed->shell.picked = browserpick{5, true, picktarget{"texture", 20}}; // Shift + click on tile 5
    frame();
    EXPECT_EQ(quad(20).texture, 5);
    ctrl(KEY_Z);
    EXPECT_EQ(ed->shell.status.text, "Undone: pick texture");
    EXPECT_TRUE(modeltext(ed->themodel) == before);
}
