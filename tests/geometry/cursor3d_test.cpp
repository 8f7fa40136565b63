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
