// cubemode_test.cpp: shaping, dressing, storing and stamping the edit cube.
#include "tests/support/editorfixture.h"

#include <string>

using cubemode = leveleditortest;

namespace {

// The s (k 0) or t (k 1) values of a face's four corners.
std::string coords(const v3dcube& c, int f, int k)
{
    // Each value is followed by a blank, the last one too, so the expected strings must end in a
    // blank.
    std::string s;
    for(int v = 0; v < 4; ++v) s += std::to_string(c.texcoords[f][v][k]) + " ";
    return s;
}

} // namespace

TEST_F(cubemode, e_stretches_the_texture_only_where_the_rules_allow)
{
    struct stretchcase
    {
        int dx, dy;
        const char* s;
        const char* t;
    };
    // The default face has s 0 0 1 1 and t 0 1 1 0.
    const stretchcase cases[] = {
        {31, 0, "0 0 2 2 ", "0 1 1 0 "},  // right: every s above 0 grows
        {-31, 0, "0 0 1 1 ", "0 1 1 0 "}, // left: only s above 1 shrink
        {0, 31, "0 0 1 1 ", "0 2 2 0 "},  // towards the user: every t above 0 grows
        {0, -31, "0 0 1 1 ", "0 1 1 0 "}, // away: only t above 1 shrink
    };
    for(const stretchcase& c : cases)
    {
        // A stretch stays in the edit cube, so each case needs a new editor to start from the
        // default coordinates.
        ed = make_leveleditor();
        hold(KEY_E);
        frame(c.dx, c.dy);
        EXPECT_EQ(coords(ed->editcube, 0, 0), c.s) << c.dx << "," << c.dy;
        EXPECT_EQ(coords(ed->editcube, 0, 1), c.t) << c.dx << "," << c.dy;
    }
    // The last case left its editor at the defaults, where nothing was above 1 to shrink. Growing
    // both ways first gives s 0 0 2 2 and t 0 2 2 0; now the same movement back has values above 1
    // to take down.
    frame(31, 31);
    frame(-31, -31); // back down from 2
    EXPECT_EQ(coords(ed->editcube, 0, 0), "0 0 1 1 ");
    EXPECT_EQ(coords(ed->editcube, 0, 1), "0 1 1 0 ");
}

TEST_F(cubemode, x_moves_the_selected_face_with_mouse_and_wheel)
{
    press({KEY_DEL}); // face 1, the side at z = 10: corners 4..7
    hold(KEY_X);
    frame(31, 0);
    frame(0, 31); // towards the user: down
    wheel(1);
    v3dcube def = default_cube();
    for(int k = 0; k < 8; ++k)
    {
        v3dpoint want = def.vertices[k];
        // 31 mickeys make one step of 10: right adds to x, towards the user takes from y, and the
        // wheel notch adds 10 to z. Corners 0..3 belong to the opposite side and must not move.
        if(k >= 4) want = v3d(want.x + 10, want.y - 10, want.z + 10);
        EXPECT_TRUE(samepoint(ed->editcube.vertices[k], want)) << k;
    }
    EXPECT_EQ(ed->camera.angy, 0); // the mouse was the cube's
}

TEST_F(cubemode, wheel_with_e_and_k_widens_the_face)
{
    hold(KEY_E);
    wheel(1);
    EXPECT_TRUE(samepoint(ed->editcube.vertices[0], v3d(-2.5, -2.5, 0)));
    release(KEY_E);
    hold(KEY_K);
    hold(KEY_ALT);
    wheel(-1);
    // With K and Alt the notch down changes x alone, from -2.5 to -2.25, a tenth of the 2.5 that E
    // moved it. That y is still -2.5 shows that K works on one axis where E works on two.
    EXPECT_TRUE(samepoint(ed->editcube.vertices[0], v3d(-2.25, -2.5, 0)));
    EXPECT_EQ(ed->editcube.texture[0], 0); // E and K take the wheel from the texture
}

