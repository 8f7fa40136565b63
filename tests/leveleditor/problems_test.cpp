// problems_test.cpp: F1's list of the level's problems, a picked row taking the camera and the
// cursor to its place, and the count on the file label.
#include "tests/support/editorfixture.h"

#include "shell/problemlist.h"
#include "tests/support/tempfolder.h"

#include <cmath>

class problems : public leveleditortest
{
protected:
    problemlist* list() { return dynamic_cast<problemlist*>(ed->shell.openoverlay.get()); }
    // The list's row whose text holds `what`, or -1.
    int row(const std::string& what)
    {
        for(size_t i = 0; i < list()->rows.size(); ++i)
            if(list()->rows[i].text.find(what) != std::string::npos) return int(i);
        return -1;
    }
    // Points 0 and 1 two cells apart along x over one floor, linked both ways, and a cube between
    // them whose face at x = 10 is a wall.
    void blockedlink()
    {
        floorbarrier(*ed->themap, -10, -10, 40, 20, 0);
        ed->editmode = modenavpts;
        ed->cursor = v3d(0, 0, 0);
        click();
        press({KEY_DEL});
        ed->cursor = v3d(20, 0, 0);
        click();
        ed->themap->connect_navpts(0, 1);
        ed->themap->connect_navpts(1, 0);
        ed->editmode = modecubes;
        ed->cursor = v3d(10, 0, 0);
        click();
        ed->cursor = v3d(50, 0, 50);
    }
};

TEST_F(problems, f1_lists_a_blocked_link_and_enter_looks_at_it_from_twenty_units)
{
    blockedlink();
    press({KEY_F1});
    ASSERT_NE(list(), nullptr);
    int r = row("the link from navigation point 0 to 1 is blocked by wall barrier");
    ASSERT_GE(r, 0);
    EXPECT_EQ(list()->rows[size_t(r)].level, severity::warning);
    EXPECT_NE(list()->rows[size_t(r)].where.find("at 10, 6.3, 5"), std::string::npos) << list()->rows[size_t(r)].where;
    EXPECT_NE(row("the level has no spawn point"), -1); // errors are listed too

    list()->select(r);
    press({KEY_ENTER});
    EXPECT_EQ(list(), nullptr);
    EXPECT_NE(ed->shell.status.text.find("warning: the link from navigation point 0 to 1"), std::string::npos);
    // The camera flies there over half a second and then stays, whatever the mouse does.
    for(int k = 0; k < 40; ++k) frame(k < 30 ? 5 : 0, 0);
    EXPECT_FALSE(ed->flight.on);
    const v3dpoint at = v3d(10, 6.3f, 5);
    float dx = ed->camera.x - at.x, dy = ed->camera.y - at.y, dz = ed->camera.z - at.z;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), problemdistance, 0.01);
    EXPECT_LT(ed->camera.x, at.x) << "seen along the link from its start";
    EXPECT_GT(dy, 0) << "from a little above";
    EXPECT_FLOAT_EQ(ed->cursor.x, 10);
    EXPECT_FLOAT_EQ(ed->cursor.y, 0);
    EXPECT_FLOAT_EQ(ed->cursor.z, 0);
    EXPECT_EQ(ed->editmode, modenavpts);
    EXPECT_EQ(ed->selectednavpt, 0);
}

TEST_F(problems, closing_without_a_pick_and_esc_does_not_quit)
{
    workfolder folder; // the Esc that quits writes the recovery file
    press({KEY_F1});
    ASSERT_NE(list(), nullptr);
    press({KEY_F1});
    EXPECT_EQ(list(), nullptr);
    v3dcamera before = ed->camera;

    // Esc closes the list, and the press that did so does not end the editor, held or not.
    press({KEY_F1});
    hold(KEY_ESC);
    frame();
    EXPECT_EQ(list(), nullptr);
    expect_only_a_new_esc_quits();
    EXPECT_FLOAT_EQ(ed->camera.x, before.x);
    EXPECT_FALSE(ed->flight.on);
}

