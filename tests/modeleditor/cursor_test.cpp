// cursor_test.cpp: the cursor under keys and mouse, and the mouse control switch.
#include "tests/support/editorfixture.h"

#include <array>

TEST_F(editor, shift_arrows_step_the_cursor_and_stop_the_mouse_in_that_frame)
{
    mouse_x = 600;
    mouse_y = 0;
    hold(KEY_LSHIFT);
    press({KEY_UP}); // mouse control on: the step must not be overwritten by the mouse
    EXPECT_FALSE(ed->mousecontrol);
    EXPECT_FLOAT_EQ(ed->cursor.y, 0.25f);
    EXPECT_FLOAT_EQ(ed->cursor.x, 0.0f);
    hold(KEY_LCONTROL);
    press({KEY_RIGHT});
    press({KEY_A});
    EXPECT_FLOAT_EQ(ed->cursor.x, 0.05f);
    EXPECT_FLOAT_EQ(ed->cursor.z, 0.05f);
    release(KEY_LCONTROL);
    press({KEY_Z});
    EXPECT_FLOAT_EQ(ed->cursor.z, -0.2f);
    EXPECT_EQ(ed->camera.angx, 0.0f);
}

TEST_F(editor, a_and_z_held_move_by_the_frame_time)
{
    ed->mousecontrol = false;
    fofs = 0.25;
    hold(KEY_A);
    frame();
    frame();
    EXPECT_FLOAT_EQ(ed->cursor.z, 0.5f);
    hold(KEY_Z);
    frame();
    EXPECT_FLOAT_EQ(ed->cursor.z, 0.5f);
}

TEST_F(editor, c_toggles_mouse_control)
{
    mouse_x = 0;
    mouse_y = 0;
    press({KEY_C}); // C comes before the mouse step: the cursor stays
    EXPECT_FALSE(ed->mousecontrol);
    EXPECT_FLOAT_EQ(ed->cursor.x, 0.0f);
    hold(KEY_C);
    frame(); // on again: the mouse takes over in the same frame
    EXPECT_FLOAT_EQ(ed->cursor.x, -5.0f);
    EXPECT_FLOAT_EQ(ed->cursor.y, 5.0f);
}

TEST_F(editor, d_snaps_to_the_nearest_used_corner_and_shift_d_to_the_quads_centre)
{
    ed->themodel.quads[7] = newquad(std::array<v3dpoint, 4>{v3d(0, 0, 0), v3d(2, 0, 0), v3d(2, 2, 1), v3d(0, 2, 1)}.data());
    ed->themodel.quads[8] = newquad(std::array<v3dpoint, 4>{v3d(5, 5, 5), v3d(5, 5, 5), v3d(5, 5, 5), v3d(5, 5, 5)}.data());
    ed->themodel.quads[8].used = false; // nearer, but not in use
    recordframe(ed->shell);
    size_t steps = ed->shell.changes.size();
    mouse_x = 400 + 150; // the mouse at (1.875, 0.0): nearest corner (2, 0, 0)
    press({KEY_D});
    EXPECT_TRUE(samepoint(ed->cursor, v3d(2, 0, 0)));
    EXPECT_FALSE(ed->mousecontrol) << "the mouse would take the cursor away again";
    EXPECT_EQ(ed->shell.status.text, "Cursor on quad 7, corner 2");
    press({KEY_D}); // on the corner already: stays
    EXPECT_TRUE(samepoint(ed->cursor, v3d(2, 0, 0)));

    ed->selectedquad = 7;
    press({KEY_LSHIFT, KEY_D});
    EXPECT_TRUE(samepoint(ed->cursor, v3d(1, 1, 0.5)));
    EXPECT_EQ(ed->shell.status.text, "Cursor at the centre of quad 7");

    // Nothing to snap to: the cursor stays.
    ed->selectedquad = 8;
    press({KEY_LSHIFT, KEY_D});
    EXPECT_EQ(ed->shell.status.text, "Nothing to snap to: quad 8 is not in use");
    ed->themodel.quads[7].used = false;
    press({KEY_D});
    EXPECT_EQ(ed->shell.status.text, "No quad to snap to");
    EXPECT_TRUE(samepoint(ed->cursor, v3d(1, 1, 0.5)));
    EXPECT_EQ(ed->shell.changes.size(), steps + 1) << "only the removal of quad 7 was a step";
}
