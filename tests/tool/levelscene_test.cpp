// levelscene_test.cpp: levels to glTF and OBJ and back (the same quads in the same slots), objects
// as placed nodes sharing their model's meshes, blocked-out geometry as a level with barriers by
// facing, into an existing level all or nothing, and what does not fit.
#include "tool/check.h"

#include "core/files.h"
#include "geometry/modelfile.h"
#include "tests/support/records.h"
#include "tests/support/tempfolder.h"
#include "tests/tool/toolfixture.h"
#include "world/level.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<gamemap> read_level(const std::string& path)
{
    auto m = std::make_unique<gamemap>();
    EXPECT_TRUE(read_file(path, [&](tokenreader& in) { return m->load_map(in); })) << path;
    return m;
}

// Every used quad of a the same in b, slot by slot: positions, texture coordinates, surface.
void expect_same_quads(const gamemap& a, const gamemap& b, const std::string& what)
{
    for(int i = 0; i < numofmapquads; ++i) ASSERT_TRUE(same_quad(a.mapquads[i], b.mapquads[i])) << what << " quad " << i;
}

// Walks the nodes of a scene with their names and placements.
void each_node(const aiNode* n, const aiMatrix4x4& parent, const std::function<void(const aiNode*, const aiMatrix4x4&)>& f)
{
    aiMatrix4x4 t = parent * n->mTransformation;
    f(n, t);
    for(unsigned k = 0; k < n->mNumChildren; ++k) each_node(n->mChildren[k], t, f);
}

// A small level: quads of two textures taking turns (so grouping by texture changes their order),
// a gap, a wall, two objects showing one model and one showing another, a spawn, linked points.
void write_small_level(const std::string& path)
{
    std::filesystem::create_directories("models");
    writemodel("models/box.mdl", {quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0), 7),
                                  quad(v3d(0, 0, 1), v3d(0, 1, 1), v3d(1, 1, 1), v3d(1, 0, 1), 8)});
    writemodel("models/pole.mdl", {quad(v3d(0, 0, 0), v3d(0.2f, 0, 0), v3d(0.2f, 3, 0), v3d(0, 3, 0), 9)});
    auto m = std::make_unique<gamemap>();
    for(int i = 0; i < 6; ++i)
    {
        float x = float(i * 10);
        m->mapquads[i] = quad(v3d(x, 0, 0), v3d(x, 0, 10), v3d(x + 10, 0, 10), v3d(x + 10, 0, 0), i % 2 ? 12 : 5);
        m->mapquads[i].texcoords[2][0] = 2;
    }
    m->mapquads[9] = quad(v3d(0, 0, 0), v3d(0, 10, 0), v3d(0, 10, 10), v3d(0, 0, 10), 5); // a wall after a gap
    m->custommodels[60] = m->custommodels[61] = true;
    m->custommodelfiles[60] = "models\\box.mdl";
    m->custommodelfiles[61] = "models\\pole.mdl";
    gameobject o;
    o.model = 60;
    o.pos = v3d(5, 0, 5);
    m->place_object(o);
    o.pos = v3d(25, 0, 5);
    o.angy = 90;
    m->place_object(o);
    o.model = 61;
    o.pos = v3d(45, 0, 5);
    m->place_object(o);
    o.kind = kindlightning; // a ribbon of its own: its model number shows nothing
    o.model = 60;
    o.pos2 = v3d(45, 10, 5);
    m->place_object(o);
    m->barriers[0].type = barrierwall;
    std::copy(m->mapquads[9].points, m->mapquads[9].points + 4, m->barriers[0].corners);
    m->place_spawn(v3d(5, 1, 5));
    m->place_navpt(0, v3d(5, 3, 5));
    m->place_navpt(1, v3d(25, 3, 5));
    m->connect_navpts(0, 1);
    writefile(path, leveltext(*m));
}

