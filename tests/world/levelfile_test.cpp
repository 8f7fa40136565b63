// levelfile_test.cpp: the level file's exact text, round trips, damaged files and the paths it names.
#include "world/level.h"

#include "geometry/modelfile.h"
#include "geometry/notice.h"
#include "world/roster.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include "tests/support/records.h"

namespace {

// Builds expected file text from repeated records; a count of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n)
{
    std::string r;
    for(int i = 0; i < n; ++i) r += s;
    return r;
}

// A plain gamemap lists no models, so the roster is added here; without it the flags of the
// roster's slots would be missing from the expected text.
std::unique_ptr<gamemap> freshmap()
{
    auto m = std::make_unique<gamemap>();
    m->list_builtin_roster();
    return m;
}

TEST(levelfile, a_fresh_level_is_the_bare_layout)
{
    // The order is that of the file: 2000 quad flags, 500 barriers, 500 objects, 200 navigation
    // points, then the flags of the sky box and the texture set. An unused record is a bare flag
    // or type, but a navigation point is written whole even when unused: ten links, a position and
    // its type.
    std::string want = repeat("0,", 2000) + repeat("-1,", 500) + repeat("-1,", 500) +
                       repeat(repeat("-1,", 10) + "0,0,0,-1\n", 200) + "0," + "0,";
    // An unused model entry is "0," with no line break, while a listed one ends its line after the
    // path. The entries go by slot number, so the roster is first sorted into a table by slot.
    std::string table[numofmodels];
    for(std::string& t : table) t = "0,";
    for(const rosterentry& e : builtinroster) table[e.slot] = std::string("1,models\\") + e.name + ".mdl\n";
    for(const std::string& t : table) want += t;
    want += std::string("\n") + makernotice + "\n";
    EXPECT_EQ(leveltext(*freshmap()), want);
    EXPECT_NE(want.find("1,models\\cgun.mdl\n"), std::string::npos);
}

// A level using every section: stamped cubes, barriers of every type, objects of several kinds,
// linked navigation points, a sky box, a texture set and a model of its own.
std::unique_ptr<gamemap> populatedlevel()
{
    setweapons();
    auto m = freshmap();
    v3dcube cube = default_cube();
    cube.texture[3] = 36;
    m->stamp_cube(v3d(0, 0, 0), cube);
    cube.texcoords[1][2][0] = 3;
    m->stamp_cube(v3d(10, -2.5, 30), cube);
    m->mapquads[1].r = 0.5f;
    // Only the flag is cleared, so the text holds "0," for this slot and the quads after it keep
    // their numbers.
    m->mapquads[2].used = false; // a hole among the used quads
    m->place_spawn(v3d(5, 6.3, 5));
    m->barriers[20].type = 9;   // a team spawn, kept as loaded
    m->barriers[20].corners[0] = v3d(1, 2, 3);
    m->barriers[21].type = 4;
    for(int k = 0; k < 4; ++k) m->barriers[21].corners[k] = v3d(k, -k, 0.25 * k);
    gameobject t;
    set_as_default(t);
    t.model = 55;
    t.pos = v3d(12.5, 0, -7);
    t.angy = 359.9;
    t.angx = -45;
    // Takes the first free slot, so this becomes object 0 and the item placed next becomes object
    // 1. The tests below rely on these numbers.
    m->place_object(t);
    // t still carries model 55 here, yet the tests expect object 1 to come back with model 23: an
    // item's model follows from its subtype. In the same way the flag in slot 7 is made with model
    // 0 and is expected to have 92.
    t.kind = 1;
    t.subtype = 3;
    t.amount = 25;
    m->place_object(t);
    m->makeobject(7, 1, 62, 0, 1, 2, 3, 0, 0, 0); // a flag of team 1 in a later slot
    m->objects[7].extra = 12;
    m->objects[7].power = 0.75;
    set_as_lightning(m->objects[8], 0, v3d(1, 2, 3), v3d(4, 5, 6));
    m->place_navpt(0, v3d(5, 6.3, 5));
    m->place_navpt(1, v3d(15, 6.3, 5));
    // Sets a type directly on a point that was never placed, so its position and links stay at
    // their defaults.
    m->navpts[2].type = 8;
    m->connect_navpts(0, 1);
    m->connect_navpts(1, 0);
    // Point 4 keeps type -1, so this link survives only because unused points are written in full.
    m->connect_navpts(4, 1); // links of a point not in use are kept too
    m->hasskybox = true;
    clear_model(m->skybox);
    m->skybox.quads[0].used = true;
    m->skybox.quads[0].texture = 150;
    m->skybox.quads[0].points[2] = v3d(-1, 1, -1);
    m->alttextures = true;
    m->alttexname = "textures\\set2.dat";
    m->custommodels[100] = true;
    m->custommodelfiles[100] = "models\\crate.mdl";
    return m;
}

TEST(levelfile, numbers_as_written)
{
    auto m = populatedlevel();
    std::string text = leveltext(*m);
    // Quad 1: its colour 0.5 closes its line.
    EXPECT_NE(text.find(",0.5,1,1\n"), std::string::npos);
    // The object at 359.9 degrees is written with a whole 359.
    EXPECT_NE(text.find("55,0,0,-1,0,0,359,-45,12.5,0,-7,0,0,0\n"), std::string::npos);
    auto back = std::make_unique<gamemap>();
    std::istringstream in(text);
    ASSERT_TRUE(back->load_map(in));
    EXPECT_EQ(back->objects[0].angy, 359);
}

TEST(levelfile, a_populated_level_survives_save_and_load)
{
    // Must come before any file is touched: the names below are relative, and the first save has
    // to find no folder maps.
    workfolder w;
    auto m = populatedlevel();
    outcome r = m->save_map("maps\\level one.map");
    EXPECT_FALSE(r.ok) << "no folder maps yet";
    EXPECT_FALSE(r.reason.empty());
    std::filesystem::create_directory("maps");
    r = m->save_map("maps\\level one.map");
    ASSERT_TRUE(r.ok) << r.reason;

    auto back = std::make_unique<gamemap>();
    r = back->load_map("maps\\level one.map"); // the texture set and models are missing: the load goes on
    ASSERT_TRUE(r.ok) << r.reason;
    bool complete = true;
    // The summary groups problems by kind and names at most three files of each. Here 69 models
    // are missing, so the list ends in "..." and complete turns false.
    EXPECT_EQ(problemsummary(r.problems, &complete),
              "1 texture set missing: textures/set2.dat; 69 models missing: models/boxman.mdl, models/newspman.mdl, "
              "models/ppwoman.mdl, ...");
    EXPECT_FALSE(complete);
    // Comparing the two texts covers each saved field at once; the checks after it pin single
    // values, so that a mistake made alike in writing and reading still shows.
    EXPECT_EQ(leveltext(*back), leveltext(*m));
    EXPECT_EQ(back->alttexname, "textures\\set2.dat");
    EXPECT_TRUE(back->hasskybox);
    EXPECT_EQ(back->skybox.quads[0].texture, 150);
    EXPECT_FLOAT_EQ(back->mapquads[7].points[1].y, -2.5f);
    EXPECT_EQ(back->objects[1].model, 23);
    // Run-time fields restart on load.
    EXPECT_FLOAT_EQ(back->objects[1].anitime[ANI_POWERUP], 0.1f);
    EXPECT_FLOAT_EQ(back->objects[7].anitime[ANI_ROTATE], 0.1f);
    EXPECT_FALSE(back->objects[7].flag);
}

TEST(levelfile, loading_replaces_in_place)
{
    auto m = populatedlevel();
    std::istringstream in(leveltext(*freshmap()));
    ASSERT_TRUE(m->load_map(in));
    // Fewer used quads: the rest become free but keep their old corners; they are not saved again.
    EXPECT_FALSE(m->mapquads[0].used);
    EXPECT_FLOAT_EQ(m->mapquads[0].points[0].x, 10);
    EXPECT_FALSE(m->hasskybox);
    EXPECT_EQ(m->skybox.quads[0].texture, 150) << "the sky box stays in memory";
    EXPECT_FALSE(m->custommodels[100]);
    EXPECT_EQ(m->custommodelfiles[100], "models\\crate.mdl");
    // Texts match although memory differs: an unused quad, an absent sky box and an unlisted model
    // are written as their flag alone, so the leftovers checked above never reach the file.
    EXPECT_EQ(leveltext(*m), leveltext(*freshmap()));
}

TEST(levelfile, a_truncated_file_keeps_what_was_read)
{
    auto m = populatedlevel();
    std::string text = leveltext(*m);
    size_t trailer = text.rfind("\n" + std::string(makernotice));
    // Each length ends before the trailer, so part of the level itself is missing. Part 0.0 is an
    // empty file, which must fail too, and 0.999 still cuts into the model table.
    for(double part : {0.0, 0.001, 0.01, 0.05, 0.2, 0.5, 0.8, 0.95, 0.999})
    {
        SCOPED_TRACE(part);
        auto back = std::make_unique<gamemap>();
        std::istringstream in(text.substr(0, size_t(trailer * part)));
        EXPECT_FALSE(back->load_map(in));
    }
    // Cut inside the navigation points: quads, barriers and objects are all there.
    auto back = std::make_unique<gamemap>();
    // Point 0 as written: its one link to point 1, nine empty links, the position and type 0.
    const std::string nav0 = "1,-1,-1,-1,-1,-1,-1,-1,-1,-1,5,6.3,5,0\n";
    size_t nav = text.find(nav0);
    ASSERT_NE(nav, std::string::npos);
    // Ten more characters are "0,-1,-1,-1", the first links of point 1. Its type comes last in the
    // record and is never reached, so it stays -1 below.
    std::istringstream in(text.substr(0, nav + nav0.size() + 10));
    EXPECT_FALSE(back->load_map(in));
    EXPECT_EQ(back->objects[7].model, 92);
    EXPECT_EQ(back->barriers[20].type, 9);
    EXPECT_EQ(back->navpts[0].links[0], 1);
    EXPECT_EQ(back->navpts[1].type, -1);
    // The trailer is never read: a file without it loads whole.
    std::istringstream whole(text.substr(0, trailer));
    EXPECT_TRUE(back->load_map(whole));
}

TEST(levelfile, a_truncated_file_says_where_and_in_what_it_stopped)
{
    const std::string navigation = repeat("-1,", numofbarriers + numofobjects) +
                                   repeat(repeat("-1,", numoflinks) + "0,0,0,-1\n", numofnavpts);
    struct cut
    {
        std::string text, where;
        int line, column;
    };
    const cut cuts[] = {
        {"0,0,0,1,1,2,3,4,5\n6,7,", "quad 3, corner 1, z", 2, 5},
        {"0,0,0,1,1,2,3,4,5\n6,7,8,9,10,", "quad 3, corner 2, x", 2, 12},
        {repeat("0,", numofmapquads) + "2,1,2", "barrier 0, corner 0, z", 1, 4006},
        {repeat("0,", numofmapquads) + navigation + "1,", "sky box, quad 0, corner 0, x", 201, 3},
        {repeat("0,", numofmapquads) + navigation + "0,1,", "texture set, path", 201, 5},
        {repeat("0,", numofmapquads) + navigation + "0,0," + repeat("0,", 24), "model table entry 24, flag", 201, 53},
    };
    for(const cut& c : cuts)
    {
        SCOPED_TRACE(c.where);
        auto back = std::make_unique<gamemap>();
        // The reader is made here rather than inside load_map, so it can still be asked afterwards
        // where and in what field it stopped.
        tokenreader in(c.text);
        EXPECT_FALSE(back->load_map(in));
        EXPECT_EQ(in.stop_description(), c.where);
        textposition at = in.position(in.stop_offset());
        EXPECT_EQ(at.line, c.line);
        EXPECT_EQ(at.column, c.column);
    }
}

TEST(levelfile, numbers_outside_the_tables_are_kept_as_read)
{
    // Loading neither clamps nor rejects these numbers, so code that indexes a table with a model,
    // link or texture from a level cannot take its range for granted.
    auto m = populatedlevel();
    m->objects[0].model = 5000;
    m->objects[1].model = 199999999;
    m->navpts[0].links[3] = 99999;
    m->navpts[0].links[4] = -7;
    m->navpts[1].type = 4000;
    m->mapquads[3].texture = 100000;
    m->mapquads[4].texture = -5;
    m->barriers[22].type = 12;
    std::string text = leveltext(*m);
    auto back = std::make_unique<gamemap>();
    std::istringstream in(text);
    ASSERT_TRUE(back->load_map(in));
    EXPECT_EQ(back->objects[0].model, 5000);
    EXPECT_EQ(back->navpts[0].links[3], 99999);
    EXPECT_EQ(back->mapquads[3].texture, 100000);
    EXPECT_EQ(leveltext(*back), text);
}

TEST(levelfile, oversized_fields_do_not_break_reading)
{
    // A 40-digit quad flag and a 200-character path: the readers split them into several tokens,
    // which shifts what follows, but nothing is read outside the record and paths stay at 49.
    std::string text = leveltext(*populatedlevel());
    std::string big = text;
    big.replace(0, 1, std::string(40, '9'));
    auto back = std::make_unique<gamemap>();
    std::istringstream in(big);
    // The result is ignored: the shifted tokens may or may not make a whole level, and only
    // getting through the reading matters.
    back->load_map(in);

    std::string longpath = "textures\\" + std::string(200, 'a') + ".dat";
    std::string tail = "1," + longpath + "\n" + repeat("1," + longpath + "\n", numofmodels);
    // A bare level up to and including the sky box flag, so that the tail starts exactly at the
    // texture set's flag.
    std::string head = repeat("0,", 2000) + repeat("-1,", 1000) + repeat(repeat("-1,", 10) + "0,0,0,-1\n", 200) + "0,";
    std::istringstream in2(head + tail);
    auto paths = std::make_unique<gamemap>();
    paths->load_map(in2);
    EXPECT_EQ(paths->alttexname.size(), 49u);
    // The 49 characters are "textures\" and 40 of the letters. The rest of the path is read as
    // later tokens, so for the models only the length can be checked.
    EXPECT_EQ(paths->alttexname, longpath.substr(0, 49));
    for(const std::string& p : paths->custommodelfiles) EXPECT_LE(p.size(), 49u);
}

TEST(levelfile, paths_leaving_the_working_folder_are_not_opened)
{
    workfolder w;
    v3dmodel box;
    clear_model(box);
    box.quads[0].used = true;
    box.quads[0].texture = 7;
    // A valid model really exists outside, so a refusal below comes from the path and not from a
    // missing file.
    ASSERT_TRUE(save_model_file("outside.mdl", box));
    std::filesystem::create_directories("work/models");
    ASSERT_TRUE(save_model_file("work/models/own.mdl", box));
    // From here ".." leads to the folder holding outside.mdl.
    std::filesystem::current_path("work");

    auto m = std::make_unique<gamemap>();
    m->custommodels[100] = true;
    // Three ways out: a leading "..", one hidden behind a folder (the first ".." cancels models,
    // the second leaves), and an absolute path. Slot 103 stays inside and must load.
    m->custommodelfiles[100] = "..\\outside.mdl";
    m->custommodels[101] = true;
    m->custommodelfiles[101] = "models\\..\\..\\outside.mdl";
    m->custommodels[102] = true;
    m->custommodelfiles[102] = w.path() + "/outside.mdl";
    m->custommodels[103] = true;
    m->custommodelfiles[103] = "models\\own.mdl";
    m->alttextures = true;
    m->alttexname = "..\\textures\\set.dat";
    // The model table is global and outlives a level, so a refused model must not leave the
    // previous one showing in its slot.
    for(int i = 100; i <= 103; ++i) models[i].quads[5].used = true; // stale content
    ASSERT_TRUE(m->save_map("up.map"));

    auto back = std::make_unique<gamemap>();
    outcome r = back->load_map("up.map");
    ASSERT_TRUE(r);
    // The problems come in file order: the texture set first, then the models by slot.
    ASSERT_EQ(r.problems.size(), 4u) << "the texture set and three models are refused";
    EXPECT_EQ(problemline(r.problems[0]),
              "texture set ../textures/set.dat: is not a relative path inside the working folder; not loaded");
    EXPECT_EQ(problemline(r.problems[1]),
              "model ../outside.mdl: is not a relative path inside the working folder; not loaded");
    EXPECT_FALSE(back->load_alternate_textures());
    for(int i = 100; i <= 102; ++i)
    {
        EXPECT_FALSE(models[i].quads[0].used) << i;
        EXPECT_FALSE(models[i].quads[5].used) << i << " is left cleared";
        EXPECT_EQ(back->custommodelfiles[i], m->custommodelfiles[i]) << "kept as read";
    }
    EXPECT_TRUE(models[103].quads[0].used);
    EXPECT_EQ(models[103].quads[0].texture, 7);
    // Refused paths are still part of the level and are saved again unchanged.
    EXPECT_EQ(leveltext(*back), leveltext(*m));
}

TEST(levelfile, a_failed_save_keeps_the_old_file)
{
    workfolder w;
    writefile("keep.map", "old");
    // A folder of this name makes opening it as a file fail, for saving and for loading alike.
    std::filesystem::create_directory("keep.map.d");
    auto m = populatedlevel();
    outcome r = m->save_map("keep.map.d");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_FALSE(m->save_map(""));
    EXPECT_FALSE(m->load_map("keep.map.d")) << "a folder is not read (its stream throws)";
    EXPECT_EQ(readfile("keep.map"), "old");
    // An existing file is replaced whole; nothing of "old" remains.
    EXPECT_TRUE(m->save_map("keep.map"));
    EXPECT_EQ(readfile("keep.map"), leveltext(*m));
}

} // namespace
