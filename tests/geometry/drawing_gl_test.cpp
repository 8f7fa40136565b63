// drawing_gl_test.cpp: quads, models, animated models and the 3D cursor drawn in a real window.
#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animdraw.h"
#include "geometry/cursordraw.h"
#include "geometry/modeldraw.h"
#include "geometry/modelfile.h"
#include "geometry/quaddraw.h"
#include "tests/support/glcontext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include "tests/support/records.h"

namespace {

// Draws quads, models, animated models and the cursor into a real window and reads pixels back to
// judge them. The fixture opens the window, or skips the test where there is no display, puts two
// small textures into AllTex and clears the frame. The tests then place shapes so that known
// points fall on known pixels, which screencolumn and screenrow work out for depth 10. Flashing
// depends on the shared globaltimer, so a test that sets it puts it back to 0 at the end.
const int bluetexture = 300;  // solid blue
const int cleartexture = 301; // white, fully transparent

// A 2 x 2 texture of one colour in AllTex[slot], without mipmaps.
void maketexture(int slot, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    unsigned char texels[16];
    for(int i = 0; i < 4; ++i)
    {
        texels[i * 4] = r;
        texels[i * 4 + 1] = g;
        texels[i * 4 + 2] = b;
        texels[i * 4 + 3] = a;
    }
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, and this texture has none: it would be
    // incomplete and OpenGL would draw as if untextured.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Drawing code names textures by slot, so the tests pass the slot number and not the OpenGL
    // name.
    AllTex[slot] = name;
}

// A counter-clockwise square of half-size h centred on (x, y) at depth z.
v3dquad square(float x, float y, float z, float h, int texture, float r, float g, float b)
{
    v3dquad q;
    q.used = true;
    q.points[0] = v3d(x - h, y - h, z);
    q.points[1] = v3d(x + h, y - h, z);
    q.points[2] = v3d(x + h, y + h, z);
    q.points[3] = v3d(x - h, y + h, z);
    const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int c = 0; c < 4; ++c)
    {
        q.texcoords[c][0] = st[c][0];
        q.texcoords[c][1] = st[c][1];
    }
    q.texture = texture;
    q.r = r;
    q.g = g;
    q.b = b;
    return q;
}

// The window pixel of an eye-space point at depth 10 (the view spans -10..10 there).
int screencolumn(float x) { return int((x / 10 + 1) / 2 * 800); }
// Rows count downwards, hence the 1 - y: y = 5 gives 0.5 / 2 * 600 = 150 and y = -5 gives 450. A
// unit is 30 rows high but 40 columns wide.
int screenrow(float y) { return int((1 - y / 10) / 2 * 600); }

::testing::AssertionResult colour_is(rgb p, int r, int g, int b)
{
    // The tolerance of 3 per channel absorbs rounding, such as 0.5 becoming 127 or 128.
    if(std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << "), want (" << r
                                         << ", " << g << ", " << b << ")";
}

rgb centre() { return pixel_at(400, 300); }

// A vertical line one pixel wide may fall either side of a column boundary: the lit pixel of
// columns x - 1 .. x + 1 in row y, or black.
rgb lineat(int x, int y)
{
    for(int dx = -1; dx <= 1; ++dx)
    {
        rgb p = pixel_at(x + dx, y);
        if(p.r || p.g || p.b) return p;
    }
    return rgb{0, 0, 0};
}

// Saves the frame for a look by eye only when KVL_SAVE_FRAMES names a directory; otherwise it does
// nothing, and no test result depends on it.
void keepframe(const char* name)
{
    if(const char* dir = std::getenv("KVL_SAVE_FRAMES")) save_frame(std::string(dir) + "/" + name + ".ppm");
}

struct drawing : ::testing::Test
{
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so no OpenGL call is made
        // without a window.
        if(!open_test_window()) GTEST_SKIP() << "no display";
        // Static, so the textures are made once per run and later tests reuse their slots.
        static bool made = false;
        if(!made)
        {
            maketexture(bluetexture, 0, 0, 255, 255);
            maketexture(cleartexture, 255, 255, 255, 0);
            made = true;
        }
        // The alpha test is OpenGL state that outlives a test, so each one starts with it off.
        glDisable(GL_ALPHA_TEST);
        clear_frame();
    }
};

} // namespace

