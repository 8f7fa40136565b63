// levelcheck_test.cpp: the checks of a level and of a cube set: the rules of the formats and what
// makes a level a sound arena, each message at the field it is about.
#include "world/levelcheck.h"

#include "tests/support/checktext.h"
#include "tests/support/records.h"
#include "tests/support/tempfolder.h"
#include "world/cubefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

// A level with one fault made in its record; `want` is the message it must give.
struct levelfault
{
    // Names the case in the trace of a failed expectation.
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing: each one works only on
    // the level it is handed.
    void (*make)(gamemap&);
    // Looked for as a part of all messages, since one fault may bring others with it.
    std::string want;
};

// Each fault is made in the record, the record is written out as level text, and the text is
// checked. The checks thus see what a file would hold, including values the editing calls would
// refuse.
TEST(levelcheck, levels_outside_the_rules_and_as_arenas)
{
    workfolder w;
    const rootfolder root;
    // The rows about kind and item give object 0 this model, so that its table entry is filled and
    // names a file that exists.
    writemodel("models/box.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0))});
    // Some rows rest on numbers. The arena's points stand at x 5 and 15, so a spawn moved to x 60
    // is 45 units from the nearer one, over the 20 allowed. Quads 1 to 1849 join quad 0 to make
    // 1850 of 2000, or 92.5 %. In the flicker row, quad 7 has two opposite corners swapped and so
    // faces the other way; only quad 8 repeats quad 0, hence the pair 0 and 8. A missing model
    // file is an error when an object uses it and a warning otherwise.
    const levelfault faults[] = {
        {"model outside the table", [](gamemap& m) { m.objects[0].model = 250; }, "error: object 0: model 250 is outside the model table (0 to 199)"},
        {"empty table entry", [](gamemap& m) { m.objects[3].model = 33; }, "error: object 3: model 33 names an empty entry of the model table"},
        {"kind", [](gamemap& m) { m.objects[0].model = 10, m.custommodels[10] = true, m.custommodelfiles[10] = "models\\box.mdl", m.objects[0].kind = 2; },
         "error: object 0: kind 2 is not a known kind"},
        {"item", [](gamemap& m) { m.objects[0].model = 10, m.custommodels[10] = true, m.custommodelfiles[10] = "models\\box.mdl", m.objects[0].kind = 1, m.objects[0].subtype = 55; },
         "error: object 0: item 55 is not a known item (0 to 50, 60 to 66)"},
        {"barrier type", [](gamemap& m) { m.barriers[4].type = 12; }, "error: barrier 4: type 12 is not a known barrier type (0 to 11)"},
        {"navigation type", [](gamemap& m) { m.navpts[1].type = 25; }, "error: navigation point 1: type 25 is not a known type (-1 to 18)"},
        {"link outside", [](gamemap& m) { m.navpts[0].links[1] = 250; }, "error: navigation point 0: link to 250 is outside the navigation points (0 to 199)"},
        {"link to a free point", [](gamemap& m) { m.navpts[0].links[1] = 7; }, "error: navigation point 0: link to navigation point 7, which is not in use"},
        {"one-way link", [](gamemap& m) { m.place_navpt(2, v3d(25, 6, 5)), m.connect_navpts(1, 2), m.connect_navpts(2, 1), m.connect_navpts(0, 2); },
         "note: the link from navigation point 0 to 2 runs one way only"},
        {"island", [](gamemap& m) { m.place_navpt(12, v3d(90, 6, 5)), m.place_navpt(13, v3d(95, 6, 5)), m.connect_navpts(12, 13), m.connect_navpts(13, 12); },
         "warning: navigation points 12, 13 form an island: no link leads to or from the other points"},
        {"dead end", [](gamemap& m) { m.place_navpt(5, v3d(90, 6, 5)), m.connect_navpts(1, 5); }, "warning: navigation point 5 cannot reach the other points"},
        {"no way in", [](gamemap& m) { m.place_navpt(5, v3d(90, 6, 5)), m.connect_navpts(5, 1); }, "warning: navigation point 5 cannot be reached from the other points"},
        {"no spawn", [](gamemap& m) { m.barriers[0].type = -1; }, "error: the level has no spawn point"},
        {"spawn far away", [](gamemap& m) { m.barriers[0].corners[0] = v3d(60, 1, 5); }, "warning: spawn point (barrier 0) has no navigation point within 20 units"},
        {"flickering quads", [](gamemap& m) { m.mapquads[7] = m.mapquads[0], std::swap(m.mapquads[7].points[0], m.mapquads[7].points[2]), m.mapquads[8] = m.mapquads[0]; },
         "warning: quads 0 and 8 lie on the same four corners: they flicker"},
        {"full table", [](gamemap& m) { for(int i = 1; i < 1850; ++i) m.mapquads[i] = quad(v3d(i, 0, 0), v3d(i, 0, 1), v3d(i + 1, 0, 1), v3d(i + 1, 0, 0), 5); },
         "note: quads: 1850 of 2000 in use (over 90 %)"},
        {"texture set outside", [](gamemap& m) { m.alttextures = true, m.alttexname = "/etc/passwd"; },
         "error: texture set \"/etc/passwd\" is not a relative path inside the game's folder"},
        {"texture set missing", [](gamemap& m) { m.alttextures = true, m.alttexname = "textures\\none.dat"; },
         "error: texture set \"textures\\none.dat\": file not found"},
        {"model path climbs out", [](gamemap& m) { m.custommodels[20] = true, m.custommodelfiles[20] = "..\\x.mdl"; },
         "error: model 20 \"..\\x.mdl\" is not a relative path inside the game's folder"},
        {"used model missing", [](gamemap& m) { m.custommodels[20] = true, m.custommodelfiles[20] = "models\\gone.mdl", m.objects[0].model = 20; },
         "error: model 20 \"models\\gone.mdl\": not found"},
        {"unused model missing", [](gamemap& m) { m.custommodels[21] = true, m.custommodelfiles[21] = "models\\gone.mdl"; },
         "warning: model 21 \"models\\gone.mdl\": not found (no object uses it)"},
    };
    // The baseline for everything below: as the untouched arena is silent, a message in the loop
    // comes from the fault just made.
    EXPECT_EQ(messages(check_level_text(leveltext(*arena()), root)), "") << "the sound arena gives no message";
    for(const levelfault& f : faults)
    {
        SCOPED_TRACE(f.what);
        // A new arena for every row, so faults do not add up.
        auto m = arena();
        f.make(*m);
        std::string got = messages(check_level_text(leveltext(*m), root));
        EXPECT_NE(got.find(f.want), std::string::npos) << got;
    }
    // The two-sided pair (same corners, the other way round) does not flicker.
    auto m = arena();
    m->mapquads[7] = m->mapquads[0];
    // Swapping corners 1 and 3 reverses the order round the quad while the four positions stay the
    // same. The comparison with an empty text demands that no other check objects either.
    std::swap(m->mapquads[7].points[1], m->mapquads[7].points[3]);
    EXPECT_EQ(messages(check_level_text(leveltext(*m), root)), "");
    // Objects point at their model field.
    m = arena();
    m->objects[0].model = 250;
    std::string text = leveltext(*m);
    // The bar in the pattern stands before the field the message must point at, here the 250 in
    // the saved text.
    EXPECT_NE(messages(check_level_text(text, root)).find(place(text, "|250,") + "error: object 0"), std::string::npos);
}

// The findings computer players care about, each at the field that makes it (a link at its
// slot, an item at its model), with the place in the level it points at.
TEST(levelcheck, links_a_player_cannot_walk_and_items_no_point_leads_to)
{
    // Here the complete report is compared, so the level must have no other fault: the model is
    // registered and its file written, and the second item is one that must cause no message.
    workfolder w;
    const rootfolder root;
    std::filesystem::create_directory("models");
    writemodel("models/box.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0))});
    auto m = arena(); // points 0 and 1 at 5, 6, 5 and 15, 6, 5 over one floor, linked both ways
    // The wall stands in the plane x = 10 and spans 0 to 10 in y and z. The way between the points
    // runs along z = 5 from x 5 to 15 and so meets it in the middle, in both directions.
    mapbarrier& wall = m->barriers[4];
    wall.type = barrierwall;
    wall.corners[0] = v3d(10, 0, 0), wall.corners[1] = v3d(10, 0, 10);
    wall.corners[2] = v3d(10, 10, 10), wall.corners[3] = v3d(10, 10, 0);
    m->custommodels[10] = true, m->custommodelfiles[10] = "models\\box.mdl";
    gameobject item;
    set_as_default(item);
    // 45 units from point 1, the nearer of the two, and so beyond the 20 within which an item
    // counts as reachable.
    item.model = 10, item.kind = kinditem, item.subtype = healthitem, item.pos = v3d(60, 0, 5);
    m->objects[12] = item;
    // The record is copied into the table, so the same variable can be moved and stored a second
    // time.
    item.pos = v3d(15, 0, 5); // beside point 1: fetched
    m->objects[13] = item;
    std::string text = leveltext(*m);
    checkreport r = check_level_text(text, root);

    // The unused link slots as the file writes them. A point's only link is in slot 0, followed by
    // numoflinks - 1 times "-1," and then its position; together they tell apart the entries of
    // points 0 and 1.
    std::string nolinks;
    for(int k = 1; k < numoflinks; ++k) nolinks += "-1,";
    // The object's pattern is its model, kind and subtype: 10, 1, 40. For the links the bar stands
    // before slot 0, so the message points at the link and not at the start of the point.
    std::string want = place(text, "|10,1,40,") +
                       "warning: object 12 (health) has no navigation point within 20 units: computer players will "
                       "not fetch it\n" +
                       place(text, "|1," + nolinks + "5,6,5,") +
                       "warning: the link from navigation point 0 to 1 is blocked by wall barrier 4 near 10, 6.3, 5\n" +
                       place(text, "|0," + nolinks + "15,6,5,") +
                       "warning: the link from navigation point 1 to 0 is blocked by wall barrier 4 near 10, 6.3, 5\n";
    // Equality instead of a search: the order of the messages counts, and item 13 beside point 1
    // must not appear.
    EXPECT_EQ(messages(r), want);
    ASSERT_EQ(r.messages.size(), 3u);
    const checkmessage& fetch = r.messages[0];
    EXPECT_EQ(fetch.entry, "object");
    EXPECT_EQ(fetch.index, 12);
    EXPECT_TRUE(fetch.placed);
    EXPECT_FLOAT_EQ(fetch.place[0], 60);
    // Messages 1 and 2 belong to points 0 and 1, hence the index k - 1.
    for(size_t k : {1, 2})
    {
        const checkmessage& link = r.messages[k];
        EXPECT_EQ(link.entry, "navigation point");
        EXPECT_EQ(link.index, int(k) - 1);
        EXPECT_TRUE(link.placed);
        EXPECT_FLOAT_EQ(link.place[0], 10);
        // The place reported is where the way meets the wall, at eye height and not at the height
        // 6 of the points; the message prints it as 6.3.
        EXPECT_FLOAT_EQ(link.place[1], eyeheight);
        EXPECT_FLOAT_EQ(link.place[2], 5);
    }
}

// The cube set goes the same way as a level: written to text, then checked as text. Each message
// must name the cube and the face, so the two faults are put in different cubes and on different
// faces.
TEST(cubesetcheck, textures_and_barriers_outside_their_tables)
{
    v3dcube cubes[numofclipcubes];
    // Every cube is made valid first, as savecubes is given the whole array and not just the two
    // that are changed.
    for(v3dcube& c : cubes) c = default_cube();
    cubes[2].texture[4] = 600;
    cubes[3].barrier[1] = 14;
    std::ostringstream cubetext;
    savecubes(cubetext, cubes);
    std::string got = messages(check_cubeset_text(cubetext.str()));
    EXPECT_NE(got.find("error: cube 2, face 4: texture 600 is beyond the texture table"), std::string::npos) << got;
    EXPECT_NE(got.find("error: cube 3, face 1: barrier type 14 is not a known type"), std::string::npos) << got;
}

} // namespace
