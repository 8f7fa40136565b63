// display_gl_test.cpp: the shared OpenGL state, heads-up text and the prompt, read back from a real window.
#include "core/display.h"
#include "core/filelist.h"
#include "core/input.h"
#include "core/prompt.h"
#include "core/textures.h"
#include "core/timing.h"
#include "tests/support/glcontext.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A square at depth -5 covering the middle of the view, corners in the given order.
void drawsquare(bool counterclockwise, float alpha = 1.0f)
{
    glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
    glColor4f(1, 1, 1, alpha);
    glBegin(GL_QUADS);
    if(counterclockwise)
    {
        glVertex3f(-1, -1, -5); glVertex3f(1, -1, -5); glVertex3f(1, 1, -5); glVertex3f(-1, 1, -5);
    }
    else
    {
        glVertex3f(-1, 1, -5); glVertex3f(1, 1, -5); glVertex3f(1, -1, -5); glVertex3f(-1, -1, -5);
    }
    glEnd();
    glColor4f(1, 1, 1, 1);
}

// The whole view white, at depth 2.
void drawwhite()
{
    glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glVertex3f(-3, -3, -2); glVertex3f(3, -3, -2); glVertex3f(3, 3, -2); glVertex3f(-3, 3, -2);
    glEnd();
}

