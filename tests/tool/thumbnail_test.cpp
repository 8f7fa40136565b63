// thumbnail_test.cpp: models drawn from each side, far quads first, backs culled; sheets and sizes.
#include "tests/tool/toolfixture.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Two squares seen from the front: a green one at z = 0 and a red one at z = 1 in front of it
// and smaller; a blue one at z = 2 turned away from the viewer.
void writesquares(const std::string& path)
{
    writemodel(path, {
                         quad(v3d(-1, -1, 1), v3d(1, -1, 1), v3d(1, 1, 1), v3d(-1, 1, 1), -1, 1, 0, 0) /* near, red */,
                         quad(v3d(-2, -2, 0), v3d(2, -2, 0), v3d(2, 2, 0), v3d(-2, 2, 0), -1, 0, 1, 0) /* far, green */,
                         quad(v3d(-1, -1, 2), v3d(-1, 1, 2), v3d(1, 1, 2), v3d(1, -1, 2), -1, 0, 0, 1) /* back, blue */,
                     });
}

TEST(thumbnail, near_quads_cover_far_ones_and_backs_are_not_drawn)
{
    workfolder w;
    writesquares("squares.mdl");
    toolrun r = run({"thumbnail", "--view", "front", "--size", "100", "squares.mdl", "-o", "front.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    picture p = readpng("front.png");
    ASSERT_EQ(p.width, 100);
    ASSERT_EQ(p.height, 100);
    // The red square covers the middle though it comes first in the file; the blue one faces away.
    EXPECT_GT(p.red(50, 50), 100);
    EXPECT_EQ(p.green(50, 50), 0);
    EXPECT_EQ(p.blue(50, 50), 0);
    // The green one shows around it; outside the model the picture is transparent.
    EXPECT_GT(p.green(50, 12), 100);
    EXPECT_EQ(p.red(50, 12), 0);
    EXPECT_EQ(p.alpha(2, 2), 0);

    // From behind (the top view looks down, seeing no face of these upright squares) nothing shows.
    r = run({"thumbnail", "--view", "top", "--size", "64", "squares.mdl", "-o", "top.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    p = readpng("top.png");
    for(uint32_t px : p.pixels) ASSERT_EQ(px >> 24, 0u);
}

TEST(thumbnail, sheets_sizes_and_failures)
{
    workfolder w;
    writesquares("a.mdl");
    writesquares("b.mdl");
    writefile("short.mdl", "1,2,3,");
    toolrun r = run({"thumbnail", "a.mdl", "b.mdl", "short.mdl", "--size", "600", "-o", "sheet.png"});
    EXPECT_EQ(r.status, 1) << "a model that does not read is an error";
    EXPECT_NE(r.err.find("short.mdl:1:7: error: the file ends early, in quad 0, corner 0, s"), std::string::npos) << r.err;
    picture p = readpng("sheet.png");
    EXPECT_EQ(std::max(p.width, p.height), 600) << "the sheet is drawn all the same, at the size asked";
    EXPECT_GT(p.width, p.height);

    r = run({"thumbnail", "a.mdl", "-o", "all.svg"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readfile("all.svg").find("<svg"), std::string::npos);
    r = run({"thumbnail", "a.mdl", "-o", "all.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readfile("all.pdf").substr(0, 5), "%PDF-");

    EXPECT_EQ(run({"thumbnail", "a.mdl", "-o", "x.jpg"}).status, 2);
    EXPECT_EQ(run({"thumbnail", "--view", "below", "a.mdl", "-o", "x.png"}).status, 2);
    EXPECT_EQ(run({"thumbnail", "a.mdl"}).status, 2);
    r = run({"thumbnail", "a.mdl", "-o", "x.png"});
    EXPECT_NE(r.err.find("neutral grey"), std::string::npos) << "without maintext.dat the tool says so";
}

TEST(thumbnail, textures_give_their_average_colour)
{
    std::string content = contentdir();
    if(content.empty()) GTEST_SKIP() << "no generated content";
    workfolder w;
    // Texture 12 of the starter set is a tile texture: averaged, never the grey of no textures.
    writemodel("tile.mdl", {quad(v3d(-1, -1, 0), v3d(1, -1, 0), v3d(1, 1, 0), v3d(-1, 1, 0), 12)});
    toolrun r = run({"thumbnail", "--root", content, "--view", "front", "--size", "40", "tile.mdl", "-o", "t.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    picture p = readpng("t.png");
    EXPECT_EQ(p.alpha(20, 20), 255);
    EXPECT_FALSE(p.red(20, 20) == p.green(20, 20) && p.green(20, 20) == p.blue(20, 20));
}

} // namespace
