// roster_test.cpp: every roster file and sky box is a model the editors can use: characters fill
// the body-part slots, weapons stay in the weapon slots, sky boxes are seen from inside, placed
// objects stand on the floor and characters fit the level and their weapons.
#include "tests/content/allegrodata.h"

#include "core/textures.h"
#include "geometry/composition.h"
#include "geometry/modelfile.h"
#include "world/roster.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

bool loadstarter(const std::string& name, v3dmodel& m)
{
    outcome r = load_model_file(contentpath("models/" + name + ".mdl"), m);
    EXPECT_TRUE(r) << r.message();
    return r.ok;
}

int usedin(const v3dmodel& m, int first, int last)
{
    int n = 0;
    for(int q = first; q <= last; ++q) n += m.quads[q].used;
    return n;
}

v3dpoint normal(const v3dquad& q)
{
    const v3dpoint *p = q.points;
    v3dpoint a = v3d(p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z);
    v3dpoint b = v3d(p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z);
    return v3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

} // namespace

TEST(roster, every_roster_file_is_a_model_with_textures_the_texture_set_has)
{
    for(const rosterentry& e : builtinroster)
    {
        v3dmodel m;
        if(!loadstarter(e.name, m)) continue;
        EXPECT_GT(usedin(m, 0, numofmodelquads - 1), 0) << e.name;
        for(int q = 0; q < numofmodelquads; ++q)
        {
            const v3dquad& t = m.quads[q];
            if(!t.used) continue;
            EXPECT_GE(t.texture, 0) << e.name << " quad " << q;
            EXPECT_LT(t.texture, texturesetsize) << e.name << " quad " << q;
            // Masked exactly where the texture has see-through texels.
            EXPECT_EQ(t.masked, texture_set_masked(t.texture)) << e.name << " quad " << q;
        }
    }
}

TEST(roster, characters_fill_every_body_part_and_the_team_quads_with_model_editor_textures)
{
    for(int slot = 0; slot < 20; ++slot)
    {
        const char* name = nullptr;
        for(const rosterentry& e : builtinroster)
            if(e.slot == slot) name = e.name;
        ASSERT_NE(name, nullptr);
        v3dmodel m;
        if(!loadstarter(name, m)) continue;
        for(const bodypart& p : bodyparts)
        {
            if(p.first == 112 || p.first == firstweaponquad) continue; // decals and weapon are optional
            EXPECT_GT(usedin(m, p.first, p.last), 0) << name << ": " << p.name;
        }
        EXPECT_EQ(usedin(m, 32, 53), 22) << name << ": team-coloured quads";
        EXPECT_EQ(usedin(m, firstweaponquad, numofmodelquads - 1), 0) << name << " holds no weapon of its own";
        for(const v3dquad& q : m.quads)
        {
            if(!q.used) continue;
            EXPECT_LE(q.texture, 120) << name << ": the model editor loads textures 0..120 only";
        }
    }
}

TEST(roster, weapons_stay_in_the_weapon_slots_with_model_editor_textures)
{
    for(int slot = 20; slot <= 30; ++slot)
        for(const rosterentry& e : builtinroster)
        {
            if(e.slot != slot) continue;
            v3dmodel m;
            if(!loadstarter(e.name, m)) continue;
            EXPECT_GT(usedin(m, firstweaponquad, lastweaponquad), 0) << e.name;
            EXPECT_EQ(usedin(m, 0, firstweaponquad - 1) + usedin(m, lastweaponquad + 1, numofmodelquads - 1), 0) << e.name;
            // Spliced into a character in the model editor, a weapon shows with the textures it loads.
            for(const v3dquad& q : m.quads)
            {
                if(!q.used) continue;
                EXPECT_LE(q.texture, 120) << e.name;
            }
        }
}

TEST(roster, sky_boxes_face_inward_and_fit_inside_the_far_plane_at_scale_50)
{
    for(const char* name : {"skybox", "sunset", "stars"})
    {
        v3dmodel m;
        if(!loadstarter(name, m)) continue;
        EXPECT_EQ(usedin(m, 0, numofmodelquads - 1), 6) << name;
        for(const v3dquad& q : m.quads)
        {
            if(!q.used) continue;
            v3dpoint n = normal(q), c = avgpoint(q.points);
            EXPECT_LT(n.x * c.x + n.y * c.y + n.z * c.z, 0) << name << ": a face seen from outside";
            for(const v3dpoint& p : q.points) EXPECT_LT(vmag(p) * 50, 1000) << name;
        }
    }
}

