// walkmode_test.cpp: walking the level with P and Alt+P: where the walk starts, the keys while
// walking, a fall through the level, and back to editing with P or Esc.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include <string>

namespace {

// A cube of the level with only the given face, of the given barrier type.
void stampface(gamemap& m, v3dpoint pos, int face, int barrier)
{
    v3dcube c = default_cube();
    for(int f = 0; f < numofcubefaces; ++f) c.texture[f] = f == face ? 0 : -1;
    c.barrier[face] = barrier;
    ASSERT_TRUE(m.stamp_cube(pos, c));
}

const int bottom = 2, nearz = 0;

} // namespace

class walkmodetest : public leveleditortest
{
protected:
    // A corridor of floor cells x 0..10, z -50..10, with a wall across it at z = -40 and a hole
    // at the cell z 0..10 when asked.
    void corridor(bool hole = false)
    {
        for(int z = -50; z <= 0; z += 10)
            if(!(hole && z == 0)) stampface(*ed->themap, v3d(0, 0, z), bottom, barrierfloor);
        stampface(*ed->themap, v3d(0, 0, -40), nearz, barrierwall);
    }
    void frames(double seconds)
    {
        for(double t = 0; t < seconds; t += fofs) frame();
    }
};

TEST_F(walkmodetest, p_without_a_floor_below_says_so_and_keeps_editing)
{
    v3dcamera before = ed->camera;
    press({KEY_P});
    EXPECT_FALSE(ed->walk.on);
    EXPECT_EQ(ed->shell.status.text, "No floor below the camera to walk on");
    EXPECT_FLOAT_EQ(ed->camera.y, before.y);

    hold(KEY_ALT);
    press({KEY_P});
    release(KEY_ALT);
    EXPECT_FALSE(ed->walk.on);
    EXPECT_EQ(ed->shell.status.text, "The level has no spawn point to walk from");
}

TEST_F(walkmodetest, walking_forward_stops_at_the_wall_and_p_leaves_the_cursor_there)
{
    corridor();
    ed->editmode = modenavpts;
    ed->camera = v3dcamera{5, 20, -5, 0, 30};
    press({KEY_P});
    ASSERT_TRUE(ed->walk.on);
    EXPECT_FLOAT_EQ(ed->camera.y, eyeheight); // dropped onto the floor at 0

    hold(KEY_W);
    frames(3);
    release(KEY_W);
    EXPECT_NEAR(ed->camera.z, -40 + walkerbuild::radius, 1e-3);
    EXPECT_NEAR(ed->camera.x, 5, 1e-3);

    // Space jumps, and the help waits until the walk ends.
    hold(KEY_SPACE);
    frame();
    release(KEY_SPACE);
    EXPECT_GT(ed->walk.body.feet.y, 0);
    EXPECT_FALSE(ed->showhelp);
    frames(1);

    press({KEY_P});
    EXPECT_FALSE(ed->walk.on);
    EXPECT_EQ(ed->editmode, modenavpts);
    EXPECT_FLOAT_EQ(ed->cursor.x, 0);
    EXPECT_FLOAT_EQ(ed->cursor.y, 0);
    EXPECT_FLOAT_EQ(ed->cursor.z, -40); // the cell just before the wall
    EXPECT_NEAR(ed->camera.z, -40 + walkerbuild::radius, 1e-3); // editing goes on from where the walk stopped

    press({KEY_SPACE});
    EXPECT_TRUE(ed->showhelp);
}

// The walker meets the level as it stands: Ctrl+Z of the wall while walking, and it walks on
// where the wall stood; Ctrl+Y puts it back in the walker's way.
TEST_F(walkmodetest, a_wall_undone_while_walking_no_longer_stops_the_walker)
{
    for(int z = -50; z <= 0; z += 10) stampface(*ed->themap, v3d(0, 0, z), bottom, barrierfloor);
    frame();
    stampface(*ed->themap, v3d(0, 0, -40), nearz, barrierwall);
    frame();
    ed->camera = v3dcamera{5, 20, -5, 0, 0};
    press({KEY_P});
    ASSERT_TRUE(ed->walk.on);
    hold(KEY_W);
    frames(3);
    release(KEY_W);
    ASSERT_NEAR(ed->camera.z, -40 + walkerbuild::radius, 1e-3) << "the wall stops it";

    press({KEY_LCONTROL, KEY_Z});
    ASSERT_TRUE(ed->walk.on);
    hold(KEY_W);
    frames(0.5);
    release(KEY_W);
    EXPECT_LT(ed->camera.z, -40 - walkerbuild::radius) << "through where the wall stood";

    press({KEY_LCONTROL, KEY_Y});
    hold(KEY_S);
    frames(3);
    release(KEY_S);
    EXPECT_NEAR(ed->camera.z, -40 - walkerbuild::radius, 1e-3) << "the wall is back, from its other side";
}