// The two kinds of quad flash in different phases: an ordinary one is red at 0.6 and shows its
// colour at 0.3, while a farcoloronly one is red at 0.1 and white at 0.3. White stands in because
// such a quad does not use its stored colour when near.
TEST_F(drawing, flashing_alternates_red_and_own_colour)
{
    struct flashcase { float timer; bool flash, farcoloronly; rgb want; };
    const flashcase cases[] = {
        {0.6f, true, false, {255, 0, 0}},   {0.3f, true, false, {0, 255, 0}},
        {0.6f, false, false, {0, 255, 0}},  {0.3f, true, true, {255, 255, 255}},
        {0.1f, true, true, {255, 0, 0}},
    };
    for(const flashcase& c : cases)
    {
        clear_frame();
        globaltimer = c.timer;
        v3dquad q = square(0, 0, -10, 2, plaintexture, 0, 1, 0);
        q.farcoloronly = c.farcoloronly;
        draw_v3dquad(q, c.flash, false);
        EXPECT_TRUE(colour_is(centre(), c.want.r, c.want.g, c.want.b)) << "timer " << c.timer;
    }
    globaltimer = 0;
}

TEST_F(drawing, corner_numbers_only_when_flashing)
{
    globaltimer = 0.6f;
    auto whitenearcorner = [] {
        int found = 0;
        // Scans a box around corner 0, at (-2, -2). The loop starts at the larger y because rows
        // grow downwards. The quad is blue or flashing red, so a pixel bright in all three
        // channels can only come from the number.
        for(int y = screenrow(-0.5f); y < screenrow(-3.5f); ++y)
            for(int x = screencolumn(-3.5f); x < screencolumn(-0.5f); ++x)
            {
                rgb p = pixel_at(x, y);
                found += p.r > 200 && p.g > 200 && p.b > 200;
            }
        return found;
    };
    v3dquad q = square(0, 0, -10, 2, plaintexture, 0, 0, 1);
    draw_v3dquad(q, false, true);
    EXPECT_EQ(whitenearcorner(), 0);
    draw_v3dquad(q, true, true);
    keepframe("corner_numbers");
    EXPECT_GT(whitenearcorner(), 0);
    globaltimer = 0;
}

TEST_F(drawing, texture_numbers_outside_the_table_draw_untextured)
{
    // A bound blue texture makes a leftover binding visible: green times blue would come out black
    // and not green.
    glBindTexture(GL_TEXTURE_2D, AllTex[bluetexture]);
    draw_v3dquad(square(0, 0, -10, 2, 100000, 0, 1, 0), false, false);
    EXPECT_TRUE(colour_is(centre(), 0, 255, 0));
    // One unit nearer than the quad before, so it shows in front of it without clearing the frame.
    draw_v3dquad_far(square(0, 0, -9, 2, -7, 1, 1, 0));
    EXPECT_TRUE(colour_is(centre(), 255, 255, 0));
    draw_texture(5000);
    EXPECT_TRUE(colour_is(pixel_at(730, 52), 255, 255, 255));

    // A negative texture binds nothing: the quad shows whatever was bound.
    clear_frame();
    glBindTexture(GL_TEXTURE_2D, AllTex[bluetexture]);
    draw_v3dquad(square(0, 0, -10, 2, -1, 1, 1, 1), false, false);
    EXPECT_TRUE(colour_is(centre(), 0, 0, 255));
}

TEST_F(drawing, textured_quad_is_tinted_or_white)
{
    v3dquad q = square(0, 0, -10, 2, bluetexture, 0.5f, 0.5f, 0.5f);
    draw_v3dquad(q, false, false);
    // Half of the texture's 255 is about 128. With farcoloronly the same quad is drawn with white
    // instead, which leaves the full 255.
    EXPECT_TRUE(colour_is(centre(), 0, 0, 128));
    q.farcoloronly = true;
    clear_frame();
    draw_v3dquad(q, false, false);
    EXPECT_TRUE(colour_is(centre(), 0, 0, 255));
    clear_frame();
    draw_v3dquad_far(q); // far: its stored colour, untextured, even with farcoloronly
    EXPECT_TRUE(colour_is(centre(), 128, 128, 128));
}

TEST_F(drawing, masked_quads_use_and_restore_the_alpha_test)
{
    v3dquad q = square(0, 0, -10, 2, cleartexture, 1, 1, 1);
    q.masked = true;
    draw_v3dquad(q, false, false);
    EXPECT_TRUE(colour_is(centre(), 0, 0, 0)); // every texel transparent
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));

    // The frame need not be cleared: texels rejected by the alpha test write neither colour nor
    // depth, so the masked draw left nothing in the way of this one at the same depth.
    q.masked = false;
    draw_v3dquad(q, false, false);
    EXPECT_TRUE(colour_is(centre(), 255, 255, 255));
    glEnable(GL_ALPHA_TEST);
    draw_v3dquad(q, false, false);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST)); // an unmasked quad never touches it

    v3dmodel m;
    for(int i = 0; i < 3; ++i)
    {
        m.quads[i] = square(0, 0, -10, 2, cleartexture, 1, 1, 1);
        m.quads[i].masked = true;
    }
    // The alpha test is still on from the draw above, so the check that follows expects a model of
    // masked quads to end with it off.
    draw_model_selected(m, v3dcamera(), 1.0);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
}

