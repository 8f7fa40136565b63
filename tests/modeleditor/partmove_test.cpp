// partmove_test.cpp: K held moves, turns and scales the selected quad's body part or the whole model.
#include "tests/support/editorfixture.h"

#include <cmath>
#include <string>

class partmove : public editor
{
protected:
    void SetUp() override
    {
        editor::SetUp();
        ed->mousecontrol = false;
        // A quad in the head, two in the right hand, one in the left hand.
        for(int i : {5, 100, 104, 106})
        {
            const v3dpoint c[4] = {v3d(i, 0, 0), v3d(i + 1, 0, 0), v3d(i + 1, 1, 0), v3d(i, 1, 0)};
            quad(i) = newquad(c);
        }
        ed->selectedquad = 104;
        recordframe(ed->shell);
    }
    // Holds K (and Shift) over frames while `during` runs, then lets go.
    template<typename F>
    void withk(bool shift, F during)
    {
        hold(KEY_LSHIFT, shift);
        hold(KEY_K);
        frame();
        during();
        release(KEY_K);
        release(KEY_LSHIFT);
        frame();
    }
    void stepkey(int code) { press({code}); }
};

TEST_F(partmove, k_moves_the_part_by_the_cursors_motion_and_nothing_else)
{
    std::string before = modeltext(ed->themodel);
    v3dmodel was = ed->themodel;
    size_t steps = ed->shell.changes.size();
    ed->cursor = v3d(1, 1, 1);
    withk(false, [&] {
        EXPECT_EQ(ed->shell.status.text, "Moving the right hand (100-105)");
        ed->cursor = v3d(1.5, 0.75, 1); // in steps, with frames between
        frame();
        ed->cursor = v3d(1.25, 1, -1);
        frame();
    });
    for(int i = 0; i < numofmodelquads; ++i)
        for(int c = 0; c < 4; ++c)
        {
            v3dpoint want = was.quads[i].points[c];
            if(i == 100 || i == 104) want = v3d(want.x + 0.25, want.y, want.z - 2);
            EXPECT_TRUE(samepoint(quad(i).points[c], want)) << i << " corner " << c;
        }
    EXPECT_EQ(ed->camera.angy, 0.0f);
    // One step for the whole hold.
    EXPECT_EQ(ed->shell.changes.size(), steps + 1);
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: move right hand");
    EXPECT_EQ(modeltext(ed->themodel), before);
}

TEST_F(partmove, k_with_arrows_turns_and_with_comma_and_full_stop_scales_about_the_cursor)
{
    const double s = std::sin(15 * pi / 180), c = std::cos(15 * pi / 180);
    ed->cursor = v3d(100, 0, 0); // corner 1 of quad 100
    float distance = vmag(ed->camera.x, ed->camera.y, ed->camera.z);
    withk(false, [&] { stepkey(KEY_LEFT); });
    // Corner 2 was one unit along x from the cursor: now turned towards -z.
    EXPECT_NEAR(quad(100).points[1].x, 100 + c, 1e-4);
    EXPECT_NEAR(quad(100).points[1].z, -s, 1e-4);
    EXPECT_TRUE(samepoint(quad(100).points[0], v3d(100, 0, 0))) << "the pivot stays";
    EXPECT_TRUE(samepoint(quad(106).points[1], v3d(107, 0, 0))) << "the other hand stays";

    withk(false, [&] {
        stepkey(KEY_RIGHT); // back again
        stepkey(KEY_UP);
        stepkey(KEY_STOP);
        stepkey(KEY_STOP);
        stepkey(KEY_COMMA);
    });
    // Corner 4 was one unit up: tilted towards +z, then 1.1 * 1.1 * 0.9 as long.
    double k = 1.1 * 1.1 * 0.9;
    EXPECT_NEAR(quad(100).points[3].y, k * c, 1e-4);
    EXPECT_NEAR(quad(100).points[3].z, k * s, 1e-4);
    EXPECT_NEAR(quad(100).points[1].x, 100 + k, 1e-4);
    EXPECT_NEAR(quad(100).points[1].z, 0, 1e-4);
    // With K the keys are the part's: the camera and the cursor stayed.
    EXPECT_EQ(ed->camera.angx, 0.0f);
    EXPECT_EQ(ed->camera.angy, 0.0f);
    EXPECT_FLOAT_EQ(vmag(ed->camera.x, ed->camera.y, ed->camera.z), distance);
    // Without K they are the camera's again.
    hold(KEY_LEFT);
    hold(KEY_COMMA);
    frame();
    release(KEY_LEFT);
    release(KEY_COMMA);
    EXPECT_GT(ed->camera.angy, 0.0f);
    EXPECT_GT(vmag(ed->camera.x, ed->camera.y, ed->camera.z), distance);
    EXPECT_NEAR(quad(100).points[1].x, 100 + k, 1e-4);
}

TEST_F(partmove, shift_k_moves_the_whole_model_and_shift_arrows_turn_it)
{
    withk(true, [&] {
        EXPECT_EQ(ed->shell.status.text, "Moving the whole model");
        stepkey(KEY_LEFT);
        stepkey(KEY_LEFT);
        stepkey(KEY_LEFT);
        stepkey(KEY_LEFT);
        stepkey(KEY_LEFT);
        stepkey(KEY_LEFT); // 90 degrees about the cursor at the origin
    });
    EXPECT_TRUE(samepoint(ed->cursor, v3d(0, 0, 0))) << "Shift + arrows do not step the cursor while K is held";
    for(int i : {5, 100, 104, 106})
    {
        EXPECT_NEAR(quad(i).points[0].x, 0, 1e-4) << i;
        EXPECT_NEAR(quad(i).points[0].z, -i, 1e-4) << i;
    }
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: move model");
}

TEST_F(partmove, an_edit_during_the_hold_is_kept_and_an_arrow_held_before_k_is_not_a_turn)
{
    hold(KEY_LEFT); // turning the camera when K goes down
    frame();
    float angy = ed->camera.angy;
    withk(false, [&] {
        release(KEY_LEFT);
        frame();
        EXPECT_TRUE(samepoint(quad(100).points[1], v3d(101, 0, 0))) << "no turn for the arrow held before";
        EXPECT_EQ(ed->camera.angy, angy);
        // T + 1 moves a corner of the part meanwhile: the drag goes on from there.
        ed->cursor = v3d(50, 50, 50);
        hold(KEY_T);
        hold(KEY_1);
        frame();
        release(KEY_T);
        release(KEY_1);
        frame();
        ed->cursor = v3d(51, 50, 50);
        frame();
    });
    EXPECT_TRUE(samepoint(quad(104).points[0], v3d(51, 50, 50)));
    EXPECT_TRUE(samepoint(quad(104).points[1], v3d(106, 0, 0)));
    EXPECT_TRUE(samepoint(quad(100).points[0], v3d(101, 0, 0)));
}

TEST_F(partmove, k_on_an_empty_part_says_so_and_changes_nothing)
{
    ed->selectedquad = 30; // left foot
    std::string before = modeltext(ed->themodel);
    withk(false, [&] {
        ed->cursor = v3d(3, 3, 3);
        frame();
    });
    EXPECT_EQ(ed->shell.status.text, "Nothing to move: the left foot (26-31) has no quads");
    EXPECT_EQ(modeltext(ed->themodel), before);
}
