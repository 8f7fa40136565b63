// textures_test.cpp: the generated texture sets hold 173 bitmaps with mask texels exactly where
// the texture loader makes textures masked.
#include "tests/content/allegrodata.h"

#include "core/textures.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// Loads the day and night texture sets and checks them texel by texel. The parameterised test runs
// once per set and compares the count of mask-coloured texels with what texture_set_masked says
// for the same index; the other tests compare whole bitmaps and average the colour of one. Each
// test loads its own datafiles and unloads them at the end.
int masktexels(BITMAP* b)
{
    // The mask colour depends on the colour depth, so it is taken from the bitmap itself.
    int mask = bitmap_mask_color(b), count = 0;
    for(int y = 0; y < b->h; ++y)
        for(int x = 0; x < b->w; ++x) count += getpixel(b, x, y) == mask;
    return count;
}

class textureset : public ::testing::TestWithParam<const char*>
{
};

} // namespace

TEST_P(textureset, holds_173_truecolour_bitmaps_masked_where_the_loader_masks)
{
    DATAFILE* data = load_content_datafile(GetParam());
    ASSERT_NE(data, nullptr);
    // A datafile is an array closed by a DAT_END entry and carries no length, so the objects are
    // counted.
    int count = 0;
    while(data[count].type != DAT_END) ++count;
    EXPECT_EQ(count, texturesetsize);
    // Both bounds are needed: a set of the wrong size has already failed above, but the loop goes
    // on and must not run past either end.
    for(int i = 0; i < count && i < texturesetsize; ++i)
    {
        // Asserted, not expected, because the cast below is only valid for a bitmap object.
        ASSERT_EQ(data[i].type, DAT_BITMAP) << "object " << i;
        BITMAP* b = static_cast<BITMAP*>(data[i].dat);
        EXPECT_EQ(b->w, 128);
        EXPECT_EQ(b->h, 128);
        EXPECT_EQ(bitmap_color_depth(b), 24);
        int masked = masktexels(b);
        // A masked texture is see-through somewhere but not everywhere; a plain one would show
        // its mask texels as bright magenta.
        if(texture_set_masked(i))
        {
            EXPECT_GT(masked, 0) << "texture " << i;
            EXPECT_LT(masked, 128 * 128) << "texture " << i;
        }
        else
            EXPECT_EQ(masked, 0) << "texture " << i;
    }
    unload_datafile(data);
}

INSTANTIATE_TEST_SUITE_P(content, textureset, ::testing::Values("maintext.dat", "textures/night.dat"));

TEST(texturesets, differ_from_each_other_and_every_texture_is_its_own)
{
    DATAFILE* day = load_content_datafile("maintext.dat");
    DATAFILE* night = load_content_datafile("textures/night.dat");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(night, nullptr);
    // Reads a fixed 128 x 128 area and stops at the first difference; raw pixel values compare
    // only between bitmaps of equal depth.
    auto same = [](BITMAP* a, BITMAP* b) {
        for(int y = 0; y < 128; ++y)
            for(int x = 0; x < 128; ++x)
                if(getpixel(a, x, y) != getpixel(b, x, y)) return false;
        return true;
    };
    int alike = 0;
    for(int i = 0; i < texturesetsize; ++i)
    {
        alike += same(static_cast<BITMAP*>(day[i].dat), static_cast<BITMAP*>(night[i].dat));
        // With j below i each pair is compared once: texture 3 against 0, 1 and 2.
        for(int j = 0; j < i; ++j)
            EXPECT_FALSE(same(static_cast<BITMAP*>(day[i].dat), static_cast<BITMAP*>(day[j].dat)))
                << "textures " << j << " and " << i;
    }
    // Integer division: 173 / 4 is 43, so at most 42 textures may be the same in both sets.
    EXPECT_LT(alike, texturesetsize / 4) << "the night set should look different";
    unload_datafile(day);
    unload_datafile(night);
}

TEST(texturesets, team_cloth_is_light_and_grey_so_any_team_colour_tints_it)
{
    DATAFILE* day = load_content_datafile("maintext.dat");
    ASSERT_NE(day, nullptr);
    BITMAP* b = static_cast<BITMAP*>(day[25].dat);
    long r = 0, g = 0, bl = 0;
    for(int y = 0; y < 128; ++y)
        for(int x = 0; x < 128; ++x)
        {
            int p = getpixel(b, x, y);
            r += getr24(p);
            g += getg24(p);
            bl += getb24(p);
        }
    const long n = 128 * 128;
    EXPECT_GT(r / n, 180);
    // Grey means the channel averages nearly agree: red 200 with green 189 passes, with 188 it
    // fails.
    EXPECT_LT(std::abs(r / n - g / n), 12);
    EXPECT_LT(std::abs(r / n - bl / n), 12);
    unload_datafile(day);
}
