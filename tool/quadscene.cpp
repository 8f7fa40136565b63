// quadscene.cpp: quads to assimp meshes and materials, and the faces of a scene back to quads.
#include "tool/quadscene.h"

#include "core/paths.h"
#include "core/tokens.h"
#include "geometry/quadshape.h"

#include <assimp/GltfMaterial.h>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <tuple>

namespace {

// Turns quads into assimp meshes, materials and nodes, and turns the faces of a read scene back
// into quads. On the way out, scenebuilder numbers materials and meshes as they are added, then
// hands them to an aiScene that owns them, while texturefiles collects the pictures the materials
// name. On the way back, walk places the meshes, mesh_quads joins or cuts their faces, and a
// callback gets the results. Both ways must agree on the material name, which carries the surface,
// and on the corner order of triangle pairs.
const char materialprefix[] = "kvl3";

// A material for the surface; `texturefile` names its texture's picture, or is empty for none.
aiMaterial* make_material(const surface& s, const std::string& texturefile)
{
    bool textured = !texturefile.empty();
    aiMaterial* mat = new aiMaterial;
    aiString name(material_name(s));
    mat->AddProperty(&name, AI_MATKEY_NAME);
    // Near by a far-colour-only quad shows its texture untinted.
    bool white = textured && s.farcoloronly;
    // White here loses nothing: the quad's own colour is still in the material's name, and that is
    // where the import takes it from.
    aiColor4D colour(white ? 1 : s.r, white ? 1 : s.g, white ? 1 : s.b, 1);
    mat->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
    // The colour and the texture are each given under the older diffuse key and the base colour
    // key, since writers differ in which they read.
    mat->AddProperty(&colour, 1, AI_MATKEY_BASE_COLOR);
    if(textured)
    {
        aiString file(texturefile);
        mat->AddProperty(&file, AI_MATKEY_TEXTURE_DIFFUSE(0));
        mat->AddProperty(&file, AI_MATKEY_TEXTURE(aiTextureType_BASE_COLOR, 0));
        if(s.masked)
        {
            aiString mode("MASK");
            mat->AddProperty(&mode, AI_MATKEY_GLTF_ALPHAMODE);
        }
    }
    return mat;
}

// Allocates with new[] because aiMesh frees these arrays itself. The caller must fill the vertices
// and faces, with as many indices a face as `type` says.
aiMesh* new_mesh(const std::string& name, unsigned material, unsigned vertices, unsigned faces, unsigned type)
{
    aiMesh* mesh = new aiMesh;
    mesh->mName = name;
    mesh->mMaterialIndex = material;
    mesh->mPrimitiveTypes = type;
    mesh->mNumVertices = vertices;
    mesh->mVertices = new aiVector3D[vertices];
    mesh->mNumFaces = faces;
    mesh->mFaces = new aiFace[faces];
    return mesh;
}

// For a face still empty: indices it already held would leak.
void set_face(aiFace& f, std::initializer_list<unsigned> indices)
{
    f.mNumIndices = unsigned(indices.size());
    f.mIndices = new unsigned[indices.size()];
    std::copy(indices.begin(), indices.end(), f.mIndices);
}

aiVector3D ai(v3dpoint p) { return aiVector3D(p.x, p.y, p.z); }

} // namespace

