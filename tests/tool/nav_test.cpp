// nav_test.cpp: kvl3tool nav: a level's navigation built from the command line, written back as
// the editors save, and the levels it leaves alone.
#include "tests/tool/toolfixture.h"

#include "tests/support/tempfolder.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// Two rooms side by side, a door between them, a spawn in each; no navigation points.
std::string tworooms()
{
    auto m = std::make_unique<gamemap>();
    m->place_spawn(v3d(5, eyeheight, 5));
    m->place_spawn(v3d(55, eyeheight, 25));
    floorbarrier(*m, 0, 0, 60, 30, 0);
    wallbarrier(*m, 30, 0, 30, 10, 0, 20);
    wallbarrier(*m, 30, 20, 30, 30, 0, 20);
    return leveltext(*m);
}

TEST(nav, builds_and_writes_the_level_back_keeping_the_old_as_bak)
{
    workfolder w;
    std::string old = tworooms();
    writefile("rooms.map", old);
    toolrun r = run({"nav", "rooms.map"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("rooms.map: note: Navigation built: ", 0), 0u) << r.out;
    EXPECT_EQ(readfile("rooms.map.bak"), old);
    toolrun c = run({"check", "rooms.map"});
    EXPECT_NE(c.out.find("rooms.map: 0 errors, 0 warnings"), std::string::npos) << c.out; // notes of one-way links at most

    // Elsewhere with -o: the level stays as it was; --replace makes the points anew.
    EXPECT_EQ(run({"nav", "--replace", "rooms.map.bak", "-o", "anew.map"}).status, 0);
    EXPECT_EQ(readfile("rooms.map.bak"), old);
    EXPECT_FALSE(std::filesystem::exists("anew.map.bak"));
    EXPECT_EQ(readfile("anew.map"), readfile("rooms.map")) << "the same level makes the same graph";
}

TEST(nav, what_it_leaves_as_it_was)
{
    workfolder w;
    auto m = std::make_unique<gamemap>();
    writefile("nofloor.map", leveltext(*m));
    toolrun r = run({"nav", "nofloor.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "nofloor.map: error: No floor to build navigation on: nothing changed\n");
    EXPECT_FALSE(std::filesystem::exists("nofloor.map.bak"));

    writefile("short.map", "0,0,");
    r = run({"nav", "short.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("short.map:1:5: error: the file ends early"), std::string::npos) << r.err;
    EXPECT_EQ(readfile("short.map"), "0,0,");

    std::string old = tworooms();
    writefile("locked.map", old);
    chmod("locked.map", 0444);
    r = run({"nav", "locked.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
    EXPECT_EQ(readfile("locked.map"), old);

    writefile("maintext.dat", "x");
    EXPECT_EQ(run({"nav", "locked.map", "-o", "maintext.dat"}).status, 1);
    EXPECT_EQ(readfile("maintext.dat"), "x");
    EXPECT_EQ(run({"nav", "a.map", "b.map"}).status, 2);
    EXPECT_EQ(run({"nav", "--json", "a.map"}).status, 2);
}

} // namespace
