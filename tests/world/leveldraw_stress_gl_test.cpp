// leveldraw_stress_gl_test.cpp: the level's objects drawn from vertex buffers gathered by texture
// give the picture, the clocks and the GL state of drawing each in turn from a copy of its model,
// on the benchmarks' stress level and its edge cases.
#include "world/leveldraw.h"

#include "bench/stress/copydraw.h"
#include "bench/stress/picture.h"
#include "bench/stress/stresslevel.h"
#include "core/display.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "geometry/modeldraw.h"
#include "geometry/modelfile.h"
#include "geometry/quaddraw.h"
#include "geometry/quadsetdraw.h"
#include "world/level.h"
#include "core/texturenumbers.h"
#include "world/roster.h"
#include "tests/support/glcontext.h"
#include "tests/support/tempfolder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const int oddmodel = numofmodels - 1;

// What drawing leaves set for what is drawn next.
struct glstate
{
    float colour[4], texcoord[4], matrix[16];
    int binding;
    bool alpha;
};

glstate currentstate()
{
    glstate s;
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texcoord);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.matrix);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.binding);
    s.alpha = glIsEnabled(GL_ALPHA_TEST);
    return s;
}

void expectsamestate(const glstate& want, const glstate& got, const char* view)
{
    EXPECT_EQ(got.binding, want.binding) << view;
    EXPECT_EQ(got.alpha, want.alpha) << view;
    for(int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(got.colour[i], want.colour[i]) << view;
        EXPECT_FLOAT_EQ(got.texcoord[i], want.texcoord[i]) << view;
    }
    // The same placement, up to the rounding of computing it another way.
    for(int i = 0; i < 16; ++i) EXPECT_NEAR(got.matrix[i], want.matrix[i], 1e-3) << view;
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
        // A model that cannot be gathered: a quad binding no texture takes the one bound before
        // it, a quad past the texture table the texture coordinates left before it; drawn in turn.
        v3dmodel& odd = models[oddmodel];
        odd = models[builtinroster[0].slot];
        odd.quads[1].texture = -1;
        odd.quads[2].texture = numoftextures + 5;
        map->makeobject(7, kindscenery, 0, 0, -3, -10, -20, 30, oddmodel, 0);
        // A lightning bolt among the objects, and an item being respawned (not drawn).
        set_as_lightning(map->objects[9], 1, v3d(-8, -9, -25), v3d(8, -2, -40));
        map->objects[11].respawntimer = 5;
        map->objects[11].subtype = 1;
    }

    void TearDown() override
    {
        disttousefarcolor = 500.0;
        clear_model(models[oddmodel]);
    }

    std::vector<unsigned char> drawn(bool copying, const v3dcamera& cam, glstate* left, int sel = -1)
    {
        clear_frame();
        if(copying) draw_level_copying(*map, cam, 1.0 / 60, sel);
        else draw_me2(*map, cam, 1.0 / 60, -1, sel);
        *left = currentstate();
        return read_frame();
    }
};

// Drawing placed in world coordinates on the CPU rounds each corner differently from GL's own
// transform, by far less than a pixel: an edge or a texel may move by a pixel. And objects are
// drawn texture by texture, not one after another: where two objects' surfaces meet at one depth
// (which the 16-bit depth buffer makes common far away) the other one may show. So a picture
// counts as the same when at most 0.5 % of its pixels differ, and all but 0.2 % of the picture
// show a colour found within one pixel of them in the picture drawn in order (each channel within
// 8 of 255, for the blend of two texels).
const int reach = 1;
const int tolerance = 8;
const int mostdiffering = screenx * screeny / 200;
const int mostunmatched = screenx * screeny / 500;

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

