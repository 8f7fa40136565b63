// mouse_test.cpp: gathering mouse movement into grid-cursor steps.
#include "tests/support/editorfixture.h"

using gridcursor = leveleditortest;

TEST_F(gridcursor, a_step_needs_more_than_thirty_mickeys)
{
    rightbutton(true);
    frame(29, 0);
    frame(1, 0);
    EXPECT_EQ(ed->cursor.x, 0); // 30 gathered: not yet
    EXPECT_EQ(ed->mouseaccx, 30);
    frame(1, 0);
    EXPECT_EQ(ed->cursor.x, 10);
    EXPECT_EQ(ed->mouseaccx, 0);
}

TEST_F(gridcursor, movement_gathered_with_the_button_up_is_thrown_away)
{
    frame(31, -31); // with the button up: no cursor step, and the gathered movement goes
    EXPECT_TRUE(samepoint(ed->cursor, v3d(0, 0, 0)));
    EXPECT_EQ(ed->mouseaccx, 0);
    EXPECT_EQ(ed->mouseaccy, 0);
    rightbutton(true);
    frame(29, 0); // a backlog would have made this a step
    EXPECT_TRUE(samepoint(ed->cursor, v3d(0, 0, 0)));
}

TEST_F(gridcursor, steps_along_each_axis)
{
    struct stepcase
    {
        int dx, dy, wheel;
        v3dpoint want;
    };
    const stepcase cases[] = {
        {31, 0, 0, v3d(10, 0, 0)}, {-31, 0, 0, v3d(-10, 0, 0)}, {0, 31, 0, v3d(0, -10, 0)}, // towards the user: down
        {0, -31, 0, v3d(0, 10, 0)}, {0, 0, 1, v3d(0, 0, 10)},    {0, 0, -1, v3d(0, 0, -10)},
    };
    for(int mode = 0; mode < numofeditmodes; ++mode)
        for(const stepcase& c : cases)
        {
            ed = make_leveleditor();
            ed->editmode = mode;
            rightbutton(true);
            mouse_z += c.wheel;
            frame(c.dx, c.dy);
            EXPECT_TRUE(samepoint(ed->cursor, c.want)) << "mode " << mode << " " << c.dx << "," << c.dy << "," << c.wheel;
        }
}