TEST_F(drawing, texture_preview_sits_upper_right)
{
    v3dcamera cam;
    // A turned camera is applied first, so the preview must find its corner of the screen whatever
    // the view was.
    cam.angy = 90;
    apply_camera(cam);
    draw_texture(bluetexture);
    keepframe("texture_preview");
    EXPECT_TRUE(colour_is(pixel_at(730, 52), 0, 0, 255));
    // With the two dark pixels below, this brackets the edges: the left one lies between x 6.9 and
    // 7.1, and the lower one above y 6.9.
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(7.1f), screenrow(9.4f)), 0, 0, 255));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(6.9f), screenrow(8)), 0, 0, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(8), screenrow(6.9f)), 0, 0, 0));
    EXPECT_TRUE(colour_is(centre(), 0, 0, 0));
}

TEST_F(drawing, far_form_beyond_500)
{
    // Near: the texture untinted; far: the quad's green; the model editor never draws far.
    v3dmodel m;
    m.quads[0] = square(0, 0, 0, 100, bluetexture, 0, 1, 0);
    m.quads[0].farcoloronly = true;
    struct farcase { float z; fardrawing far; rgb want; };
    // Exactly 500 still counts as near and 500.01 as far. At 500 the view spans -500..500, so a
    // square of half-size 100 still covers the centre pixel.
    const farcase cases[] = {
        {-500, fardrawing::allowed, {0, 0, 255}},
        {-500.01f, fardrawing::allowed, {0, 255, 0}},
        {-900, fardrawing::allowed, {0, 255, 0}},
        {-900, fardrawing::never, {0, 0, 255}},
    };
    for(const farcase& c : cases)
    {
        clear_frame();
        m.z = c.z;
        draw_model(m, v3dcamera(), -1, 1.0, c.far);
        EXPECT_TRUE(colour_is(centre(), c.want.r, c.want.g, c.want.b)) << c.z;
    }
}

TEST_F(drawing, model_placement_selection_and_scale)
{
    v3dmodel m;
    m.quads[0] = square(0, 0, 0, 0.5f, plaintexture, 0, 1, 0);
    m.quads[1] = square(3, 0, 0, 0.5f, plaintexture, 0, 1, 0);
    m.quads[2] = square(-3, 0, 0, 0.5f, plaintexture, 0, 0, 1);
    m.quads[2].used = false;
    m.z = -10;
    m.angy = 180; // turned round: quad 1 appears on the left, and its back faces the eye
    globaltimer = 0.6f;
    draw_model(m, v3dcamera(), 1, 1.0);
    // Nothing was drawn there, so the next draw can go on in the same frame.
    EXPECT_TRUE(colour_is(centre(), 0, 0, 0)); // culled from behind
    m.angy = 0;
    draw_model(m, v3dcamera(), 1, 1.0);
    EXPECT_TRUE(colour_is(centre(), 0, 255, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(3), 300), 255, 0, 0)); // the selected quad flashes
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(-3), 300), 0, 0, 0));  // not in use

    clear_frame();
    draw_model(m, v3dcamera(), -1, 0.5); // 1.0 or less: own size
    // At its own size quad 0 ends at x 0.5, so 0.8 stays dark. At scale 2 it reaches 1, and quad 1
    // moves its centre from 3 to 6, because the scale applies to positions as well as sizes.
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(0.8f), 300), 0, 0, 0));
    draw_model(m, v3dcamera(), -1, 2.0);
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(0.8f), 300), 0, 255, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(6), 300), 0, 255, 0));
    globaltimer = 0;
}

