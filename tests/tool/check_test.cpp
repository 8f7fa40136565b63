// check_test.cpp: each kind of message the checker gives, at its line and column, from small texts.
#include "tool/check.h"

#include "core/tokens.h"
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "tests/tool/toolfixture.h"
#include "tests/support/tempfolder.h"
#include "world/cubefile.h"
#include "world/level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include "tests/support/records.h"

namespace {

// A small sound level: one floor quad, a spawn, two linked points near it, no models listed.
std::unique_ptr<gamemap> arena()
{
    auto m = std::make_unique<gamemap>();
    // A 10 by 10 floor at height 0 with texture 5. The tests count on these slots: quad 0, points
    // 0 and 1, and barrier 0 for the spawn.
    m->mapquads[0] = quad(v3d(0, 0, 0), v3d(0, 0, 10), v3d(10, 0, 10), v3d(10, 0, 0), 5);
    // The spawn is 5 units straight below point 0, well inside the 20 units within which the
    // checker wants a navigation point.
    m->place_spawn(v3d(5, 1, 5));
    m->place_navpt(0, v3d(5, 6, 5));
    m->place_navpt(1, v3d(15, 6, 5));
    // connect_navpts makes a link in one direction. Without the second call the arena would get
    // the note about one-way links and no longer be silent.
    m->connect_navpts(0, 1);
    m->connect_navpts(1, 0);
    return m;
}

std::string messages(const checkreport& r)
{
    // One line for each message, as in "1:43: error: text". The part before the severity has the
    // same form as the result of `place`, so a test can join the two and search for place and text
    // at once.
    std::string s;
    for(const checkmessage& m : r.messages)
        s += std::to_string(m.line) + ":" + std::to_string(m.column) + ": " +
             (m.level == severity::error ? "error" : m.level == severity::warning ? "warning" : "note") + ": " + m.text +
             "\n";
    return s;
}

// Replaces the first `what` after `from` in text.
std::string replaced(std::string text, const std::string& what, const std::string& with, size_t from = 0)
{
    // A missing `what` fails the test but does not stop it. The text then comes back unchanged,
    // since replacing at npos would throw.
    size_t at = text.find(what, from);
    EXPECT_NE(at, std::string::npos) << what;
    if(at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// The line and column of the place marked "|" in `marker`, found in text.
std::string place(const std::string& text, const std::string& marker)
{
    // The bar is taken out before the search, and its offset is added to the match: "0,0,|1x,"
    // looks for "0,0,1x," and points 4 characters into it. The first match counts, so a marker
    // needs enough text around the bar to be found nowhere earlier. A bar at the end points just
    // past the matched text.
    std::string::size_type bar = marker.find('|');
    std::string plain = marker.substr(0, bar) + marker.substr(bar + 1);
    std::string::size_type at = text.find(plain);
    EXPECT_NE(at, std::string::npos) << marker;
    at += bar;
    // Both count from 1. A line break belongs to the line it ends, and the character after it is
    // column 1 of the next.
    int line = 1, column = 1;
    for(std::string::size_type k = 0; k < at && k < text.size(); ++k)
    {
        if(text[k] == '\n') ++line, column = 1;
        else ++column;
    }
    return std::to_string(line) + ":" + std::to_string(column) + ": ";
}

struct damage
{
    // Names the case in the trace of a failure.
    const char* what;
    std::string text;
    std::string marker; // where the message stands: the spot marked "|"
    std::string want;
};

// Syntax and model rules on a two-quad model, each message at the field it is about.
TEST(check, damaged_texts_give_their_messages_at_their_places)
{
    const rootfolder root;
    v3dmodel cube;
    cube.quads[0] = quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0), 3, 0.5f, 0.5f, 0.5f);
    cube.quads[1] = quad(v3d(0, 0, 1), v3d(0, 1, 1), v3d(1, 1, 1), v3d(1, 0, 1), 3);
    const std::string model = modeltext(cube);
    // A quad's line holds x, y, z, s and t for each of four corners, then a 1, the texture, two
    // flags and the colour. The replacements below search for pieces of this very line, so the
    // test stops here if the format differs.
    ASSERT_EQ(model.substr(0, model.find('\n')), "0,0,0,0,0,1,0,0,1,0,1,1,0,1,1,0,1,0,0,1,1,3,0,0,0.5,0.5,0.5");
    // Each case changes one spot. "Ends early" keeps the line break and ten characters of the
    // second line, "0,0,1,0,0,": corner 0 of quad 1 has its five values and corner 1 lacks its x.
    // "Degenerate" moves corner 2 onto corner 0, and "bent" lifts corner 3 to z = 0.5 while the
    // others stay at 0. "Beyond a float" uses 1e39 because the largest float is about 3.4e38.
    const damage cases[] = {
        {"not a number", replaced(model, "0,1,0,0,1,1,3", "0,1,0,0,1x,1,3"), "0,0,|1x,",
         "error: quad 0, corner 3, t: \"1x\" is not a whole number"},
        {"an empty value", replaced(model, ",0.5,0.5,0.5", ",,0.5,0.5"), ",|,0.5,0.5\n",
         "error: quad 0, r: an empty value where a number is needed"},
        {"non-finite", replaced(model, "0.5,0.5,0.5", "0.5,inf,0.5"), "|inf", "error: quad 0, g: \"inf\" is not a finite number"},
        {"beyond a float", replaced(model, "0.5,0.5,0.5", "0.5,0.5,1e39"), "|1e39",
         "error: quad 0, b: \"1e39\" is not a finite number"},
        {"too long", replaced(model, "1,3,0,0", "1,12345678903,0,0"), "|1234567890",
         "error: quad 0, texture: \"1234567890\" is too long for its field (at most 9 characters); the rest is read "
         "as the next value"},
        {"ends early", model.substr(0, model.find('\n') + 11), "\n0,0,1,0,0,|", "error: the file ends early, in quad 1, corner 1, x"},
        {"texture beyond the table", replaced(model, "1,3,0,0", "1,500,0,0"), "1,|500",
         "error: quad 0: texture 500 is beyond the texture table (0 to 499)"},
        {"texture beyond a set", replaced(model, "1,3,0,0", "1,173,0,0"), "1,|173",
         "warning: quad 0: texture 173 is not in a texture set (0 to 172): it is drawn in plain colour"},
        {"colour", replaced(model, "0.5,0.5,0.5", "0.5,1.25,0.5"), "|1.25", "warning: quad 0: colour g 1.25 is outside 0 to 1"},
        {"flag", replaced(model, "1,3,0,0", "1,3,2,0"), "1,3,|2,0", "warning: quad 0, masked: flag \"2\" is read as 0 (only 1 is on)"},
        {"degenerate", replaced(model, ",1,1,0,1,1,", ",0,0,0,1,1,"), "0,1,0,0,1,|1,3",
         "warning: quad 0 is degenerate: its corners enclose no area"},
        {"bent", replaced(model, "0,1,0,0,1,1,3", "0,1,0.5,0,1,1,3"), "0,1,|1,3",
         "warning: quad 0: its corners are not in one plane"},
        {"text after a model", model + "5,", "0\n|5,", "warning: text after the model's values is not read"},
    };
    for(const damage& d : cases)
    {
        SCOPED_TRACE(d.what);
        // Searched for, not compared whole, because one damage can bring on further messages: a
        // value cut at its length limit leaves a rest that is read as the next field.
        std::string got = messages(check_text(d.text, filekind::model, root));
        EXPECT_NE(got.find(place(d.text, d.marker) + d.want), std::string::npos) << got;
    }
    EXPECT_EQ(messages(check_text(model, filekind::model, root)), "") << "the sound model gives no message";
}

// A level with one fault made in its record; `want` is the message it must give.
struct levelfault
{
    // `make` is a plain function pointer, so the lambdas in the table capture nothing and work
    // only on the map they are given.
    const char* what;
    void (*make)(gamemap&);
    std::string want;
};

TEST(check, levels_outside_the_rules_and_as_arenas)
{
    // The working folder is a temporary one, so the relative model paths in the maps lead to the
    // files written here and "models\gone.mdl" is sure to be missing.
    workfolder w;
    const rootfolder root;
    writemodel("models/box.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0))});
    // Each fault leaves the rest sound where its message needs that. The kind and item cases first
    // give object 0 a listed model. In the one-way case point 2 is linked both ways with 1, so
    // only 0 to 2 lacks its return. The far spawn at x = 60 is 45 units along x from the nearer
    // point. In the flickering case quad 7 runs the other way round, so quad 8 pairs with quad 0.
    // The full table holds quad 0 and 1 to 1849, which is 1850 of 2000 or 92.5 %.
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
    // The baseline for the faults below: the arena is silent, so a message found later comes from
    // the change made to it.
    EXPECT_EQ(messages(check_text(leveltext(*arena()), filekind::level, root)), "") << "the sound arena gives no message";
    for(const levelfault& f : faults)
    {
        SCOPED_TRACE(f.what);
        // A fresh arena for each fault, so that faults do not add up. Other messages may come
        // along, as a link without a return can also get its one-way note, so the wanted text is
        // only searched for.
        auto m = arena();
        f.make(*m);
        std::string got = messages(check_text(leveltext(*m), filekind::level, root));
        EXPECT_NE(got.find(f.want), std::string::npos) << got;
    }
    // The two-sided pair (same corners, the other way round) does not flicker.
    auto m = arena();
    m->mapquads[7] = m->mapquads[0];
    // Swapping corners 1 and 3 keeps corner 0 and turns the order 0, 1, 2, 3 into 0, 3, 2, 1,
    // which faces the quad the other way.
    std::swap(m->mapquads[7].points[1], m->mapquads[7].points[3]);
    EXPECT_EQ(messages(check_text(leveltext(*m), filekind::level, root)), "");
    // Objects point at their model field.
    m = arena();
    m->objects[0].model = 250;
    // `place` takes the first "250," in the text, so this relies on nothing before object 0's
    // model holding those characters.
    std::string text = leveltext(*m);
    EXPECT_NE(messages(check_text(text, filekind::level, root)).find(place(text, "|250,") + "error: object 0"), std::string::npos);
}

// The findings computer players care about, each at the field that makes it (a link at its
// slot, an item at its model), with the place in the level it points at.
TEST(check, links_through_walls_and_items_no_point_leads_to)
{
    workfolder w;
    const rootfolder root;
    std::filesystem::create_directory("models");
    writemodel("models/box.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0))});
    auto m = arena(); // points 0 and 1 at 5, 6, 5 and 15, 6, 5, linked both ways
    mapbarrier& wall = m->barriers[4];
    // The wall stands in the plane x = 10, from 0 to 10 in both y and z. The link from 5, 6, 5 to
    // 15, 6, 5 meets it halfway, at 10, 6, 5, which is the place both link messages must give.
    wall.type = barrierwall;
    wall.corners[0] = v3d(10, 0, 0), wall.corners[1] = v3d(10, 0, 10);
    wall.corners[2] = v3d(10, 10, 10), wall.corners[3] = v3d(10, 10, 0);
    // The map names the model with a backslash while the file was written with a slash. Both must
    // lead to the same file, or a message about a missing model would spoil the exact comparison
    // below.
    m->custommodels[10] = true, m->custommodelfiles[10] = "models\\box.mdl";
    gameobject item;
    // Comes before the assignments, which set only the fields that matter here and leave the
    // defaults in the others.
    set_as_default(item);
    // Point 1, the nearest, is 45 units away along x and 6 in height, so about 45.4 units in all
    // and beyond the 20 allowed.
    item.model = 10, item.kind = kinditem, item.subtype = healthitem, item.pos = v3d(60, 0, 5);
    m->objects[12] = item;
    // The same record is used again with only its position changed. It lies 6 units below point 1,
    // so object 13 must get no message.
    item.pos = v3d(15, 0, 5); // beside point 1: fetched
    m->objects[13] = item;
    std::string text = leveltext(*m);
    checkreport r = check_text(text, filekind::level, root);

    // A point's links are written before its position, and a free slot as -1. Each point here uses
    // its first slot only, so this string fills the gap between that link and the coordinates,
    // which tell the two points apart.
    std::string nolinks;
    for(int k = 1; k < numoflinks; ++k) nolinks += "-1,";
    // The marker is the item's model, kind and subtype. Object 13 has the same three values, but
    // the first match is object 12's, the one that is out of reach.
    std::string want = place(text, "|10,1,40,") +
                       "warning: object 12 (health) has no navigation point within 20 units: computer players will "
                       "not fetch it\n" +
                       place(text, "|1," + nolinks + "5,6,5,") +
                       "warning: the link from navigation point 0 to 1 passes through wall barrier 4 near 10, 6, 5\n" +
                       place(text, "|0," + nolinks + "15,6,5,") +
                       "warning: the link from navigation point 1 to 0 passes through wall barrier 4 near 10, 6, 5\n";
    // Compared whole, which also fixes the order of the messages and shows that object 13 and the
    // wall itself bring none.
    EXPECT_EQ(messages(r), want);
    // The lines below index three messages, so the test must stop here if there are fewer.
    ASSERT_EQ(r.messages.size(), 3u);
    const checkmessage& fetch = r.messages[0];
    EXPECT_EQ(fetch.entry, "object");
    EXPECT_EQ(fetch.index, 12);
    EXPECT_TRUE(fetch.placed);
    EXPECT_FLOAT_EQ(fetch.place[0], 60);
    // Messages 1 and 2 belong to points 0 and 1. The link is checked in each direction and meets
    // the wall at the same spot both times.
    for(size_t k : {1, 2})
    {
        const checkmessage& link = r.messages[k];
        EXPECT_EQ(link.entry, "navigation point");
        EXPECT_EQ(link.index, int(k) - 1);
        EXPECT_TRUE(link.placed);
        EXPECT_FLOAT_EQ(link.place[0], 10);
        EXPECT_FLOAT_EQ(link.place[1], 6);
        EXPECT_FLOAT_EQ(link.place[2], 5);
    }
}

TEST(check, cube_sets_and_animations)
{
    const rootfolder root;
    v3dcube cubes[numofclipcubes];
    // Every cube starts from the default, so the two changes below are the only faults made: a
    // texture above 499 and a barrier type above 11.
    for(v3dcube& c : cubes) c = default_cube();
    cubes[2].texture[4] = 600;
    cubes[3].barrier[1] = 14;
    std::ostringstream cubetext;
    savecubes(cubetext, cubes);
    std::string got = messages(check_text(cubetext.str(), filekind::cubeset, root));
    EXPECT_NE(got.find("error: cube 2, face 4: texture 600 is beyond the texture table"), std::string::npos) << got;
    EXPECT_NE(got.find("error: cube 3, face 1: barrier type 14 is not a known type"), std::string::npos) << got;

    // The animations are one shared table, which save_animations writes without being given it. It
    // is cleared here so that nothing left over adds a warning, and again at the end for the tests
    // that follow.
    clear_all_animations();
    animations[4].length = 3;
    const float times[] = {0, 1, 2, 1.5f, 3}; // key 3 goes back; the keys after 4 are unused zeros
    for(int k = 0; k < 5; ++k) animations[4].keytime[2][k] = times[k];
    std::ostringstream anitext;
    save_animations(anitext);
    checkreport r = check_text(anitext.str(), filekind::animations, root);
    got = messages(r);
    EXPECT_NE(got.find("warning: animation 4, group 2: key 3 at time 1.5 comes before key 2 at 2"), std::string::npos) << got;
    // Only the step from 2 down to 1.5 counts. Key 4 at time 3 comes after 1.5, and the fall from
    // 3 to the unused zeros behind it must not be reported.
    EXPECT_EQ(r.warnings, 1) << got;
    clear_all_animations();
}

TEST(check, command_line_summary_json_and_exit_status)
{
    workfolder w;
    auto m = arena();
    writefile("good.map", leveltext(*m));
    // good.map is already on disk, so this change to the same record reaches only bad.map.
    m->objects[0].model = 250;
    writefile("bad.map", leveltext(*m));
    // Four characters with two values: the end is met at column 5, where corner 0 of quad 0 still
    // lacks its y.
    writefile("short.level", "1,2,");
    toolrun r = run({"check", "good.map"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "good.map: 0 errors, 0 warnings\n");
    r = run({"check", "bad.map", "good.map"});
    // One file with an error sets the status of the whole run, even with a sound file after it.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("bad.map:6:"), std::string::npos) << r.out;
    // Each file gets its own summary in the order given, with "1 error" in the singular and "0
    // errors" in the plural.
    EXPECT_NE(r.out.find("bad.map: 1 error, 0 warnings\ngood.map: 0 errors, 0 warnings\n"), std::string::npos) << r.out;
    // The ending .level tells the checker no kind, so --as has to name it. Without it the same
    // file fails further down for its name alone.
    r = run({"check", "--as", "level", "short.level"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("short.level:1:5: error: the file ends early, in quad 0, corner 0, y"), std::string::npos) << r.out;
    // The file that cannot be opened does not stop the run. Its message has no line or column, as
    // nothing in it was read, and bad.map still gets its messages and its summary.
    r = run({"check", "--json", "bad.map", "missing.mdl"});
    EXPECT_NE(r.out.find("{\"file\":\"bad.map\",\"line\":6,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"severity\":\"error\",\"message\":\"object 0: model 250 is outside the model table (0 to 199)\"}"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"file\":\"missing.mdl\",\"severity\":\"error\",\"message\":\"cannot open the file\"}"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"file\":\"bad.map\",\"summary\":\"1 error, 0 warnings\",\"errors\":1,\"warnings\":0,\"notes\":0}"),
              std::string::npos) << r.out;
    EXPECT_EQ(run({"check", "short.level"}).status, 1) << "a name of no known kind is an error of that file";
    // Status 2 is for a wrong command line: no file, an unknown kind after --as or an unknown
    // option. Status 1 is for errors found in the files.
    EXPECT_EQ(run({"check"}).status, 2);
    EXPECT_EQ(run({"check", "--as", "picture", "good.map"}).status, 2);
    EXPECT_EQ(run({"check", "--bogus", "good.map"}).status, 2);
}

TEST(check, the_starter_content_is_sound)
{
    std::string content = contentdir();
    // The content is generated and may not be there, in which case the test is skipped, not
    // failed.
    if(content.empty()) GTEST_SKIP() << "no generated content";
    toolrun r = run({"check", "--root", content, content + "/sample.map", content + "/sample.cub", content + "/animations.dat",
                     content + "/models/dude.mdl", content + "/models/skybox.mdl"});
    EXPECT_EQ(r.status, 0) << r.out;
    // The colons on both sides match the severity of a message but not the "0 errors" of a
    // summary. Warnings pass this search.
    EXPECT_EQ(r.out.find(": error:"), std::string::npos) << r.out;
}

} // namespace