TEST_F(stressdrawing, same_picture_clocks_and_state_as_drawing_copies)
{
    for(const viewcase& v : views)
    {
        disttousefarcolor = v.fardistance;
        std::vector<gameobject> before(map->objects, map->objects + numofobjects);
        glstate wantstate, gotstate;
        std::vector<unsigned char> want = drawn(true, v.cam, &wantstate);
        std::vector<gameobject> advanced(map->objects, map->objects + numofobjects);
        std::copy(before.begin(), before.end(), map->objects);
        std::vector<unsigned char> got = drawn(false, v.cam, &gotstate);

        EXPECT_GT(lit_pixels(want), screenx * screeny / 2) << v.name;
        picturedifference d = compare_pictures(want, got, screenx, screeny, reach, tolerance);
        EXPECT_LE(d.pixels, mostdiffering) << v.name;
        EXPECT_LE(d.unmatched, mostunmatched) << v.name << ", first at " << d.firstx << ", " << screeny - 1 - d.firsty;
        if(d.pixels > mostdiffering || d.unmatched > mostunmatched)
        {
            write_ppm(std::string("leveldraw_stress_") + v.name + "_inorder.ppm", want, screenx, screeny);
            write_ppm(std::string("leveldraw_stress_") + v.name + ".ppm", got, screenx, screeny);
        }
        expectsamestate(wantstate, gotstate, v.name);
        for(int i = 0; i < numofobjects; ++i)
            for(int a = 0; a < numofani; ++a)
                ASSERT_EQ(map->objects[i].anitime[a], advanced[i].anitime[a]) << v.name << ": object " << i;
    }
}

// The buffers follow the level: an object moved, removed or given another model, a roster model
// changed in place, level quads changed or removed, and the selected quad (flashing red) show at
// once.
TEST_F(stressdrawing, changes_to_objects_models_and_quads_show_in_the_next_frame)
{
    const v3dcamera cam{0, 0, 5, 0, 0};
    glstate left;
    drawn(false, cam, &left); // makes the buffers
    globaltimer = 0; // the red phase of flashing
    int sel = -1, textured = 0;
    for(int i = 0; i < numofmapquads; ++i)
    {
        v3dquad& q = map->mapquads[i];
        if(!q.used || q.masked) continue;
        if(++textured % 7 == 0) q.texture = (q.texture + 1) % numoftextures;
        if(textured % 11 == 0) q.used = false;
    }
    // The selection: the first of every fiftieth quad that shows when it flashes.
    const std::vector<gameobject> still(map->objects, map->objects + numofobjects);
    auto reference = [&](int withsel) {
        std::vector<unsigned char> picture = drawn(true, cam, &left, withsel);
        std::copy(still.begin(), still.end(), map->objects); // the same clocks each time
        return picture;
    };
    const std::vector<unsigned char> plain = reference(-1);
    for(int i = 0; i < numofmapquads && sel < 0; i += 50)
        if(map->mapquads[i].used && compare_pictures(plain, reference(i), screenx, screeny, 0, 0).pixels > 500) sel = i;
    ASSERT_GE(sel, 0);
    map->objects[20].pos.x += 3;
    map->objects[21].model = -1;
    map->objects[22].model = oddmodel;
    const int changed = map->objects[30].model;
    auto kept = std::make_unique<v3dmodel>(models[changed]);
    for(v3dquad& q : models[changed].quads)
        if(q.used) q.r = q.g = q.b = 0.25f, q.farcoloronly = false;
    std::vector<gameobject> before(map->objects, map->objects + numofobjects);
    std::vector<unsigned char> want[2], got[2];
    for(int s = 0; s < 2; ++s)
    {
        const int withsel = s ? sel : -1;
        want[s] = drawn(true, cam, &left, withsel);
        std::copy(before.begin(), before.end(), map->objects);
        got[s] = drawn(false, cam, &left, withsel);
        std::copy(before.begin(), before.end(), map->objects);
        picturedifference d = compare_pictures(want[s], got[s], screenx, screeny, reach, tolerance);
        EXPECT_LE(d.pixels, mostdiffering) << withsel;
        EXPECT_LE(d.unmatched, mostunmatched) << withsel;
    }
    // The selected quad shows as much as drawn in turn, whatever the tolerance lets pass.
    const int selected = compare_pictures(want[0], want[1], screenx, screeny, 0, 0).pixels;
    EXPECT_GT(selected, 100);
    EXPECT_GE(compare_pictures(got[0], got[1], screenx, screeny, 0, 0).pixels, selected * 9 / 10);
    models[changed] = *kept;
}

