// check_test.cpp: kvl3tool check: its summary lines, JSON lines and exit status, and the starter
// content checked clean. (The checks themselves are tested with their formats, in tests/geometry
// and tests/world.)
#include "tool/check.h"

#include "tests/support/records.h"
#include "tests/support/tempfolder.h"
#include "tests/tool/toolfixture.h"
#include "world/level.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(check, command_line_summary_json_and_exit_status)
{
    workfolder w;
    auto m = arena();
    writefile("good.map", leveltext(*m));
    // The one change from good.map, so the summary must count exactly one error: 250 lies past the
    // table's last model, 199.
    m->objects[0].model = 250;
    writefile("bad.map", leveltext(*m));
    // Two values fill columns 1 to 4, so the third, corner 0's y, is missed at column 5.
    writefile("short.level", "1,2,");
    toolrun r = run({"check", "good.map"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "good.map: 0 errors, 0 warnings\n");
    // One file with an error sets the status for the whole run, even with a sound file after it;
    // the summaries come in the order of the arguments.
    r = run({"check", "bad.map", "good.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("bad.map:10:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bad.map: 1 error, 0 warnings\ngood.map: 0 errors, 0 warnings\n"), std::string::npos) << r.out;
    // `--as` names the format, since the name short.level does not tell it; the same file without
    // it fails below.
    r = run({"check", "--as", "level", "short.level"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("short.level:1:5: error: the file ends early, in quad 0, corner 0, y"), std::string::npos) << r.out;
    r = run({"check", "--json", "bad.map", "missing.mdl"});
    EXPECT_NE(r.out.find("{\"file\":\"bad.map\",\"line\":10,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"severity\":\"error\",\"message\":\"object 0: model 250 is outside the model table (0 to 199)\"}"),
              std::string::npos) << r.out;
    // A file that cannot be opened has no place to point to, so its JSON line goes from the file
    // straight to the severity.
    EXPECT_NE(r.out.find("{\"file\":\"missing.mdl\",\"severity\":\"error\",\"message\":\"cannot open the file\"}"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"file\":\"bad.map\",\"summary\":\"1 error, 0 warnings\",\"errors\":1,\"warnings\":0,\"notes\":0}"),
              std::string::npos) << r.out;
    EXPECT_EQ(run({"check", "short.level"}).status, 1) << "a name of no known kind is an error of that file";
    // Status 2 marks a command line that cannot be run (no files, an unknown format, an unknown
    // option), apart from 1 for files with errors.
    EXPECT_EQ(run({"check"}).status, 2);
    EXPECT_EQ(run({"check", "--as", "picture", "good.map"}).status, 2);
    EXPECT_EQ(run({"check", "--bogus", "good.map"}).status, 2);
}

TEST(check, the_starter_content_is_sound)
{
    std::string content = contentdir();
    if(content.empty()) GTEST_SKIP() << "no generated content";
    toolrun r = run({"check", "--root", content, content + "/sample.map", content + "/sample.cub", content + "/animations.dat",
                     content + "/models/dude.mdl", content + "/models/skybox.mdl"});
    EXPECT_EQ(r.status, 0) << r.out;
    // The colons on both sides match message lines only; a summary such as ": 0 errors, 0
    // warnings" does not contain them.
    EXPECT_EQ(r.out.find(": error:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(": warning:"), std::string::npos) << r.out;
}

} // namespace
