// modeleditor_test.cpp: the start values and the frame time limit.
#include "tests/modeleditor/editorfixture.h"

TEST_F(editor, start_values)
{
    EXPECT_EQ(ed->camera.z, 5.0f);
    EXPECT_TRUE(ed->mousecontrol);
    EXPECT_EQ(ed->selectedquad, 0);
    EXPECT_EQ(ed->numofnodes, 0);
    EXPECT_EQ(ed->themodel.quads[199].texture, -1);
    EXPECT_FALSE(ed->themodel.quads[0].used);
}

TEST_F(editor, frame_time_never_passes_a_tenth_of_a_second)
{
    for(int frames : {0, 1, 4, 30})
    {
        gameFPS = frames; // a half second without a frame gives 0
        advancetiming();
        EXPECT_LE(fofs, maxfofs) << frames;
        EXPECT_GT(fofs, 0.0) << frames;
    }
    gameFPS = 30;
}
