// screen_test.cpp: the window sizes asked for and fitted to the desktop, the view's extent and the
// heads-up text's size at a display size.
#include "core/screen.h"

#include <gtest/gtest.h>

#include <string>

TEST(screen, window_sizes_are_read_within_their_limits)
{
    struct sizecase
    {
        const char* text;
        bool ok;
        int width, height;
    };
    const sizecase cases[] = {
        {"1600x900", true, 1600, 900}, {"640x480", true, 640, 480},     {"16384x16384", true, 16384, 16384},
        {"639x480", false, 0, 0},      {"800x479", false, 0, 0},        {"16385x900", false, 0, 0},
        {"1600X900", false, 0, 0},     {"1600x", false, 0, 0},          {"x900", false, 0, 0},
        {"1600x900x", false, 0, 0},    {" 1600x900", false, 0, 0},      {"-800x600", false, 0, 0},
        {"1600x900.5", false, 0, 0},   {"99999999999x600", false, 0, 0}, {"", false, 0, 0},
    };
    for(const sizecase& c : cases)
    {
        int w = 0, h = 0;
        EXPECT_EQ(parsewindowsize(c.text, w, h), c.ok) << c.text;
        EXPECT_EQ(w, c.width) << c.text;
        EXPECT_EQ(h, c.height) << c.text;
    }
}

TEST(screen, the_fitted_window_is_the_largest_usual_size_with_room_for_a_frame)
{
    struct desktopcase
    {
        int desktopw, desktoph, width, height;
    };
    const desktopcase cases[] = {
        {1024, 768, 800, 600},    // the test's screen: the window every test knows
        {800, 600, 800, 600},     // nothing fits: never below 800 x 600
        {0, 0, 800, 600},         // the desktop's size unknown
        {1280, 1024, 1152, 864},  // 1280 x 960 leaves no room at the sides
        {1366, 768, 800, 600},
        {1440, 900, 1024, 768},
        {1680, 1050, 1152, 864},  // 1280 x 960 leaves no room for a title bar and a panel
        {1920, 1080, 1280, 960},
        {1920, 1200, 1400, 1050},
        {2560, 1440, 1600, 1200},
        {3840, 2160, 2560, 1920},
        {3840, 1080, 1280, 960},  // two monitors side by side: the height decides
    };
    for(const desktopcase& c : cases)
    {
        int w = 0, h = 0;
        fittedwindow(c.desktopw, c.desktoph, w, h);
        EXPECT_EQ(w, c.width) << c.desktopw << " x " << c.desktoph;
        EXPECT_EQ(h, c.height) << c.desktopw << " x " << c.desktoph;
    }
    int w = 0, h = 0;
    chosensize(displaychoice{displaychoice::window, 1600, 900}, 1024, 768, w, h);
    EXPECT_EQ(w * 10000 + h, 1600 * 10000 + 900) << "a window asked for is opened as asked, larger than the desktop too";
    chosensize(displaychoice{displaychoice::fullscreen}, 1920, 1080, w, h);
    EXPECT_EQ(w * 10000 + h, 1920 * 10000 + 1080) << "the full screen is the desktop's own size";
    chosensize(displaychoice{displaychoice::fullscreen}, 0, 0, w, h);
    EXPECT_EQ(w * 10000 + h, 800 * 10000 + 600) << "an unknown desktop: the smallest window";
}

TEST(screen, the_view_and_the_text_keep_the_proportions_of_800_by_600)
{
    struct viewcase
    {
        int width, height;
        float right, top;       // the 3D view's extent
        float size, textx, texty; // the heads-up text's
    };
    const viewcase cases[] = {
        {800, 600, 1, 1, 1, 1, 1},
        {1280, 960, 1, 1, 1.6f, 1, 1},            // 4:3 sees the same, larger
        {1600, 900, 4.0f / 3, 1, 1.5f, 0.75f, 1}, // wider: more to the sides, letters as narrow as at 4:3
        {1920, 1080, 4.0f / 3, 1, 1.8f, 0.75f, 1},
        {1280, 1024, 1, 1.0667f, 1.6f, 1, 0.9375f}, // taller: more up and down
        {640, 480, 1, 1, 0.8f, 1, 1},
    };
    for(const viewcase& c : cases)
    {
        viewextent e = sceneextent(c.width, c.height);
        EXPECT_NEAR(e.right, c.right, 1e-3) << c.width << " x " << c.height;
        EXPECT_NEAR(e.top, c.top, 1e-3) << c.width << " x " << c.height;
        // What a pixel spans across against up: as at 800 x 600, where the square view is shown 4:3.
        EXPECT_NEAR((2 * e.right / float(c.width)) / (2 * e.top / float(c.height)), 0.75f, 1e-4);
        hudscale s = hudtextscale(c.width, c.height);
        EXPECT_NEAR(s.size, c.size, 1e-3) << c.width << " x " << c.height;
        EXPECT_NEAR(s.x, c.textx, 1e-3) << c.width << " x " << c.height;
        EXPECT_NEAR(s.y, c.texty, 1e-3) << c.width << " x " << c.height;
    }
}