TEST_F(walkmodetest, esc_ends_the_walk_and_quits_only_when_pressed_again)
{
    workfolder folder; // the Esc that quits writes the recovery file
    corridor();
    ed->camera = v3dcamera{5, 20, -5, 0, 0};
    press({KEY_P});
    ASSERT_TRUE(ed->walk.on);

    hold(KEY_ESC);
    frame();
    EXPECT_FALSE(ed->walk.on);
    expect_only_a_new_esc_quits();
}

TEST_F(walkmodetest, a_fall_through_a_hole_comes_back_with_where_it_fell)
{
    corridor(true);
    ed->camera = v3dcamera{5, 20, -25, 180, 0}; // looking along +z, towards the hole
    press({KEY_P});
    ASSERT_TRUE(ed->walk.on);
    hold(KEY_W);
    double t = 0;
    while(ed->shell.status.text.rfind("Fell", 0) != 0 && t < 10)
    {
        frame();
        t += fofs;
    }
    release(KEY_W);
    EXPECT_EQ(ed->shell.status.text, "Fell through the level near 5, 0, 0");
    EXPECT_TRUE(ed->walk.on);
    frame();
    EXPECT_NEAR(ed->camera.z, -25, 0.5); // back where the walk began
    EXPECT_FLOAT_EQ(ed->camera.y, eyeheight);
}

TEST_F(walkmodetest, alt_p_walks_from_each_spawn_in_turn)
{
    corridor();
    ASSERT_TRUE(ed->themap->place_spawn(v3d(5, 6.3f, -15)));
    ASSERT_TRUE(ed->themap->place_spawn(v3d(5, 6.3f, -35)));
    ASSERT_TRUE(ed->themap->place_spawn(v3d(50, 6.3f, -35))); // no floor below
    int first = -1;
    for(int i = 0; i < numofbarriers && first < 0; ++i)
        if(ed->themap->barriers[i].type == barrierspawn) first = i;

    hold(KEY_ALT);
    press({KEY_P});
    ASSERT_TRUE(ed->walk.on);
    EXPECT_NEAR(ed->camera.z, -15, 1e-3);
    EXPECT_FLOAT_EQ(ed->camera.y, 6.3f);
    EXPECT_EQ(ed->shell.status.text, "Walking from spawn point (barrier " + std::to_string(first) + ")");
    press({KEY_P}); // while walking: the next spawn
    EXPECT_TRUE(ed->walk.on);
    EXPECT_NEAR(ed->camera.z, -35, 1e-3);
    v3dcamera before = ed->camera;
    press({KEY_P}); // the third has no floor: the walk stays where it is
    EXPECT_TRUE(ed->walk.on);
    EXPECT_EQ(ed->shell.status.text, "No floor below spawn point (barrier " + std::to_string(first + 2) + ")");
    EXPECT_FLOAT_EQ(ed->camera.z, before.z);
    press({KEY_P}); // round to the first again
    EXPECT_NEAR(ed->camera.z, -15, 1e-3);
    release(KEY_ALT);
    press({KEY_P});
    EXPECT_FALSE(ed->walk.on);
}

TEST_F(walkmodetest, editing_keys_do_nothing_while_walking)
{
    corridor();
    ed->camera = v3dcamera{5, 20, -5, 0, 0};
    press({KEY_P});
    std::string before = leveltext(*ed->themap);
    click();
    press({KEY_END});
    press({KEY_BACKSPACE});
    EXPECT_EQ(leveltext(*ed->themap), before);
    EXPECT_EQ(ed->editmode, modecubes);
    EXPECT_TRUE(ed->walk.on);
}
