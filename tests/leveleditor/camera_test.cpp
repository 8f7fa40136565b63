// camera_test.cpp: the camera of a new level and of a level opened at start, the step factor,
// flying and mouse look.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include <cmath>
#include <vector>

namespace {

// Where a level opened at start is seen from: the flights and turns below start there.
const v3dcamera eyelevel{0, 0, 5, 0, 0};

// The base fixture's editor starts with the raised, tilted view of a new level. SetUp() puts it at
// eyelevel instead, so the expected values below count from x = 0, y = 0, z = 5 with both angles
// 0.
class camera : public leveleditortest
{
protected:
    void SetUp() override
    {
        leveleditortest::SetUp();
        ed->camera = eyelevel;
    }
    // Gives a loop case its own editor, so it does not start where the last case flew to. The held
    // keys live outside the record, which is why callers also call reset_input().
    void fresh()
    {
        ed = make_leveleditor();
        ed->camera = eyelevel;
    }
};

} // namespace

TEST_F(camera, a_new_level_is_seen_from_above_looking_down_at_the_cursor_cell)
{
    v3dcamera c = make_leveleditor()->camera;
    EXPECT_GT(c.y, 10) << "raised over the grid on the cursor's floor";
    EXPECT_GT(c.angx, 15) << "tilted down";
    EXPECT_LT(c.angx, 60);
    // The line of sight (angy 0: along -z, tilted down by angx) passes through the cell's middle.
    double a = c.angx * pi / 180, back = c.z - gridstep / 2, drop = c.y - gridstep / 2;
    // The camera's x is the cell's middle and angy is 0, so the y-z plane is enough: tan(angx)
    // must equal drop over back.
    EXPECT_NEAR(std::tan(a) * back, drop, 1e-3);
    EXPECT_FLOAT_EQ(c.x, gridstep / 2);
    EXPECT_EQ(c.angy, 0);
    EXPECT_TRUE(samepoint(make_leveleditor()->cursor, v3d(0, 0, 0))) << "the cursor still at the origin";
}

TEST_F(camera, a_level_opened_at_start_is_seen_from_eye_height_and_a_missing_one_keeps_the_new_view)
{
    workfolder folder;
    writefile("room.map", leveltext(*arena()));
    for(const char* name : {"room.map", "missing.map", ""})
    {
        // Not fresh(): that would set eyelevel itself and hide whether openstartfile() did.
        ed = make_leveleditor();
        openstartfile(*ed, name);
        bool opened = std::string(name) == "room.map";
        EXPECT_EQ(ed->shell.docfile, opened ? "room.map" : "") << name;
        v3dcamera want = opened ? eyelevel : newlevelcamera();
        EXPECT_TRUE(samepoint(v3d(ed->camera.x, ed->camera.y, ed->camera.z), v3d(want.x, want.y, want.z))) << name;
        EXPECT_FLOAT_EQ(ed->camera.angx, want.angx) << name;
    }
}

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
        fresh();
        reset_input();
        // A tenth of a second per frame: at speed 10 W takes z from 5 to 4, at speed 100 to -5.
        // The right button gives the 31 mickeys to the cursor, so the heading stays 0 and the
        // flight stays along z.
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
        fresh();
        reset_input();
        // One frame at speed 10 covers one unit, so the table's directions are also the distances.
        // At angy 90 forward has turned from -z to +x, and right from +x to +z.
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
    // At 30 degrees a step has both an x and a z part, and ten frames let a small leftover add up.
    ed->camera.angy = 30;
    hold(KEY_W);
    hold(KEY_S);
    for(int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(ed->camera.x, 0, 1e-5);
    EXPECT_NEAR(ed->camera.z, 5, 1e-5);
}

TEST_F(camera, mouse_look_turns_and_tilt_stops_at_straight_up_and_down)
{
    frame(50, 30);
    EXPECT_FLOAT_EQ(ed->camera.angy, 5);
    EXPECT_FLOAT_EQ(ed->camera.angx, 3);
    // The look turns 0.1 degree per mickey: 3 + 200 would be 203 and stops at 90, then 90 - 500
    // stops at -90.
    frame(0, 2000);
    EXPECT_EQ(ed->camera.angx, 90);
    frame(0, -5000);
    EXPECT_EQ(ed->camera.angx, -90);
    frame(3600, 0); // the heading is neither limited nor wrapped
    EXPECT_FLOAT_EQ(ed->camera.angy, 365);
}

TEST_F(camera, right_button_x_and_e_give_the_mouse_to_the_editor)
{
    // -1 stands for the right button, which is not a key.
    const int holders[] = {KEY_X, KEY_E, -1};
    for(int h : holders)
    {
        fresh();
        reset_input();
        if(h >= 0) hold(h);
        else rightbutton(true);
        frame(100, 100);
        EXPECT_EQ(ed->camera.angy, 0) << h;
        EXPECT_EQ(ed->camera.angx, 0) << h;
    }
}
