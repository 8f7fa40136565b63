// browser_test.cpp: the browsers' grid (where each tile is, which tile a point hits, scrolling)
// and a browser's input (pick, close, scroll), without a window.
#include "shell/browser.h"

#include "core/input.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// 200 tiles in rows of 16 on a 4:3 screen: 13 rows, of which 11 fit.
tilegrid facetextures()
{
    tilegrid g;
    g.count = 200;
    return g;
}

// The middle of tile i's box.
void middle(const tilegrid& g, int i, float& x, float& y)
{
    tilebox b = *g.box(i);
    x = (b.x0 + b.x1) / 2;
    y = (b.y0 + b.y1) / 2;
}

} // namespace

TEST(tilegrid, hit_test_finds_the_tile_under_a_point)
{
    tilegrid g = facetextures();
    ASSERT_EQ(g.rows(), 13);
    ASSERT_EQ(g.visiblerows(), 11);
    float w = g.tilewidth(), h = g.tileheight();
    EXPECT_FLOAT_EQ(h, w * 4 / 3) << "tiles are square on the screen";
    const float left = g.area.x0, top = g.area.y1;
    struct
    {
        float x, y;
        int firstrow, tile;
    } cases[] = {
        {left + 0.001f, top - 0.001f, 0, 0},             // the top left corner
        {left + w * 15.5f, top - h * 0.5f, 0, 15},       // the end of the first row
        {left + w * 0.5f, top - h * 1.5f, 0, 16},        // the second row starts again at the left
        {left + w * 3.999f, top - h * 0.999f, 0, 3},     // the far corner of a tile is still that tile
        {left + w * 4.001f, top - h * 1.001f, 0, 20},    // just past it, the next row's next tile
        {left + w * 7.5f, top - h * 10.5f, 0, 167},      // the last row that shows
        {left + w * 7.5f, top - h * 11.5f, 0, -1},       // below it, nothing
        {left + w * 7.5f, top - h * 0.5f, 2, 39},        // scrolled two rows
        {left + w * 7.5f, top - h * 10.5f, 2, 199},      // the last tile
        {left + w * 8.5f, top - h * 10.5f, 2, -1},       // past the last tile of the last row
        {left - 0.001f, top - 0.01f, 0, -1},             // left of the grid
        {g.area.x1, top - 0.01f, 0, -1},                 // its right edge belongs to nothing
        {left + 0.01f, top + 0.001f, 0, -1},             // above it: the title
    };
    for(const auto& c : cases)
    {
        g.firstrow = c.firstrow;
        EXPECT_EQ(g.tileat(c.x, c.y), c.tile) << "at (" << c.x << ", " << c.y << ") scrolled " << c.firstrow;
    }
    // Every tile that shows is found in the middle of its own box, scrolled or not.
    for(int first : {0, 2})
    {
        g.firstrow = first;
        for(int i = 0; i < g.count; ++i)
        {
            if(!g.box(i)) continue;
            float x, y;
            middle(g, i, x, y);
            EXPECT_EQ(g.tileat(x, y), i);
        }
    }
}

TEST(tilegrid, scrolling_stays_within_the_rows_and_reveals_a_tile)
{
    tilegrid g = facetextures();
    EXPECT_TRUE(g.box(175).has_value()) << "row 10 is the last that shows at first";
    EXPECT_TRUE(g.box(176) == std::nullopt);
    g.scroll(100);
    EXPECT_EQ(g.firstrow, 2) << "the last row stops at the bottom";
    g.scroll(-100);
    EXPECT_EQ(g.firstrow, 0);
    g.reveal(199);
    EXPECT_EQ(g.firstrow, 2);
    EXPECT_TRUE(g.box(199).has_value());
    g.reveal(5);
    EXPECT_EQ(g.firstrow, 0);
    tilegrid few;
    few.count = 10;
    few.scroll(3);
    EXPECT_EQ(few.firstrow, 0) << "a grid that fits does not scroll";
    EXPECT_TRUE(few.box(10) == std::nullopt);
}

