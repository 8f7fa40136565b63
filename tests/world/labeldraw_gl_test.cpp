// labeldraw_gl_test.cpp: labels gathered into one array of glyph triangles look as each drawn with
// worldtext in its own transform: the same glyphs in the same places, the same colours.
#include "world/labeldraw.h"

#include "bench/stress/picture.h"
#include "core/display.h"
#include "geometry/modeldraw.h"
#include "tests/support/glcontext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct labelcase
{
    const char* text;
    float x, y, z;    // where the label is placed
    float angy, angx; // turned to face a camera so turned
    float scale;      // enlarged by the distance
    float offx, offy; // beside the place
    int r, g, b;
};

const labelcase labels[] = {
    {"0", 0, 0, -2, 0, 0, 1, 0.03f, 0.03f, 255, 255, 255},
    {"123", -1, 0.5f, -3, 20, -10, 3, -0.12f, 0.03f, 255, 255, 255},
    {"R", 1, -0.5f, -2.5f, -35, 15, 2.5f, 0.03f, 0.03f, 255, 0, 0},
    {"G", 0.5f, 0.6f, -4, 0, 0, 4, 0.03f, 0.03f, 0, 255, 0},
    {"A", -0.8f, -0.6f, -2, 60, 0, 1, 0.15f, 0.15f, 255, 255, 0},
    {"199", 0.2f, -0.2f, -1.5f, 0, 0, 1, -0.24f, 0.15f, 255, 255, 255},
};

mat4 placeof(const labelcase& l)
{
    return translation_matrix(l.x, l.y, l.z) * rotation_y_matrix(-l.angy) * rotation_x_matrix(-l.angx) *
           scale_matrix(l.scale);
}

TEST(labeldraw, gathered_labels_look_as_drawn_one_by_one)
{
    if(!open_test_window()) GTEST_SKIP() << "no display";
    ASSERT_NE(comicfont, nullptr);
    labelbatch batch(comicfont);
    ASSERT_TRUE(batch.usable());
    // Twice, the second time from the glyphs kept since the first.
    for(int round = 0; round < 2; ++round)
    {
        clear_frame();
        apply_camera(v3dcamera{});
        for(const labelcase& l : labels)
        {
            glPushMatrix();
            const mat4 place = placeof(l);
            glMultMatrixf(place.m);
            worldtext(comicfont, l.offx, l.offy, 0, l.r, l.g, l.b, l.text);
            glPopMatrix();
        }
        std::vector<unsigned char> want = read_frame();

        clear_frame();
        apply_camera(v3dcamera{});
        for(const labelcase& l : labels) batch.add(placeof(l), l.offx, l.offy, 0, l.r, l.g, l.b, l.text);
        batch.draw();
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        std::vector<unsigned char> got = read_frame();

        int wantlit = lit_pixels(want), gotlit = lit_pixels(got);
        EXPECT_GT(wantlit, 200) << round;
        EXPECT_NEAR(gotlit, wantlit, wantlit / 10) << round;
        // Placed on the CPU instead of by GL, a glyph's edge may move by a pixel: every pixel that
        // differs shows a colour found within one pixel of it.
        picturedifference d = compare_pictures(want, got, screenx, screeny, 1, 8);
        EXPECT_EQ(d.unmatched, 0) << round << ", first at " << d.firstx << ", " << screeny - 1 - d.firsty;
        if(d.unmatched)
        {
            write_ppm("labeldraw_one_by_one.ppm", want, screenx, screeny);
            write_ppm("labeldraw_gathered.ppm", got, screenx, screeny);
        }
    }
}

} // namespace
