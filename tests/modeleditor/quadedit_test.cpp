// quadedit_test.cpp: building quads from nodes, selection, reversing, vertex moves, raising.
#include "tests/support/editorfixture.h"

namespace {

// Drives the editor by key presses and frames, then reads quads, cursor, selection and status text
// back. Tests that place nodes at chosen points turn mouse control off first, because with it on a
// frame sets the cursor from the mouse. press stands for a finished key stroke, while hold and
// release keep a key down over several frames, which the E, T and J tests depend on. The four
// corners all differ, so a swapped or lost one shows up.
const v3dpoint corners[4] = {v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0.5), v3d(0, 1, -0.25)};

} // namespace

TEST_F(editor, four_nodes_build_a_new_quad_in_the_selected_slot)
{
    ed->mousecontrol = false;
    ed->selectedquad = 5;
    v3dquad& q = quad(5);
    q.used = true; // an old textured, coloured quad that the new one replaces whole
    q.texture = 42;
    q.r = 0.2f;
    q.masked = true;
    q.farcoloronly = false;
    q.texcoords[0][0] = 1;

    for(int i = 0; i < 4; ++i)
    {
        ed->cursor = corners[i];
        press({KEY_B});
        // Gives 1, 2, 3, 0: the fourth node builds the quad and empties the list for the next one.
        EXPECT_EQ(ed->numofnodes, (i + 1) % 4);
    }
    EXPECT_TRUE(q.used);
    for(int c = 0; c < 4; ++c) EXPECT_TRUE(samepoint(q.points[c], corners[c])) << c;
    // The starting texture square by corner number; corner index 1 is (0, 1), which other tests
    // read to see whether a key changed it.
    const int texcoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for(int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(q.texcoords[c][0], texcoords[c][0]);
        EXPECT_EQ(q.texcoords[c][1], texcoords[c][1]);
    }
    EXPECT_EQ(q.texture, 0);
    EXPECT_EQ(q.r, 1.0f);
    EXPECT_EQ(q.g, 1.0f);
    EXPECT_EQ(q.b, 1.0f);
    EXPECT_FALSE(q.masked);
    EXPECT_TRUE(q.farcoloronly);
    EXPECT_EQ(ed->selectedquad, 5) << "the selection does not advance";
}

TEST_F(editor, n_takes_back_the_last_node)
{
    ed->mousecontrol = false;
    press({KEY_N}); // nothing placed: stays at 0
    EXPECT_EQ(ed->numofnodes, 0);
    // This node lies away from the four corners: if N left it in the list, it would become corner
    // 0 of the quad built below.
    ed->cursor = v3d(9, 9, 9);
    press({KEY_B});
    press({KEY_N});
    EXPECT_EQ(ed->numofnodes, 0);
    for(const v3dpoint& p : corners)
    {
        ed->cursor = p;
        press({KEY_B});
    }
    EXPECT_TRUE(samepoint(quad(0).points[0], corners[0])) << "the taken-back node is forgotten";
}

TEST_F(editor, selection_steps_and_clamps)
{
    struct selcase
    {
        int start;
        bool shift;
        int code;
        int want;
    };
    // With Shift the step is 25, as 30 to 5 shows. 10 - 25 stops at 0 and 180 + 25 at 199, the
    // last slot, instead of wrapping round. Without Shift the step is 1 and the ends hold as well.
    const selcase cases[] = {{10, true, KEY_INSERT, 0},   {190, true, KEY_DEL, 199}, {180, true, KEY_DEL, 199},
                             {30, true, KEY_INSERT, 5},   {0, false, KEY_INSERT, 0}, {199, false, KEY_DEL, 199},
                             {7, false, KEY_DEL, 8},      {7, false, KEY_INSERT, 6}};
    for(const selcase& c : cases)
    {
        ed->selectedquad = c.start;
        hold(KEY_LSHIFT, c.shift);
        press({c.code});
        // Shift must come up here, or the plain cases later in the table would step by 25.
        release(KEY_LSHIFT);
        EXPECT_EQ(ed->selectedquad, c.want) << c.start << (c.shift ? " shift" : "");
    }
}

TEST_F(editor, s_reverses_corners_and_twice_restores)
{
    quad(0) = newquad(corners);
    press({KEY_S});
    // The order 0, 1, 2, 3 becomes 3, 2, 1, 0, which turns the winding round, so the quad faces
    // the other way. A second press gives 3 - (3 - c) = c again.
    for(int c = 0; c < 4; ++c) EXPECT_TRUE(samepoint(quad(0).points[c], corners[3 - c])) << c;
    EXPECT_EQ(quad(0).texcoords[1][1], 1) << "texture coordinates stay with the corner numbers";
    press({KEY_S});
    for(int c = 0; c < 4; ++c) EXPECT_TRUE(samepoint(quad(0).points[c], corners[c])) << c;
}