TEST(tilegrid, window_pixels_map_onto_the_view)
{
    float x, y;
    viewpoint(0, 0, 800, 600, x, y);
    EXPECT_NEAR(x, -1, 0.01);
    EXPECT_NEAR(y, 1, 0.01);
    viewpoint(799, 599, 800, 600, x, y);
    EXPECT_NEAR(x, 1, 0.01);
    EXPECT_NEAR(y, -1, 0.01);
    viewpoint(400, 300, 800, 600, x, y);
    EXPECT_NEAR(x, 0, 0.01);
    EXPECT_NEAR(y, 0, 0.01);
}

class browsing : public ::testing::Test
{
protected:
    editorshell sh;
    int px = -1, py = -1; // the pointer; -1: outside the window

    void SetUp() override
    {
        reset_input();
        sh.look.pointer = [this](int& x, int& y) {
            x = px;
            y = py;
            return px >= 0;
        };
        opentexturebrowser(sh, 500, 37, "Textures", picktarget{"texture"});
    }
    void TearDown() override { reset_input(); }
    browser& open() { return dynamic_cast<browser&>(*sh.openoverlay); }
    // Puts the pointer on tile i (which must show).
    void pointat(int i)
    {
        tilebox b = *open().grid.box(i);
        px = int(((b.x0 + b.x1) / 2 + 1) / 2 * 800);
        py = int((1 - (b.y0 + b.y1) / 2) / 2 * 600);
    }
    bool frame()
    {
        clear_vkeybuf();
        return shellinput(sh);
    }
};

TEST_F(browsing, a_click_picks_the_tile_under_the_pointer_once)
{
    EXPECT_EQ(open().current, 37);
    EXPECT_EQ(open().grid.firstrow, 0) << "texture 37 shows in the first rows";
    pointat(40);
    EXPECT_FALSE(frame()) << "the editor's commands do not run while the browser is open";
    EXPECT_EQ(open().hovered, 40);
    mouse_b = 1;
    frame();
    EXPECT_FALSE(sh.openoverlay) << "a pick closes the browser";
    std::optional<browserpick> p = takepick(sh, "texture");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->number, 40);
    EXPECT_FALSE(p->shift);
    EXPECT_FALSE(takepick(sh, "texture")) << "a pick is taken once";
    EXPECT_TRUE(frame());
}

TEST_F(browsing, shift_click_a_scrolled_tile)
{
    mouse_z = -1; // the wheel down: a row further
    frame();
    EXPECT_EQ(open().grid.firstrow, 1);
    hold(KEY_PGDN);
    frame();
    release(KEY_PGDN);
    EXPECT_EQ(open().grid.firstrow, 1 + open().grid.visiblerows());
    int first = open().grid.firstrow * 16;
    pointat(first);
    hold(KEY_LSHIFT);
    mouse_b = 1;
    frame();
    std::optional<browserpick> p = takepick(sh, "texture");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->number, first);
    EXPECT_TRUE(p->shift);
}

TEST_F(browsing, tab_a_right_click_or_a_click_beside_the_tiles)
{
    // A click outside every tile picks nothing and leaves the browser open.
    px = 5;
    py = 5;
    mouse_b = 1;
    frame();
    EXPECT_TRUE(sh.openoverlay);
    mouse_b = 0;
    frame();
    for(int closer : {int(KEY_TAB), -1})
    {
        opentexturebrowser(sh, 500, 0, "Textures", picktarget{"texture"});
        pointat(3);
        if(closer == KEY_TAB) hold(KEY_TAB);
        else mouse_b = 2;
        frame();
        EXPECT_FALSE(sh.openoverlay);
        EXPECT_FALSE(takepick(sh, "texture")) << "closing picks nothing";
        reset_input();
    }
}
