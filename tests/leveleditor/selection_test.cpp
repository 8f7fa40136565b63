// selection_test.cpp: the selection tool on the record: B and End, choosing the box, the keys that
// move, copy, turn, mirror and remove it, F4 and F8, the undo step of each, and the numbers on screen.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include <algorithm>
#include <string>
#include <vector>

class selection : public leveleditortest
{
protected:
    workfolder folder;
    std::string answer; // what the user types at a prompt

    void SetUp() override
    {
        leveleditortest::SetUp();
        ed->shell.askname = [this](const nameprompt&) { return answer; };
    }
    void cursorto(v3dpoint p)
    {
        ed->cursor = p;
        frame();
    }
    // The stamped default cube at the origin, then the tool on with a box around its cell.
    void cubeandbox()
    {
        click();
        press({KEY_B});
        click();
        click();
    }
    std::string undone()
    {
        press({KEY_LCONTROL, KEY_Z});
        return ed->shell.status.text;
    }
    const std::vector<int>& heldquads() { return ed->selection.held.quads; }
    // The selection's line, as it is before it is broken across the view.
    std::string selectionline()
    {
        std::string line;
        for(const hudline& l : hudlines(*ed))
            if(l.text.rfind("Cursor", 0) != 0) line += (line.empty() ? "" : " ") + l.text;
        return line;
    }
};

TEST_F(selection, b_turns_the_tool_on_over_any_mode_and_back_and_end_goes_on_from_there)
{
    for(int mode : {modecubes, modeobjects, modenavpts})
    {
        ed->editmode = mode;
        press({KEY_B});
        EXPECT_EQ(ed->editmode, modeselection);
        std::vector<hudline> help = helplines(*ed);
        EXPECT_TRUE(std::any_of(help.begin(), help.end(), [](const hudline& l) { return l.text == "Selection"; }));
        press({KEY_B});
        EXPECT_EQ(ed->editmode, mode);
    }
    ed->editmode = modeobjects;
    press({KEY_B});
    press({KEY_END});
    EXPECT_EQ(ed->editmode, modenavpts); // the mode after the one it came from
    EXPECT_TRUE(ed->showgrid);
    press({KEY_H});
    EXPECT_FALSE(ed->showgrid);
}

TEST_F(selection, two_clicks_choose_the_box_and_choosing_is_no_step)
{
    click();
    cursorto(v3d(10, 0, 0));
    click();
    cursorto(v3d(0, 0, 0));
    press({KEY_B});
    EXPECT_EQ(selectionline(), "Selection: click two corners of a box (left button)");
    click();
    EXPECT_EQ(ed->selection.stage, selectionfollowing);
    cursorto(v3d(10, 0, 0)); // the box follows the cursor
    EXPECT_EQ(selectionline(), "Selection 2 x 1 x 1 cells (20 x 10 x 10): 12 quads, 12 barriers, 0 objects, 0 points, "
                               "0 spawns; click to fix the box");
    click();
    EXPECT_EQ(ed->selection.stage, selectionfixed);
    cursorto(v3d(40, 0, 0)); // fixed now
    EXPECT_EQ(heldquads().size(), 12u);
    EXPECT_EQ(selectionline().rfind("Selection 2 x 1 x 1 cells (20 x 10 x 10): 12 quads", 0), 0u);
    // Shift steps of the cursor: the box's corner follows them.
    click();
    cursorto(v3d(45, 0, 0));
    EXPECT_EQ(selectionline().rfind("Selection 1.5 x 1 x 1 cells (15 x 10 x 10)", 0), 0u) << selectionline();
    EXPECT_EQ(undone(), "Undone: stamp cube");
}

