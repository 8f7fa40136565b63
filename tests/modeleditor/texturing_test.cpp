// texturing_test.cpp: texture choice and orientation, and the colour panel with its latch.
#include "tests/support/editorfixture.h"

#include "shell/browser.h"

namespace {

// Corners run round the square from the origin, and newquad gives corner 1 the texture coordinates
// (0, 1), which the flip and turn checks below count on.
const v3dpoint unitsquare[4] = {v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0)};

// The cast truncates: one step down from full colour is 0.95 * 255 = 242.25, shown as 242, and two
// are 229.5, shown as 229.
int shown(float c) { return int(c * 255); }

} // namespace

TEST_F(editor, texture_number_limits)
{
    press({KEY_O});
    EXPECT_EQ(ed->selectedtexture, 0) << "O at 0 stays";
    press({KEY_W}); // a cleared slot has no texture
    EXPECT_EQ(ed->selectedtexture, -1);
    press({KEY_O});
    EXPECT_EQ(ed->selectedtexture, -1);
    press({KEY_P});
    EXPECT_EQ(ed->selectedtexture, 0);
    // Set just below the top so that the first P reaches 499 and the second has to stop there.
    ed->selectedtexture = 498;
    press({KEY_P});
    press({KEY_P});
    EXPECT_EQ(ed->selectedtexture, 499) << "P never goes past the texture table";
}

// Q must run before W within the frame: a new quad has texture 0, so reading it back first would
// replace 17 with 0.
TEST_F(editor, q_then_w_in_one_frame_keeps_the_number)
{
    quad(0) = newquad(unitsquare);
    ed->selectedtexture = 17;
    press({KEY_Q, KEY_W});
    EXPECT_EQ(quad(0).texture, 17);
    EXPECT_EQ(ed->selectedtexture, 17);
    EXPECT_EQ(quad(0).texcoords[1][1], 1) << "Q leaves the texture coordinates";
}

TEST_F(editor, texture_coordinate_turns)
{
    quad(0) = newquad(unitsquare);
    press({KEY_Y});
    const int once[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for(int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(quad(0).texcoords[c][0], once[c][0]) << c;
        EXPECT_EQ(quad(0).texcoords[c][1], once[c][1]) << c;
    }
    // With the turn above these make four, a full circle, so the flips start from the coordinates
    // of a new quad.
    for(int i = 0; i < 3; ++i) press({KEY_Y});
    press({KEY_H});
    EXPECT_EQ(quad(0).texcoords[1][0], 1);
    // A second H undoes the first, so V is tested alone.
    press({KEY_H});
    press({KEY_V});
    EXPECT_EQ(quad(0).texcoords[1][1], 0);
    press({KEY_V});
    v3dquad fresh = newquad(unitsquare);
    for(int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(quad(0).texcoords[c][0], fresh.texcoords[c][0]) << c;
        EXPECT_EQ(quad(0).texcoords[c][1], fresh.texcoords[c][1]) << c;
    }
    press({KEY_M});
    EXPECT_TRUE(quad(0).masked);
}

TEST_F(editor, colour_panel_acts_once_per_press)
{
    quad(0) = newquad(unitsquare);
    hold(KEY_U);
    hold(KEY_1);
    for(int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(shown(quad(0).r), 242) << "held five frames, one step";
    release(KEY_1);
    frame();
    // Twenty steps of 0.05 in all reach black. Truncation would also show a tiny negative value as
    // 0, hence the separate check on the raw float.
    for(int i = 0; i < 19; ++i) press({KEY_1});
    EXPECT_EQ(shown(quad(0).r), 0);
    EXPECT_GE(quad(0).r, 0.0f);

    // 1 and 2 together: only the lower acts; released and pressed again, 2 raises.
    quad(0).r = 0.5f;
    press({KEY_1, KEY_2});
    EXPECT_FLOAT_EQ(quad(0).r, 0.45f);
    press({KEY_2});
    EXPECT_FLOAT_EQ(quad(0).r, 0.5f);

    // A full step would give 1.03, so the result has to be cut back to 1.
    quad(0).g = 0.98f;
    press({KEY_4});
    EXPECT_EQ(quad(0).g, 1.0f) << "the clamp follows the step";
    press({KEY_7});
    EXPECT_FALSE(quad(0).farcoloronly);
}

TEST_F(editor, colour_latch_outlives_u)
{
    quad(0) = newquad(unitsquare);
    hold(KEY_U);
    hold(KEY_5);
    frame();
    release(KEY_U); // 5 still held: the latch stays until a U frame without number keys
    frame();
    // 5 has been down all along, so U coming back must not count as a new press: blue stays one
    // step down.
    hold(KEY_U);
    frame();
    EXPECT_EQ(shown(quad(0).b), 242);
    // A frame with U held and no number key frees the latch, and the next 5 steps again.
    release(KEY_5);
    frame();
    press({KEY_5});
    EXPECT_EQ(shown(quad(0).b), 229);
    release(KEY_U);
    press({KEY_5});
    EXPECT_EQ(shown(quad(0).b), 229) << "number keys do nothing without U";
}

TEST_F(editor, colour_clipboard)
{
    quad(0) = newquad(unitsquare);
    quad(1) = newquad(unitsquare);
    hold(KEY_U);
    press({KEY_9});
    EXPECT_EQ(quad(0).r + quad(0).g + quad(0).b, 0.0f) << "the clipboard starts black";
    // Three different values, so a mixed-up channel would show, and all exact in binary, so they
    // can be compared with ==.
    quad(0).r = 0.25f;
    quad(0).g = 0.5f;
    quad(0).b = 0.75f;
    press({KEY_8});
    ed->selectedquad = 1;
    press({KEY_9});
    EXPECT_EQ(quad(1).r, 0.25f);
    EXPECT_EQ(quad(1).g, 0.5f);
    EXPECT_EQ(quad(1).b, 0.75f);
}

TEST_F(editor, texture_browser_pick_selects_and_shift_pick_applies)
{
    quad(4) = newquad(unitsquare);
    ed->selectedquad = 4;
    ed->selectedtexture = 3;
    press({KEY_TAB});
    ASSERT_TRUE(ed->shell.openoverlay);
    EXPECT_EQ(dynamic_cast<const browser&>(*ed->shell.openoverlay).grid.count, 500) << "all that O / P reach";
    // An open browser keeps the editor's commands from running, so it is closed before a pick is
    // planted by hand for the next frame to take.
    ed->shell.openoverlay.reset();
    ed->shell.picked = browserpick{42, false, picktarget{"texture", 4}};
    frame();
    EXPECT_EQ(ed->selectedtexture, 42);
    EXPECT_EQ(quad(4).texture, 0) << "a plain click only selects";
    EXPECT_EQ(ed->shell.status.text, "Texture 42 selected");
    ed->shell.picked = browserpick{120, true, picktarget{"texture", 4}};
    frame();
    EXPECT_EQ(ed->selectedtexture, 120);
    EXPECT_EQ(quad(4).texture, 120) << "Shift + click gives it to the quad, as Q does";
    EXPECT_EQ(ed->shell.status.text, "Texture 120 selected and given to quad 4");
}
