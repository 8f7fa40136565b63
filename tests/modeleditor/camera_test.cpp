// camera_test.cpp: the orbit camera's tilt limit, turning and distance.
#include "tests/support/editorfixture.h"

#include <cmath>

// Holding an arrow moves the tilt on by the frame time, so each loop holds its key longer than the
// way to the pole takes.
TEST_F(editor, tilt_stops_at_the_poles_and_keeps_the_distance)
{
    fofs = 0.1;
    hold(KEY_UP);
    for(int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(ed->camera.angx, 90.0f);
    // At the pole the whole distance of 5 lies in y, so x and z have to be near 0.
    EXPECT_NEAR(ed->camera.y, 5.0f, 1e-4);
    EXPECT_NEAR(vmag(ed->camera.x, ed->camera.y, ed->camera.z), 5.0f, 1e-4);
    release(KEY_UP);
    hold(KEY_DOWN);
    // Twice the frames of the way up, because the tilt now crosses 180 degrees, from 90 to -90.
    for(int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(ed->camera.angx, -90.0f);
}

TEST_F(editor, turn_is_unbounded_and_faces_the_origin)
{
    fofs = 0.5;
    hold(KEY_LEFT);
    for(int i = 0; i < 3; ++i) frame(); // 135 degrees
    EXPECT_FLOAT_EQ(ed->camera.angy, 135.0f);
    EXPECT_NEAR(ed->camera.x, -5 * std::sin(135 * pi / 180), 1e-4);
    EXPECT_NEAR(ed->camera.z, 5 * std::cos(135 * pi / 180), 1e-4);
    // Three more seconds at 90 degrees a second add 270 to the 135.
    for(int i = 0; i < 6; ++i) frame();
    EXPECT_FLOAT_EQ(ed->camera.angy, 405.0f) << "no wrap-around";
}

TEST_F(editor, shift_gives_the_arrows_to_the_cursor_but_not_the_distance_keys)
{
    ed->mousecontrol = false;
    fofs = 0.5;
    hold(KEY_LSHIFT);
    hold(KEY_COMMA);
    press({KEY_LEFT});
    EXPECT_EQ(ed->camera.angy, 0.0f);
    EXPECT_FLOAT_EQ(ed->camera.z, 6.0f) << "two frames of comma at 0.5 s";
    release(KEY_COMMA);
    hold(KEY_STOP);
    for(int i = 0; i < 13; ++i) frame(); // 6 - 6.5: through the origin to the far side
    EXPECT_FLOAT_EQ(ed->camera.z, -0.5f);
    release(KEY_STOP);
    release(KEY_LSHIFT);
    // With Shift up the orbit is worked out again from the distance, 0.5, and the unchanged turn
    // of 0.
    frame(); // the orbit puts it back on its own side
    EXPECT_FLOAT_EQ(ed->camera.z, 0.5f);
}
