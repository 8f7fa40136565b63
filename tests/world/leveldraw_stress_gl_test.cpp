// leveldraw_stress_gl_test.cpp: the level's objects drawn grouped by texture, from the roster in
// place, give the picture of drawing each in turn from a copy of its model, on the benchmarks'
// stress level.
#include "world/leveldraw.h"

#include "bench/copydraw.h"
#include "bench/stresslevel.h"
#include "core/display.h"
#include "geometry/animation.h"
#include "geometry/modeldraw.h"
#include "geometry/modelfile.h"
#include "world/level.h"
#include "world/roster.h"
#include "tests/support/glcontext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The number of pixels whose colour differs, and the window position (from the top) of the first.
int differingpixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, std::string* first)
{
    int n = 0;
    for(size_t i = 0; i + 2 < a.size(); i += 3)
        if(a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])
        {
            size_t pixel = i / 3;
            if(!n++)
                *first = std::to_string(pixel % size_t(screenx)) + ", " + std::to_string(screeny - 1 - pixel / size_t(screenx));
        }
    return n;
}

int litpixels(const std::vector<unsigned char>& a)
{
    int n = 0;
    for(size_t i = 0; i + 2 < a.size(); i += 3) n += a[i] + a[i + 1] + a[i + 2] > 0;
    return n;
}

class stressdrawing : public ::testing::Test
{
protected:
    std::unique_ptr<gamemap> map = std::make_unique<gamemap>();

    void SetUp() override
    {
        if(!open_test_window()) GTEST_SKIP() << "no display";
        std::string content = KVL_CONTENT_DIR;
        v3dmodel skybox;
        if(!load_model_file(content + "/models/skybox.mdl", skybox)) GTEST_SKIP() << "no generated content";
        for(const rosterentry& e : builtinroster) load_model_file(content + "/models/" + e.name + ".mdl", models[e.slot]);
        ASSERT_TRUE(load_animations_file(content + "/animations.dat"));
        setweapons();
        build_stress_level(*map, skybox);
        // Two team flags on one spot: their team-coloured quads meet at exactly the same depth,
        // where only the drawing order decides which shows.
        map->makeobject(0, kinditem, firstflagitem, 0, 0, -10, -30, 0, 0, 0);
        map->makeobject(5, kinditem, firstflagitem + 1, 0, 0, -10, -30, 0, 0, 0);
    }

    void TearDown() override { disttousefarcolor = 500.0; }

    std::vector<unsigned char> drawn(bool copying, const v3dcamera& cam)
    {
        clear_frame();
        if(copying) draw_level_copying(*map, cam, 1.0 / 60);
        else map->draw_me2(cam, 1.0 / 60, -1, -1);
        return read_frame();
    }
};

struct viewcase
{
    const char* name;
    v3dcamera cam;
    double fardistance; // objects farther than this are drawn in flat colours
};

const viewcase views[] = {
    {"the editor's start camera", {0, 0, 5, 0, 0}, 500.0},
    {"among the objects, turned and tilted", {12, -6, -35, 35, 12}, 500.0},
    {"from above, looking down", {0, 40, -60, 0, 70}, 500.0},
    {"far colours from 60 units", {0, 0, 5, 0, 0}, 60.0},
};

TEST_F(stressdrawing, same_picture_and_clocks_as_drawing_copies)
{
    for(const viewcase& v : views)
    {
        disttousefarcolor = v.fardistance;
        std::vector<gameobject> before(map->objects, map->objects + numofobjects);
        std::vector<unsigned char> want = drawn(true, v.cam);
        std::vector<gameobject> advanced(map->objects, map->objects + numofobjects);
        std::copy(before.begin(), before.end(), map->objects);
        std::vector<unsigned char> got = drawn(false, v.cam);

        EXPECT_GT(litpixels(want), screenx * screeny / 2) << v.name;
        std::string first;
        int differing = differingpixels(want, got, &first);
        EXPECT_EQ(differing, 0) << v.name << ", first at " << first;
        if(differing) save_frame(std::string("leveldraw_stress_") + v.name + ".ppm");
        for(int i = 0; i < numofobjects; ++i)
            for(int a = 0; a < numofani; ++a)
                ASSERT_EQ(map->objects[i].anitime[a], advanced[i].anitime[a]) << v.name << ": object " << i;
    }
}

} // namespace
