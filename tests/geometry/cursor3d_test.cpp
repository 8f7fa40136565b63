// cursor3d_test.cpp: the mouse position as the 3D cursor's x and y.
#include "geometry/cursor3d.h"

#include "core/program.h"

#include <allegro.h>
#include <gtest/gtest.h>

TEST(cursor3d, screen_800_by_600)
{
    struct cursorcase { int mx, my; float x, y; };
    const cursorcase cases[] = {{400, 300, 0, 0}, {0, 0, -5, 5}, {799, 599, 4.9875f, -4.98333f}, {600, 150, 2.5f, 2.5f}};
    for(const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(mouse3dx_at(c.mx, 800), c.x) << c.mx;
        EXPECT_NEAR(mouse3dy_at(c.my, 600), c.y, 1e-5) << c.my;
    }
    // Odd sizes halve with integer division.
    EXPECT_FLOAT_EQ(mouse3dx_at(400, 801), 0.0f);

    screenx = 800;
    screeny = 600;
    mouse_x = 0;
    mouse_y = 0;
    v3dpoint p = v3d(1, 1, -7);
    make_3dcursor(p);
    EXPECT_FLOAT_EQ(p.x, -5);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_EQ(p.z, -7); // depth is the editor's
}

TEST(cursor3d, a_wider_or_taller_window_reaches_as_far_as_its_view)
{
    // The view of the start camera spans what the window shows at the origin's depth: 10 units
    // across 4:3, 13.3 across 16:9, with the same units up and down.
    struct sizecase { int w, h, mx, my; float x, y; };
    const sizecase cases[] = {
        {1280, 960, 0, 0, -5, 5},
        {1600, 900, 0, 450, -6.6667f, 0},
        {1600, 900, 1200, 0, 3.3333f, 5},
        {1280, 1024, 640, 0, 0, 5.3333f},
    };
    for(const sizecase& c : cases)
    {
        screenx = c.w;
        screeny = c.h;
        mouse_x = c.mx;
        mouse_y = c.my;
        v3dpoint p;
        make_3dcursor(p);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.w << " x " << c.h;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.w << " x " << c.h;
    }
    screenx = 800;
    screeny = 600;
}