// The leftmost and rightmost lit columns of a band of rows.
std::pair<int, int> litcolumns(int top, int bottom)
{
    int first = -1, last = -1;
    for(int x = 0; x < screenx; ++x)
        for(int y = top; y <= bottom; ++y)
        {
            rgb p = pixel_at(x, y);
            if(p.r + p.g + p.b > 200)
            {
                if(first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

class display_gl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if(!open_test_window()) GTEST_SKIP() << "no display";
        clear_frame();
        reset_input();
    }
};

} // namespace

TEST_F(display_gl, back_faces_are_culled)
{
    drawsquare(false);
    EXPECT_EQ(pixel_at(400, 300).r, 0);
    drawsquare(true);
    EXPECT_EQ(pixel_at(400, 300).r, 255);
}

TEST_F(display_gl, alpha_test_passes_only_above_one_half)
{
    glEnable(GL_ALPHA_TEST);
    drawsquare(true, 0.5f);
    EXPECT_EQ(pixel_at(400, 300).r, 0);
    drawsquare(true, 0.52f);
    EXPECT_EQ(pixel_at(400, 300).r, 255);
    glDisable(GL_ALPHA_TEST);
}

TEST_F(display_gl, hud_text_starts_at_the_left_edge)
{
    if(!comicfont) GTEST_SKIP() << "no font.dat in the content folder";
    hudtext(comicfont, -0.95f, 0.5f, -1.0f, 255, 255, 255, "Wall Floor");
    // x -0.95 at depth -1 is 2.5% of the width from the left edge; y 0.5 is a quarter from the top.
    auto [first, last] = litcolumns(140, 180);
    EXPECT_GE(first, 15);
    EXPECT_LE(first, 30);
    EXPECT_GT(last, first + 40);
    // Text is its colour, not a block: the line has dark gaps between the letters.
    int dark = 0;
    for(int x = first; x <= last; ++x) dark += pixel_at(x, 160).r < 50;
    EXPECT_GT(dark, 5);
}

// The lit pixels' bounding box in the rows and columns given: width and height.
std::pair<int, int> litbox(int width, int height)
{
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for(int y = 0; y < height; ++y)
        for(int x = 0; x < width; ++x)
        {
            rgb p = pixel_at(x, y);
            if(p.r + p.g + p.b <= 200) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    return {x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(display_gl, hud_text_has_a_dark_outline_that_reads_on_white)
{
    if(!comicfont) GTEST_SKIP() << "no font.dat in the content folder";
    // A white picture, then white text over it: only the outline shows the letters.
    glLoadIdentity();
    drawwhite();
    hudtext(comicfont, -0.95f, 0.5f, -1.0f, 255, 255, 255, "Wall Floor");
    int dark = 0, band = 0;
    for(int y = 140; y <= 180; ++y)
        for(int x = 0; x < 200; ++x)
        {
            dark += pixel_at(x, y).r < 50;
            ++band;
        }
    EXPECT_GT(dark, 150) << "the outline round the letters";
    EXPECT_LT(dark, band / 2) << "an outline, not a block";
    // Away from the text the picture is untouched.
    EXPECT_EQ(pixel_at(400, 400).r, 255);
}

TEST_F(display_gl, a_wider_window_sees_more_to_the_sides_and_its_text_keeps_its_shape)
{
    if(!comicfont) GTEST_SKIP() << "no font.dat in the content folder";
    struct measured
    {
        std::pair<int, int> square, text;
    };
    // A display of 800 x 600 and one of 16:9 (800 x 450, drawn in the lower part of the window).
    auto measure = [](int width, int height) {
        screenx = width;
        screeny = height;
        glViewport(0, 0, width, height);
        sceneview();
        measured m;
        clear_frame();
        glLoadIdentity();
        drawsquare(true);
        m.square = litbox(width, height);
        clear_frame();
        hudtext(comicfont, -0.95f, 0.5f, -1.0f, 255, 255, 255, "Wall Floor");
        m.text = litbox(width, height);
        return m;
    };
    measured four = measure(800, 600), wide = measure(800, 450);
    screenx = 800;
    screeny = 600;
    glViewport(0, 0, 800, 600);
    sceneview();
    // The square of 2 x 2 at depth 5 shows 4:3, as the 800 x 600 view has always shown it: a wider
    // view takes in more, the same units up and down.
    EXPECT_NEAR(four.square.first, 160, 2);
    EXPECT_NEAR(four.square.second, 120, 2);
    EXPECT_NEAR(wide.square.second, 90, 2);
    EXPECT_NEAR(double(wide.square.first) / wide.square.second, 4.0 / 3, 0.05);
    // The text shrinks with the smaller window, both ways alike.
    EXPECT_NEAR(double(wide.text.first) / four.text.first, 0.75, 0.05);
    EXPECT_NEAR(double(wide.text.second) / four.text.second, 0.75, 0.1);
}

TEST_F(display_gl, prompt_shows_typed_text_and_returns_it_on_enter)
{
    textprompt p;
    p.prompt = "Save As: ";
    p.x = -9.0f;
    p.scale = 1.0f;
    hold(KEY_L);
    hold(KEY_V);
    p.type();
    reset_input();
    hold(KEY_STOP);
    p.type();
    EXPECT_EQ(p.text, "lv.");
    p.draw();
    auto [first, last] = litcolumns(285, 315);
    EXPECT_GE(first, 30); // x -9 at depth -10: 5% from the left
    EXPECT_LE(first, 50);
    EXPECT_GT(last, first + 12 * 12); // "Save As: lv._" is 13 characters of about 15 pixels

    // Backspace removes the last character; Enter held ends the prompt without drawing.
    reset_input();
    hold(KEY_BACKSPACE);
    p.type();
    EXPECT_EQ(p.text, "lv");
    hold(KEY_ENTER);
    EXPECT_TRUE(p.frame());
    EXPECT_EQ(p.text, "lv");
    reset_input();
}

// Rows of the window (from the top) between top and bottom that hold a lit pixel, as runs: the
// lines of text there, and the lowest lit row.
std::pair<int, int> litlines(int top, int bottom)
{
    std::vector<unsigned char> f = read_frame();
    int lines = 0, lowest = -1;
    bool inside = false;
    for(int y = top; y <= bottom; ++y)
    {
        const unsigned char* row = &f[size_t((screeny - 1 - y) * screenx * 3)];
        bool lit = false;
        for(int x = 0; x < screenx * 3 && !lit; ++x) lit = row[x] > 100;
        if(lit && !inside) ++lines;
        if(lit) lowest = y;
        inside = lit;
    }
    return {lines, lowest};
}

TEST_F(display_gl, prompt_lists_its_files_under_the_line_as_far_as_the_view_reaches)
{
    filelist files;
    files.read = [] {
        folderfiles f;
        for(int i = 0; i < 40; ++i) f.files.push_back({"level" + std::to_string(10 + i) + ".map", i});
        return f;
    };
    files.open("", 0);
    textprompt p;
    p.prompt = "Load Map: ";
    p.x = -9.0f;
    p.files = &files;
    p.draw();
    // The line's letters reach from the middle (300) down to about 315.
    auto [above, top] = litlines(250, 299);
    EXPECT_EQ(above, 1) << "the hint to Tab and Up / Down";
    auto [rows, lowest] = litlines(318, screeny - 1);
    EXPECT_EQ(rows, 12) << "eleven names, then how many more";
    EXPECT_GT(lowest, screeny - 40) << "the list goes on to the bottom";
    EXPECT_LT(lowest, screeny - 2) << "and its last line is whole";

    // A window twice as tall shows the letters at half the view's height (their shape kept): more
    // rows fit, and the list still ends inside it.
    clear_frame();
    int wide = screenx, high = screeny;
    screeny = 2 * high;
    p.draw();
    screenx = wide;
    screeny = high;
    auto [tallrows, tallowest] = litlines(308, screeny - 1);
    EXPECT_GT(tallrows, 20);
    EXPECT_GT(tallowest, screeny - 40);
    EXPECT_LT(tallowest, screeny - 1);
}

TEST_F(display_gl, prompt_refuses_characters_past_29)
{
    textprompt p;
    p.text = std::string(27, 'x');
    for(int k : {KEY_A, KEY_B, KEY_C, KEY_D}) hold(k);
    p.type();
    EXPECT_EQ(p.text, std::string(27, 'x') + "ab");
    reset_input();
}

TEST_F(display_gl, draw_FPS_writes_the_frame_count_at_its_place)
{
    // "FPS: 42" and "FPS: 43" in Allegro's 8 x 8 font from (2, 3): lit only inside the seven
    // characters, and different only in the last.
    const int yellow = makecol_depth(32, 255, 255, 0);
    BITMAP* shown[2];
    for(int i = 0; i < 2; ++i)
    {
        shown[i] = create_bitmap_ex(32, 80, 16);
        clear_to_color(shown[i], makecol_depth(32, 0, 0, 255));
        gameFPS = 42 + i;
        draw_FPS(shown[i], 2, 3, yellow);
    }
    gameFPS = 30;
    const int left = 2, top = 3, width = 7 * 8, lastchar = left + 6 * 8;
    int lit = 0, outside = 0, changedbefore = 0, changedlast = 0;
    for(int y = 0; y < 16; ++y)
        for(int x = 0; x < 80; ++x)
        {
            bool on = getpixel(shown[0], x, y) == yellow;
            lit += on;
            outside += on && (x < left || x >= left + width || y < top || y >= top + 8);
            bool changed = getpixel(shown[0], x, y) != getpixel(shown[1], x, y);
            (x < lastchar ? changedbefore : changedlast) += changed;
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(changedbefore, 0);
    EXPECT_GT(changedlast, 0);
    for(BITMAP* b : shown) destroy_bitmap(b);
}
