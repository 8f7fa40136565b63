// characters_gl_test.cpp: a starter character drawn walking in a real window: a textured figure
// whose legs move between two moments of the walk.
#include "tests/content/allegrodata.h"
#include "tests/support/glcontext.h"

#include "core/textures.h"
#include "geometry/animation.h"
#include "geometry/animdraw.h"
#include "geometry/modelfile.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {


// The frame's pixels of a band of rows, and how many of them are lit.
struct band
{
    std::vector<rgb> pixels;
    int lit = 0;
    std::set<int> colours;
};

band readband(int top, int bottom)
{
    band b;
    for(int y = top; y <= bottom; y += 2)
        for(int x = 200; x < 600; x += 2)
        {
            rgb p = pixel_at(x, y);
            b.pixels.push_back(p);
            if(p.r + p.g + p.b > 30)
            {
                ++b.lit;
                b.colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
            }
        }
    return b;
}

} // namespace

TEST(characters_gl, a_starter_character_walks_textured)
{
    if(!open_test_window()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(load_texture_objects(contentpath("maintext.dat"), texturesetsize));
    clear_all_animations();
    ASSERT_TRUE(load_animations_file(contentpath("animations.dat")));
    v3dmodel dude;
    ASSERT_TRUE(load_model_file(contentpath("models/dude.mdl"), dude));
    // Three quarters from the figure's front left, eye at waist height.
    v3dcamera cam;
    cam.x = 4.2f;
    cam.y = 0.3f;
    cam.z = 4.2f;
    cam.angy = -45;
    std::vector<band> legs;
    for(float t : {0.25f, 0.75f})
    {
        clear_frame();
        float clocks[numofani] = {};
        clocks[ANI_WALK] = t;
        draw_animated_model(dude, cam, clocks, 0.0f, -1, 1.0, false, -1);
        save_frame("content_walk_" + std::to_string(int(t * 100)) + ".ppm");
        band whole = readband(60, 540);
        EXPECT_GT(whole.lit, 2000) << "the figure fills a good part of the view";
        EXPECT_GT(whole.colours.size(), 40u) << "textured, not flat";
        legs.push_back(readband(400, 560));
    }
    int differ = 0;
    for(size_t i = 0; i < legs[0].pixels.size(); ++i)
    {
        const rgb &a = legs[0].pixels[i], &b = legs[1].pixels[i];
        differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    EXPECT_GT(differ, 300) << "the legs are elsewhere half a step later";
}
