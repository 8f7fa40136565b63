// quadscene.h: quads as the faces of an assimp scene, and the faces of a scene as quads again:
// what the conversions of models and of levels share.
//
// A quad is one four-cornered face, or two triangles sharing the diagonal from corner 0 in a
// format of triangles (glTF). Its surface (texture, masked, far colour only, colour) is its
// material, named "kvl3_t36_m1_f0_r0.5_g0.25_b1", so that it comes back whole; other 3D programs
// keep the name. Texture coordinates go out as they are and come back rounded to whole numbers.
#pragma once

#include "core/outcome.h"
#include "geometry/model.h"
#include "tool/palette.h"
#include "tool/scenefile.h"

#include <assimp/matrix4x4.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

struct aiMaterial;
struct aiMesh;
struct aiNode;
struct aiScene;

// The surface of a quad, which decides its material.
struct surface
{
    int texture = -1;
    bool masked = false, farcoloronly = false;
    float r = 1, g = 1, b = 1;
    bool operator<(const surface& o) const;
};

surface surface_of(const v3dquad& q);
void give_surface(v3dquad& q, const surface& s);
std::string material_name(const surface& s);
// A material name that material_name wrote gives its surface back.
bool parse_material(const std::string& name, surface& s);
// The texture number of a material named "kvl3_t<texture>" and anything after ("kvl3_t12_brick"):
// the export's names, and names a designer gives by hand to choose a texture.
bool parse_material_texture(const std::string& name, int& texture);
// The parts of a node's or material's name between the separators ("slot_3_placement" by '_').
std::vector<std::string> name_parts(const std::string& name, char sep);
// The textures the materials use, as PNG files beside the output, when a texture datafile is given.
// They are named after the export ("arena_tex036.png" beside arena.glb), so that an export only
// ever replaces its own pictures, never a user's tex036.png or another export's.
struct texturefiles
{
    texturedata data;
    bool wanted = false;
    std::string folder;
    std::string prefix; // "arena_"
    std::set<int> taken;
    std::vector<sidefile> files;

    outcome open(const std::string& datafile, const std::string& output);
    bool has(int t) const { return wanted && t >= 0 && t < data.count(); }
    // The name of texture t's file, as the materials name it ("arena_tex036.png").
    std::string file(int t) const;
    // Adds texture t's file once; fails when it cannot be made.
    outcome take(int t);
};

// A scene built up from quads: materials one for each surface (in the order first asked for),
// meshes, and nodes under a root.
class scenebuilder
{
public:
    // `triangles`: faces as two triangles each, for formats that take no quads.
    scenebuilder(const std::string& rootname, bool triangles, texturefiles& textures);
    ~scenebuilder();
    scenebuilder(const scenebuilder&) = delete;
    scenebuilder& operator=(const scenebuilder&) = delete;

    aiNode* root() const { return top; }
    // A mesh of the quads, in their order, all of one surface (the first's); its index.
    unsigned mesh(const std::vector<const v3dquad*>& quads, const std::string& name);
    // A mesh of line segments (two points each) or of small marker shapes, in one flat colour.
    unsigned lines(const std::vector<std::array<v3dpoint, 2>>& segments, const std::string& material, float r, float g,
                   float b, const std::string& name);
    unsigned markers(const std::vector<v3dpoint>& points, float size, const std::string& material, float r, float g,
                     float b, const std::string& name);
    // A node under `parent` holding the meshes, placed by `transform` within it.
    aiNode* node(aiNode* parent, const std::string& name, const std::vector<unsigned>& meshes = {},
                 const aiMatrix4x4& transform = aiMatrix4x4());
    // The scene, which the builder no longer holds.
    std::unique_ptr<aiScene> finish();
    // Finishes the scene and writes it as `format` to `path` with its texture files, or gives the
    // first texture that could not be made.
    outcome write(const std::string& format, const std::string& path);

private:
    bool triangles;
    texturefiles& textures;
    aiNode* top;
    std::vector<aiMesh*> meshes;
    std::vector<aiMaterial*> materials;
    std::map<surface, unsigned> bysurface;
    std::map<std::string, unsigned> byname;
    outcome fault;
    unsigned material(const surface& s);
    unsigned flat_material(const std::string& name, float r, float g, float b);
};

// A face of a scene as a quad: its corners (a triangle repeats its last, larger faces are cut
// into quads and a triangle), their texture coordinates, and where it came from.
struct scenequad
{
    v3dpoint points[4];
    float st[4][2] = {};
    bool hasst = false;        // the mesh gives texture coordinates
    const aiMesh* mesh = nullptr;
    std::string material;      // the material's name
    surface look;              // the surface its material names, or its colour
    bool ours = false;         // the material is named as the export names it
};

// Walks the scene's nodes depth first in file order, with their placement, and calls `face` for
// each face of each mesh as a quad (points and lines have no surface and are left out). `enter`
// is asked first for each node (`root` for the scene's root): false leaves out the node and all
// below it. Two triangles on one diagonal from a shared corner are one quad again: always for
// meshes in our own materials, for others when the quad is flat.
void scene_quads(const aiScene& scene, const std::function<bool(const aiNode& node, bool root)>& enter,
                 const std::function<void(const aiNode& node, const scenequad& q)>& face);

// Reads a 3D file (its warnings reported on `err`) and walks its faces as scene_quads does; the
// reason, unreported, when the file cannot be read.
outcome read_scene_quads(const std::string& path, std::ostream& err,
                         const std::function<bool(const aiNode& node, bool root)>& enter,
                         const std::function<void(const aiNode& node, const scenequad& q)>& face);

// A corner's texture coordinates as the formats keep them: the nearest whole numbers; `rounded`
// counts a corner whose coordinates changed by more than a trace. False, with 0, 0, for
// coordinates beyond the whole numbers a file holds.
bool whole_texcoords(const float st[2], int out[2], int& rounded);
// Why a face cannot be kept as a quad (a corner beyond the numbers a file holds), or "".
std::string unkept_face(const v3dpoint points[4], bool texcoordsheld);
