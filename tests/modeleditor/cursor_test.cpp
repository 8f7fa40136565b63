// cursor_test.cpp: the cursor under keys and mouse, and the mouse control switch.
#include "tests/support/editorfixture.h"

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
