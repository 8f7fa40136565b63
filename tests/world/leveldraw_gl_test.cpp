// leveldraw_gl_test.cpp: the level's quads, objects, barriers and navigation points, read back from
// a window.
#include "world/leveldraw.h"

#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "world/level.h"
#include "tests/world/glpixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

// A flat untextured square of the given size facing +z at the model's origin.
v3dmodel square(float half, float r, float g, float b, int quad = 0)
{
    v3dmodel m;
    v3dquad& q = m.quads[quad];
    q.used = true;
    q.texture = plaintexture;
    q.points[0] = v3d(-half, -half, 0);
    q.points[1] = v3d(half, -half, 0);
    q.points[2] = v3d(half, half, 0);
    q.points[3] = v3d(-half, half, 0);
    q.r = r;
    q.g = g;
    q.b = b;
    return m;
}

// The camera sits at the origin looking down -z; a point (x, y, z) shows at pixel
// (400 + 400 x / -z, 300 - 300 y / -z).
class leveldraw : public ::testing::Test
{
protected:
    std::unique_ptr<gamemap> map = std::make_unique<gamemap>();
    v3dcamera cam;
    void SetUp() override
    {
        if(!open_test_window()) GTEST_SKIP() << "no display";
        clear_frame();
        clear_all_animations();
        setweapons();
        globaltimer = 0.3;
    }
};

TEST_F(leveldraw, objects_nearer_than_200_are_drawn)
{
    models[5] = square(30, 1, 1, 0);
    map->makeobject(0, 0, 0, 0, 0, 0, -199.9, 0, 5, 0);
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(isyellow(pixel_at(400, 300)));

    clear_frame();
    map->objects[0].pos.z = -200;
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(isblack(pixel_at(400, 300)));

    clear_frame();
    map->objects[0].pos.z = -50;
    map->objects[0].model = 5000; // from a damaged file: kept, never drawn
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(isblack(pixel_at(400, 300)));
}

TEST_F(leveldraw, a_team_flag_in_its_team_colour)
{
    models[92] = square(5, 1, 1, 1, 40); // quad 40 takes the team colour and texture 25
    unsigned int texture25 = AllTex[25];
    AllTex[25] = 0; // plain colour, whatever the texture set holds
    map->makeobject(0, 1, 63, 0, 0, 0, -20, 0, 0, 0);
    draw_me2(*map, cam, 0.01, -1, -1);
    AllTex[25] = texture25;
    EXPECT_TRUE(isgreen(pixel_at(400, 300))) << "team 2";

    clear_frame();
    map->makeobject(0, 1, 67, 0, 0, 0, -20, 0, 0, 0); // flag model, no team
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(iswhite(pixel_at(400, 300)));
}

TEST_F(leveldraw, quads_and_sky_box)
{
    v3dquad& q = map->mapquads[3];
    q = square(5, 0, 0, 1).quads[0];
    for(v3dpoint& p : q.points) p.z = -20;
    // A green quad beyond the sky box's wall: the sky hides it, as the nearer of the two.
    v3dquad& beyond = map->mapquads[4];
    beyond = square(100, 0, 1, 0).quads[0];
    for(v3dpoint& p : beyond.points) p = v3d(p.x - 300, p.y - 200, -700);
    map->skybox = square(20, 1, 0, 0);
    for(v3dpoint& p : map->skybox.quads[0].points) p.z = -10; // 50 times bigger: behind the level
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(isblue(pixel_at(400, 300)));
    EXPECT_TRUE(isgreen(pixel_at(228, 386)));
    EXPECT_TRUE(isblack(pixel_at(100, 100))) << "no sky box while hasskybox is false";

    clear_frame();
    map->hasskybox = true;
    draw_me2(*map, cam, 0.01, -1, -1);
    EXPECT_TRUE(isblue(pixel_at(400, 300)));
    EXPECT_TRUE(isred(pixel_at(228, 386))) << "the sky box stands nearer than the quad beyond it";
    EXPECT_TRUE(isred(pixel_at(100, 100)));
}

