// font_test.cpp: the generated heads-up font is the mono font the editors load by name.
#include "tests/content/allegrodata.h"

#include <allegro.h>
#include <gtest/gtest.h>

TEST(font, font_comicfont_is_a_mono_font_of_printable_ascii_at_a_readable_size)
{
    start_allegro_without_display();
    DATAFILE* obj = load_datafile_object(contentpath("font.dat").c_str(), "font_comicfont");
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->type, DAT_FONT);
    FONT* f = static_cast<FONT*>(obj->dat);
    EXPECT_FALSE(is_color_font(f)); // so text takes the colour it is drawn in
    EXPECT_EQ(get_font_range_begin(f, -1), 32);
    EXPECT_EQ(get_font_range_end(f, -1), 126);
    // At the comic font's scale of 320 a 600-pixel view shows a line about 300/320 of this high.
    EXPECT_GE(text_height(f), 18);
    EXPECT_LE(text_height(f), 28);
    // A proportional font: an "m" is wider than an "i", and every character has a width.
    EXPECT_GT(text_length(f, "m"), text_length(f, "i"));
    for(int c = 32; c < 127; ++c)
    {
        char s[2] = {char(c), 0};
        EXPECT_GT(text_length(f, s), 0) << "character " << c;
    }
    unload_datafile_object(obj);
}