TEST_F(selection, arrows_move_along_the_axes_nearest_the_camera_and_each_move_is_a_step)
{
    cubeandbox();
    std::string before = leveltext(*ed->themap);
    press({KEY_RIGHT});
    EXPECT_EQ(ed->themap->mapquads[0].points[0].x, 20.0f); // face 0 flipped: (10, 10, 0) first
    EXPECT_EQ(ed->selection.box.lo.x, 10.0f);
    press({KEY_LSHIFT, KEY_PGUP});
    EXPECT_EQ(ed->themap->mapquads[0].points[0].y, 15.0f);
    press({KEY_UP}); // forward at turn 0 is -z
    EXPECT_EQ(ed->themap->mapquads[0].points[0].z, -10.0f);
    ed->camera.angy = 90; // the camera's right is now +z, its forward +x
    press({KEY_ALT, KEY_RIGHT});
    EXPECT_EQ(ed->themap->mapquads[0].points[0].z, -9.0f);
    press({KEY_DOWN});
    EXPECT_EQ(ed->themap->mapquads[0].points[0].x, 10.0f);
    for(int k = 0; k < 5; ++k) EXPECT_EQ(undone(), "Undone: move selection");
    EXPECT_TRUE(leveltext(*ed->themap) == before);
    EXPECT_EQ(ed->selection.box.lo.x, 0.0f); // the box came back with them
    EXPECT_EQ(ed->selection.box.lo.z, 0.0f);
}

