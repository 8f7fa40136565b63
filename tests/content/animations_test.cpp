// animations_test.cpp: the generated animation table has every named animation, each one moves
// the models it is made for, and the walk swings the legs in turn.
#include "tests/content/allegrodata.h"

#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "geometry/posing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct animcase
{
    int number;
    bool loops;
    const char* model; // a starter model the animation is made for
};

const animcase cases[] = {
    {ANI_WALK, true, "dude"},       {ANI_SIDEWALK, false, "dude"},  {ANI_ARMSWAY, false, "dude"},
    {ANI_JUMP, false, "dude"},      {ANI_SHOOT, false, "dude"},     {ANI_SHOOTL, false, "dude"},
    {ANI_BLOCK, false, "dude"},     {ANI_BLOCKL, false, "dude"},    {ANI_ROTATE, true, "health"},
    {ANI_CSATTACK, false, "dude"},  {ANI_CSATTACKL, false, "dude"}, {ANI_DEATH, false, "dude"},
    {ANI_EXPLOSION, false, "explode"}, {ANI_BLEED, false, "blood"}, {ANI_POWERUP, true, "cgun"},
    {ANI_NUKE, false, "mushroom"},  {ANI_FIRE, false, "fire"},      {ANI_SITDOWN, false, "dude"},
    {ANI_LAVAFALL, true, "lavafall"},
};

v3dmodel loadstarter(const std::string& name)
{
    v3dmodel m;
    EXPECT_TRUE(load_model_file(contentpath("models/" + name + ".mdl"), m)) << name;
    return m;
}

// The model posed by one animation at clock t.
v3dmodel posed(const v3dmodel& m, int a, float t)
{
    v3dmodel p = m;
    float clocks[numofani] = {};
    clocks[a] = t;
    pose_model(p, clocks, 0, posingstyle::game);
    return p;
}

float largestmove(const v3dmodel& a, const v3dmodel& b)
{
    float most = 0;
    for(int q = 0; q < numofmodelquads; ++q)
        for(int c = 0; c < 4; ++c)
        {
            const v3dpoint &p = a.quads[q].points[c], &r = b.quads[q].points[c];
            most = std::max(most, std::sqrt((p.x - r.x) * (p.x - r.x) + (p.y - r.y) * (p.y - r.y) + (p.z - r.z) * (p.z - r.z)));
        }
    return most;
}

class animationfile : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        clear_all_animations();
        loaded = load_animations_file(contentpath("animations.dat"));
    }
    static bool loaded;
};
bool animationfile::loaded = false;

} // namespace

TEST_F(animationfile, every_named_animation_plays_and_moves_its_model)
{
    ASSERT_TRUE(loaded);
    for(const animcase& c : cases)
    {
        const v3danimation& a = animations[c.number];
        EXPECT_GT(a.length, 0) << "animation " << c.number;
        EXPECT_EQ(a.loop, c.loops) << "animation " << c.number;
        v3dmodel m = loadstarter(c.model);
        // Somewhere in its run the animation moves a corner visibly.
        float most = 0;
        for(int i = 1; i <= 8; ++i) most = std::max(most, largestmove(m, posed(m, c.number, a.length * i / 8)));
        EXPECT_GT(most, 0.1f) << "animation " << c.number << " on " << c.model;
    }
}

TEST_F(animationfile, walking_swings_one_foot_forward_while_the_other_goes_back)
{
    ASSERT_TRUE(loaded);
    v3dmodel m = loadstarter("boxman");
    const int rightfoot = 20, leftfoot = 26;
    auto footz = [](const v3dmodel& p, int q) { return (p.quads[q].points[0].z + p.quads[q].points[2].z) / 2; };
    float length = animations[ANI_WALK].length;
    v3dmodel first = posed(m, ANI_WALK, length * 0.25f), second = posed(m, ANI_WALK, length * 0.75f);
    EXPECT_GT(footz(first, rightfoot), footz(m, rightfoot) + 0.3f);
    EXPECT_LT(footz(first, leftfoot), footz(m, leftfoot) - 0.3f);
    EXPECT_LT(footz(second, rightfoot), footz(m, rightfoot) - 0.3f);
    EXPECT_GT(footz(second, leftfoot), footz(m, leftfoot) + 0.3f);
    // At the end of a cycle the figure stands as at rest, so the loop shows no jump.
    EXPECT_LT(largestmove(m, posed(m, ANI_WALK, length)), 0.001f);
}
