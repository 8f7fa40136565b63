// posing_test.cpp: posing corners by key intervals, thresholds, clocks and team colours.
#include "geometry/posing.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

namespace {

const float halfpi = float(pi / 2);

// One quad whose corner 0 is in the first corner group of animation 0; keys at times 0, 1, 2 and then unused.
struct posefixture : ::testing::Test
{
    v3dmodel m;
    v3danimation& a = animations[0];

    void SetUp() override
    {
        clear_all_animations();
        clear_model(m);
        m.quads[0].used = true;
        m.quads[0].points[0] = v3d(2, 1, 1);
        m.quads[0].points[1] = v3d(7, 7, 7); // in no part
        a.vertexpart[0][0][0] = true;
        a.length = 2;
        for(int k = 0; k < 3; ++k) a.keytime[0][k] = float(k);
    }

    v3dpoint posed(float t, posingstyle style = posingstyle::game)
    {
        v3dmodel copy = m;
        pose_part(copy, a, 0, t, style);
        EXPECT_EQ(copy.quads[0].points[1].x, 7); // corners outside the part never move
        return copy.quads[0].points[0];
    }
};

void expect_near(v3dpoint p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}

} // namespace

TEST_F(posefixture, move_is_interpolated)
{
    a.keymove[0][1] = v3d(2, -4, 6);
    expect_near(posed(0.5f), 3, -1, 4);
    expect_near(posed(1.0f), 4, -3, 7); // a clock at a key time gives that key's pose
    a.keymove[0][2] = v3d(10, 0, 0);
    expect_near(posed(1.5f), 8, -1, 4);
}

TEST_F(posefixture, rotations_turn_about_the_pivot)
{
    struct rotcase { float* angle; v3dpoint corner; v3dpoint want; };
    const rotcase cases[] = {
        {&a.keyrotx[0][1], v3d(1, 2, 1), v3d(1, 1, 2)},
        {&a.keyroty[0][1], v3d(2, 1, 1), v3d(1, 1, 2)},
        {&a.keyrotz[0][1], v3d(2, 1, 1), v3d(1, 2, 1)},
    };
    for(const rotcase& c : cases)
    {
        a.keyrotx[0][1] = a.keyroty[0][1] = a.keyrotz[0][1] = 0;
        *c.angle = halfpi;
        a.keypivot[0][0] = a.keypivot[0][1] = v3d(1, 1, 1);
        m.quads[0].points[0] = c.corner;
        expect_near(posed(1.0f), c.want.x, c.want.y, c.want.z);
        // Halfway the pivot and the angle are interpolated: a quarter turn about (0.5, 0.5, 0.5).
        a.keypivot[0][0] = v3d(0, 0, 0);
        v3dpoint half = posed(0.5f);
        v3dpoint g = v3d(0.5, 0.5, 0.5);
        EXPECT_NEAR(vdist(half, g), vdist(c.corner, g), 1e-5);
    }
}

TEST_F(posefixture, rotations_apply_in_order_x_y_z)
{
    a.keyrotx[0][1] = a.keyroty[0][1] = a.keyrotz[0][1] = halfpi;
    m.quads[0].points[0] = v3d(0, 1, 0);
    // About X: (0, 1, 0) -> (0, 0, 1); about Y: -> (-1, 0, 0); about Z: -> (0, -1, 0).
    expect_near(posed(1.0f), 0, -1, 0);
}

TEST_F(posefixture, scale_is_about_the_earlier_keys_pivot)
{
    a.keyscale[0][0] = a.keyscale[0][1] = 2;
    a.keypivot[0][1] = v3d(10, 10, 10);
    m.quads[0].points[0] = v3d(1, 2, 3);
    expect_near(posed(0.5f), 2, 4, 6);
    a.keyscale[0][0] = a.keyscale[0][1] = 1;
    expect_near(posed(0.5f), 1, 2, 3);
    a.keyscale[0][0] = a.keyscale[0][1] = 0; // the cleared value never scales
    expect_near(posed(0.5f), 1, 2, 3);
}

