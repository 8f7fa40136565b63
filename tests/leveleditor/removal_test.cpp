// removal_test.cpp: Backspace in each mode, what it says, and that it is one step.
#include "tests/support/editorfixture.h"

#include <string>

class removal : public leveleditortest
{
protected:
    int used(const gamemap& m, int which) const
    {
        int n = 0;
        if(which == 0)
            for(const v3dquad& q : m.mapquads) n += q.used;
        if(which == 1)
            for(const mapbarrier& b : m.barriers) n += b.type >= 0;
        if(which == 2)
            for(const gameobject& o : m.objects) n += o.model >= 0;
        return n;
    }
    void movecursor(v3dpoint to)
    {
        ed->cursor = to;
        frame();
    }
};

TEST_F(removal, cube_mode_removes_what_lies_inside_the_edit_cube_only)
{
    std::string fresh = leveltext(*ed->themap);
    click();
    std::string one = leveltext(*ed->themap);
    movecursor(v3d(20, 0, 0)); // a cell apart: a face on the box's side would count as inside
    click();
    ASSERT_EQ(used(*ed->themap, 0), 12);
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 6 quads, 6 barriers");
    EXPECT_TRUE(leveltext(*ed->themap) == one);
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Nothing here to remove");
    movecursor(v3d(0, 0, 0));
    press({KEY_BACKSPACE});
    EXPECT_TRUE(leveltext(*ed->themap) == fresh);
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_TRUE(leveltext(*ed->themap) == one);
}

// Two cubes side by side: the wall between them is two faces, one of each; removing one cube
// leaves the other whole. A spawn inside the box is said as a spawn.
TEST_F(removal, cube_mode_takes_the_removed_cubes_faces_and_leaves_the_neighbours)
{
    click();
    std::string one = leveltext(*ed->themap);
    movecursor(v3d(10, 0, 0));
    click();
    gamemap neighbour;
    neighbour.stamp_cube(v3d(10, 0, 0), ed->editcube);
    ed->themap->place_spawn(v3d(5, 6.3f, 5));
    movecursor(v3d(0, 0, 0));
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 6 quads, 6 barriers, 1 spawn");
    // What is left is the second cube alone, in the slots it had.
    int left = 0;
    for(int q = 0; q < numofmapquads; ++q)
        if(ed->themap->mapquads[q].used)
        {
            ++left;
            EXPECT_TRUE(samequad(ed->themap->mapquads[q], neighbour.mapquads[q - 6])) << q;
        }
    EXPECT_EQ(left, 6);
    EXPECT_EQ(used(*ed->themap, 1), 6);
    press({KEY_LCONTROL, KEY_Z});
    ed->themap->barriers[12] = mapbarrier(); // the spawn
    movecursor(v3d(10, 0, 0));
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 6 quads, 6 barriers");
    EXPECT_TRUE(leveltext(*ed->themap) == one);
}

// A room cube (its faces flipped to be seen from inside) removes the room stamped with it.
TEST_F(removal, a_room_edit_cube_removes_its_room_and_not_the_next_room)
{
    for(int f = 0; f < numofcubefaces; ++f) ed->editcube.flip[f] = 1 - ed->editcube.flip[f];
    click();
    std::string one = leveltext(*ed->themap);
    movecursor(v3d(10, 0, 0));
    click();
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 6 quads, 6 barriers");
    EXPECT_TRUE(leveltext(*ed->themap) == one);
}

TEST_F(removal, object_mode_removes_the_objects_standing_in_the_cell)
{
    ed->editmode = modeobjects;
    std::string fresh = leveltext(*ed->themap);
    click();
    click();
    movecursor(v3d(0, 0, 10));
    click();
    std::string third = leveltext(*ed->themap);
    ASSERT_EQ(used(*ed->themap, 2), 3);
    movecursor(v3d(0, 0, 0));
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 2 objects");
    EXPECT_EQ(used(*ed->themap, 2), 1);
    EXPECT_EQ(ed->themap->objects[2].pos.z, 15.0f);
    // The freed slots are taken first again.
    click();
    EXPECT_GE(ed->themap->objects[0].model, 0);
    press({KEY_LCONTROL, KEY_Z});
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_TRUE(leveltext(*ed->themap) == third);
}

TEST_F(removal, navigation_mode_removes_the_point_with_its_links_both_ways_and_the_spawns_here)
{
    ed->editmode = modenavpts;
    gamemap& m = *ed->themap;
    for(int i : {0, 1, 2}) m.place_navpt(i, v3d(i * 10 + 5, 6.3, 5));
    m.connect_navpts(0, 1);
    m.connect_navpts(1, 0);
    m.connect_navpts(2, 1);
    m.connect_navpts(2, 0);
    m.place_spawn(navplacingpoint(*ed));
    m.place_spawn(v3d(25, 6.3, 5)); // another cell's
    frame();                        // a step of its own
    std::string before = leveltext(m);
    ed->selectednavpt = 1;
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed navigation point 1 with 3 links, 1 spawn");
    EXPECT_EQ(m.navpts[1].type, -1);
    EXPECT_EQ(m.navpts[0].links[0], -1);
    EXPECT_EQ(m.navpts[2].links[0], -1);
    EXPECT_EQ(m.navpts[2].links[1], 0);
    EXPECT_EQ(used(m, 1), 1);
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Nothing here to remove");
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_TRUE(leveltext(m) == before);
}
