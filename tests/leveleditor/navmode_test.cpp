// navmode_test.cpp: placing, selecting and linking navigation points, and spawns.
#include "tests/support/editorfixture.h"

// Drives the editor with key presses, clicks and frames in navigation mode, then checks the
// level's points and barriers, the pending link and the route text. The tests share one path:
// select() moves the selection, a click places that point at the cursor, and two presses of R link
// the first selected point to the second. Between those presses connectfrom holds the start, and
// -1 means no link is pending.
class navmode : public leveleditortest
{
protected:
    void SetUp() override
    {
        leveleditortest::SetUp();
        ed->editmode = modenavpts;
    }
    // Steps by key until the selection matches, so a pending link survives as it would for a user.
    // n must lie from 0 to lastnavpt: the selection stops at both ends, and the loop would never
    // finish beyond them.
    void select(int n)
    {
        while(ed->selectednavpt < n) press({KEY_DEL});
        while(ed->selectednavpt > n) press({KEY_INSERT});
    }
    const navpt& point(int i) { return ed->themap->navpts[i]; }
};

TEST_F(navmode, r_twice_links_a_point_to_itself)
{
    select(3);
    press({KEY_R});
    EXPECT_EQ(ed->connectfrom, 3);
    press({KEY_R});
    EXPECT_EQ(point(3).links[0], 3);
    EXPECT_EQ(ed->connectfrom, -1);
}

// A link takes the first free entry of the start point, without looking for a duplicate, and the
// end point gets no link back.
TEST_F(navmode, linking_twice_stores_two_links_at_the_start_only)
{
    for(int i = 0; i < 2; ++i)
    {
        select(3);
        press({KEY_R});
        select(4);
        press({KEY_R});
    }
    EXPECT_EQ(point(3).links[0], 4);
    EXPECT_EQ(point(3).links[1], 4);
    EXPECT_EQ(point(3).links[2], -1);
    EXPECT_EQ(point(4).links[0], -1);
}

TEST_F(navmode, a_full_start_point_keeps_the_link_pending)
{
    // Any value other than -1 makes an entry taken, so no room is left for the link to 5.
    for(int& l : ed->themap->navpts[2].links) l = 7;
    select(2);
    press({KEY_R});
    select(5);
    press({KEY_R});
    EXPECT_EQ(ed->connectfrom, 2);
    EXPECT_FALSE(ed->shell.status.text.empty());
    select(2);
    click(); // placing empties its links
    select(5);
    // One press is enough here, because the failed attempt left point 2 as the start.
    press({KEY_R});
    EXPECT_EQ(point(2).links[0], 5);
    EXPECT_EQ(ed->connectfrom, -1);
}

TEST_F(navmode, click_and_l_place_at_eye_height_in_the_middle_of_the_cell)
{
    ed->cursor = v3d(10, 20, 30);
    ed->themap->navpts[0].links[0] = 9;
    click();
    EXPECT_EQ(point(0).type, 0);
    EXPECT_FLOAT_EQ(point(0).x, 15);
    // The cursor's y of 20 plus an eye height of 6.3; x and z gain half a cell of 10.
    EXPECT_FLOAT_EQ(point(0).y, 26.3f);
    EXPECT_FLOAT_EQ(point(0).z, 35);
    EXPECT_EQ(point(0).links[0], -1);
    press({KEY_L});
    press({KEY_L});
    for(int b = 0; b < 2; ++b)
    {
        EXPECT_EQ(ed->themap->barriers[b].type, barrierspawn);
        EXPECT_TRUE(samepoint(ed->themap->barriers[b].corners[3], v3d(15, 26.3, 35)));
    }
}

TEST_F(navmode, selection_stays_within_the_levels_points)
{
    press({KEY_INSERT});
    EXPECT_EQ(ed->selectednavpt, 0);
    ed->selectednavpt = lastnavpt;
    press({KEY_DEL});
    EXPECT_EQ(ed->selectednavpt, lastnavpt);
}

TEST_F(navmode, a_spawn_in_a_full_barrier_table_is_told_and_overwrites_nothing)
{
    for(mapbarrier& b : ed->themap->barriers) b.type = barrierwall;
    press({KEY_L});
    EXPECT_EQ(ed->shell.status.text, "No spawn placed: 1 barrier needed, 0 free");
    for(const mapbarrier& b : ed->themap->barriers) ASSERT_EQ(b.type, barrierwall);
}