TEST(levelscene, a_level_goes_out_and_comes_back_the_same)
{
    workfolder w;
    write_small_level("small.map");
    auto before = read_level("small.map");
    for(const char* format : {"obj", "glb", "gltf"})
    {
        SCOPED_TRACE(format);
        std::string out = std::string("small.") + format;
        toolrun r = run({"convert", "small.map", out});
        ASSERT_EQ(r.status, 0) << r.err;
        r = run({"convert", out, "back.map"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("note: the export's objects are left out: only the level's own quads come back"),
                  std::string::npos) << r.err;
        expect_same_quads(*before, *read_level("back.map"), format);
    }
}

TEST(levelscene, objects_are_placed_nodes_sharing_their_models_meshes)
{
    workfolder w;
    write_small_level("small.map");
    ASSERT_EQ(run({"convert", "small.map", "small.glb", "--with", "nav,spawns,barriers"}).status, 0);
    Assimp::Importer library;
    const aiScene* scene = library.ReadFile("small.glb", 0);
    ASSERT_TRUE(scene);
    std::map<std::string, aiMatrix4x4> placed;
    std::map<std::string, std::vector<unsigned>> meshes;
    each_node(scene->mRootNode, aiMatrix4x4(), [&](const aiNode* n, const aiMatrix4x4& t) {
        placed[n->mName.C_Str()] = t;
        meshes[n->mName.C_Str()] = std::vector<unsigned>(n->mMeshes, n->mMeshes + n->mNumMeshes);
    });
    for(const char* name : {"object_0_box", "object_1_box", "object_2_pole", "skybox", "navigation", "spawns", "barriers"})
        EXPECT_TRUE(placed.count(name) || std::string(name) == "skybox") << "no node " << name;
    EXPECT_FALSE(placed.count("skybox")) << "the level has no sky box";
    ASSERT_TRUE(placed.count("object_3_box"));
    EXPECT_TRUE(meshes["object_3_box"].empty()) << "lightning is not drawn from a model";
    // The box model has two surfaces: a part node for each; both objects show the same two meshes.
    ASSERT_TRUE(placed.count("object_0_box_1") && placed.count("object_1_box_2"));
    EXPECT_EQ(meshes["object_0_box_1"], meshes["object_1_box_1"]);
    EXPECT_EQ(meshes["object_0_box_2"], meshes["object_1_box_2"]);
    // Turned by 90 degrees about the vertical axis at (25, 0, 5): the model's x axis runs along -z.
    aiVector3D corner = placed["object_1_box_1"] * aiVector3D(1, 0, 0);
    EXPECT_NEAR(corner.x, 25, 1e-4);
    EXPECT_NEAR(corner.z, 4, 1e-4);
    aiVector3D pole = placed["object_2_pole"] * aiVector3D(0, 3, 0);
    EXPECT_NEAR(pole.x, 45, 1e-4);
    EXPECT_NEAR(pole.y, 3, 1e-4);
}

// Texture datafiles are written beside the export as PNG files, named in the materials.
TEST(levelscene, textures_are_written_beside_the_export)
{
    std::string content = contentdir();
    if(content.empty()) GTEST_SKIP() << "no generated content";
    workfolder w;
    std::filesystem::create_directories("out");
    toolrun r = run({"convert", "--root", content, content + "/sample.map", "out/sample.obj"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string mtl = readfile("out/sample.mtl");
    EXPECT_NE(mtl.find("map_Kd sample_tex"), std::string::npos) << mtl.substr(0, 400);
    int pngs = 0;
    for(const auto& e : std::filesystem::directory_iterator("out")) pngs += e.path().extension() == ".png";
    EXPECT_GT(pngs, 3);
}

// The pictures are named after the export: a picture of the user's beside it, and another
// export's, are never replaced.
TEST(levelscene, an_export_replaces_only_its_own_pictures)
{
    std::string content = contentdir();
    if(content.empty()) GTEST_SKIP() << "no generated content";
    workfolder w;
    writefile("out/tex005.png", "the user's own picture");
    toolrun r = run({"convert", "--root", content, content + "/sample.map", "out/a.glb"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = run({"convert", "--root", content, "--textures", content + "/maintext.dat", content + "/sample.map", "out/b.glb"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readfile("out/tex005.png"), "the user's own picture");
    std::set<std::string> a, b;
    for(const auto& e : std::filesystem::directory_iterator("out"))
    {
        std::string name = e.path().filename().string();
        if(name.rfind("a_tex", 0) == 0) a.insert(name.substr(2));
        if(name.rfind("b_tex", 0) == 0) b.insert(name.substr(2));
    }
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b) << "each export has its own copy of the pictures it uses";
}

// A box of six outward faces, from a 3D program: turned over (--flip), a room whose floor is a
// floor barrier, its ceiling a ceiling and its sides walls.
const char boxobj[] = "v -0.5 -0.5 0.5\nv -0.5 -0.5 -0.5\nv -0.5 0.5 -0.5\nv -0.5 0.5 0.5\n"
                      "v 0.5 -0.5 0.5\nv 0.5 -0.5 -0.5\nv 0.5 0.5 -0.5\nv 0.5 0.5 0.5\n"
                      "usemtl Default\nf 4 3 2 1\nf 2 6 5 1\nf 3 7 6 2\nf 8 7 3 4\nf 5 8 4 1\nf 6 7 8 5\n";

TEST(levelscene, blocked_out_geometry_becomes_a_level_with_barriers_by_facing)
{
    workfolder w;
    writefile("box.obj", boxobj);
    toolrun r = run({"convert", "box.obj", "room.map", "--scale", "40", "--offset", "0,20,0", "--flip"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("box.obj: note: 6 faces have no texture coordinates: the texture is laid on them once every "
                         "10 units"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("box.obj: note: faces of materials not named kvl3_t<texture> take texture 0: Default"),
              std::string::npos) << r.err;
    auto m = read_level("room.map");
    int quads = 0, types[4] = {};
    for(const v3dquad& q : m->mapquads) quads += q.used;
    for(const mapbarrier& b : m->barriers)
        if(b.type >= 0 && b.type < 4) ++types[b.type];
    EXPECT_EQ(quads, 6);
    EXPECT_EQ(types[0], 4) << "walls";
    EXPECT_EQ(types[1], 1) << "floor";
    EXPECT_EQ(types[3], 1) << "ceiling";
    for(const mapbarrier& b : m->barriers)
    {
        if(b.type == barrierfloor) { EXPECT_EQ(b.corners[0].y, 0) << "the floor at the bottom, moved up by 20 from -20"; }
        if(b.type == barrierceiling) { EXPECT_EQ(b.corners[0].y, 40); }
    }
    EXPECT_EQ(m->mapquads[0].texcoords[1][0] + m->mapquads[0].texcoords[1][1], 4) << "40 units: four repeats";
    EXPECT_TRUE(m->custommodels[24]) << "a fresh level lists the roster";
    // Turned over, the faces look into the room: the checker finds nothing but the missing spawn
    // and, with it, no navigation point.
    rootfolder root;
    root.dir = contentdir().empty() ? "." : contentdir();
    checkreport c = check_text(readfile("room.map"), filekind::level, root);
    EXPECT_EQ(c.errors, 1);
    EXPECT_EQ(c.messages.size() > 0 ? c.messages[0].text : "", "the level has no spawn point");
    // Unturned, the same box is a box seen from outside: its top faces up, a floor to stand on.
    ASSERT_EQ(run({"convert", "box.obj", "outside.map", "--scale", "40"}).status, 0);
    auto outside = read_level("outside.map");
    for(const mapbarrier& b : outside->barriers)
        if(b.type == barrierfloor) { EXPECT_EQ(b.corners[0].y, 20); }
}

TEST(levelscene, materials_named_for_a_texture_keep_it)
{
    workfolder w;
    writefile("t.mtl", "newmtl kvl3_t12_brick\nKd 1 1 1\nnewmtl kvl3_t36_m1_f0_r0.5_g0.5_b0.5\nKd 1 1 1\n");
    writefile("t.obj", "mtllib t.mtl\nv 0 0 0\nv 0 0 10\nv 10 0 10\nv 10 0 0\nvt 0 0\nvt 0 2.4\nvt 3 3\nvt 3 0\n"
                       "usemtl kvl3_t12_brick\nf 1/1 2/2 3/3 4/4\nusemtl kvl3_t36_m1_f0_r0.5_g0.5_b0.5\nf 4/1 3/2 2/3 1/4\n");
    toolrun r = run({"convert", "t.obj", "t.map", "--no-barriers"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("t.obj: warning: 2 texture coordinates were rounded to whole numbers, as a level keeps them"),
              std::string::npos) << r.err;
    auto m = read_level("t.map");
    EXPECT_EQ(m->mapquads[0].texture, 12);
    EXPECT_EQ(m->mapquads[0].texcoords[1][1], 2);
    EXPECT_EQ(m->mapquads[1].texture, 36);
    EXPECT_TRUE(m->mapquads[1].masked);
    EXPECT_EQ(m->mapquads[1].r, 0.5f);
    for(const mapbarrier& b : m->barriers) EXPECT_LT(b.type, 0) << "--no-barriers";
}

// Into an existing level: all faces in its free slots, or nothing and what is short.
TEST(levelscene, into_a_level_all_or_nothing)
{
    workfolder w;
    writefile("box.obj", boxobj);
    auto m = std::make_unique<gamemap>();
    for(int i = 0; i < numofmapquads - 5; ++i) m->mapquads[i] = quad(v3d(0, 0, 0), v3d(0, 0, 1), v3d(1, 0, 1), v3d(1, 0, 0));
    writefile("full.map", leveltext(*m));
    toolrun r = run({"convert", "box.obj", "out.map", "--into", "full.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "box.obj: error: Not imported into full.map: 6 quads needed, 5 free\n");
    EXPECT_FALSE(std::filesystem::exists("out.map"));
    m->mapquads[3].used = false;
    m->barriers[0].type = 0;
    writefile("room.map", leveltext(*m));
    r = run({"convert", "box.obj", "room.map", "--into", "room.map", "--flip"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto after = read_level("room.map");
    EXPECT_TRUE(after->mapquads[3].used) << "the first free slot is filled first";
    EXPECT_EQ(after->barriers[0].type, 0) << "the level's own barrier stays";
    int quads = 0, barriers = 0;
    for(const v3dquad& q : after->mapquads) quads += q.used;
    for(const mapbarrier& b : after->barriers) barriers += b.type >= 0;
    EXPECT_EQ(quads, numofmapquads);
    EXPECT_EQ(barriers, 7);
    EXPECT_TRUE(std::filesystem::exists("room.map.bak")) << "the level replaced is kept, as the editors keep it";
}

// A fresh level written over a level says what the old one held that the new lacks.
TEST(levelscene, a_level_replaced_by_an_import_says_what_it_loses)
{
    workfolder w;
    writefile("box.obj", boxobj);
    auto m = arena(); // a spawn and two navigation points
    m->hasskybox = true;
    writefile("arena.map", leveltext(*m));
    toolrun r = run({"convert", "box.obj", "arena.map"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("arena.map: warning: the level replaced held 2 navigation points, 1 spawn and a sky box, "
                         "which the new level lacks (kept in arena.map.bak; --into arena.map adds the faces to the "
                         "level instead)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readfile("arena.map.bak"), leveltext(*m));
    r = run({"convert", "box.obj", "arena.map"});
    EXPECT_EQ(r.err.find("warning: the level replaced"), std::string::npos) << "a level of faces only loses nothing";
}

TEST(levelscene, what_does_not_fit_is_refused_and_nothing_written)
{
    workfolder w;
    auto faces = [](int n) {
        std::string t = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
        for(int i = 0; i < n; ++i) t += "f 1 2 3 4\n";
        return t;
    };
    writefile("many.obj", faces(3120));
    toolrun r = run({"convert", "many.obj", "many.map"});
    EXPECT_EQ(r.err, "many.obj: error: Not imported: 3120 quads needed, 2000 free; 3120 barriers needed, 500 free\n");
    writefile("walls.obj", faces(600));
    r = run({"convert", "walls.obj", "walls.map"});
    EXPECT_EQ(r.err, "walls.obj: error: Not imported: 600 barriers needed, 500 free (--no-barriers leaves the barriers "
                     "out)\n");
    // Placed so far out that the file would lose the tenths of its coordinates: refused as a paste is.
    writefile("box.obj", boxobj);
    r = run({"convert", "box.obj", "far.map", "--scale", "3e5"});
    EXPECT_EQ(r.err, "box.obj: error: Not imported: a coordinate would be -150000, beyond what the level file holds "
                     "(less than 100000 either way)\n");
    EXPECT_FALSE(std::filesystem::exists("many.map") || std::filesystem::exists("walls.map") ||
                 std::filesystem::exists("far.map"));
    EXPECT_EQ(run({"convert", "walls.obj", "walls.map", "--no-barriers"}).status, 0);

    // Numbers a level cannot keep: placed beyond what a float holds, texture coordinates beyond
    // any sensible repeat. Refused, not written as zeros.
    writefile("big.obj", "v 0 0 0\nv 10 0 0\nv 10 10 0\nvt 0 0\nvt 1e12 0\nvt 1 1\nf 1 2 3\nf 1/1 2/2 3/3\n");
    r = run({"convert", "big.obj", "big.map", "--scale", "1e38"});
    EXPECT_EQ(r.err, "big.obj: error: face 1: corner 2 lies beyond the numbers a file holds (placed by --scale and "
                     "--offset)\n");
    r = run({"convert", "big.obj", "big.map"});
    EXPECT_EQ(r.err.substr(r.err.find("error")), "error: face 2: its texture coordinates are beyond a million repeats\n");
    r = run({"convert", "big.obj", "big.mdl"});
    EXPECT_EQ(r.err.substr(r.err.find("error")), "error: face 2: its texture coordinates are beyond a million repeats\n");
    EXPECT_FALSE(std::filesystem::exists("big.map") || std::filesystem::exists("big.mdl"));

    struct misuse { std::vector<std::string> args; std::string said; };
    const misuse cases[] = {
        {{"convert", "walls.obj", "w.mdl", "--into", "x.map"},
         "kvl3tool: --into is for a level made from a 3D file: kvl3tool convert BLOCKOUT.obj OUT.map\n"},
        {{"convert", "a.map", "a.glb", "--flip"},
         "kvl3tool: --flip is for a level made from a 3D file: kvl3tool convert BLOCKOUT.obj OUT.map\n"},
        {{"convert", "a.obj", "a.map", "--with", "nav"}, "kvl3tool: --with is for a level exported: kvl3tool convert LEVEL.map OUT.glb\n"},
        {{"convert", "a.map", "a.glb", "--with", "nav,doors"}, "kvl3tool: --with takes nav, spawns and barriers, not doors\n"},
        {{"convert", "a.obj", "a.map", "--scale", "0"}, "kvl3tool: --scale takes a number above 0\n"},
        {{"convert", "a.obj", "a.map", "--offset", "1,2"}, "kvl3tool: --offset takes three numbers: X,Y,Z\n"},
        {{"convert", "a.map", "b.map"}, ""},
    };
    for(const misuse& c : cases)
    {
        toolrun bad = run(c.args);
        EXPECT_EQ(bad.status, 2) << c.said;
        if(!c.said.empty()) { EXPECT_EQ(bad.err.substr(0, c.said.size()), c.said); }
    }
}

} // namespace