TEST_F(selection, copy_and_paste_at_the_cursor_selects_the_copy)
{
    ed->editcube.texture[0] = 5;
    cubeandbox();
    press({KEY_LCONTROL, KEY_C});
    EXPECT_EQ(ed->shell.status.text, "Copied 6 quads, 6 barriers, 0 objects, 0 points, 0 spawns");
    cursorto(v3d(0, 0, 20));
    press({KEY_LCONTROL, KEY_V});
    EXPECT_EQ(ed->shell.status.text, "Pasted 6 quads, 6 barriers, 0 objects, 0 points, 0 spawns");
    EXPECT_EQ(heldquads(), std::vector<int>({6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(ed->selection.box.lo.z, 20.0f);
    EXPECT_EQ(ed->themap->mapquads[6].points[0].z, 20.0f);
    EXPECT_EQ(ed->themap->mapquads[6].texture, 5);
    // Cube mode's texture copy and paste stay out of it.
    EXPECT_EQ(ed->editcube.texture[0], 5);
    EXPECT_EQ(ed->texclipboard, 0);
    EXPECT_EQ(undone(), "Undone: paste selection");
    EXPECT_EQ(heldquads(), std::vector<int>({0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(ed->themap->mapquads[6].used);
}

TEST_F(selection, turn_mirror_and_mirrored_copy_name_their_steps)
{
    cubeandbox();
    click();
    cursorto(v3d(10, 0, 0));
    click(); // a box of two cells, the cube in the first
    std::string before = leveltext(*ed->themap);
    press({KEY_R});
    EXPECT_EQ(ed->selection.box.lo.x, 5.0f); // 20 x 10 turned about (10, 5)
    EXPECT_EQ(ed->selection.box.lo.z, -5.0f);
    press({KEY_LSHIFT, KEY_R});
    EXPECT_TRUE(leveltext(*ed->themap) == before);
    press({KEY_M});
    EXPECT_EQ(ed->themap->mapquads[2].points[0].x, 20.0f); // the floor's first corner, (0, 0, 0), mirrored across x = 10
    press({KEY_LSHIFT, KEY_M});
    EXPECT_EQ(heldquads().size(), 12u);
    EXPECT_EQ(ed->selection.box.hi.x, 40.0f);
    EXPECT_EQ(undone(), "Undone: mirrored copy");
    EXPECT_EQ(undone(), "Undone: mirror selection");
    EXPECT_EQ(undone(), "Undone: turn selection");
    EXPECT_EQ(undone(), "Undone: turn selection");
    EXPECT_EQ(undone(), "Undone: stamp cube");
}

TEST_F(selection, backspace_removes_what_it_holds)
{
    cubeandbox();
    press({KEY_BACKSPACE});
    EXPECT_EQ(ed->shell.status.text, "Removed 6 quads, 6 barriers");
    EXPECT_TRUE(ed->selection.held.empty());
    EXPECT_EQ(undone(), "Undone: remove 6 quads, 6 barriers");
    EXPECT_EQ(heldquads().size(), 6u);
}

TEST_F(selection, a_paste_that_does_not_fit_changes_nothing)
{
    cubeandbox();
    press({KEY_LCONTROL, KEY_C});
    for(int i = 6; i < numofmapquads - 4; ++i) ed->themap->mapquads[i].used = true;
    frame();
    std::string before = leveltext(*ed->themap);
    size_t steps = ed->shell.changes.size();
    press({KEY_LCONTROL, KEY_V});
    EXPECT_EQ(ed->shell.status.text, "Not pasted: 6 quads needed, 4 free");
    EXPECT_TRUE(leveltext(*ed->themap) == before);
    EXPECT_EQ(ed->shell.changes.size(), steps);
    EXPECT_EQ(heldquads(), std::vector<int>({0, 1, 2, 3, 4, 5}));
}

TEST_F(selection, operations_without_a_box_say_so)
{
    press({KEY_B});
    for(int k : {KEY_R, KEY_M, KEY_RIGHT})
    {
        ed->shell.status.text.clear();
        press({k});
        EXPECT_EQ(ed->shell.status.text, "No box chosen: click two corners with the left button");
    }
    press({KEY_LCONTROL, KEY_V});
    EXPECT_EQ(ed->shell.status.text, "Nothing copied: Ctrl+C copies the selection");
    EXPECT_EQ(ed->shell.changes.size(), 0u);
}

TEST_F(selection, removed_elsewhere_or_a_level_loaded_it_lets_go)
{
    cubeandbox();
    press({KEY_B});
    press({KEY_BACKSPACE}); // cube mode removes the cube the edit cube covers
    EXPECT_TRUE(ed->selection.held.empty());
    EXPECT_EQ(undone(), "Undone: remove 6 quads, 6 barriers");
    EXPECT_EQ(heldquads().size(), 6u); // back with what it held

    answer = "level.map";
    press({KEY_F2});
    press({KEY_F3});
    EXPECT_EQ(ed->selection.stage, selectionnone);
}

TEST_F(selection, a_piece_saved_with_f4_and_inserted_with_f8)
{
    ed->themap->list_builtin_roster();
    ed->editmode = modeobjects;
    ed->cursor = v3d(0, 0, 0);
    click(); // an object in the cell
    ed->editmode = modecubes;
    cubeandbox();
    answer = "piece.map";
    press({KEY_F4});
    EXPECT_EQ(ed->shell.status.text, "Saved piece.map (a piece of 6 quads, 6 barriers, 1 object, 0 points, 0 spawns)");
    std::string text = readfile("piece.map");
    auto piece = std::make_unique<gamemap>();
    std::istringstream in(text);
    ASSERT_TRUE(piece->load_map(in));
    EXPECT_TRUE(leveltext(*piece) == text);
    int models = 0;
    for(bool b : piece->custommodels) models += b;
    EXPECT_EQ(models, 1); // the table entry its object uses

    // Into a fresh editor at (30, 0, 10): selected, the tool on.
    ed = make_leveleditor();
    ed->shell.askname = [this](const nameprompt&) { return answer; };
    ed->themap->list_builtin_roster();
    cursorto(v3d(30, 0, 10));
    press({KEY_F8});
    EXPECT_EQ(ed->shell.status.text.rfind("Inserted piece.map: 6 quads, 6 barriers, 1 object", 0), 0u)
        << ed->shell.status.text;
    EXPECT_EQ(ed->editmode, modeselection);
    EXPECT_EQ(ed->selection.box.lo.x, 30.0f);
    EXPECT_EQ(ed->selection.box.hi.z, 20.0f);
    EXPECT_EQ(ed->themap->objects[0].pos.x, 35.0f);
    EXPECT_EQ(undone(), "Undone: insert piece");

    answer = "nothere.map";
    press({KEY_F8});
    EXPECT_EQ(ed->shell.status.text, "Not found: nothere.map");
}

TEST_F(selection, the_numbers_on_screen)
{
    ed->cursor = v3d(10, -5, -9);
    EXPECT_EQ(hudlines(*ed)[0].text, "Cursor 10, -5, -9");
    ed->editcube.vertices[6].x = 12.5f;
    EXPECT_EQ(hudlines(*ed)[1].text, "Cube 12.5 x 10 x 10");
    ed->editmode = modenavpts;
    ASSERT_EQ(hudlines(*ed).size(), 2u);
    EXPECT_EQ(hudlines(*ed)[1].text, "Nav Selected: 0"); // the row under the status line
    ed->themap->place_navpt(3, v3d(0, 6.3, 0));
    ed->themap->place_navpt(4, v3d(3, 6.3, 4));
    ed->connectfrom = 3;
    ed->selectednavpt = 4;
    EXPECT_EQ(hudlines(*ed)[1].text, "Link length 5");
    ed->selectednavpt = 5;
    EXPECT_EQ(hudlines(*ed)[1].text, "Link: 5 not placed");
}
