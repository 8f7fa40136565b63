// modeleditor_test.cpp: the start values and the foot of the view.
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

// The status line at the foot of the view never runs into the cursor readout or the file label
// over it: they stand above its lines, and while the help shows, under which they have no room to
// rise, a long message keeps to one line.
TEST_F(editor, the_status_line_pushes_the_readout_and_the_file_label_up)
{
    const float glyph = 0.05f; // a line of allegro_fnt
    struct footcase
    {
        std::string message;
        bool help;
        size_t lines;
    };
    const footcase cases[] = {
        {"Saved dude.mdl", false, 1},
        {std::string(40, 'a') + " " + std::string(30, 'b'), false, 2},
        {std::string(200, 'c'), false, 5},
        {std::string(40, 'a') + " " + std::string(30, 'b'), true, 1},
    };
    for(const footcase& c : cases)
    {
        ed->shell.status.show(c.message);
        modelfoot f = footof(*ed, c.help);
        ASSERT_EQ(f.status.size(), c.lines) << c.message;
        float top = f.statusy + modellinestep * float(c.lines - 1);
        EXPECT_GE(f.readouty - top, glyph - 1e-5) << c.message;
        EXPECT_GE(f.filelabely - f.readouty, glyph) << c.message;
        if(c.help)
        {
            EXPECT_LE(f.filelabely, -0.75f + 1e-5) << "under the help line above the label";
        }
    }
    ed->shell.status.show("Saved dude.mdl");
    EXPECT_FLOAT_EQ(footof(*ed, false).readouty, -0.9f) << "a one-line status leaves them where they always stood";
    EXPECT_FLOAT_EQ(footof(*ed, false).filelabely, -0.8f);
}
