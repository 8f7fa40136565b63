// animations_test.cpp: the generated animation table has every named animation, each one moves
// the models it is made for, the walk swings the legs in turn and weapon pick-ups spin in place.
#include "tests/content/allegrodata.h"

#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "geometry/posing.h"

#include <algorithm>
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
        loaded = load_animations_file(contentpath("animations.dat")).ok;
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

// A weapon pick-up is built where a hand holds it, off the model's axis; its spin must still turn
// it in place over the spot it was placed on, never dipping under the floor.
TEST_F(animationfile, a_weapon_pick_up_spins_in_place_on_the_floor)
{
    ASSERT_TRUE(loaded);
    for(const char* name : {"csaber", "ppgun", "dblcsaber", "pstargun", "cgun", "tpgun", "egun", "rocketg", "snipgun",
                            "nukegun", "ITgun"})
    {
        v3dmodel m = loadstarter(name);
        float length = animations[ANI_POWERUP].length;
        for(int i = 0; i < 8; ++i)
        {
            v3dmodel p = posed(m, ANI_POWERUP, length * (i + 0.5f) / 8);
            v3dpoint lo = v3d(1e9f, 1e9f, 1e9f), hi = v3d(-1e9f, -1e9f, -1e9f);
            for(const v3dquad& q : p.quads)
                if(q.used)
                    for(const v3dpoint& c : q.points)
                    {
                        lo = v3d(std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z));
                        hi = v3d(std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z));
                    }
            EXPECT_GE(lo.y, -0.01f) << name << " at step " << i;
            EXPECT_LT(lo.y, 0.5f) << name << " at step " << i << " floats off the floor";
            EXPECT_LT(vmag((lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2), 1.0f) << name << " at step " << i << " strays from its spot";
        }
    }
}