// The level's quads from their buffer give the picture and the GL state of drawing them in turn
// after every kind of change, whatever made it: nothing tells the buffer what changed.
TEST_F(stressdrawing, level_quads_follow_every_change)
{
    const v3dcamera cam{0, 40, -60, 0, 70}; // from above: the most quads in view
    quadsetdrawing buffered(0.75f);
    using followed = quadsetdrawing::followed;
    glstate wantstate, gotstate;
    auto picture = [&](bool inturn, glstate* left) {
        clear_frame();
        apply_camera(cam);
        if(!inturn) buffered.draw(map->mapquads, numofmapquads, -1);
        else
            for(const v3dquad& q : map->mapquads)
                if(q.used) draw_v3dquad(q, false, true);
        *left = currentstate();
        return read_frame();
    };
    // The level as a file holds it, without its model table (the roster stays as loaded).
    tempfolder folder;
    auto save = [&](const gamemap& m, const std::string& name) {
        auto copy = std::make_unique<gamemap>(m);
        std::fill(std::begin(copy->custommodels), std::end(copy->custommodels), false);
        ASSERT_TRUE(copy->save_map(folder.path() + "/" + name));
    };
    save(*map, "stress.map");
    save(gamemap(), "empty.map");
    auto load = [&](const char* name) { ASSERT_TRUE(map->load_map(folder.path() + "/" + name, nullptr)); };
    auto eachused = [&](int every, const std::function<void(v3dquad&)>& change) {
        int n = 0;
        for(v3dquad& q : map->mapquads)
            if(q.used && ++n % every == 0) change(q);
    };
    auto firstfree = [&]() { return int(std::find_if(std::begin(map->mapquads), std::end(map->mapquads), [](const v3dquad& q) { return !q.used; }) - map->mapquads); };

    struct changecase
    {
        const char* what;
        std::function<void()> change;
        std::vector<followed> allowed;
    };
    const changecase cases[] = {
        {"the first drawing", [] {}, {followed::regathered}},
        {"nothing changed", [] {}, {followed::unchanged}},
        // Fifty quads, each written again in place.
        {"colours", [&] { eachused(40, [](v3dquad& q) { q.farcoloronly = false; q.r = q.g = q.b = 0.1f; }); }, {followed::patched}},
        {"texture coordinates", [&] { eachused(40, [](v3dquad& q) { q.texcoords[2][0] = 4; q.texcoords[2][1] = 4; }); },
         {followed::patched}},
        {"a few quads lifted", [&] { eachused(200, [](v3dquad& q) { for(v3dpoint& p : q.points) p.y += 1; }); },
         {followed::patched, followed::regathered}},
        {"every quad moved along", [&] { eachused(1, [](v3dquad& q) { for(v3dpoint& p : q.points) p.x += 2; }); },
         {followed::patched, followed::regathered}},
        {"textures changed", [&] { eachused(9, [](v3dquad& q) { q.texture = (q.texture + 1) % numoftextures; }); }, {followed::regathered}},
        {"quads removed", [&] { eachused(7, [](v3dquad& q) { q.used = false; }); }, {followed::regathered}},
        {"a quad copied into a free slot, moved", [&] {
             v3dquad& q = map->mapquads[firstfree()];
             q = map->mapquads[0];
             for(v3dpoint& p : q.points) p.z -= 3;
         }, {followed::regathered}},
        {"the level read from its file, as F3 does", [&] { load("stress.map"); }, {followed::regathered}},
        {"an empty level read", [&] { load("empty.map"); }, {followed::regathered}},
        {"and the stress level again", [&] { load("stress.map"); }, {followed::regathered}},
        {"a quad binding no texture: all drawn in turn", [&] { map->mapquads[5].texture = -1; }, {followed::inturn}},
        {"its texture back: gathered again", [&] { map->mapquads[5].texture = 3; }, {followed::regathered}},
    };
    for(const changecase& c : cases)
    {
        c.change();
        const std::vector<unsigned char> want = picture(true, &wantstate);
        const std::vector<unsigned char> got = picture(false, &gotstate);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), buffered.last()), c.allowed.end()) << c.what;
        picturedifference d = compare_pictures(want, got, screenx, screeny, reach, tolerance);
        EXPECT_LE(d.pixels, mostdiffering) << c.what;
        EXPECT_LE(d.unmatched, mostunmatched) << c.what;
        expectsamestate(wantstate, gotstate, c.what);
    }
}

} // namespace