TEST_F(navmode, g_shows_the_route_to_the_point_nearest_the_cursor_and_follows_the_links)
{
    // Points 0, 1, 2 in a row along x, one cell apart, linked 0 -> 1 -> 2.
    for(int i = 0; i < 3; ++i)
    {
        ed->cursor = v3d(10 * i, 0, 0);
        select(i);
        click();
    }
    ed->themap->connect_navpts(0, 1);
    ed->themap->connect_navpts(1, 2);
    select(0);
    // Point 2 stands at x 25, z 5, so it is 4 and 3 away; point 1 at x 15 is 6 away in x alone.
    ed->cursor = v3d(21, 0, 2); // nearest to point 2
    EXPECT_EQ(routetext(*ed), "");
    press({KEY_G});
    EXPECT_EQ(routetext(*ed), "Route 0 -> 2: 2 links, 20.0 units");
    EXPECT_EQ(ed->route.route.points, (std::vector<int>{0, 1, 2}));

    // A shorter way, made while the route shows, is taken at once; a way cut is said.
    ed->themap->connect_navpts(0, 2);
    frame();
    // The direct link is as long as the two it replaces, 10 + 10, so only the link count tells the
    // routes apart.
    EXPECT_EQ(routetext(*ed), "Route 0 -> 2: 1 link, 20.0 units");
    // Clears both links out of point 0; 1 -> 2 remains but can't be reached.
    ed->themap->navpts[0].links[0] = ed->themap->navpts[0].links[1] = -1;
    frame();
    EXPECT_EQ(routetext(*ed), "No route from 0 to 2");
    select(5);
    EXPECT_EQ(routetext(*ed), "No route: navigation point 5 is not in use");

    press({KEY_G});
    EXPECT_EQ(routetext(*ed), "");
}

TEST_F(navmode, the_marks_are_found_again_when_the_level_changes)
{
    floorbarrier(*ed->themap, -10, -10, 40, 20, 0);
    select(0);
    click();
    ed->cursor = v3d(20, 0, 0);
    select(1);
    click();
    ed->themap->connect_navpts(0, 1);
    EXPECT_TRUE(navigationmarks(*ed).failed.empty());
    EXPECT_EQ(navigationmarks(*ed).graph.cutoff.size(), 1u); // 1 does not lead back

    // A wall between them: the cube at x 10 .. 20 and its face at x = 10.
    ed->editmode = modecubes;
    ed->cursor = v3d(10, 0, 0);
    click();
    const navfindings& f = navigationmarks(*ed);
    ASSERT_EQ(f.failed.size(), 1u);
    EXPECT_EQ(f.failed[0].from, 0);
    EXPECT_NEAR(f.failed[0].walk.at.x, 10, 1e-3);
    EXPECT_EQ(ed->themap->barriers[f.failed[0].walk.barrier].type, barrierwall);
}

// N builds the navigation in one step of the history, the point placed before taking part;
// Shift+N builds it anew, one step again; a level without a floor is left as it is.
TEST_F(navmode, n_builds_the_navigation_in_one_step_and_shift_n_anew)
{
    press({KEY_N});
    EXPECT_EQ(ed->shell.status.text, "No floor to build navigation on: nothing changed");
    EXPECT_FALSE(ed->shell.changes.canundo());

    floorbarrier(*ed->themap, 0, 0, 40, 20, 0);
    ed->themap->place_navpt(5, v3d(7, eyeheight, 7));
    frame(); // the floor and the point: a step of their own
    press({KEY_N});
    size_t built = used_slots(ed->themap->navpts).size();
    EXPECT_EQ(built, 8u); // a point in each of the eight cells, point 5 standing for its own
    EXPECT_EQ(ed->shell.status.text.rfind("Navigation built: 7 points, ", 0), 0u) << ed->shell.status.text;
    EXPECT_NE(point(5).links[0], -1);

    hold(KEY_LSHIFT);
    press({KEY_N});
    release(KEY_LSHIFT);
    EXPECT_EQ(used_slots(ed->themap->navpts).size(), 8u);
    EXPECT_FLOAT_EQ(point(5).x, 15) << "replaced: the new points fill the first slots, row by row";

    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: build navigation anew");
    EXPECT_EQ(used_slots(ed->themap->navpts).size(), built);
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(used_slots(ed->themap->navpts), std::vector<int>{5});
    EXPECT_EQ(point(5).links[0], -1);
    EXPECT_EQ(ed->themap->barriers[0].type, barrierfloor) << "only the points went back";
}