TEST_F(editor, e_moves_the_cursor_to_a_corner_and_stops_mouse_control)
{
    quad(0) = newquad(corners);
    mouse_x = 600; // the mouse would put the cursor at x 2.5
    hold(KEY_E);
    // Within this one frame the mouse still places the cursor and E then ends mouse control, which
    // is why the cursor arrives at 2.5 and stays there.
    frame();
    EXPECT_FALSE(ed->mousecontrol) << "E alone turns mouse control off";
    EXPECT_TRUE(samepoint(ed->cursor, v3d(2.5, 0, 0))) << "and leaves the cursor where it was";
    // Keys count corners from 1 and the array from 0, so key 3 means corners[2].
    hold(KEY_1);
    hold(KEY_3);
    frame();
    EXPECT_TRUE(samepoint(ed->cursor, corners[2])) << "the highest corner held wins";
}

TEST_F(editor, t_moves_a_corner_along_with_the_mouse)
{
    quad(0) = newquad(corners);
    hold(KEY_T);
    hold(KEY_2);
    // The keys stay down between the two positions: the corner follows the cursor in each frame,
    // not just at the press.
    for(int x : {500, 300})
    {
        mouse_x = x;
        frame();
        // 800 pixels span ten units with zero at 400, so 500 gives 1.25 and 300 gives -1.25.
        EXPECT_FLOAT_EQ(quad(0).points[1].x, (x - 400) * 10.0f / 800) << x;
    }
    EXPECT_TRUE(ed->mousecontrol);
    EXPECT_TRUE(samepoint(quad(0).points[0], corners[0]));
}

TEST_F(editor, i_puts_the_cursor_at_the_origin)
{
    ed->cursor = v3d(1, 2, 3);
    // Mouse control has to end with this press, or the next frame would take the cursor from the
    // origin back to the mouse.
    press({KEY_I});
    EXPECT_TRUE(samepoint(ed->cursor, v3dpoint{}));
    EXPECT_FALSE(ed->mousecontrol);
}

TEST_F(editor, r_removes_the_quad_and_b_rebuilds_it)
{
    ed->mousecontrol = false;
    quad(0) = newquad(corners);
    quad(0).texture = 12;
    press({KEY_R});
    EXPECT_FALSE(quad(0).used);
    EXPECT_EQ(quad(0).texture, 12) << "the other fields stay";
    // The cursor does not move between the presses, so all four nodes coincide; the editor builds
    // a quad from them all the same.
    for(int i = 0; i < 4; ++i) press({KEY_B});
    EXPECT_TRUE(quad(0).used);
    EXPECT_EQ(quad(0).texture, 0);
}

TEST_F(editor, j_with_one_raises_every_corner_and_j_alone_uses_up_the_press)
{
    quad(0) = newquad(corners);
    // J first, then 1 while J is still held: the press of J was used up.
    hold(KEY_J);
    frame();
    hold(KEY_1);
    frame();
    EXPECT_FLOAT_EQ(quad(0).points[0].y, 0.0f);
    // J has to come up before it counts as a new press. 1 stays down, as it is J's press that
    // triggers the raise.
    release(KEY_J);
    frame();
    press({KEY_J}); // 1 still held: raises
    press({KEY_J});
    // Two presses raise by 0.2 together, so this corner goes from 1 to 1.2 and one of a cleared
    // quad from 0 to 0.2.
    EXPECT_FLOAT_EQ(quad(0).points[2].y, 1.2f);
    EXPECT_FLOAT_EQ(quad(199).points[3].y, 0.2f) << "quads not in use are raised too";
    // The raise changes the corners themselves; the model's own position is left alone.
    EXPECT_EQ(ed->themodel.y, 0.0f);
}

