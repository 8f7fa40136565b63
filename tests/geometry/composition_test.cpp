// composition_test.cpp: cutting body parts out of a model and overlaying models.
#include "geometry/composition.h"

#include <gtest/gtest.h>

namespace {

v3dmodel fullfigure()
{
    v3dmodel m;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        v3dquad& q = m.quads[i];
        q.used = true;
        q.texture = i;
        q.masked = i % 2;
        q.r = 0.5f;
        q.texcoords[2][1] = 1;
        for(int c = 0; c < 4; ++c) q.points[c] = v3d(i, c, -i);
    }
    m.x = 4;
    m.angy = 90;
    return m;
}

bool same(const v3dquad& a, const v3dquad& b)
{
    for(int c = 0; c < 4; ++c)
        if(a.points[c].x != b.points[c].x || a.points[c].y != b.points[c].y || a.points[c].z != b.points[c].z ||
           a.texcoords[c][0] != b.texcoords[c][0] || a.texcoords[c][1] != b.texcoords[c][1])
            return false;
    return a.used == b.used && a.texture == b.texture && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.masked == b.masked && a.farcoloronly == b.farcoloronly;
}

} // namespace

TEST(composition, part_keeps_only_its_quads)
{
    v3dmodel src = fullfigure(), dst = fullfigure();
    set_model_as_part(dst, src, bodyparts[0].first, bodyparts[0].last);
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_TRUE(same(dst.quads[i], i <= 19 ? src.quads[i] : v3dquad())) << i;
    EXPECT_EQ(dst.x, 0);
    EXPECT_EQ(dst.angy, 0);

    // In place, and with a range past the model's end, which is clipped.
    v3dmodel m = fullfigure();
    set_model_as_part(m, m, 150, 260);
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_TRUE(same(m.quads[i], i >= 150 ? src.quads[i] : v3dquad())) << i;
    set_model_as_part(m, src, 5, 4); // first past last: only the clearing
    EXPECT_FALSE(m.quads[150].used);
}

TEST(composition, splice_overlays_used_quads_only)
{
    v3dmodel dst = fullfigure(), src, before = fullfigure();
    src.quads[130].used = true;
    src.quads[130].texture = 3;
    src.quads[130].points[1] = v3d(-1, -2, -3);
    src.x = 99;
    splice_models(dst, src);
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_TRUE(same(dst.quads[i], i == 130 ? src.quads[i] : before.quads[i])) << i;
    EXPECT_EQ(dst.x, 4);
}

TEST(composition, special_splice_moves_weapon_to_second_range)
{
    v3dmodel src = fullfigure(), dst, before;
    src.quads[122].used = false;
    splice_models_special(dst, src);
    v3dquad moved = src.quads[121];
    for(v3dpoint& p : moved.points) p.x += 1.6f;
    EXPECT_TRUE(same(dst.quads[161], moved));
    EXPECT_TRUE(same(dst.quads[162], before.quads[162])); // unused source quad 122 copies nothing
    EXPECT_FLOAT_EQ(dst.quads[199].points[0].x, 159 + 1.6f);
    EXPECT_EQ(dst.quads[199].points[0].y, src.quads[159].points[0].y);
    for(int i = 0; i <= 160; ++i) EXPECT_FALSE(dst.quads[i].used) << i; // quad 160 reaches nowhere
    EXPECT_EQ(dst.x, 0);
}
