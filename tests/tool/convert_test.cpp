// convert_test.cpp: models to .obj and .glb and back unchanged (the whole starter roster), files
// made by hand in other formats, and what the conversion refuses.
#include "geometry/modelfile.h"
#include "tests/tool/toolfixture.h"
#include "tests/support/tempfolder.h"
#include "world/roster.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <memory>

namespace {

// Every field of every quad in use, and the placement.
void expect_same_model(const v3dmodel& a, const v3dmodel& b, const std::string& what)
{
    // A failed ASSERT leaves only this function, so the first differing quad is the one reported,
    // the placement checks are skipped, and the caller goes on with its next format.
    for(int i = 0; i < numofmodelquads; ++i) ASSERT_TRUE(same_quad(a.quads[i], b.quads[i])) << what << " quad " << i;
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
    EXPECT_EQ(a.angy, b.angy) << what;
    EXPECT_EQ(a.angx, b.angx) << what;
}

void round_trip(const std::string& model, const std::string& what)
{
    auto before = std::make_unique<v3dmodel>();
    auto after = std::make_unique<v3dmodel>();
    ASSERT_TRUE(load_model_file(model, *before)) << model;
    for(const char* format : {"obj", "glb"})
    {
        std::string out = std::string("out.") + format;
        toolrun r = run({"convert", model, out});
        ASSERT_EQ(r.status, 0) << what << " to " << format << ": " << r.err;
        std::filesystem::remove("back.mdl"); // a fresh file: replacing another model would be said
        r = run({"convert", out, "back.mdl"});
        ASSERT_EQ(r.status, 0) << what << " from " << format << ": " << r.err;
        EXPECT_EQ(r.err, "") << what << " from " << format;
        ASSERT_TRUE(load_model_file("back.mdl", *after));
        expect_same_model(*before, *after, what + " through " + format);
    }
}

TEST(convert, every_starter_model_comes_back_the_same)
{
    std::string content = contentdir();
    if(content.empty()) GTEST_SKIP() << "no generated content";
    workfolder w;
    // An ASSERT that fails in round_trip ends that call only, so the remaining models are still
    // tried.
    for(const rosterentry& e : builtinroster) round_trip(content + "/models/" + e.name + ".mdl", e.name);
}

TEST(convert, slots_gaps_surfaces_and_placement_come_back)
{
    workfolder w;
    auto m = std::make_unique<v3dmodel>();
    // Slots 0 to 2 stay empty, so an import that simply filled slots from 0 would fail the
    // comparison.
    m->quads[3] = quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0), 36, 0.5f, 0.25f, 1);
    m->quads[3].masked = true;
    m->quads[4] = quad(v3d(0, 0, 1), v3d(1, 0, 1), v3d(1, 1, 1), v3d(1, 1, 1), 12); // a triangle
    m->quads[4].farcoloronly = true;
    m->quads[4].texcoords[2][0] = 3; // the texture repeats
    // Not flat: one corner is at z 0.1 and the other three at z 0. With texture -1 and fractions
    // in its corners and colour, it would show lost digits or moved corners.
    m->quads[5] = quad(v3d(-1.5, 2, 0.1f), v3d(1, 0.333333f, 0), v3d(1, 1, 0), v3d(0, 1, 0), -1, 0.1f, 0.2f, 0.3f);
    // The same quad in a second slot: faces that coincide must be neither merged nor dropped.
    m->quads[40] = m->quads[3];
    // The last slot, as a model holds 200 quads.
    m->quads[199] = quad(v3d(0, 0, 0), v3d(0, 0, 1), v3d(0, 1, 1), v3d(0, 1, 0), 499);
    m->x = 1.5f;
    m->y = -2;
    m->angy = 90;
    m->angx = -0.25f;
    ASSERT_TRUE(save_model_file("parts.mdl", *m));
    round_trip("parts.mdl", "a model of separate parts");
}

// Writes `text` as `name`, converts it to a model and reads that back into m; the messages.
std::string imported(const std::string& name, const std::string& text, v3dmodel& m)
{
    writefile(name, text);
    toolrun r = run({"convert", name, name + ".mdl"});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so do
    // not compile in a function that returns a string.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(load_model_file(name + ".mdl", m)) << name;
    return r.err;
}