TEST_F(editor, g_mirrors_the_selected_part_and_says_what_it_did)
{
    const v3dpoint right[4] = {v3d(0.2, 0, 0), v3d(0.4, 0, 0), v3d(0.4, 0.2, 0), v3d(0.2, 0.2, 0)};
    for(int i = 20; i < 26; ++i) quad(i) = newquad(right);
    ed->selectedquad = 22;
    press({KEY_G});
    for(int i = 26; i < 32; ++i) EXPECT_TRUE(quad(i).used) << i;
    EXPECT_FLOAT_EQ(quad(26).points[0].x, -0.2f);
    EXPECT_EQ(ed->shell.status.text, "Mirrored right foot into left foot: 6 quads");
    // Unlike the feet, the legs have no partner part here: the reflection goes into a free slot of
    // the same part.
    ed->selectedquad = 40;
    quad(40) = newquad(right);
    press({KEY_G});
    EXPECT_EQ(ed->shell.status.text, "Mirrored legs: 1 quad added");
    // Quads 76 and 77 are equal and share one reflection, while 78 is made different below. Two
    // reflections are needed and 79 is the one free slot, so one is added and one is reported as
    // not placed.
    for(int i = 76; i <= 79; ++i) quad(i) = newquad(right);
    quad(79).used = false;
    quad(78).points[0].x = 0.3f; // not the same quad as the others: each needs its own reflection
    ed->selectedquad = 76;
    press({KEY_G});
    EXPECT_EQ(ed->shell.status.text, "Mirrored neck: 1 quad added; 1 could not be placed, slots 76-79 are full");
    ed->selectedquad = 170;
    press({KEY_G});
    EXPECT_EQ(ed->shell.status.text, "Quad 170 is in no body part: nothing mirrored");
}

TEST_F(editor, l_hides_and_shows_the_ground)
{
    EXPECT_TRUE(ed->showground);
    press({KEY_L});
    EXPECT_FALSE(ed->showground);
    press({KEY_L});
    EXPECT_TRUE(ed->showground);
}

TEST_F(editor, f_builds_a_box_from_the_last_node_into_the_parts_free_slots)
{
    ed->mousecontrol = false;
    ed->selectedquad = 22; // right foot, 20-25
    ed->selectedtexture = 33;
    // A box with depth needs six quads; taking one slot of the foot's six leaves five, which
    // brings on the refusal below.
    quad(23).used = true;
    std::string before = modeltext(ed->themodel);

    press({KEY_F}); // no corner placed yet
    EXPECT_EQ(ed->shell.status.text, "Place a corner with B first: F builds a box from it to the cursor");
    ed->cursor = v3d(1, 1, 1);
    press({KEY_B});
    ed->cursor = v3d(1, 1, 3); // a line from the corner: no area
    press({KEY_F});
    EXPECT_EQ(ed->shell.status.text, "No box: the cursor must lie away from the corner in two directions at least");
    ed->cursor = v3d(2, 3, 2);
    press({KEY_F}); // five slots free
    EXPECT_EQ(ed->shell.status.text, "Not enough free slots in the right foot (20-25): 6 needed, 5 free");
    EXPECT_EQ(modeltext(ed->themodel), before);
    EXPECT_EQ(ed->numofnodes, 1) << "a refused box keeps the corner";

    quad(23).used = false;
    // Without a recorded frame here, freeing slot 23 would belong to the same undo step as the
    // box, and Ctrl+Z would not lead back to the text taken next.
    recordframe(ed->shell); // (as a command of its own)
    before = modeltext(ed->themodel);
    press({KEY_F});
    EXPECT_EQ(ed->numofnodes, 0) << "the pending corners are cleared";
    // Filling starts at the selected slot 22, runs to the part's end at 25 and goes on from its
    // start at 20.
    EXPECT_EQ(ed->shell.status.text, "Box: 6 quads in slots 22-25, 20-21");
    for(int i = 20; i <= 25; ++i)
    {
        const v3dquad& q = quad(i);
        EXPECT_TRUE(q.used);
        EXPECT_EQ(q.texture, 33);
        EXPECT_EQ(q.r, 1.0f);
        EXPECT_FALSE(q.masked);
        for(const v3dpoint& p : q.points)
            EXPECT_TRUE((p.x == 1 || p.x == 2) && (p.y == 1 || p.y == 3) && (p.z == 1 || p.z == 2)) << i;
    }
    EXPECT_FALSE(quad(26).used) << "the left foot's slots stay free";
    press({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(ed->shell.status.text, "Undone: box");
    EXPECT_EQ(modeltext(ed->themodel), before);

    // Flat: one quad, facing the camera (at +z); with Shift its back too.
    ed->selectedquad = 0;
    // Both corners have z 0.5, so the box is flat. The first pass fills slot 0; the second finds
    // it in use and puts front and back into 1 and 2, which is what the status text then names.
    for(bool both : {false, true})
    {
        ed->cursor = v3d(0, 0, 0.5);
        press({KEY_B});
        ed->cursor = v3d(1, 1, 0.5);
        hold(KEY_LSHIFT, both);
        press({KEY_F});
        release(KEY_LSHIFT);
    }
    EXPECT_EQ(ed->shell.status.text, "Box: 2 quads in slots 1-2");
    EXPECT_GT(quad(0).points[1].x, quad(0).points[0].x) << "counter-clockwise seen from the camera";
    EXPECT_LT(quad(2).points[1].x, quad(2).points[0].x) << "the back";
}
