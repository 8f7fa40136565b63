// composition_test.cpp: cutting body parts out of a model and overlaying models.
#include "geometry/composition.h"
#include "geometry/math3d.h"

#include <gtest/gtest.h>

namespace {

// Runs the cutting, overlaying and mirroring functions on figures whose quads can be told apart,
// and compares the results quad by quad. Every quad of the full figure carries its own index as
// texture and in its corners, so a quad copied from or to a wrong slot differs from the expected
// one. The figure also has a placement, x 4 and angy 90, which shows whether an operation keeps or
// resets it. The mirroring tests put hand-made quads of the +x side into chosen slots instead, and
// check which slots receive reflections.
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

// Equality is exact, without a tolerance: the expected quads are copies or go through the same
// float operations as the results. A model's placement is not compared here, so the tests check x
// and angy separately.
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
    // Body part 0 ends at slot 19. dst starts as a full figure, so from slot 20 on its old quads
    // must be reset to default quads, and its placement to 0.
    set_model_as_part(dst, src, bodyparts[0].first, bodyparts[0].last);
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_TRUE(same(dst.quads[i], i <= 19 ? src.quads[i] : v3dquad())) << i;
    EXPECT_EQ(dst.x, 0);
    EXPECT_EQ(dst.angy, 0);

    // In place, and with a range past the model's end, which is clipped.
    v3dmodel m = fullfigure();
    // Source and destination are the same object, so clearing it before the wanted quads are read
    // would lose them. The expected quads come from src, which still holds a full figure.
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
    // A placement in the overlay must not reach the target, whose x stays 4.
    src.x = 99;
    splice_models(dst, src);
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_TRUE(same(dst.quads[i], i == 130 ? src.quads[i] : before.quads[i])) << i;
    EXPECT_EQ(dst.x, 4);
}