TEST_F(leveldraw, barrier_and_spawn_colours)
{
    // Quad barriers as small squares at z = -20 and spawns as crosses, side by side.
    auto quadbarrier = [&](int i, int type, float x) {
        map->barriers[i].type = type;
        const float c[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for(int k = 0; k < 4; ++k) map->barriers[i].corners[k] = v3d(x + c[k][0], c[k][1], -20);
    };
    auto spawn = [&](int i, int type, float x) {
        map->barriers[i].type = type;
        for(v3dpoint& c : map->barriers[i].corners) c = v3d(x, -5, -20);
    };
    quadbarrier(0, 0, -12);  // wall: cyan
    quadbarrier(1, 4, -6);   // red
    quadbarrier(2, 1, 0);    // selected: white
    quadbarrier(3, 12, 6);   // not drawn
    spawn(4, 2, -12);        // light green
    spawn(5, 7, -6);         // team 1: blue
    spawn(6, 11, 0);         // team 5: orange
    draw_barriers(*map, cam, 0, 2);
    // The left edge of each square at x - 1, y 0.
    EXPECT_TRUE(colour_near(140, 300, 1, iscyan));
    EXPECT_TRUE(colour_near(260, 300, 1, isred));
    EXPECT_TRUE(colour_near(380, 300, 1, iswhite));
    EXPECT_TRUE(isblack(pixel_at(480, 300))) << "type 12";
    EXPECT_TRUE(isblack(pixel_at(500, 300)));
    EXPECT_TRUE(colour_near(160, 375, 1, [](rgb p) { return p.r > 100 && p.r < 160 && p.g > 200 && p.b > 100 && p.b < 160; }));
    EXPECT_TRUE(colour_near(280, 375, 1, isblue));
    EXPECT_TRUE(colour_near(400, 375, 1, [](rgb p) { return p.r > 200 && p.g > 80 && p.g < 120 && p.b < 30; }));
    save_frame("leveldraw_barriers.ppm");
}

TEST_F(leveldraw, navigation_points_and_links)
{
    map->place_navpt(0, v3d(-5, 0, -20));
    map->place_navpt(1, v3d(5, 0, -20));
    map->place_navpt(2, v3d(0, 5, -20));
    map->connect_navpts(0, 1);
    map->connect_navpts(0, 99999); // kept in the record, drawn nowhere
    map->navpts[7].x = 0;          // a point not in use shows no cross but still its links
    map->navpts[7].y = -5;
    map->navpts[7].z = -20;
    map->navpts[7].links[0] = 2;
    draw_navpts(*map, cam, 0, 1);
    EXPECT_TRUE(colour_near(300, 300, 1, ismagenta)) << "the cross of point 0";
    EXPECT_TRUE(colour_near(500, 300, 1, iswhite)) << "the selected point 1";
    // The link from 0 to 1 runs along y = 0, its colour (1, 0.5, 1).
    EXPECT_TRUE(colour_near(400, 300, 1, [](rgb p) { return p.r > 200 && p.g > 100 && p.g < 160 && p.b > 200; }));
    EXPECT_TRUE(colour_near(400, 340, 1, [](rgb p) { return p.r > 200 && p.g > 100 && p.g < 160 && p.b > 200; }));
    EXPECT_TRUE(isblack(pixel_at(390, 375))) << "no cross at point 7";
    save_frame("leveldraw_navpts.ppm");
}

} // namespace

namespace {

// The starter sample level with the real textures, models and animations, seen from inside.
TEST(samplelevel_gl, draws_textured_with_animated_objects)
{
    if(!open_test_window()) GTEST_SKIP() << "no display";
    const std::string content = KVL_CONTENT_DIR;
    ASSERT_TRUE(load_texture_objects(content + "/maintext.dat", texturesetsize));
    std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(content); // the roster's paths are relative to the working folder
    ASSERT_TRUE(load_animations());
    setweapons();
    auto map = std::make_unique<gamemap>();
    outcome r = map->load_map("sample.map");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(r) << r.message();
    EXPECT_TRUE(r.problems.empty()) << problemsummary(r.problems);

    v3dcamera cam;
    cam.x = 45;
    cam.y = 12;
    cam.z = 78;
    cam.angx = 12; // looking a little down, towards the far wall
    cam.angy = -20;
    int weapon = -1;
    for(int i = 0; i < numofobjects && weapon < 0; ++i)
        if(map->objects[i].kind == kinditem && map->objects[i].subtype == 1) weapon = i;
    ASSERT_GE(weapon, 0);
    float before = map->objects[weapon].anitime[ANI_POWERUP];
    for(int frame = 0; frame < 5; ++frame)
    {
        clear_frame();
        draw_me2(*map, cam, 0.05, -1, -1);
    }
    if(animations[ANI_POWERUP].length > 0)
    {
        EXPECT_NE(map->objects[weapon].anitime[ANI_POWERUP], before) << "drawing advances the clocks";
    }
    save_frame("samplelevel.ppm");

    // Textured: many different colours, and no large black holes inside the arena.
    std::set<int> colours;
    int black = 0, samples = 0;
    for(int y = 20; y < 600; y += 20)
        for(int x = 20; x < 800; x += 20)
        {
            rgb p = pixel_at(x, y);
            colours.insert((p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16);
            black += isblack(p);
            ++samples;
        }
    EXPECT_GT(colours.size(), 40u);
    EXPECT_LT(black, samples / 20);
}

} // namespace
