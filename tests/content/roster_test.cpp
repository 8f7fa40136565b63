// roster_test.cpp: every roster file and sky box is a model the editors can use: characters fill
// the body-part slots, weapons stay in the weapon slots, sky boxes are seen from inside.
#include "tests/content/allegrodata.h"

#include "core/textures.h"
#include "geometry/composition.h"
#include "geometry/modelfile.h"
#include "world/roster.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

bool loadstarter(const std::string& name, v3dmodel& m)
{
    std::string error;
    bool ok = load_model_file(contentpath("models/" + name + ".mdl"), m, &error);
    EXPECT_TRUE(ok) << name << ": " << error;
    return ok;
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
