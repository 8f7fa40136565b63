// input_test.cpp: pressed and held tests, latches, the wheel and typed characters.
#include "core/input.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

class input : public ::testing::Test
{
protected:
    void SetUp() override { reset_input(); }
    void TearDown() override { reset_input(); }
};

TEST_F(input, held_key_gives_one_press)
{
    hold(KEY_G);
    int pressed = 0, held = 0;
    for(int frame = 0; frame < 10; ++frame)
    {
        clear_vkeybuf();
        pressed += vkey(KEY_G);
        held += vvkey(KEY_G);
    }
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(held, 10);

    // A second test in the same frame is false; a release seen by clear_vkeybuf re-arms the key.
    release(KEY_G);
    clear_vkeybuf();
    hold(KEY_G);
    EXPECT_TRUE(vkey(KEY_G));
    EXPECT_FALSE(vkey(KEY_G));

    // Released and pressed again between two clears: not a second press.
    release(KEY_G);
    hold(KEY_G);
    clear_vkeybuf();
    EXPECT_FALSE(vkey(KEY_G));
}

TEST_F(input, mouse_buttons_and_unknown_codes)
{
    mouse_b = 2;
    EXPECT_TRUE(vkey(VKEY_MOUSE_RIGHT));
    EXPECT_TRUE(vkey(VKEY_MOUSE_EITHER));
    EXPECT_FALSE(vkey(VKEY_MOUSE_LEFT));
    EXPECT_FALSE(vkey(VKEY_MOUSE_RIGHT));
    mouse_b = 0;
    clear_vkeybuf();
    mouse_b = 1;
    EXPECT_TRUE(vkey(VKEY_MOUSE_EITHER));
    EXPECT_TRUE(vvkey(VKEY_MOUSE_LEFT));
    EXPECT_FALSE(vkey(130));
    EXPECT_FALSE(vvkey(130));
}

TEST_F(input, wheel_takes_over_the_whole_movement)
{
    mouse_z = 3; // three notches up within one frame
    EXPECT_FALSE(vkey(VKEY_WHEEL_DOWN));
    EXPECT_EQ(mouse_z_scroll, 0);
    EXPECT_TRUE(vkey(VKEY_WHEEL_UP));
    EXPECT_EQ(mouse_z_scroll, 3);
    clear_vkeybuf();
    EXPECT_FALSE(vkey(VKEY_WHEEL_UP));
    mouse_z = 1;
    EXPECT_TRUE(vvkey(VKEY_WHEEL_DOWN));
    EXPECT_EQ(mouse_z_scroll, 1);
}

TEST_F(input, keyspushed_types_four_characters_at_most)
{
    for(int k : {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E}) hold(k);
    EXPECT_EQ(keyspushed(), "abcd");
    EXPECT_EQ(keyspushed(), "e"); // the press of E was still pending

    reset_input();
    hold(KEY_LSHIFT);
    hold(KEY_G);
    hold(KEY_7);
    EXPECT_EQ(keyspushed(), "G7");

    // A full stop in a frame that already gave four characters is taken over and lost.
    reset_input();
    for(int k : {KEY_A, KEY_B, KEY_C, KEY_D, KEY_STOP}) hold(k);
    EXPECT_EQ(keyspushed(), "abcd");
    EXPECT_EQ(keyspushed(), "");

    reset_input();
    for(int k : {KEY_1, KEY_STOP, KEY_SPACE, KEY_0_PAD, KEY_MINUS}) hold(k);
    EXPECT_EQ(keyspushed(), "1. ");
}

TEST(keynames, rows)
{
    EXPECT_STREQ(keynames[0], "No");
    EXPECT_STREQ(keynames[KEY_Z], "Z");
    EXPECT_STREQ(keynames[KEY_9_PAD], "Pd9");
    EXPECT_STREQ(keynames[KEY_F12], "F12");
    EXPECT_STREQ(keynames[KEY_ESC], "Esc");
    EXPECT_STREQ(keynames[KEY_BACKSLASH], "\\");
    EXPECT_STREQ(keynames[KEY_BACKSLASH2], "\\2");
    EXPECT_STREQ(keynames[KEY_SPACE], "Spc");
    EXPECT_STREQ(keynames[KEY_KANJI], "Kan");
    EXPECT_STREQ(keynames[KEY_MODIFIERS], "Mod");
    EXPECT_STREQ(keynames[VKEY_MOUSE_LEFT], "MLf");
    EXPECT_STREQ(keynames[VKEY_WHEEL_DOWN], "SMD");
    EXPECT_STREQ(keynames[199], "");
}
