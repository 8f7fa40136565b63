// items_gl_test.cpp: pick-ups drawn as the level shows them, turning, seen by a player across an
// arena: each covers enough of the view to be made out.
#include "tests/content/allegrodata.h"
#include "tests/support/glcontext.h"

#include "core/display.h"
#include "geometry/animation.h"
#include "geometry/animdraw.h"
#include "geometry/modelfile.h"
#include "world/roster.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {


// Lit pixels of the whole back buffer, read in one go.
int litpixels()
{
    static std::vector<unsigned char> frame(screenx * screeny * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screenx, screeny, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    int lit = 0;
    for(size_t i = 0; i < frame.size(); i += 3) lit += frame[i] + frame[i + 1] + frame[i + 2] > 30;
    return lit;
}

} // namespace

TEST(items_gl, pick_ups_are_seen_across_an_arena)
{
    if(!open_test_window()) GTEST_SKIP() << "no display";
    clear_all_animations();
    ASSERT_TRUE(load_animations_file(contentpath("animations.dat")));
    struct pickup
    {
        int first, last, animation;
    };
    // Weapons play the power-up animation, the other pick-ups turn.
    const pickup pickups[] = {{20, 30, ANI_POWERUP}, {32, 32, ANI_ROTATE}, {46, 50, ANI_ROTATE}, {54, 54, ANI_ROTATE},
                              {80, 85, ANI_ROTATE},  {90, 90, ANI_ROTATE}};
    // A player's eye 60 units away, most of the way across an arena of 8 x 8 cubes.
    v3dcamera cam;
    cam.y = 6.3f;
    cam.z = 60;
    for(const pickup& p : pickups)
        for(int slot = p.first; slot <= p.last; ++slot)
        {
            std::string name;
            for(const rosterentry& e : builtinroster)
                if(e.slot == slot) name = e.name;
            v3dmodel m;
            ASSERT_TRUE(load_model_file(contentpath("models/" + name + ".mdl"), m)) << name;
            // Seen through a whole turn, about 6 x 6 pixels at the least on average.
            int total = 0;
            for(int i = 0; i < 8; ++i)
            {
                clear_frame();
                float clocks[numofani] = {};
                clocks[p.animation] = animations[p.animation].length * (i + 0.5f) / 8;
                draw_animated_model(m, cam, clocks, 0, -1, 1.0, false, -1);
                total += litpixels();
            }
            EXPECT_GT(total / 8, 35) << name;
        }
}
