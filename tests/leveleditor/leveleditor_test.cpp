// leveleditor_test.cpp: start values and the mode keys.
#include "tests/support/editorfixture.h"

using editorframe = leveleditortest;

TEST_F(editorframe, starts_empty_with_the_default_cube_everywhere)
{
    EXPECT_EQ(ed->editmode, modecubes);
    v3dcamera fromabove = newlevelcamera();
    EXPECT_TRUE(samepoint(v3d(ed->camera.x, ed->camera.y, ed->camera.z), v3d(fromabove.x, fromabove.y, fromabove.z)));
    EXPECT_EQ(ed->connectfrom, -1);
    EXPECT_EQ(ed->objtemplate.model, 0);
    EXPECT_EQ(ed->objtemplate.extra, -1);
    v3dcube def = default_cube();
    for(const v3dcube& c : ed->cubeclipboard)
    {
        EXPECT_TRUE(samepoint(c.vertices[6], def.vertices[6]));
        EXPECT_EQ(c.flip[0], 1);
        EXPECT_EQ(c.barrier[4], barrierceiling);
    }
    EXPECT_EQ(ed->themap->mapquads[0].used, false);
}

TEST_F(editorframe, end_from_navigation_back_to_cubes_runs_the_cube_commands_in_the_same_frame)
{
    ed->editmode = modenavpts;
    hold(KEY_END);
    hold(KEY_R); // in navigation mode R would start a link; in cube mode it turns the texture
    frame();
    EXPECT_EQ(ed->editmode, modecubes);
    EXPECT_EQ(ed->connectfrom, -1);
    EXPECT_EQ(ed->editcube.texcoords[0][0][1], 1); // corner 0 took corner 1's (0, 1)
    release(KEY_END);
    frame();
    EXPECT_EQ(ed->editmode, modecubes); // a held End counts once
}

TEST_F(editorframe, space_toggles_help_and_modes_keep_their_state)
{
    press({KEY_SPACE});
    EXPECT_TRUE(ed->showhelp);
    press({KEY_DEL});
    EXPECT_EQ(ed->selectedface, 1);
    press({KEY_END});
    press({KEY_END});
    press({KEY_END});
    EXPECT_EQ(ed->editmode, modecubes);
    EXPECT_EQ(ed->selectedface, 1);
    press({KEY_SPACE});
    EXPECT_FALSE(ed->showhelp);
}