TEST(composition, special_splice_moves_weapon_to_second_range)
{
    v3dmodel src = fullfigure(), dst, before;
    src.quads[122].used = false;
    // Source slots move up by 40 and by 1.6 in x: 121 lands in 161 and 159 in 199. Corner 0 of
    // quad 159 has x 159, so it arrives at 160.6 with y unchanged.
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

namespace {

// A quad of the +x side, counter-clockwise seen from +z, with its own texture, colour and flags.
v3dquad sidequad(float x)
{
    v3dquad q;
    q.used = true;
    q.points[0] = v3d(x, 0, 0.5);
    q.points[1] = v3d(x + 1, 0, 0.5);
    q.points[2] = v3d(x + 1, 1, 0.5);
    // This corner's z differs from the other three, so a wrong corner order shows in z as well.
    q.points[3] = v3d(x, 1, 0.25);
    const int tc[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int c = 0; c < 4; ++c)
    {
        q.texcoords[c][0] = tc[c][0];
        q.texcoords[c][1] = tc[c][1];
    }
    q.texture = 7;
    q.r = 0.25f;
    q.g = 0.5f;
    q.b = 0.75f;
    q.masked = true;
    q.farcoloronly = false;
    return q;
}

// Which way a quad faces: the z of (p1 - p0) x (p2 - p0), for quads in a plane z = const.
float facing(const v3dquad& q)
{
    v3dpoint a = pdifference(q.points[1], q.points[0]), b = pdifference(q.points[2], q.points[0]);
    // For sidequad the edges are (1, 0) and (1, 1), giving 1. Negating x alone would give (-1, 0)
    // and (-1, 1), hence -1, a quad facing away; reversing the corner order brings the sign back
    // to positive.
    return a.x * b.y - a.y * b.x;
}

} // namespace

TEST(mirroring, a_reflected_quad_faces_outwards_and_keeps_its_look)
{
    v3dquad q = sidequad(1);
    v3dquad r = mirrored_quad(q);
    // Corners 0, 3, 2, 1: the reflection is drawn split along the reflection of the same diagonal.
    const int from[4] = {0, 3, 2, 1};
    for(int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(r.points[c].x, -q.points[from[c]].x);
        EXPECT_EQ(r.points[c].y, q.points[from[c]].y);
        EXPECT_EQ(r.points[c].z, q.points[from[c]].z);
        EXPECT_EQ(r.texcoords[c][0], q.texcoords[from[c]][0]) << "texture coordinates go with their corners";
        EXPECT_EQ(r.texcoords[c][1], q.texcoords[from[c]][1]);
    }
    EXPECT_GT(facing(q), 0);
    EXPECT_GT(facing(r), 0) << "the reflection still faces +z, counter-clockwise seen from there";
    EXPECT_TRUE(r.used);
    EXPECT_EQ(r.texture, 7);
    EXPECT_EQ(r.r, 0.25f);
    EXPECT_EQ(r.g, 0.5f);
    EXPECT_EQ(r.b, 0.75f);
    EXPECT_TRUE(r.masked);
    EXPECT_FALSE(r.farcoloronly);
    // The corner order 0, 3, 2, 1 is its own inverse, as is negating x, so the second reflection
    // must restore each value exactly.
    EXPECT_TRUE(same(mirrored_quad(r), q)) << "mirroring twice gives the quad back";
}

TEST(mirroring, a_foot_or_hand_replaces_the_other_one_slot_by_slot)
{
    // Any slot of a part selects the whole part: 31 is the last slot of 26..31, which is then
    // mirrored into 20..25.
    struct
    {
        int selected, from, into;
    } cases[] = {{20, 20, 26}, {31, 26, 20}, {103, 100, 106}, {106, 106, 100}};
    for(const auto& c : cases)
    {
        v3dmodel m = fullfigure(); // the other side is full of quads to be replaced
        clear_quad(m.quads[c.from + 4]);
        for(int k = 0; k < 4; ++k) m.quads[c.from + k] = sidequad(float(k));
        v3dmodel before = m;
        mirroring done = mirror_part(m, c.selected);
        // Five are counted: the four side quads and the full figure's own quad in the sixth slot.
        // The emptied fifth slot clears its counterpart but does not count as written.
        EXPECT_EQ(done.written, 5) << "from slot " << c.from;
        EXPECT_EQ(done.unplaced, 0);
        EXPECT_NE(done.part, done.into);
        for(int k = 0; k < 6; ++k)
        {
            const v3dquad& source = before.quads[c.from + k];
            if(source.used)
            {
                EXPECT_TRUE(same(m.quads[c.into + k], mirrored_quad(source))) << "slot " << c.into + k;
            }
            else
            {
                EXPECT_FALSE(m.quads[c.into + k].used) << "an empty slot empties its counterpart";
            }
            EXPECT_TRUE(same(m.quads[c.from + k], source)) << "the mirrored part stays";
        }
        for(int i = 0; i < numofmodelquads; ++i)
        {
            // Only the six receiving slots may change.
            if(i >= c.into && i <= c.into + 5) continue;
            EXPECT_TRUE(same(m.quads[i], before.quads[i])) << "quad " << i;
        }
    }
}

TEST(mirroring, a_both_sided_part_gains_the_reflections_of_its_plus_x_side)
{
    v3dmodel m;
    // Legs, 32..49: two quads right of the middle, one left of it, one across it.
    m.quads[32] = sidequad(1);
    m.quads[33] = sidequad(-3);
    m.quads[35] = sidequad(0.5f);
    m.quads[36] = sidequad(-0.5f); // its centre lies on x = 0
    m.quads[50] = sidequad(2);      // the midsection is another part
    // The selected quad lies on the -x side itself; it only names the part. The quads to reflect
    // are 32 and 35, with centres at x 1.5 and 1, while 33 is centred at -2.5.
    mirroring done = mirror_part(m, 33);
    EXPECT_EQ(done.part, 3);
    EXPECT_EQ(done.into, 3);
    EXPECT_EQ(done.written, 2);
    EXPECT_EQ(done.unplaced, 0);
    EXPECT_TRUE(same(m.quads[34], mirrored_quad(sidequad(1)))) << "the first free slot";
    EXPECT_TRUE(same(m.quads[37], mirrored_quad(sidequad(0.5f)))) << "the next free slot";
    EXPECT_FALSE(m.quads[38].used);
    EXPECT_FALSE(m.quads[51].used) << "other parts are not touched";

    // The reflections in 34 and 37 are recognised as present, so repeating the operation does not
    // fill the range with duplicates.
    done = mirror_part(m, 40);
    EXPECT_EQ(done.written, 0) << "mirroring again adds nothing that is there already";
    EXPECT_FALSE(m.quads[38].used);
}

TEST(mirroring, a_full_range_says_how_many_found_no_slot)
{
    v3dmodel m;
    // Neck, 76..79: three quads on the +x side and one free slot.
    for(int i = 76; i <= 78; ++i) m.quads[i] = sidequad(float(i - 75));
    // Three reflections compete for slot 79. The one of slot 76 gets it, and the other two are
    // only counted in unplaced.
    mirroring done = mirror_part(m, 77);
    EXPECT_EQ(done.written, 1);
    EXPECT_EQ(done.unplaced, 2);
    EXPECT_TRUE(same(m.quads[79], mirrored_quad(sidequad(1))));
    EXPECT_FALSE(m.quads[80].used) << "nothing spills into the arms";

    v3dmodel outside;
    outside.quads[170] = sidequad(1);
    EXPECT_EQ(mirror_part(outside, 170).part, -1) << "the second weapon's slots are no body part";
    EXPECT_FALSE(outside.quads[0].used);
}