TEST_F(posefixture, thresholds_only_in_the_game)
{
    a.keymove[0][1] = v3d(0.005, 0, 0);
    a.keyrotz[0][1] = 0.005f;
    a.keyscale[0][1] = 0.005f;
    m.quads[0].points[0] = v3d(1, 0, 0);
    expect_near(posed(1.0f), 1, 0, 0);
    v3dpoint p = posed(1.0f, posingstyle::modeleditor);
    EXPECT_NEAR(p.x, 1.005 * std::cos(0.005), 1e-6); // moved, then turned about the origin
    EXPECT_NEAR(p.y, 1.005 * std::sin(0.005), 1e-6);
    // A move above the threshold on one axis moves all three.
    a.keymove[0][1] = v3d(0.005, 0.02, 0);
    a.keyrotz[0][1] = 0;
    expect_near(posed(1.0f), 1.005, 0.02, 0);
}

TEST_F(posefixture, no_interval_leaves_the_part_unposed)
{
    a.keymove[0][1] = a.keymove[0][2] = v3d(5, 0, 0);
    // Keys 3..14 are 0, so past time 2 no interval holds the clock.
    expect_near(posed(2.5f), 2, 1, 1);
    EXPECT_FALSE(pose_of_part(a, 0, 2.5f).found);
    EXPECT_FALSE(pose_of_part(a, 0, -1.0f).found);
}

TEST_F(posefixture, equal_key_times_give_the_earlier_key)
{
    // Regression: a zero-length interval divided 0 by 0 and posed the corner at NaN.
    a.keytime[0][1] = 0;
    a.keymove[0][0] = v3d(1, 0, 0);
    a.keymove[0][1] = v3d(9, 0, 0);
    partpose pose = pose_of_part(a, 0, 0.0f);
    EXPECT_EQ(pose.key, 0);
    EXPECT_EQ(pose.u, 0);
    expect_near(posed(0.0f), 3, 1, 1);
}

TEST_F(posefixture, clocks_loop_or_stop)
{
    a.loop = true;
    float clocks[numofani] = {};
    clocks[0] = 0.5f;
    clocks[1] = 1.0f; // animation 1 has no length: neither applied nor advanced
    std::vector<float> seen;
    for(int i = 0; i < 5; ++i)
    {
        pose_model(m, clocks, 0.5f, posingstyle::game);
        seen.push_back(clocks[0]);
    }
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 1.5f, 2.0f, 0.5f, 1.0f}));
    EXPECT_EQ(clocks[1], 1.0f);
    EXPECT_EQ(clocks[2], 0.0f);

    a.loop = false;
    clocks[0] = 1.5f;
    pose_model(m, clocks, 0.5f, posingstyle::game);
    EXPECT_EQ(clocks[0], 2.0f);
    pose_model(m, clocks, 0.5f, posingstyle::game);
    EXPECT_EQ(clocks[0], 0.0f);
    pose_model(m, clocks, 0.5f, posingstyle::game);
    EXPECT_EQ(clocks[0], 0.0f); // stopped stays stopped
}

TEST_F(posefixture, running_animations_add_up_in_number_order)
{
    v3danimation& b = animations[1];
    b = a;
    a.keymove[0][1] = v3d(1, 0, 0);
    b.keyrotz[0][1] = halfpi; // turns about the origin after animation 0 moved the corner
    float clocks[numofani] = {1.0f, 1.0f};
    pose_model(m, clocks, 0.25f, posingstyle::game);
    expect_near(m.quads[0].points[0], -1, 3, 1);
    EXPECT_EQ(clocks[0], 1.25f);
    EXPECT_EQ(clocks[1], 1.25f);
}

TEST(posing, team_colours_paint_quads_32_to_53)
{
    v3dmodel m;
    for(v3dquad& q : m.quads)
    {
        q.texture = 7;
        q.masked = q.farcoloronly = true;
        q.r = q.g = q.b = 0.5f;
    }
    m.quads[40].used = true;
    for(int team : {-1, 6})
    {
        v3dmodel copy = m;
        paint_team(copy, team);
        EXPECT_EQ(copy.quads[40].texture, 7) << team;
    }
    paint_team(m, 3);
    for(int i = 0; i < numofmodelquads; ++i)
    {
        const v3dquad& q = m.quads[i];
        bool team = i >= 32 && i <= 53;
        SCOPED_TRACE(i);
        EXPECT_EQ(q.texture, team ? 25 : 7);
        EXPECT_EQ(q.masked, !team);
        EXPECT_EQ(q.farcoloronly, !team);
        EXPECT_EQ(q.r, team ? 1.0f : 0.5f);
        EXPECT_EQ(q.g, team ? 1.0f : 0.5f);
        EXPECT_EQ(q.b, team ? 0.0f : 0.5f);
        EXPECT_EQ(q.used, i == 40);
    }
}