TEST_F(cubemode, wheel_changes_the_texture_within_its_range)
{
    struct wheelcase
    {
        int from, direction, modifier, want;
    };
    // A notch is 10, with Shift 5 and with Alt 1; modifier 0 means no key. The result is held to
    // -1..199, so 195 + 10 = 205 ends at 199, while -1 + 10 gives 9.
    const wheelcase cases[] = {
        {3, -1, 0, -1},    // 3 - 10 = -7 becomes -1: no face
        {-1, 1, 0, 9},     {20, 1, KEY_LSHIFT, 25}, {20, -1, KEY_ALT, 19},
        {195, 1, 0, 199},  // the upper end of the texture tables
    };
    for(const wheelcase& c : cases)
    {
        ed = make_leveleditor();
        reset_input();
        ed->editcube.texture[0] = c.from;
        if(c.modifier) hold(c.modifier);
        wheel(c.direction);
        EXPECT_EQ(ed->editcube.texture[0], c.want) << c.from << " " << c.direction;
    }
}

TEST_F(cubemode, c_cycles_the_barrier_type_and_leaves_others)
{
    press({KEY_DEL});
    press({KEY_DEL});
    press({KEY_DEL});
    press({KEY_DEL}); // face 4, the ceiling
    // Face 4 starts as barrierceiling, so the first C already shows the wrap from the end of the
    // cycle to barriernone, and the fourth brings the start value back.
    const int want[] = {barriernone, barrierwall, barrierfloor, barrierceiling};
    for(int w : want)
    {
        press({KEY_C});
        EXPECT_EQ(ed->editcube.barrier[4], w);
    }
    // barrierspawn is not one of the four types in the cycle, so C must leave it as it is rather
    // than replace it with one of them.
    ed->editcube.barrier[4] = barrierspawn; // from a loaded cube set
    press({KEY_C});
    EXPECT_EQ(ed->editcube.barrier[4], barrierspawn);
}

TEST_F(cubemode, face_texture_copy_and_paste)
{
    press({KEY_LCONTROL, KEY_V}); // before any copy: texture 0 and the default coordinates
    EXPECT_EQ(ed->editcube.texture[0], 0);
    EXPECT_EQ(coords(ed->editcube, 0, 0), "0 0 1 1 ");

    ed->editcube.texture[0] = 42;
    // Turning the texture before the copy makes its s values 0 1 1 0 instead of the default 0 0 1
    // 1, so the paste below shows that the coordinates travel along with the texture number.
    press({KEY_R});
    press({KEY_RCONTROL, KEY_C});
    EXPECT_EQ(ed->editcube.barrier[0], barrierwall); // Ctrl+C copies, it does not cycle
    press({KEY_DEL});
    press({KEY_LCONTROL, KEY_V});
    EXPECT_EQ(ed->editcube.texture[1], 42);
    EXPECT_EQ(coords(ed->editcube, 1, 0), "0 1 1 0 ");
    EXPECT_EQ(ed->editcube.flip[1], 0); // Ctrl+V pastes, it does not flip
}

TEST_F(cubemode, rotate_flip_and_flip_quad)
{
    press({KEY_R});
    // After R each corner holds the next corner's values and the last one the first's: s 0 0 1 1
    // becomes 0 1 1 0, and t 0 1 1 0 becomes 1 1 0 0. F below then works on these turned
    // coordinates.
    EXPECT_EQ(coords(ed->editcube, 0, 0), "0 1 1 0 ");
    EXPECT_EQ(coords(ed->editcube, 0, 1), "1 1 0 0 ");
    press({KEY_F});
    EXPECT_EQ(coords(ed->editcube, 0, 0), "1 1 0 0 ");
    press({KEY_V});
    EXPECT_EQ(ed->editcube.flip[0], 0);
    press({KEY_V});
    EXPECT_EQ(ed->editcube.flip[0], 1);
}

TEST_F(cubemode, l_turns_the_cube_a_quarter_and_four_times_back)
{
    press({KEY_L});
    // Corner 4 goes from z = 10 to x = 10, and corner 1 lands at z = -10, outside the space the
    // cube filled before. So the cube swings around its zero point, where the cursor stands, and
    // not around its middle.
    EXPECT_TRUE(samepoint(ed->editcube.vertices[1], v3d(0, 0, -10)));
    EXPECT_TRUE(samepoint(ed->editcube.vertices[4], v3d(10, 0, 0)));
    press({KEY_L});
    press({KEY_L});
    press({KEY_L});
    v3dcube def = default_cube();
    for(int k = 0; k < 8; ++k) EXPECT_TRUE(samepoint(ed->editcube.vertices[k], def.vertices[k])) << k;
}

