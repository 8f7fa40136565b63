// modeleditor_test.cpp: the start values.
#include "tests/support/editorfixture.h"

// Reads a fresh editor and samples the first and the last quad, so clearing has to span the array.
TEST_F(editor, start_values)
{
    EXPECT_EQ(ed->camera.z, 5.0f);
    EXPECT_TRUE(ed->mousecontrol);
    EXPECT_EQ(ed->selectedquad, 0);
    EXPECT_EQ(ed->numofnodes, 0);
    EXPECT_EQ(ed->themodel.quads[199].texture, -1);
    EXPECT_FALSE(ed->themodel.quads[0].used);
}
