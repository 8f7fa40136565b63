// convert.cpp: a model as an assimp scene and back. Every quad in use is one four-cornered face;
// a run of slots with one surface is one mesh, in a node named "slot_N" after its first slot, so
// the faces go back to their slots; a material named "kvl3_t36_m1_f0_r0.5_g0.25_b1" carries the
// surface (texture, masked, far colour only, colour).
#include "tool/convert.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/modelfile.h"
#include "tool/inputs.h"
#include "tool/palette.h"
#include "geometry/quadshape.h"
#include "tool/report.h"
#include "tool/scenefile.h"

#include <assimp/GltfMaterial.h>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace {

const char slotprefix[] = "slot_";
const char placementword[] = "placement";
const char materialprefix[] = "kvl3";

// The surface of a quad, which decides its material.
struct surface
{
    int texture = -1;
    bool masked = false, farcoloronly = false;
    float r = 1, g = 1, b = 1;
    bool operator<(const surface& o) const
    {
        return std::tie(texture, masked, farcoloronly, r, g, b) <
               std::tie(o.texture, o.masked, o.farcoloronly, o.r, o.g, o.b);
    }
    bool operator==(const surface& o) const { return !(*this < o) && !(o < *this); }
};

surface surface_of(const v3dquad& q) { return surface{q.texture, q.masked, q.farcoloronly, q.r, q.g, q.b}; }

