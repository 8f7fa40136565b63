// problemlist_test.cpp: the problem list's rows (hit test, selection, scrolling) and its input
// (pick with Enter or a click, close with F1, Esc or a right click), without a window.
#include "shell/problemlist.h"

#include "core/input.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<problemrow> somerows(int n)
{
    std::vector<problemrow> rows;
    for(int i = 0; i < n; ++i) rows.push_back(problemrow{severity::warning, "problem " + std::to_string(i), ""});
    return rows;
}

class problemlisttest : public ::testing::Test
{
protected:
    editorshell sh;
    int picked = -2;
    void SetUp() override { reset_input(); }
    void TearDown() override { reset_input(); }
    problemlist& open(int n)
    {
        openproblemlist(sh, "Problems", somerows(n), [this](int row) { picked = row; });
        return static_cast<problemlist&>(*sh.openoverlay);
    }
    // One frame with the key held, then one with it up; true while the list stays open.
    bool press(int code)
    {
        clear_vkeybuf();
        hold(code);
        shellinput(sh);
        release(code);
        clear_vkeybuf();
        if(sh.openoverlay) shellinput(sh);
        return sh.openoverlay != nullptr;
    }
};

} // namespace

TEST_F(problemlisttest, rows_under_points_and_the_view_following_the_selection)
{
    problemlist& l = open(40);
    int visible = l.visiblerows();
    ASSERT_GT(visible, 10);
    ASSERT_LT(visible, 40);
    const float middle = problemlist::rowheight / 2;
    EXPECT_EQ(l.rowat(0, problemlist::top - middle), 0);
    EXPECT_EQ(l.rowat(0, problemlist::top - 3 * problemlist::rowheight - middle), 3);
    EXPECT_EQ(l.rowat(0, problemlist::top + 0.01f), -1); // the title
    EXPECT_EQ(l.rowat(problemlist::left - 0.01f, 0), -1);
    EXPECT_EQ(l.rowat(0, problemlist::top - visible * problemlist::rowheight - middle), -1); // the details under the rows

    l.select(visible); // one past the last that shows: the view moves one row
    EXPECT_EQ(l.firstrow, 1);
    EXPECT_EQ(l.rowat(0, problemlist::top - middle), 1);
    l.select(100);
    EXPECT_EQ(l.selected, 39);
    EXPECT_EQ(l.firstrow, 40 - visible);
    l.scroll(-100); // the selection stays among the rows shown
    EXPECT_EQ(l.firstrow, 0);
    EXPECT_EQ(l.selected, visible - 1);
    l.select(-5);
    EXPECT_EQ(l.selected, 0);
}

TEST_F(problemlisttest, keys_move_the_selection_and_enter_picks_it)
{
    problemlist& l = open(40);
    EXPECT_TRUE(press(KEY_DOWN));
    EXPECT_TRUE(press(KEY_DOWN));
    EXPECT_TRUE(press(KEY_UP));
    EXPECT_EQ(l.selected, 1);
    EXPECT_TRUE(press(KEY_PGDN));
    EXPECT_EQ(l.selected, 1 + l.visiblerows());
    mouse_z = -1; // the wheel scrolls the view
    clear_vkeybuf();
    shellinput(sh);
    EXPECT_GT(l.firstrow, 0);
    EXPECT_EQ(picked, -2);
    int row = l.selected;
    EXPECT_FALSE(press(KEY_ENTER));
    EXPECT_EQ(picked, row);
}

TEST_F(problemlisttest, f1_esc_and_a_right_click_close_it_with_nothing_picked)
{
    for(int code : {int(KEY_F1), int(KEY_ESC)})
    {
        open(3);
        EXPECT_FALSE(press(code)) << code;
    }
    open(3);
    mouse_b = 2;
    clear_vkeybuf();
    shellinput(sh);
    EXPECT_EQ(sh.openoverlay, nullptr);
    EXPECT_EQ(picked, -2);
}

TEST_F(problemlisttest, a_click_on_a_row_picks_it)
{
    problemlist& l = open(5);
    // The pointer over the row 2: the look finds it there.
    float y = problemlist::top - 2.5f * problemlist::rowheight;
    sh.look.width = 800;
    sh.look.height = 600;
    sh.look.pointer = [y](int& px, int& py) {
        px = 400;
        py = int((1 - y) / 2 * 600);
        return true;
    };
    clear_vkeybuf();
    shellinput(sh);
    EXPECT_EQ(l.hovered, 2);
    mouse_b = 1;
    clear_vkeybuf();
    shellinput(sh);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(sh.openoverlay, nullptr);
}

TEST_F(problemlisttest, an_empty_list_closes_on_enter_with_nothing_picked)
{
    open(0);
    EXPECT_FALSE(press(KEY_ENTER));
    EXPECT_EQ(picked, -2);
}