// Empty parts in the middle are kept and one after a last separator is not: "a__b" gives "a", "",
// "b", but "a_" gives just "a". An empty name gives no parts.
std::vector<std::string> name_parts(const std::string& name, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(name);
    while(std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Orders the keys of scenebuilder's material map, so surfaces that differ in one field get
// separate materials. A field left out here would merge them, and the later quads would take the
// first one's look.
bool surface::operator<(const surface& o) const
{
    return std::tie(texture, masked, farcoloronly, r, g, b) < std::tie(o.texture, o.masked, o.farcoloronly, o.r, o.g, o.b);
}

// The values are matched by position, so they must stay in the order in which surface declares its
// fields.
surface surface_of(const v3dquad& q) { return surface{q.texture, q.masked, q.farcoloronly, q.r, q.g, q.b}; }

void give_surface(v3dquad& q, const surface& s)
{
    q.texture = s.texture;
    q.masked = s.masked;
    q.farcoloronly = s.farcoloronly;
    q.r = s.r;
    q.g = s.g;
    q.b = s.b;
}

// The order of the parts and their key letters must match parse_material, and no part may contain
// '_', which separates them.
std::string material_name(const surface& s)
{
    return std::string(materialprefix) + "_t" + std::to_string(s.texture) + "_m" + (s.masked ? "1" : "0") + "_f" +
           (s.farcoloronly ? "1" : "0") + "_r" + float_text(s.r) + "_g" + float_text(s.g) + "_b" + float_text(s.b);
}

// `s` is written only once the name has its seven parts, each with its key letter and at least one
// character after it, so after a false the caller's defaults still stand.
bool parse_material(const std::string& name, surface& s)
{
    std::vector<std::string> p = name_parts(name, '_');
    if(p.size() != 7 || p[0] != materialprefix) return false;
    const char keys[] = "tmfrgb";
    for(int k = 0; k < 6; ++k)
        if(p[k + 1].size() < 2 || p[k + 1][0] != keys[k]) return false;
    s.texture = str_to_int(p[1].substr(1));
    s.masked = p[2].substr(1) == "1";
    s.farcoloronly = p[3].substr(1) == "1";
    s.r = str_to_float(p[4].substr(1));
    s.g = str_to_float(p[5].substr(1));
    s.b = str_to_float(p[6].substr(1));
    return true;
}

bool parse_material_texture(const std::string& name, int& texture)
{
    const std::string prefix = std::string(materialprefix) + "_t";
    if(name.compare(0, prefix.size(), prefix) != 0) return false;
    // For "kvl3_t12_brick" the prefix is 6 long and the next '_' is at 8, so two characters, "12",
    // are taken. Without a later '_' the count is huge and substr stops at the end of the name.
    std::string digits = name.substr(prefix.size(), name.find('_', prefix.size()) - prefix.size());
    // Three digits at most keep std::stoi from overflowing and throwing. A sign is no digit, so
    // the "-1" of an untextured surface is refused too.
    if(digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    texture = std::stoi(digits);
    return true;
}

std::string texturefiles::file(int t) const
{
    char name[32];
    std::snprintf(name, sizeof name, "tex%03d.png", t);
    return prefix + name;
}

// Call before file or take, which use the folder and prefix set here. For "out/arena.glb" the
// folder is "out/" and the prefix "arena_"; a name whose only dot comes first, such as ".arena",
// is kept whole. Without a datafile this succeeds and has() is then false for every texture.
outcome texturefiles::open(const std::string& datafile, const std::string& output)
{
    wanted = !datafile.empty();
    folder = folder_of_output(output);
    std::string name = host_path(output).substr(folder.size());
    std::string::size_type dot = name.rfind('.');
    prefix = (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + "_";
    return wanted ? data.open(datafile) : outcome();
}

// A texture the datafile lacks counts as success, since its material names no picture. The number
// is marked as taken before the picture is made, so a failure is reported once and not tried
// again.
outcome texturefiles::take(int t)
{
    if(!has(t) || !taken.insert(t).second) return outcome();
    // The path for writing includes the folder, while the material holds the bare name, which is
    // relative to the scene file beside it.
    files.emplace_back(folder + file(t), std::string());
    return texture_png(data, t, files.back().second);
}

// `textures` is kept by reference, so it must outlive the builder.
scenebuilder::scenebuilder(const std::string& rootname, bool triangles, texturefiles& textures)
    : triangles(triangles), textures(textures), top(new aiNode(rootname))
{
}

// Frees what finish() has not handed over; after finish() there is nothing left to free.
scenebuilder::~scenebuilder()
{
    delete top;
    for(aiMesh* m : meshes) delete m;
    for(aiMaterial* m : materials) delete m;
}

unsigned scenebuilder::material(const surface& s)
{
    // The size before the push is the index the new material will have. Surfaces and flat colours
    // share this one numbering, so both kinds must be pushed straight after their emplace.
    auto [it, fresh] = bysurface.emplace(s, unsigned(materials.size()));
    if(fresh)
    {
        materials.push_back(make_material(s, textures.has(s.texture) ? textures.file(s.texture) : std::string()));
        // An outcome is true on success, so this keeps the first failure and lets building go on;
        // write() gives it at the end.
        if(outcome r = textures.take(s.texture); !r && fault) fault = r;
    }
    return it->second;
}

// The name alone is the key: a second call with the same name and another colour gets the first
// call's material.
unsigned scenebuilder::flat_material(const std::string& name, float r, float g, float b)
{
    auto [it, fresh] = byname.emplace(name, unsigned(materials.size()));
    if(fresh)
    {
        aiMaterial* mat = new aiMaterial;
        aiString text(name);
        mat->AddProperty(&text, AI_MATKEY_NAME);
        aiColor4D colour(r, g, b, 1);
        mat->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
        mat->AddProperty(&colour, 1, AI_MATKEY_BASE_COLOR);
        materials.push_back(mat);
    }
    return it->second;
}

// `quads` must not be empty, as the first gives the material. Corners are not shared between
// quads, so each quad keeps its own flat normal and texture coordinates.
unsigned scenebuilder::mesh(const std::vector<const v3dquad*>& quads, const std::string& name)
{
    unsigned n = unsigned(quads.size());
    aiMesh* mesh = new_mesh(name, material(surface_of(*quads[0])), n * 4, n * (triangles ? 2 : 1),
                            triangles ? aiPrimitiveType_TRIANGLE : aiPrimitiveType_POLYGON);
    mesh->mNormals = new aiVector3D[n * 4];
    mesh->mTextureCoords[0] = new aiVector3D[n * 4];
    mesh->mNumUVComponents[0] = 2;
    for(unsigned k = 0; k < n; ++k)
    {
        const v3dquad& q = *quads[k];
        v3dpoint normal = quad_normal(q.points);
        unsigned v = k * 4;
        for(int c = 0; c < 4; ++c)
        {
            mesh->mVertices[v + c] = ai(q.points[c]);
            mesh->mNormals[v + c] = ai(normal);
            // Textures are made with their bottom row at t = 0, as the library keeps them too.
            mesh->mTextureCoords[0][v + c] = aiVector3D(float(q.texcoords[c][0]), float(q.texcoords[c][1]), 0);
        }
        // Two triangles sharing the diagonal from corner 0: the import puts them together again.
        if(triangles)
        {
            // For k = 2, v is 8 and faces 4 and 5 become 8, 9, 10 and 8, 10, 11. mesh_quads knows
            // the pair by the shared first index and by the second triangle going on from the
            // first one's last, so this order must stay.
            set_face(mesh->mFaces[k * 2], {v, v + 1, v + 2});
            set_face(mesh->mFaces[k * 2 + 1], {v, v + 2, v + 3});
        }
        else set_face(mesh->mFaces[k], {v, v + 1, v + 2, v + 3});
    }
    meshes.push_back(mesh);
    return unsigned(meshes.size() - 1);
}

unsigned scenebuilder::lines(const std::vector<std::array<v3dpoint, 2>>& segments, const std::string& material, float r,
                             float g, float b, const std::string& name)
{
    unsigned n = unsigned(segments.size());
    aiMesh* mesh = new_mesh(name, flat_material(material, r, g, b), n * 2, n, aiPrimitiveType_LINE);
    for(unsigned k = 0; k < n; ++k)
    {
        mesh->mVertices[k * 2] = ai(segments[k][0]);
        mesh->mVertices[k * 2 + 1] = ai(segments[k][1]);
        set_face(mesh->mFaces[k], {k * 2, k * 2 + 1});
    }
    meshes.push_back(mesh);
    return unsigned(meshes.size() - 1);
}

// `size` is the distance from the point to each corner: size 2 at x = 10 spans 8 to 12. Unlike
// lines, markers are triangles, so a scene walk gives them as faces unless `enter` leaves out
// their node.
unsigned scenebuilder::markers(const std::vector<v3dpoint>& points, float size, const std::string& material, float r,
                               float g, float b, const std::string& name)
{
    // Each point as a small diamond: six corners, eight triangles facing out.
    const float offsets[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Offsets come in opposite pairs along x, y and z, and a side takes one corner from each pair,
    // wound counter-clockwise as seen from outside.
    const unsigned sides[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
    unsigned n = unsigned(points.size());
    aiMesh* mesh = new_mesh(name, flat_material(material, r, g, b), n * 6, n * 8, aiPrimitiveType_TRIANGLE);
    for(unsigned k = 0; k < n; ++k)
    {
        for(int c = 0; c < 6; ++c)
            mesh->mVertices[k * 6 + c] = aiVector3D(points[k].x + offsets[c][0] * size, points[k].y + offsets[c][1] * size,
                                                    points[k].z + offsets[c][2] * size);
        for(int f = 0; f < 8; ++f)
            set_face(mesh->mFaces[k * 8 + f], {k * 6 + sides[f][0], k * 6 + sides[f][1], k * 6 + sides[f][2]});
    }
    meshes.push_back(mesh);
    return unsigned(meshes.size() - 1);
}

// `ids` are the indices that mesh, lines and markers return. The parent owns the new node, so the
// returned pointer is for adding children and must not be deleted.
aiNode* scenebuilder::node(aiNode* parent, const std::string& name, const std::vector<unsigned>& ids,
                           const aiMatrix4x4& transform)
{
    aiNode* n = new aiNode(name);
    n->mTransformation = transform;
    if(!ids.empty())
    {
        n->mNumMeshes = unsigned(ids.size());
        n->mMeshes = new unsigned[ids.size()];
        std::copy(ids.begin(), ids.end(), n->mMeshes);
    }
    parent->addChildren(1, &n);
    return n;
}

// Call last: root() is null afterwards. The arrays keep the order of the vectors, because nodes
// and meshes refer to their entries by index.
std::unique_ptr<aiScene> scenebuilder::finish()
{
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = top;
    top = nullptr;
    scene->mNumMeshes = unsigned(meshes.size());
    scene->mMeshes = new aiMesh*[meshes.size()];
    std::copy(meshes.begin(), meshes.end(), scene->mMeshes);
    scene->mNumMaterials = unsigned(materials.size());
    scene->mMaterials = new aiMaterial*[materials.size()];
    std::copy(materials.begin(), materials.end(), scene->mMaterials);
    // The scene now owns these objects; pointers left here would be freed a second time by the
    // destructor.
    meshes.clear();
    materials.clear();
    return scene;
}

outcome scenebuilder::write(const std::string& format, const std::string& path)
{
    // Finishing comes first even after a fault, and the scene is then freed on return without any
    // file being written.
    std::unique_ptr<aiScene> scene = finish();
    return fault ? write_scene(*scene, format, path, textures.files) : fault;
}

namespace {

// The surface a material gives: its own when named as the export names it, else its colour.
surface material_look(const aiScene& scene, const aiMesh& mesh, std::string& name, bool& ours)
{
    surface s;
    ours = false;
    name.clear();
    // A mesh without a valid material gets the default surface: no texture, white.
    if(mesh.mMaterialIndex >= scene.mNumMaterials) return s;
    const aiMaterial* mat = scene.mMaterials[mesh.mMaterialIndex];
    aiString text;
    if(mat->Get(AI_MATKEY_NAME, text) == AI_SUCCESS) name = text.C_Str();
    if(parse_material(name, s)) return ours = true, s;
    // White stands when the material has neither colour. The texture stays -1 here; a caller can
    // still look for a number in the name with parse_material_texture.
    aiColor4D c(1, 1, 1, 1);
    if(mat->Get(AI_MATKEY_COLOR_DIFFUSE, c) != AI_SUCCESS) mat->Get(AI_MATKEY_BASE_COLOR, c);
    s.r = c.r;
    s.g = c.g;
    s.b = c.b;
    return s;
}

// The faces of a mesh as quads of vertex indices (a triangle repeats its last corner).
std::vector<std::array<unsigned, 4>> mesh_quads(const aiMesh& mesh, bool ours, const std::vector<v3dpoint>& points)
{
    std::vector<std::array<unsigned, 4>> out;
    for(unsigned f = 0; f < mesh.mNumFaces; ++f)
    {
        const aiFace& face = mesh.mFaces[f];
        std::vector<unsigned> ix(face.mIndices, face.mIndices + face.mNumIndices);
        if(ix.size() < 3) continue; // points and lines have no surface
        if(ix.size() == 3 && f + 1 < mesh.mNumFaces && mesh.mFaces[f + 1].mNumIndices == 3)
        {
            const unsigned* n = mesh.mFaces[f + 1].mIndices;
            // The second triangle must start at the same corner and continue from the first one's
            // last, as in 0, 1, 2 and 0, 2, 3, which join to 0, 1, 2, 3.
            if(n[0] == ix[0] && n[1] == ix[2])
            {
                v3dpoint corners[4] = {points[ix[0]], points[ix[1]], points[ix[2]], points[n[2]]};
                quadshape s = shape_of_quad(corners);
                // Our own pairs are joined even when bent, since they were one quad before. In
                // other meshes a bent or arealess pair may be two separate faces, so it stays as
                // triangles.
                if(ours || (!s.noarea && !quad_bent(s)))
                {
                    out.push_back({ix[0], ix[1], ix[2], n[2]});
                    // Skips the second triangle, which is now part of this quad.
                    ++f;
                    continue;
                }
            }
        }
        // A larger face is cut into quads fanning from its first corner, the last maybe a triangle.
        size_t k = 1;
        while(k + 1 < ix.size())
        {
            size_t c = std::min(k + 2, ix.size() - 1);
            out.push_back({ix[0], ix[k], ix[k + 1], ix[c]});
            k = c;
        }
    }
    return out;
}

void walk(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, bool root,
          const std::function<bool(const aiNode&, bool)>& enter,
          const std::function<void(const aiNode&, const scenequad&)>& face)
{
    if(!enter(node, root)) return;
    // The parent's placement goes on the left, so the node's own is applied to a point first.
    aiMatrix4x4 transform = parent * node.mTransformation;
    for(unsigned k = 0; k < node.mNumMeshes; ++k)
    {
        if(node.mMeshes[k] >= scene.mNumMeshes) continue;
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[k]];
        // One scenequad is refilled for all faces of the mesh, so a callback must copy what it
        // wants to keep.
        scenequad q;
        q.mesh = &mesh;
        q.look = material_look(scene, mesh, q.material, q.ours);
        q.hasst = mesh.HasTextureCoords(0);
        std::vector<v3dpoint> points(mesh.mNumVertices);
        for(unsigned v = 0; v < mesh.mNumVertices; ++v)
        {
            // Points are placed before the faces are joined, so flatness is judged on the shape as
            // it stands in the scene. A mesh held by several nodes is given once for each, at its
            // own place.
            aiVector3D p = transform * mesh.mVertices[v];
            points[v] = v3d(p.x, p.y, p.z);
        }
        for(const std::array<unsigned, 4>& ix : mesh_quads(mesh, q.ours, points))
        {
            for(int c = 0; c < 4; ++c)
            {
                q.points[c] = points[ix[c]];
                q.st[c][0] = q.hasst ? mesh.mTextureCoords[0][ix[c]].x : 0;
                q.st[c][1] = q.hasst ? mesh.mTextureCoords[0][ix[c]].y : 0;
            }
            face(node, q);
        }
    }
    for(unsigned k = 0; k < node.mNumChildren; ++k) walk(scene, *node.mChildren[k], transform, false, enter, face);
}

} // namespace

void scene_quads(const aiScene& scene, const std::function<bool(const aiNode& node, bool root)>& enter,
                 const std::function<void(const aiNode& node, const scenequad& q)>& face)
{
    if(scene.mRootNode) walk(scene, *scene.mRootNode, aiMatrix4x4(), true, enter, face);
}

outcome read_scene_quads(const std::string& path, std::ostream& err,
                         const std::function<bool(const aiNode& node, bool root)>& enter,
                         const std::function<void(const aiNode& node, const scenequad& q)>& face)
{
    // The importer owns the scene, so the nodes and the mesh pointers given to the callbacks are
    // gone once this returns.
    Assimp::Importer library;
    const aiScene* scene = nullptr;
    outcome r = read_scene(library, path, scene, err);
    if(r) scene_quads(*scene, enter, face);
    return r;
}

bool whole_texcoords(const float st[2], int out[2], int& rounded)
{
    // Well inside what an int holds: a texture repeated a million times is already no texture.
    const float largest = 1e6f;
    // Written as a negated "within" so that NaN, which fails every comparison, is refused along
    // with values too large for lround's result to fit.
    if(!(std::fabs(st[0]) <= largest && std::fabs(st[1]) <= largest))
    {
        out[0] = out[1] = 0;
        return false;
    }
    bool changed = false;
    for(int k = 0; k < 2; ++k)
    {
        out[k] = int(std::lround(st[k]));
        // 2.00005 becomes 2 without counting as changed, while 0.5 becomes 1 and does. The flag
        // adds at most one to `rounded` for a corner, even if both coordinates moved.
        changed = changed || std::fabs(st[k] - float(out[k])) > 1e-4f;
    }
    rounded += changed;
    return true;
}

// `texcoordsheld` is whether whole_texcoords accepted the corners. A bad corner is reported ahead
// of bad texture coordinates, and corners are numbered from 1 in the message.
std::string unkept_face(const v3dpoint points[4], bool texcoordsheld)
{
    for(int c = 0; c < 4; ++c)
        if(!std::isfinite(points[c].x) || !std::isfinite(points[c].y) || !std::isfinite(points[c].z))
            return "corner " + std::to_string(c + 1) + " lies beyond the numbers a file holds";
    return texcoordsheld ? std::string() : "its texture coordinates are beyond a million repeats";
}
