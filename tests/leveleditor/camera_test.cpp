// camera_test.cpp: the step factor, flying and mouse look.
#include "tests/support/editorfixture.h"

#include <vector>

using camera = leveleditortest;

// The right button hands the mouse to the grid cursor, so one frame checks both: the heading stays
// 0 while W flies along -z, and 31 mickeys move the cursor one step. With Alt, z goes from 5 to 5
// - 100 * 0.1 = -5 and the cursor to x = 1.
TEST_F(camera, modifiers_set_flight_speed_and_cursor_step)
{
    struct modcase
    {
        std::vector<int> keys;
        double speed;      // units per second
        float cursorstep;  // one grid-cursor step
    };
    const modcase cases[] = {
        {{}, 10, 10}, {{KEY_LSHIFT}, 20, 5}, {{KEY_RSHIFT}, 20, 5}, {{KEY_ALT}, 100, 1}, {{KEY_LSHIFT, KEY_ALT}, 100, 1},
    };
    for(const modcase& c : cases)
    {
        ed = make_leveleditor();
        reset_input();
        fofs = 0.1;
        for(int k : c.keys) hold(k);
        hold(KEY_W);
        rightbutton(true);
        frame(31, 0);
        EXPECT_NEAR(ed->camera.z, 5 - c.speed * 0.1, 1e-4) << c.keys.size();
        EXPECT_FLOAT_EQ(ed->cursor.x, c.cursorstep) << c.keys.size();
    }
}

TEST_F(camera, flight_directions_follow_the_heading_and_stay_level)
{
    struct flycase
    {
        int key;
        float angy;
        float dx, dy, dz;
    };
    const flycase cases[] = {
        {KEY_W, 0, 0, 0, -1}, {KEY_S, 0, 0, 0, 1},  {KEY_A, 0, -1, 0, 0}, {KEY_D, 0, 1, 0, 0},
        {KEY_W, 90, 1, 0, 0}, {KEY_D, 90, 0, 0, 1}, {KEY_Q, 0, 0, 1, 0},  {KEY_Z, 0, 0, -1, 0},
    };
    for(const flycase& c : cases)
    {
        ed = make_leveleditor();
        // Without this, W from the first case would still be down beside S in the second and
        // cancel it.
        reset_input();
        // At 10 units per second a frame of 0.1 s flies one unit, so the wanted offsets are unit
        // steps.
        fofs = 0.1;
        ed->camera.angy = c.angy;
        ed->camera.angx = 60; // looking down does not take the flight off the level
        hold(c.key);
        frame();
        EXPECT_NEAR(ed->camera.x, c.dx, 1e-4) << c.key << " at " << c.angy;
        EXPECT_NEAR(ed->camera.y, c.dy, 1e-4) << c.key << " at " << c.angy;
        EXPECT_NEAR(ed->camera.z, 5 + c.dz, 1e-4) << c.key << " at " << c.angy;
    }
}

TEST_F(camera, forward_and_back_together_stay_put)
{
    // At heading 30, W alone moves both x and z, so a leftover on either axis would add up over
    // the ten frames.
    ed->camera.angy = 30;
    hold(KEY_W);
    hold(KEY_S);
    for(int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(ed->camera.x, 0, 1e-5);
    EXPECT_NEAR(ed->camera.z, 5, 1e-5);
}

TEST_F(camera, mouse_look_turns_and_tilt_stops_at_straight_up_and_down)
{
    // A tenth of a degree per mickey: 50 turn by 5, 30 tilt by 3. Then 2000 more would tilt to 203
    // and stop at 90.
    frame(50, 30);
    EXPECT_FLOAT_EQ(ed->camera.angy, 5);
    EXPECT_FLOAT_EQ(ed->camera.angx, 3);
    frame(0, 2000);
    EXPECT_EQ(ed->camera.angx, 90);
    frame(0, -5000);
    EXPECT_EQ(ed->camera.angx, -90);
    frame(3600, 0); // the heading is neither limited nor wrapped
    EXPECT_FLOAT_EQ(ed->camera.angy, 365);
}

TEST_F(camera, right_button_x_and_e_give_the_mouse_to_the_editor)
{
    // -1 stands for the right button, which has no key code.
    const int holders[] = {KEY_X, KEY_E, -1};
    for(int h : holders)
    {
        ed = make_leveleditor();
        reset_input();
        if(h >= 0) hold(h);
        else rightbutton(true);
        frame(100, 100);
        EXPECT_EQ(ed->camera.angy, 0) << h;
        EXPECT_EQ(ed->camera.angx, 0) << h;
    }
}