TEST_F(cubemode, numbers_store_and_alt_numbers_recall_but_never_slot_zero)
{
    ed->editcube.texture[2] = 77;
    press({KEY_ALT, KEY_0}); // Alt+0 stores like 0
    press({KEY_3});
    EXPECT_EQ(ed->cubeclipboard[0].texture[2], 77);
    EXPECT_EQ(ed->cubeclipboard[3].texture[2], 77);

    // With the default cube back in hand, a 77 can come only from the stored slot.
    ed->editcube = default_cube();
    press({KEY_ALT, KEY_3});
    EXPECT_EQ(ed->editcube.texture[2], 77);
    ed->editcube = default_cube();
    // Slot 0 has no recall: Alt+0 stores the default cube over the 77 put there earlier, while
    // slot 3 gave its copy back.
    press({KEY_ALT, KEY_0});
    EXPECT_EQ(ed->editcube.texture[2], 0); // stored again, not recalled
    EXPECT_EQ(ed->cubeclipboard[0].texture[2], 0);
}

TEST_F(cubemode, click_stamps_at_the_cursor_and_a_full_level_is_left_alone)
{
    ed->cursor = v3d(20, 0, 10);
    ed->editcube.texture[3] = -1; // no quad for face 3
    // Both clicks stamp at the same place, and the second is not refused as a duplicate: five
    // faces with a texture, twice, make the 10 quads counted below.
    click();
    click();
    int used = 0;
    for(const v3dquad& q : ed->themap->mapquads) used += q.used;
    EXPECT_EQ(used, 10);
    EXPECT_TRUE(samepoint(ed->themap->mapquads[0].points[0], v3d(30, 10, 10))); // face 0 flipped
    EXPECT_EQ(ed->themap->barriers[1].type, barrierwall);

    // Leaves three free slots for a cube that needs five. The stamp is all or nothing, so even the
    // three quads that would fit are not written.
    for(int i = 0; i < numofmapquads - 3; ++i) ed->themap->mapquads[i].used = true;
    click();
    int stillused = 0;
    for(const v3dquad& q : ed->themap->mapquads) stillused += q.used;
    EXPECT_EQ(stillused, numofmapquads - 3);
    EXPECT_EQ(ed->shell.status.text, "Not stamped: 5 quads needed, 3 free");
}

TEST_F(cubemode, insert_and_delete_wrap_around_the_six_faces)
{
    press({KEY_INSERT});
    EXPECT_EQ(ed->selectedface, 5);
    press({KEY_DEL});
    EXPECT_EQ(ed->selectedface, 0);
}

TEST_F(cubemode, tab_browses_the_face_textures_and_a_pick_dresses_the_selected_face)
{
    ed->selectedface = 2;
    ed->editcube.texture[2] = 190;
    press({KEY_TAB});
    // Stops the test when no overlay opened, since the next line dereferences it. The cast to a
    // reference throws if the overlay is of another type.
    ASSERT_TRUE(ed->shell.openoverlay);
    const browser& b = dynamic_cast<const browser&>(*ed->shell.openoverlay);
    EXPECT_EQ(b.grid.count, 200) << "face textures 0..199";
    EXPECT_EQ(b.entries[size_t(b.current)].number, 190) << "the face's texture is framed";
    EXPECT_GT(b.grid.firstrow, 0) << "and scrolled into view";
    ed->shell.openoverlay.reset();
    ed->shell.picked = browserpick{57, false, picktarget{facetexturepick, 2}};
    frame();
    EXPECT_EQ(ed->editcube.texture[2], 57);
    EXPECT_EQ(ed->editcube.texture[1], default_cube().texture[1]) << "only the selected face";
    EXPECT_EQ(ed->shell.status.text, "Face 2 texture: 57");
    click();
    int stamped = 0;
    for(const v3dquad& q : ed->themap->mapquads) stamped += q.used && q.texture == 57;
    EXPECT_EQ(stamped, 1) << "the next stamp carries it";
}