std::string material_name(const surface& s)
{
    return std::string(materialprefix) + "_t" + std::to_string(s.texture) + "_m" + (s.masked ? "1" : "0") + "_f" +
           (s.farcoloronly ? "1" : "0") + "_r" + float_text(s.r) + "_g" + float_text(s.g) + "_b" + float_text(s.b);
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while(std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// A material name written by material_name gives its surface back.
bool parse_material(const std::string& name, surface& s)
{
    std::vector<std::string> p = split(name, '_');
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

// "slot_N" or "slot_N_placement_x_y_z_angy_angx": the first slot, and the placement when given.
bool parse_slot(const std::string& name, int& slot, v3dmodel* placement)
{
    if(name.compare(0, sizeof slotprefix - 1, slotprefix) != 0) return false;
    std::vector<std::string> p = split(name.substr(sizeof slotprefix - 1), '_');
    if(p.empty() || p[0].empty() || p[0].find_first_not_of("0123456789") != std::string::npos || p[0].size() > 6)
        return false;
    slot = std::stoi(p[0]);
    if(placement && p.size() == 7 && p[1] == placementword)
    {
        placement->x = str_to_float(p[2]);
        placement->y = str_to_float(p[3]);
        placement->z = str_to_float(p[4]);
        placement->angy = str_to_float(p[5]);
        placement->angx = str_to_float(p[6]);
    }
    return true;
}

std::string texture_file(int t)
{
    char name[32];
    std::snprintf(name, sizeof name, "tex%03d.png", t);
    return name;
}

// ---- .mdl to a scene ----

struct exportplan
{
    std::vector<std::vector<int>> runs; // slots of each mesh
    std::vector<surface> materials;
    std::vector<int> materialofrun;
};

exportplan plan_export(const v3dmodel& m)
{
    exportplan p;
    std::map<surface, int> materials;
    int last = -2;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        const v3dquad& q = m.quads[i];
        if(!q.used) continue;
        surface s = surface_of(q);
        auto [it, fresh] = materials.emplace(s, int(p.materials.size()));
        if(fresh) p.materials.push_back(s);
        if(last != i - 1 || p.materialofrun.back() != it->second)
        {
            p.runs.emplace_back();
            p.materialofrun.push_back(it->second);
        }
        p.runs.back().push_back(i);
        last = i;
    }
    return p;
}

std::string slot_name(int slot, const v3dmodel& m, bool first)
{
    std::string name = slotprefix + std::to_string(slot);
    if(first && (m.x != 0 || m.y != 0 || m.z != 0 || m.angy != 0 || m.angx != 0))
        name += std::string("_") + placementword + "_" + float_text(m.x) + "_" + float_text(m.y) + "_" +
                float_text(m.z) + "_" + float_text(m.angy) + "_" + float_text(m.angx);
    return name;
}

aiMesh* make_mesh(const v3dmodel& m, const std::vector<int>& slots, int material, bool triangles, const std::string& name)
{
    aiMesh* mesh = new aiMesh;
    mesh->mName = name;
    mesh->mMaterialIndex = unsigned(material);
    mesh->mPrimitiveTypes = triangles ? aiPrimitiveType_TRIANGLE : aiPrimitiveType_POLYGON;
    mesh->mNumVertices = unsigned(slots.size() * 4);
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    mesh->mNumUVComponents[0] = 2;
    mesh->mNumFaces = unsigned(slots.size() * (triangles ? 2 : 1));
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for(size_t k = 0; k < slots.size(); ++k)
    {
        const v3dquad& q = m.quads[slots[k]];
        v3dpoint n = quad_normal(q.points);
        unsigned v = unsigned(k * 4);
        for(int c = 0; c < 4; ++c)
        {
            mesh->mVertices[v + c] = aiVector3D(q.points[c].x, q.points[c].y, q.points[c].z);
            mesh->mNormals[v + c] = aiVector3D(n.x, n.y, n.z);
            // Textures are made with their bottom row at t = 0, as the library keeps them too.
            mesh->mTextureCoords[0][v + c] = aiVector3D(float(q.texcoords[c][0]), float(q.texcoords[c][1]), 0);
        }
        if(triangles)
        {
            // Two triangles sharing the diagonal from corner 0: the import puts them together again.
            aiFace& a = mesh->mFaces[k * 2];
            a.mNumIndices = 3;
            a.mIndices = new unsigned[3]{v, v + 1, v + 2};
            aiFace& b = mesh->mFaces[k * 2 + 1];
            b.mNumIndices = 3;
            b.mIndices = new unsigned[3]{v, v + 2, v + 3};
        }
        else
        {
            aiFace& f = mesh->mFaces[k];
            f.mNumIndices = 4;
            f.mIndices = new unsigned[4]{v, v + 1, v + 2, v + 3};
        }
    }
    return mesh;
}

aiMaterial* make_material(const surface& s, bool textured)
{
    aiMaterial* mat = new aiMaterial;
    aiString name(material_name(s));
    mat->AddProperty(&name, AI_MATKEY_NAME);
    // Near by a far-colour-only quad shows its texture untinted.
    bool white = textured && s.farcoloronly;
    aiColor4D colour(white ? 1 : s.r, white ? 1 : s.g, white ? 1 : s.b, 1);
    mat->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
    mat->AddProperty(&colour, 1, AI_MATKEY_BASE_COLOR);
    if(textured)
    {
        aiString file(texture_file(s.texture));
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

// The textures the materials use, as PNG files beside the output, when a texture datafile is given.
struct texturefiles
{
    texturedata data;
    bool wanted = false;
    std::string folder;
    std::set<int> taken;
    std::vector<sidefile> files;

    outcome open(const std::string& datafile, const std::string& output)
    {
        wanted = !datafile.empty();
        folder = folder_of_output(output);
        return wanted ? data.open(datafile) : outcome();
    }
    bool has(int t) const { return wanted && t >= 0 && t < data.count(); }
    outcome take(int t)
    {
        if(!has(t) || !taken.insert(t).second) return outcome();
        files.emplace_back(folder + texture_file(t), std::string());
        return texture_png(data, t, files.back().second);
    }
};

// The scene's materials, one for each surface of the plan, their textures written beside it.
outcome add_materials(aiScene& scene, const std::vector<surface>& materials, texturefiles& textures)
{
    scene.mNumMaterials = unsigned(materials.size());
    scene.mMaterials = new aiMaterial*[scene.mNumMaterials];
    for(size_t k = 0; k < materials.size(); ++k)
    {
        int t = materials[k].texture;
        scene.mMaterials[k] = make_material(materials[k], textures.has(t));
        if(outcome r = textures.take(t); !r) return r;
    }
    return outcome();
}

// One mesh and one node under the root for each run of the plan.
void add_runs(aiScene& scene, const v3dmodel& m, const exportplan& p, bool triangles)
{
    scene.mNumMeshes = unsigned(p.runs.size());
    scene.mMeshes = new aiMesh*[scene.mNumMeshes];
    aiNode* root = scene.mRootNode;
    root->mNumChildren = scene.mNumMeshes;
    root->mChildren = new aiNode*[root->mNumChildren];
    for(size_t k = 0; k < p.runs.size(); ++k)
    {
        std::string name = slot_name(p.runs[k][0], m, k == 0);
        scene.mMeshes[k] = make_mesh(m, p.runs[k], p.materialofrun[k], triangles, name);
        aiNode* node = new aiNode(name);
        node->mParent = root;
        node->mNumMeshes = 1;
        node->mMeshes = new unsigned[1]{unsigned(k)};
        root->mChildren[k] = node;
    }
}

int export_model(const convertoptions& o, std::ostream& err)
{
    std::string format = exporter_for(o.output);
    if(format.empty())
    {
        report_run(err, o.output + ": no writer for this kind of file (try .obj or .glb)");
        return 2;
    }
    auto m = std::make_unique<v3dmodel>();
    if(outcome r = load_model_file(o.input, *m); !r)
    {
        report(err, r);
        return 1;
    }
    exportplan p = plan_export(*m);
    if(p.runs.empty())
    {
        report(err, failure("the model has no quads in use", o.input));
        return 1;
    }
    texturefiles textures;
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = new aiNode("kvl3_model");
    outcome r = textures.open(o.textures, o.output);
    if(r) r = add_materials(*scene, p.materials, textures);
    // glTF and most formats take triangles; the OBJ file keeps quads as they are.
    add_runs(*scene, *m, p, format != "obj");
    if(r) r = write_scene(*scene, format, o.output, textures.files);
    if(!r)
    {
        report(err, r);
        return 1;
    }
    return 0;
}

// ---- a scene to .mdl ----

struct importer
{
    const aiScene* scene = nullptr;
    std::unique_ptr<v3dmodel> model = std::make_unique<v3dmodel>();
    int next = 0;
    int faces = 0;     // faces the scene gives, after splitting
    int rounded = 0;   // texture coordinates that rounding changed
    std::string problem;

    surface material_of(const aiMesh* mesh, bool& ours) const
    {
        surface s;
        ours = false;
        if(mesh->mMaterialIndex >= scene->mNumMaterials) return s;
        const aiMaterial* mat = scene->mMaterials[mesh->mMaterialIndex];
        aiString name;
        if(mat->Get(AI_MATKEY_NAME, name) == AI_SUCCESS && parse_material(name.C_Str(), s))
        {
            ours = true;
            return s;
        }
        aiColor4D c(1, 1, 1, 1);
        if(mat->Get(AI_MATKEY_COLOR_DIFFUSE, c) != AI_SUCCESS) mat->Get(AI_MATKEY_BASE_COLOR, c);
        s.r = c.r;
        s.g = c.g;
        s.b = c.b;
        return s;
    }

    // The faces of a mesh as quads of vertex indices (a triangle repeats its last corner).
    static std::vector<std::vector<unsigned>> quads_of(const aiMesh* mesh, bool ours,
                                                       const std::vector<v3dpoint>& points)
    {
        std::vector<std::vector<unsigned>> out;
        for(unsigned f = 0; f < mesh->mNumFaces; ++f)
        {
            const aiFace& face = mesh->mFaces[f];
            std::vector<unsigned> ix(face.mIndices, face.mIndices + face.mNumIndices);
            if(ix.size() < 3) continue; // points and lines have no surface
            // Two triangles on one diagonal from a shared corner are one quad again: always for
            // our own files, for others when the quad is flat.
            if(ix.size() == 3 && f + 1 < mesh->mNumFaces && mesh->mFaces[f + 1].mNumIndices == 3)
            {
                const unsigned* n = mesh->mFaces[f + 1].mIndices;
                if(n[0] == ix[0] && n[1] == ix[2])
                {
                    v3dpoint corners[4] = {points[ix[0]], points[ix[1]], points[ix[2]], points[n[2]]};
                    quadshape s = shape_of_quad(corners);
                    if(ours || (!s.noarea && !quad_bent(s)))
                    {
                        out.push_back({ix[0], ix[1], ix[2], n[2]});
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

    void add_mesh(const aiMesh* mesh, const aiMatrix4x4& transform)
    {
        int slot;
        if(parse_slot(mesh->mName.C_Str(), slot, nullptr)) next = slot;
        bool ours;
        surface s = material_of(mesh, ours);
        ours = ours && parse_slot(mesh->mName.C_Str(), slot, nullptr);
        std::vector<v3dpoint> points(mesh->mNumVertices);
        for(unsigned v = 0; v < mesh->mNumVertices; ++v)
        {
            aiVector3D p = transform * mesh->mVertices[v];
            points[v] = v3d(p.x, p.y, p.z);
        }
        for(const std::vector<unsigned>& ix : quads_of(mesh, ours, points))
        {
            ++faces;
            if(next >= numofmodelquads || model->quads[next].used)
            {
                if(problem.empty() && next < numofmodelquads)
                    problem = "slot " + std::to_string(next) + " is given two faces";
                ++next;
                continue;
            }
            v3dquad& q = model->quads[next++];
            q.used = true;
            q.texture = s.texture;
            q.masked = s.masked;
            q.farcoloronly = s.farcoloronly;
            q.r = s.r;
            q.g = s.g;
            q.b = s.b;
            for(int c = 0; c < 4; ++c)
            {
                q.points[c] = points[ix[c]];
                float u = 0, t = 0;
                if(mesh->HasTextureCoords(0))
                {
                    u = mesh->mTextureCoords[0][ix[c]].x;
                    t = mesh->mTextureCoords[0][ix[c]].y;
                }
                q.texcoords[c][0] = int(std::lround(u));
                q.texcoords[c][1] = int(std::lround(t));
                if(std::fabs(u - q.texcoords[c][0]) > 1e-4f || std::fabs(t - q.texcoords[c][1]) > 1e-4f) ++rounded;
            }
        }
    }

    void add_node(const aiNode* node, const aiMatrix4x4& parent, bool isroot)
    {
        aiMatrix4x4 transform = parent * node->mTransformation;
        int slot;
        if(parse_slot(node->mName.C_Str(), slot, isroot ? nullptr : model.get())) next = slot;
        for(unsigned k = 0; k < node->mNumMeshes; ++k)
            if(node->mMeshes[k] < scene->mNumMeshes) add_mesh(scene->mMeshes[node->mMeshes[k]], transform);
        for(unsigned k = 0; k < node->mNumChildren; ++k) add_node(node->mChildren[k], transform, false);
    }
};

// Why the faces do not fit a model, or "".
std::string import_problem(const importer& in)
{
    if(in.faces == 0) return "the file holds no faces";
    if(in.faces > numofmodelquads)
        return "the file has " + std::to_string(in.faces) + " faces (as quads and triangles); a model holds " +
               std::to_string(numofmodelquads);
    if(!in.problem.empty()) return in.problem;
    if(in.next > numofmodelquads) return "the faces run past slot " + std::to_string(numofmodelquads - 1);
    return std::string();
}

int import_model(const convertoptions& o, std::ostream& err)
{
    Assimp::Importer library;
    std::vector<outcome> warnings;
    const aiScene* scene = nullptr;
    outcome r = read_scene(library, o.input, scene, warnings);
    for(const outcome& w : warnings) report(err, w, severity::warning);
    if(!r)
    {
        report(err, r);
        return 1;
    }
    importer in;
    in.scene = scene;
    in.add_node(scene->mRootNode, aiMatrix4x4(), true);
    if(std::string problem = import_problem(in); !problem.empty())
    {
        report(err, failure(problem, o.input));
        return 1;
    }
    if(in.rounded)
        report(err, o.input, textposition{0, 0}, severity::warning,
               std::to_string(in.rounded) + " texture coordinates were rounded to whole numbers, as a model keeps them");
    if(r = save_model_file(o.output, *in.model); !r)
    {
        report(err, r);
        return 1;
    }
    return 0;
}

} // namespace

int convert_command(const convertoptions& o, std::ostream& err)
{
    if(o.input.empty() || o.output.empty())
    {
        report_run(err, "convert needs an input and an output: kvl3tool convert IN OUT");
        return 2;
    }
    bool from = lower_extension(o.input) == ".mdl", to = lower_extension(o.output) == ".mdl";
    if(from == to)
    {
        report_run(err, "convert turns a .mdl into another 3D format or another 3D file into a .mdl: one of the two "
                        "names must end in .mdl");
        return 2;
    }
    return from ? export_model(o, err) : import_model(o, err);
}