TEST(convert, files_made_elsewhere_import)
{
    workfolder w;
    // A hand-written OBJ: a quad, a five-cornered face (a quad and a triangle), a triangle, and a
    // group named slot_30 that puts its faces from slot 30 on; a material with a colour.
    writefile("thing.mtl", "newmtl blue\nKd 0.2 0.4 0.8\n");
    auto m = std::make_unique<v3dmodel>();
    std::string said = imported(
        "thing.obj",
        "mtllib thing.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0.5 1.5 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vt 0.4 1.6\nusemtl blue\nf 1/1 2/2 3/3 4/4\nf 1/1 2/2 3/3 5/5 4/4\ng slot_30\nf 1 2 3\n",
        *m);
    // Both rounded numbers come from the one line vt 0.4 1.6; the other coordinates are whole
    // already.
    EXPECT_NE(said.find("warning: 2 texture coordinates were rounded"), std::string::npos) << said;
    EXPECT_TRUE(m->quads[0].used && m->quads[1].used && m->quads[2].used && m->quads[30].used);
    EXPECT_FALSE(m->quads[3].used);
    EXPECT_EQ(m->quads[0].points[2].x, 1);
    EXPECT_EQ(m->quads[0].texcoords[2][1], 1);
    EXPECT_FLOAT_EQ(m->quads[0].b, 0.8f);
    // A material that names no texture gives -1 in a model, where the conversion to a level gives
    // such faces texture 0.
    EXPECT_EQ(m->quads[0].texture, -1);
    EXPECT_EQ(m->quads[2].points[2].y, m->quads[2].points[3].y) << "the rest of the five-cornered face repeats a corner";
    EXPECT_EQ(m->quads[2].texcoords[1][1], 2) << "0.4, 1.6 rounds to 0, 2";
    EXPECT_EQ(m->quads[30].points[3].x, m->quads[30].points[2].x) << "a triangle repeats its last corner";

    // An ASCII PLY of two triangles on one diagonal of a flat square: one quad.
    imported("square.ply",
             "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
             "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
             "0 0 0\n2 0 0\n2 2 0\n0 2 0\n3 0 1 2\n3 0 2 3\n",
             *m);
    EXPECT_TRUE(m->quads[0].used);
    // Slot 1 was in use after the OBJ import into this same m, so loading has to replace what the
    // slot held.
    EXPECT_FALSE(m->quads[1].used);
    EXPECT_EQ(m->quads[0].points[3].y, 2);

    // An ASCII STL: its triangles share no corners, so each becomes its own quad.
    imported("tri.stl",
             "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n"
             "facet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid t\n",
             *m);
    // Both triangles have the edge from 1 0 0 to 0 1 0, but STL writes positions out for each
    // triangle, and equal positions alone do not join them as the shared indices of the PLY did.
    EXPECT_TRUE(m->quads[0].used && m->quads[1].used);
    EXPECT_FALSE(m->quads[2].used);
}

// A model written over a model keeps the old one as NAME.bak and says which quads it loses.
TEST(convert, a_model_replaced_by_an_import_is_kept_and_what_it_loses_said)
{
    workfolder w;
    writemodel("dude.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0)),
                            quad(v3d(0, 0, 1), v3d(1, 0, 1), v3d(1, 1, 1), v3d(0, 1, 1)),
                            quad(v3d(0, 0, 2), v3d(1, 0, 2), v3d(1, 1, 2), v3d(0, 1, 2))});
    std::string before = readfile("dude.mdl");
    writefile("one.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    toolrun r = run({"convert", "one.obj", "dude.mdl"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readfile("dude.mdl.bak"), before);
    EXPECT_NE(r.err.find("dude.mdl: warning: 2 quads of the model replaced stand in slots the new model leaves free "
                         "(kept in dude.mdl.bak)"),
              std::string::npos)
        << r.err;
}

TEST(convert, what_does_not_convert_says_why)
{
    workfolder w;
    std::string many = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
    // One face more than the limit; identical faces each count.
    for(int i = 0; i < 201; ++i) many += "f 1 2 3 4\n";
    writefile("many.obj", many);
    toolrun r = run({"convert", "many.obj", "many.mdl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the file has 201 faces (as quads and triangles); a model holds 200"), std::string::npos) << r.err;
    writefile("empty.obj", "");
    r = run({"convert", "empty.obj", "empty.mdl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("empty.obj: error:"), std::string::npos) << r.err;
    writefile("noise.glb", "this is no model at all");
    r = run({"convert", "noise.glb", "noise.mdl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("noise.glb: error:"), std::string::npos) << r.err;
    writefile("short.mdl", "1,2,3,");
    r = run({"convert", "short.mdl", "short.obj"});
    EXPECT_EQ(r.status, 1);
    // The text has six characters, so the fault is at column 7, just past the end. The three
    // numbers fill x, y and z of corner 0, which leaves s as the first value not found.
    EXPECT_NE(r.err.find("short.mdl:1:7: error: the file ends early, in quad 0, corner 0, s"), std::string::npos) << r.err;
    for(const char* name : {"many.mdl", "empty.mdl", "noise.mdl", "short.obj"})
        EXPECT_FALSE(std::ifstream(name).good()) << name << ": nothing is written";
    // Status 2 is for arguments that make no sense together, here model to model and then a
    // missing output name; the files above that could not be converted gave 1.
    EXPECT_EQ(run({"convert", "a.mdl", "b.mdl"}).status, 2);
    EXPECT_EQ(run({"convert", "a.obj"}).status, 2);
}

} // namespace
