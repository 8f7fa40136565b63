// figure_test.cpp: a character figure's model with its weapons, its team and its head offset.
#include "world/figure.h"

#include "world/objects.h"

#include <gtest/gtest.h>

namespace {

class figure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setweapons();
        clear_all_animations();
        modeofplay = 0;
        clear_model(models[3]);
        models[3].quads[0].used = true;
        models[3].quads[40].used = true;
        models[3].angx = 12;
        clear_model(models[23]); // the "Paper Star Gun" of row 3
        models[23].quads[125].used = true;
        models[23].quads[125].points[0] = v3d(1, 2, 3);
    }
    void TearDown() override
    {
        clear_all_animations();
        modeofplay = 0;
    }
};

TEST_F(figure, a_new_figure_is_inactive)
{
    tesker t;
    EXPECT_EQ(t.body, -1);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(t.weapon, -1);
    EXPECT_EQ(t.team, -1);
    EXPECT_EQ(t.find_head_disp(), 0);
    t.body = 200;
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(t.assembled_model(false).quads[0].used);
}

TEST_F(figure, assembled_with_weapons)
{
    tesker t;
    t.body = 3;
    t.pos = v3d(5, 6, 7);
    t.heading = 90.5;
    t.weapon = 0; // fists: nothing spliced
    v3dmodel m = t.assembled_model(false);
    EXPECT_FALSE(m.quads[125].used);
    EXPECT_FLOAT_EQ(m.x, 5);
    EXPECT_FLOAT_EQ(m.angy, 90.5f);
    EXPECT_FLOAT_EQ(m.angx, 12) << "keeps the body's own tilt";

    t.weapon = 3;
    t.weapon2 = 3;
    m = t.assembled_model(false);
    EXPECT_TRUE(m.quads[125].used);
    EXPECT_TRUE(m.quads[165].used);
    EXPECT_FLOAT_EQ(m.quads[165].points[0].x, 2.6f);

    m = t.assembled_model(true);
    EXPECT_FALSE(m.quads[0].used) << "hidden in the view from its own eyes";
    EXPECT_FALSE(m.quads[40].used);
    EXPECT_TRUE(m.quads[125].used);

    t.weapon = 25; // outside the weapon table
    t.weapon2 = -7;
    m = t.assembled_model(false);
    EXPECT_FALSE(m.quads[125].used);
}

TEST_F(figure, team_colour_only_in_team_modes)
{
    tesker t;
    t.team = 2;
    EXPECT_EQ(t.drawn_team(), -1);
    modeofplay = 1;
    EXPECT_EQ(t.drawn_team(), 2);
    modeofplay = 6;
    EXPECT_EQ(t.drawn_team(), 2);
    modeofplay = 99;
    EXPECT_EQ(t.drawn_team(), -1);
}

TEST_F(figure, head_displacement)
{
    v3danimation& a = animations[ANI_WALK];
    a.length = 2;
    a.vertexpart[1][0][0] = true; // corner group 1 holds the head
    a.vertexpart[2][5][0] = true; // corner group 2 does not
    a.keytime[1][0] = 0;
    a.keytime[1][1] = 1;
    a.keytime[1][2] = 1; // an interval of no length
    a.keytime[1][3] = 2;
    a.keymove[1][0].y = 0;
    a.keymove[1][1].y = 2;
    a.keymove[1][2].y = 5;
    a.keymove[1][3].y = 1;
    a.keytime[2][1] = 5;
    a.keymove[2][1].y = 100;

    tesker t;
    t.anitime[ANI_WALK] = 0.5f;
    EXPECT_FLOAT_EQ(t.find_head_disp(), 1);
    // At a key time shared by two intervals both add; the empty one between them adds nothing.
    t.anitime[ANI_WALK] = 1;
    EXPECT_FLOAT_EQ(t.find_head_disp(), 2 + 5);
    t.anitime[ANI_WALK] = 1.5f;
    EXPECT_FLOAT_EQ(t.find_head_disp(), 3);
    t.anitime[ANI_WALK] = 0;
    EXPECT_FLOAT_EQ(t.find_head_disp(), 0);
    a.length = 0;
    t.anitime[ANI_WALK] = 0.5f;
    EXPECT_FLOAT_EQ(t.find_head_disp(), 0) << "an empty animation is not running";
}

} // namespace
