// farcolors_test.cpp: averaging a texture's colour and giving it to far-colour-only quads.
#include "geometry/farcolors.h"

#include <allegro.h>
#include <gtest/gtest.h>

// Allegro memory bitmaps with known areas of colour pin down the average, then a hand-filled row
// of the shared farawaycolors table is applied to a model's quads. Both halves use exact expected
// numbers, so a change in sampling or scaling shows at once.
TEST(farcolors, average_leaves_out_the_mask_colour)
{
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    BITMAP* bmp = create_bitmap_ex(32, 200, 130);
    clear_to_color(bmp, makecol32(255, 0, 255));
    int rgb[3] = {-1, -1, -1};
    average_texture_color(bmp, rgb); // nothing but mask colour: black, no division by zero
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 0);

    // Inside the sampled square this colour covers 128 x 64 pixels and the next one 64 x 64, a
    // weight of 2 to 1. The last quarter stays mask colour and must not count: red is 400 / 3 =
    // 133, not 163.
    rectfill(bmp, 0, 0, 127, 63, makecol32(100, 50, 7));
    rectfill(bmp, 0, 64, 63, 127, makecol32(200, 0, 0));
    rectfill(bmp, 128, 0, 199, 129, makecol32(0, 255, 0)); // outside the sampled 128 x 128
    average_texture_color(bmp, rgb);
    EXPECT_EQ(rgb[0], (100 * 2 + 200) / 3);
    EXPECT_EQ(rgb[1], 100 / 3);
    EXPECT_EQ(rgb[2], 14 / 3);
    destroy_bitmap(bmp);

    // A small texture is averaged over what it has.
    BITMAP* small = create_bitmap_ex(32, 4, 4);
    clear_to_color(small, makecol32(30, 60, 90));
    average_texture_color(small, rgb);
    EXPECT_EQ(rgb[2], 90);
    destroy_bitmap(small);

    EXPECT_FALSE(find_faraway_colors("/nonexistent/maintext.dat"));
}

TEST(farcolors, only_far_colour_quads_in_the_table_change)
{
    farawaycolors[4][0] = 255;
    farawaycolors[4][1] = 51;
    farawaycolors[4][2] = 0;
    v3dmodel m;
    // Quad 0 alone meets every condition. Quad 1 is unused, quad 2 is not far-colour-only, and the
    // last three have texture numbers that must not index the table.
    const int textures[] = {4, 4, 4, -1, 200, 100000};
    for(int i = 0; i < 6; ++i)
    {
        v3dquad& q = m.quads[i];
        q.used = i != 1;
        q.farcoloronly = i != 2;
        q.texture = textures[i];
        q.r = q.g = q.b = 0.5f;
    }
    set_model_faraway_colors(m);
    EXPECT_FLOAT_EQ(m.quads[0].r, 1.0f);
    // Table entries run to 255 and quad tints to 1, so 51 becomes 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(m.quads[0].g, 0.2f);
    EXPECT_FLOAT_EQ(m.quads[0].b, 0.0f);
    for(int i = 1; i < 6; ++i) EXPECT_EQ(m.quads[i].r, 0.5f) << i;
}