TEST_F(problems, places_of_the_rows_and_the_count_on_the_label)
{
    blockedlink();
    gamemap& m = *ed->themap;
    struct placecase
    {
        const char* what;
        checkmessage msg;
        bool placed;
        v3dpoint want;
    };
    auto msg = [](const char* entry, int index) {
        checkmessage c;
        c.entry = entry;
        c.index = index;
        return c;
    };
    checkmessage atwall = msg("navigation point", 0);
    atwall.placed = true;
    atwall.place[0] = 10, atwall.place[1] = 6.3f, atwall.place[2] = 5;
    int wall = -1;
    for(int i = 0; i < numofbarriers && wall < 0; ++i)
    {
        const mapbarrier& b = m.barriers[i];
        bool atten = true;
        for(const v3dpoint& c : b.corners) atten = atten && c.x == 10;
        if(b.type == barrierwall && atten) wall = i;
    }
    ASSERT_GE(wall, 0);
    const placecase cases[] = {
        {"its own place", atwall, true, v3d(10, 6.3f, 5)},
        {"a point", msg("navigation point", 1), true, v3d(25, 6.3f, 5)},
        {"a point not in use", msg("navigation point", 7), false, v3dpoint()},
        {"a barrier's middle", msg("barrier", wall), true, v3d(10, 5, 5)},
        {"the model table", msg("model table entry", 3), false, v3dpoint()},
        {"the level as a whole", msg("", -1), false, v3dpoint()},
    };
    for(const placecase& c : cases)
    {
        SCOPED_TRACE(c.what);
        v3dpoint p;
        ASSERT_EQ(problemplace(m, c.msg, p), c.placed);
        if(!c.placed) continue;
        EXPECT_FLOAT_EQ(p.x, c.want.x);
        EXPECT_FLOAT_EQ(p.y, c.want.y);
        EXPECT_FLOAT_EQ(p.z, c.want.z);
    }

    // A row with no place says so and leaves the camera where it is.
    v3dcamera before = ed->camera;
    gotoproblem(*ed, msg("model table entry", 3));
    EXPECT_FALSE(ed->flight.on);
    EXPECT_NE(ed->shell.status.text.find("not a place in the level"), std::string::npos);
    EXPECT_FLOAT_EQ(ed->camera.z, before.z);

    // The label counts what the check found at the save, and follows the level's changes after it,
    // at most once a second.
    workfolder folder;
    double now = 100;
    ed->shell.clock = [&now] { return now; };
    ed->shell.askname = [](const nameprompt&) { return std::string("blocked.map"); };
    EXPECT_EQ(filelabel(ed->shell), "new level *");
    press({KEY_F2});
    EXPECT_EQ(filelabel(ed->shell), "blocked.map - 1 error, 2 warnings");
    ed->themap->place_spawn(v3d(5, 0, 5));
    frame();
    EXPECT_EQ(filelabel(ed->shell), "blocked.map * - 1 error, 2 warnings") << "within a second of the last count";
    now += summaryseconds;
    frame();
    EXPECT_EQ(filelabel(ed->shell), "blocked.map * - 2 warnings") << "the spawn counted";
    press({KEY_F2});
    EXPECT_EQ(filelabel(ed->shell), "blocked.map - 2 warnings");
}

TEST(problemcount, words_for_the_label)
{
    auto counts = [](int e, int w, int n) {
        checkreport r;
        r.errors = e, r.warnings = w, r.notes = n;
        return problemcount(r);
    };
    EXPECT_EQ(counts(0, 0, 0), "0 problems");
    EXPECT_EQ(counts(0, 2, 0), "2 warnings");
    EXPECT_EQ(counts(1, 2, 1), "1 error, 2 warnings, 1 note");
    EXPECT_EQ(counts(0, 0, 3), "3 notes");
}