TEST_F(drawing, cursor_is_red_and_untextured)
{
    v3dcamera cam;
    cam.z = 5;
    // With the blue texture left on, a red line would come out black, so a red pixel shows that
    // the cursor turns texturing off.
    glBindTexture(GL_TEXTURE_2D, AllTex[bluetexture]);
    draw_3dmouse2(v3d(0, 0, -5), cam); // 10 in front of the eye: the cross spans -0.5..0.5
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(0.3f), 300), 255, 0, 0));
    EXPECT_TRUE(colour_is(lineat(400, screenrow(-0.3f)), 255, 0, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(0.7f), 300), 0, 0, 0));

    // In model coordinates, with one mark as a cross and more as a polyline.
    v3dmodel m;
    m.x = 2;
    m.z = -10;
    const v3dpoint marks[3] = {v3d(-4, 2, 0), v3d(-6, 2, 0), v3d(-6, 4, 0)};
    clear_frame();
    glBindTexture(GL_TEXTURE_2D, AllTex[bluetexture]);
    // The model's x of 2 is added: the cursor at -2 lands on 0 and the first mark at (-4, 2) on
    // (-2, 2), where its cross reaches past -1.7.
    draw_3dmouse(v3d(-2, 0, 0), m, v3dcamera(), 1, marks);
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(0.3f), 300), 255, 0, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(-1.7f), screenrow(2)), 0, 255, 0));
    clear_frame();
    // The polyline runs from (-2, 2) to (-4, 2) and up to (-4, 4) on screen. The checks take a
    // point on each stretch, and one beyond its start that only a cross would light.
    draw_3dmouse(v3d(-2, 0, 0), m, v3dcamera(), 3, marks);
    keepframe("cursor_marks");
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(-3), screenrow(2)), 0, 255, 0));
    EXPECT_TRUE(colour_is(lineat(screencolumn(-4), screenrow(3)), 0, 255, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(-1.7f), screenrow(2)), 0, 0, 0)); // no cross with 3
}

TEST_F(drawing, animated_model_is_drawn_posed)
{
    clear_all_animations();
    v3danimation& a = animations[0];
    a.length = 2;
    a.keytime[0][1] = 2;
    a.keymove[0][1] = v3d(10, 0, 0); // the first corner group: quad 0 slides 5 to the right at clock 1
    // All four corners are in the group, so the quad slides without changing shape.
    for(int c = 0; c < 4; ++c) a.vertexpart[0][0][c] = true;

    v3dmodel m;
    m.quads[0] = square(0, 0, 0, 1, plaintexture, 0, 1, 0);
    m.quads[32] = square(0, -4, 0, 1, plaintexture, 0, 0, 1);
    m.z = -10;
    std::string before = modeltext(m);
    float clocks[numofani] = {1.0f};

    // Team quads take texture 25; with the plain texture in its slot the team colour shows pure.
    unsigned int teamtexture = AllTex[25];
    AllTex[25] = 0;
    // The pose uses the clock before it advances. At clock 1 the quad is centred on x 5; at 1.25
    // it would be at 6.25 and start at 5.25, leaving the pixel checked at 5 dark.
    draw_animated_model(m, v3dcamera(), clocks, 0.25f, -1, 1.0, false, 3);
    AllTex[25] = teamtexture;
    keepframe("animated");
    EXPECT_TRUE(colour_is(centre(), 0, 0, 0));
    EXPECT_TRUE(colour_is(pixel_at(screencolumn(5), 300), 0, 255, 0));
    EXPECT_TRUE(colour_is(pixel_at(400, screenrow(-4)), 255, 255, 0)); // team 3
    // Posing must not leave its moved corners or the team colour in the caller's model.
    EXPECT_EQ(modeltext(m), before);
    EXPECT_EQ(clocks[0], 1.25f);

    // Selected: the whole figure flashes.
    clear_frame();
    globaltimer = 0.6f;
    draw_animated_model(m, v3dcamera(), clocks, 0.25f, -1, 1.0, true, -1);
    EXPECT_TRUE(colour_is(pixel_at(400, screenrow(-4)), 255, 0, 0));
    globaltimer = 0;

    // The model editor's form: no team colour, and near at any distance.
    clear_frame();
    clocks[0] = 0;
    m.quads[0].farcoloronly = true;
    m.quads[0].texture = bluetexture;
    // Well beyond the far distance, where the ordinary form would show the quad's stored green.
    // The corners are spread to 100 because the view is 80 times as wide here as at depth 10.
    m.z = -800;
    m.quads[0].points[0].x = m.quads[0].points[3].x = -100;
    m.quads[0].points[1].x = m.quads[0].points[2].x = 100;
    m.quads[0].points[0].y = m.quads[0].points[1].y = -100;
    m.quads[0].points[2].y = m.quads[0].points[3].y = 100;
    draw_animated_model(m, v3dcamera(), clocks, 0.25f, -1, 1.0, true, 3, posingstyle::modeleditor);
    EXPECT_TRUE(colour_is(centre(), 0, 0, 255));
    // The step of 0.25 is passed but not added: in this style the clock stays as it is.
    EXPECT_EQ(clocks[0], 0.0f);
}