namespace {

struct extent
{
    v3dpoint lo = v3d(1e9f, 1e9f, 1e9f), hi = v3d(-1e9f, -1e9f, -1e9f);
};

extent extentof(const v3dmodel& m, int first = 0, int last = numofmodelquads - 1)
{
    extent e;
    for(int q = first; q <= last; ++q)
        if(m.quads[q].used)
            for(const v3dpoint& p : m.quads[q].points)
            {
                e.lo = v3d(std::min(e.lo.x, p.x), std::min(e.lo.y, p.y), std::min(e.lo.z, p.z));
                e.hi = v3d(std::max(e.hi.x, p.x), std::max(e.hi.y, p.y), std::max(e.hi.z, p.z));
            }
    return e;
}

v3dpoint middleof(const v3dmodel& m, int first, int last)
{
    extent e = extentof(m, first, last);
    return v3d((e.lo.x + e.hi.x) / 2, (e.lo.y + e.hi.y) / 2, (e.lo.z + e.hi.z) / 2);
}

const char* rostername(int slot)
{
    for(const rosterentry& e : builtinroster)
        if(e.slot == slot) return e.name;
    return "";
}

} // namespace

// Everything the level editor places stands on the floor of its cell; what turns in place
// (ammunition, health, power-ups, the ball) has its middle on the model's vertical axis.
TEST(roster, placed_objects_stand_on_the_floor_of_their_cell)
{
    struct placedcase
    {
        int first, last;
        bool turnsinplace;
    };
    const placedcase cases[] = {
        {20, 30, false},                                  // weapons, held at the hand's height
        {32, 32, true}, {46, 50, true}, {54, 54, true},   // ammunition and health
        {80, 85, true}, {90, 90, true},                   // power-ups and the ball
        {91, 92, false}, {55, 61, false}, {37, 37, false}, // pointer, flag, signs, fighter, statue, blast
        {62, 63, false},                                  // lava river and lava fall
    };
    for(const placedcase& c : cases)
        for(int slot = c.first; slot <= c.last; ++slot)
        {
            v3dmodel m;
            if(!loadstarter(rostername(slot), m)) continue;
            extent e = extentof(m);
            EXPECT_NEAR(e.lo.y, 0, 0.01) << rostername(slot) << " rests on y = 0";
            if(c.turnsinplace)
            {
                EXPECT_NEAR(e.lo.x + e.hi.x, 0, 0.2) << rostername(slot) << " turns about its middle";
                EXPECT_NEAR(e.lo.z + e.hi.z, 0, 0.2) << rostername(slot) << " turns about its middle";
            }
        }
}

// A character's eyes are at the level's eye height over its feet, both hands hold a weapon (the
// second weapon is spliced in 1.6 to the side of the first) and each weapon's grip is in the hand.
TEST(roster, characters_are_to_scale_and_hold_weapons_in_both_hands)
{
    v3dmodel first;
    ASSERT_TRUE(loadstarter(rostername(0), first));
    v3dpoint grip = middleof(first, 100, 105);
    for(int slot = 0; slot < 20; ++slot)
    {
        v3dmodel m;
        if(!loadstarter(rostername(slot), m)) continue;
        float eyes = avgpoint(m.quads[0].points).y - extentof(m).lo.y;
        EXPECT_GT(eyes, 5.8f) << rostername(slot);
        EXPECT_LT(eyes, 6.8f) << rostername(slot);
        v3dpoint right = middleof(m, 100, 105), left = middleof(m, 106, 111);
        EXPECT_LT(vmag(right.x - grip.x, right.y - grip.y, right.z - grip.z), 0.01f) << rostername(slot);
        EXPECT_NEAR(left.x - right.x, 1.6f, 0.01f) << rostername(slot);
        EXPECT_NEAR(left.y - right.y, 0, 0.01f) << rostername(slot);
        EXPECT_NEAR(left.z - right.z, 0, 0.01f) << rostername(slot);
    }
    for(int slot = 20; slot <= 30; ++slot)
    {
        v3dmodel w;
        if(!loadstarter(rostername(slot), w)) continue;
        extent e = extentof(w);
        EXPECT_TRUE(e.lo.x <= grip.x && grip.x <= e.hi.x && e.lo.y <= grip.y && grip.y <= e.hi.y && e.lo.z <= grip.z &&
                    grip.z <= e.hi.z)
            << rostername(slot) << " is held at its grip";
    }
}
