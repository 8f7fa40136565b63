// levelscene.cpp: a level as a scene of quads, objects, sky box and markers, and faces as a level.
#include "tool/levelscene.h"

#include "core/files.h"
#include "core/texturenumbers.h"
#include "core/tokens.h"
#include "geometry/math3d.h"
#include "geometry/modelfile.h"
#include "tool/inputs.h"
#include "tool/levelmodels.h"
#include "tool/quadscene.h"
#include "geometry/quadshape.h"
#include "tool/report.h"
#include "tool/scenefile.h"
#include "world/level.h"
#include "world/levelpiece.h"

#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// The names of the export's nodes. Only the level's own quads come back on import: nodes named
// like the others are left out.
const char levelroot[] = "kvl3_level";
const char quadsnode[] = "level";
const char quadsprefix[] = "quads_"; // "quads_0-5_12": the slots of the mesh's faces, in order
const char objectsnode[] = "objects";
const char objectprefix[] = "object_"; // "object_12_health"
const char skyboxnode[] = "skybox";
const char navnode[] = "navigation";
const char spawnsnode[] = "spawns";
const char barriersnode[] = "barriers";

// The library keeps names to 1024 bytes: a mesh whose slot list would grow longer is cut in two.
const size_t longestname = 900;
// The editor's cube: one repeat of a texture across its 10 units.
const float texturespan = 10;

aiMatrix4x4 ai_matrix(const mat4& t)
{
    const float* m = t.m; // column by column
    return aiMatrix4x4(m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14], m[3], m[7],
                       m[11], m[15]);
}

bool starts_with(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// "0-5_12_30-31": slots as runs.
std::string slot_runs(const std::vector<int>& slots)
{
    std::string s;
    for(size_t k = 0; k < slots.size();)
    {
        size_t end = k;
        while(end + 1 < slots.size() && slots[end + 1] == slots[end] + 1) ++end;
        s += (s.empty() ? "" : "_") + std::to_string(slots[k]) + (end > k ? "-" + std::to_string(slots[end]) : "");
        k = end + 1;
    }
    return s;
}

// The slots a name made by the export lists, or false for any other name.
bool parse_slot_runs(const std::string& name, std::vector<int>& slots)
{
    if(!starts_with(name, quadsprefix)) return false;
    slots.clear();
    std::string rest = name.substr(std::strlen(quadsprefix));
    size_t at = 0;
    while(at <= rest.size())
    {
        size_t end = std::min(rest.find('_', at), rest.size());
        std::string run = rest.substr(at, end - at);
        size_t dash = run.find('-');
        std::string a = run.substr(0, dash), b = dash == std::string::npos ? a : run.substr(dash + 1);
        if(a.empty() || b.empty() || a.size() > 4 || b.size() > 4 || (a + b).find_first_not_of("0123456789") != std::string::npos)
            return false;
        for(int s = std::stoi(a); s <= std::stoi(b); ++s) slots.push_back(s);
        at = end + 1;
    }
    return !slots.empty();
}

// ---- a level to a scene ----

// The meshes of a model's quads: one for each surface, its quads in slot order.
std::vector<unsigned> model_meshes(scenebuilder& b, const v3dmodel& m, const std::string& name)
{
    std::vector<surface> order;
    std::map<surface, std::vector<const v3dquad*>> bysurface;
    for(const v3dquad& q : m.quads)
    {
        if(!q.used) continue;
        auto& list = bysurface[surface_of(q)];
        if(list.empty()) order.push_back(surface_of(q));
        list.push_back(&q);
    }
    std::vector<unsigned> ids;
    for(size_t k = 0; k < order.size(); ++k)
        ids.push_back(b.mesh(bysurface[order[k]], name + (order.size() > 1 ? "_" + std::to_string(k + 1) : "")));
    return ids;
}

// The level's quads under a node of their own: a mesh for each surface, named by its slots.
void add_level_quads(scenebuilder& b, const gamemap& m)
{
    std::vector<surface> order;
    std::map<surface, std::vector<int>> bysurface;
    for(int i = 0; i < numofmapquads; ++i)
    {
        if(!m.mapquads[i].used) continue;
        auto& list = bysurface[surface_of(m.mapquads[i])];
        if(list.empty()) order.push_back(surface_of(m.mapquads[i]));
        list.push_back(i);
    }
    if(order.empty()) return;
    aiNode* parent = b.node(b.root(), quadsnode);
    for(const surface& s : order)
    {
        const std::vector<int>& slots = bysurface[s];
        for(size_t k = 0; k < slots.size();)
        {
            // As many slots as the name holds.
            size_t end = k + 1;
            while(end < slots.size() &&
                  slot_runs(std::vector<int>(slots.begin() + long(k), slots.begin() + long(end) + 1)).size() < longestname)
                ++end;
            std::vector<int> part(slots.begin() + long(k), slots.begin() + long(end));
            std::vector<const v3dquad*> quads;
            for(int i : part) quads.push_back(&m.mapquads[i]);
            std::string name = quadsprefix + slot_runs(part);
            b.node(parent, name, {b.mesh(quads, name)});
            k = end;
        }
    }
}

// Each object as a node placed as the editor places it, holding its model's meshes (made once a model).
void add_objects(scenebuilder& b, const gamemap& m, const objectmodels& read)
{
    std::map<int, std::vector<unsigned>> meshes; // each model's, made once
    aiNode* parent = nullptr;
    for(int i = 0; i < numofobjects; ++i)
    {
        const gameobject& o = m.objects[i];
        if(o.model < 0) continue;
        if(!parent) parent = b.node(b.root(), objectsnode);
        std::string name = objectprefix + std::to_string(i) + "_" + model_name(m, o.model);
        auto model = read.models.find(o.model);
        std::vector<unsigned> ids;
        if(shows_model(o) && model != read.models.end())
        {
            auto [it, fresh] = meshes.emplace(o.model, std::vector<unsigned>());
            if(fresh)
                it->second = model_meshes(b, *model->second, objectprefix + std::string("model_") +
                                                                 std::to_string(o.model) + "_" + model_name(m, o.model));
            ids = it->second;
        }
        mat4 place = object_matrix(o);
        // glTF gives a node one mesh: a model of several surfaces is a node with a part for each.
        if(ids.size() <= 1) b.node(parent, name, ids, ai_matrix(place));
        else
        {
            aiNode* n = b.node(parent, name, {}, ai_matrix(place));
            for(size_t k = 0; k < ids.size(); ++k) b.node(n, name + "_" + std::to_string(k + 1), {ids[k]});
        }
    }
}

// The middle of the level's quads, where the sky box is seen from.
v3dpoint level_middle(const gamemap& m)
{
    worldbox b = emptybox();
    for(const v3dquad& q : m.mapquads)
        if(q.used)
            for(const v3dpoint& p : q.points) b.take(p);
    return b.empty() ? v3d(0, 0, 0) : b.middle();
}

// The sky box as the editor draws it around the eye: enlarged, placed by its own placement.
void add_skybox(scenebuilder& b, const gamemap& m)
{
    if(!m.hasskybox) return;
    std::vector<unsigned> ids = model_meshes(b, m.skybox, skyboxnode);
    if(ids.empty()) return;
    v3dpoint eye = level_middle(m);
    const v3dmodel& s = m.skybox;
    mat4 place = translation_matrix(eye.x, eye.y, eye.z) * placement_matrix(s.x, s.y, s.z, s.angy, s.angx, skyboxscale);
    aiNode* n = b.node(b.root(), skyboxnode, ids.size() == 1 ? ids : std::vector<unsigned>{}, ai_matrix(place));
    if(ids.size() > 1)
        for(size_t k = 0; k < ids.size(); ++k) b.node(n, std::string(skyboxnode) + "_" + std::to_string(k + 1), {ids[k]});
}

// Navigation points as small markers and their links as lines, in the editor's colours.
void add_navigation(scenebuilder& b, const gamemap& m)
{
    std::vector<v3dpoint> points;
    std::vector<std::array<v3dpoint, 2>> links;
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = m.navpts[i];
        if(n.type < 0) continue;
        points.push_back(v3d(n.x, n.y, n.z));
        for(int t : n.links)
            if(t >= 0 && t < numofnavpts && t != i && m.navpts[t].type >= 0)
                links.push_back({v3d(n.x, n.y, n.z), v3d(m.navpts[t].x, m.navpts[t].y, m.navpts[t].z)});
    }
    if(points.empty()) return;
    std::vector<unsigned> ids = {b.markers(points, 0.75f, "kvl3_navigation_point", 1, 0, 1, "navigation_points")};
    if(!links.empty()) ids.push_back(b.lines(links, "kvl3_navigation_link", 1, 0.5f, 1, "navigation_links"));
    aiNode* n = b.node(b.root(), navnode);
    b.node(n, "navigation_points", {ids[0]});
    if(ids.size() > 1) b.node(n, "navigation_links", {ids[1]});
}

void add_spawns(scenebuilder& b, const gamemap& m)
{
    std::vector<v3dpoint> points;
    for(const mapbarrier& s : m.barriers)
        if(is_spawn_type(s.type)) points.push_back(s.corners[0]);
    if(!points.empty())
        b.node(b.root(), spawnsnode, {b.markers(points, 1.5f, "kvl3_spawn", 0.5f, 1, 0.5f, spawnsnode)});
}

// Barrier outlines as lines: walls cyan, floors and ceilings a darker cyan, the red kind red.
void add_barriers(scenebuilder& b, const gamemap& m)
{
    std::vector<std::array<v3dpoint, 2>> walls, flats, red;
    for(const mapbarrier& s : m.barriers)
    {
        if(s.type < 0 || is_spawn_type(s.type) || s.type > lastbarriertype) continue;
        auto& list = s.type == barrierred ? red : s.type == barrierfloor || s.type == barrierceiling ? flats : walls;
        for(int k = 0; k < 4; ++k) list.push_back({s.corners[k], s.corners[(k + 1) % 4]});
    }
    aiNode* n = nullptr;
    auto add = [&](const std::vector<std::array<v3dpoint, 2>>& lines, const char* kind, float r, float g, float bl) {
        if(lines.empty()) return;
        if(!n) n = b.node(b.root(), barriersnode);
        std::string name = std::string(barriersnode) + "_" + kind;
        b.node(n, name, {b.lines(lines, "kvl3_barrier_" + std::string(kind), r, g, bl, name)});
    };
    add(walls, "walls", 0, 1, 1);
    add(flats, "floors", 0, 0.5f, 0.5f);
    add(red, "red", 1, 0, 0);
}

// The texture datafile an export writes its textures from: --textures, else the level's own
// texture set, else maintext.dat in the root folder; "" with a note when there is none.
std::string export_textures(const gamemap& m, const convertoptions& o, std::ostream& err)
{
    if(!o.textures.empty()) return o.textures;
    if(std::string set = level_texture_set(m, o.root); !set.empty()) return set;
    std::string main = (o.root.empty() || o.root == "." ? std::string() : o.root + "/") + "maintext.dat";
    if(file_exists(main)) return main;
    report_run(err, "textures: " + main + " not found; the export is untextured (give --textures FILE)");
    return std::string();
}

} // namespace

int export_level(const convertoptions& o, const std::string& format, std::ostream& err)
{
    auto m = std::make_unique<gamemap>();
    if(outcome r = read_file(o.input, [&](tokenreader& in) { return m->load_map(in); }); !r)
    {
        report(err, r);
        return 1;
    }
    texturefiles textures;
    outcome r = textures.open(export_textures(*m, o, err), o.output);
    objectmodels models = read_object_models(*m, o.root, o.input, err);
    // glTF and most formats take triangles; the OBJ file keeps quads as they are.
    scenebuilder b(levelroot, format != "obj", textures);
    add_level_quads(b, *m);
    add_objects(b, *m, models);
    add_skybox(b, *m);
    if(o.with.count("nav")) add_navigation(b, *m);
    if(o.with.count("spawns")) add_spawns(b, *m);
    if(o.with.count("barriers")) add_barriers(b, *m);
    if(r && b.root()->mNumChildren == 0) r = failure("the level holds nothing to export", o.input);
    if(r) r = b.write(format, o.output);
    if(!r)
    {
        report(err, r);
        return 1;
    }
    return 0;
}

// ---- faces to a level ----

namespace {

// A face of the file as it goes into the level.
struct levelface
{
    v3dquad quad;
    int slot = -1;       // the slot the export's name gives it, or -1
    bool noarea = false; // no barrier is made for a face without area
    bool hasst = false;  // the file gives its texture coordinates
};

// Collects the faces of a scene as level quads: placed by --scale and --offset, turned by --flip,
// their surface from their material.
struct levelimport
{
    const convertoptions& o;
    std::vector<levelface> faces;
    int rounded = 0;
    std::set<std::string> othermaterials;
    std::set<std::string> leftout;
    const aiNode* lastnode = nullptr;
    const aiMesh* lastmesh = nullptr;
    std::vector<int> named; // the slots the node's or mesh's name lists
    size_t namedat = 0;
    std::string unkept; // the first face whose numbers a level cannot keep, and why

    explicit levelimport(const convertoptions& o) : o(o) {}

    // The export's objects, sky box and markers are not the level's quads.
    bool enter(const aiNode& node, bool root)
    {
        if(root) return true;
        std::string name = node.mName.C_Str();
        auto is = [&](const char* word) { return name == word || starts_with(name, (word + std::string("_")).c_str()); };
        const char* what = is(objectsnode) || starts_with(name, objectprefix) ? "objects"
                           : is(skyboxnode)                                   ? "sky box"
                           : is(navnode)                                      ? "navigation points"
                           : is(spawnsnode)                                   ? "spawns"
                           : is(barriersnode)                                 ? "barriers"
                                                                              : nullptr;
        if(what) leftout.insert(what);
        return !what;
    }

    surface look_of(const scenequad& q)
    {
        if(q.ours) return q.look;
        surface s;
        if(!parse_material_texture(q.material, s.texture))
        {
            s.texture = 0;
            othermaterials.insert(q.material.empty() ? std::string("(none)") : q.material);
        }
        // As the editor stamps a cube face: white, the colour only far away.
        s.masked = texture_masked(s.texture);
        s.farcoloronly = true;
        return s;
    }

    void face(const aiNode& node, const scenequad& q)
    {
        if(&node != lastnode || q.mesh != lastmesh)
        {
            lastnode = &node;
            lastmesh = q.mesh;
            namedat = 0;
            if(!parse_slot_runs(node.mName.C_Str(), named) && !parse_slot_runs(q.mesh->mName.C_Str(), named)) named.clear();
        }
        levelface f;
        f.slot = namedat < named.size() ? named[namedat++] : -1;
        f.hasst = q.hasst;
        v3dquad& quad = f.quad;
        quad.used = true;
        give_surface(quad, look_of(q));
        bool held = true;
        for(int c = 0; c < 4; ++c)
        {
            const v3dpoint& p = q.points[c];
            quad.points[c] = v3d(p.x * o.scale + o.offset[0], p.y * o.scale + o.offset[1], p.z * o.scale + o.offset[2]);
            if(q.hasst) held = whole_texcoords(q.st[c], quad.texcoords[c], rounded) && held;
        }
        // Turned over, a face keeps its first corner and runs the other way, as a mirrored quad.
        if(o.flip) mirror_corner_order(quad);
        if(std::string why = unkept_face(quad.points, held); !why.empty() && unkept.empty())
            unkept = "face " + std::to_string(faces.size() + 1) + ": " + why +
                     (o.scale != 1 || o.offset[0] || o.offset[1] || o.offset[2] ? " (placed by --scale and --offset)" : "");
        f.noarea = shape_of_quad(quad.points).noarea;
        faces.push_back(f);
    }
};

// Texture coordinates for a face the file gives none: the texture laid flat on the face, one
// repeat every 10 units as on the editor's cube, at least one across the face.
void lay_texture(v3dquad& q)
{
    v3dpoint n = quad_normal(q.points);
    // The two axes of the plane the face most nearly lies in; t runs up the walls.
    int a = 0, b = 1;
    if(std::fabs(n.y) >= std::fabs(n.x) && std::fabs(n.y) >= std::fabs(n.z)) a = 0, b = 2;
    else if(std::fabs(n.x) >= std::fabs(n.z)) a = 2, b = 1;
    float along[2][4];
    for(int c = 0; c < 4; ++c)
    {
        const float xyz[3] = {q.points[c].x, q.points[c].y, q.points[c].z};
        along[0][c] = xyz[a] / texturespan;
        along[1][c] = xyz[b] / texturespan;
    }
    for(int k = 0; k < 2; ++k)
    {
        float lo = *std::min_element(along[k], along[k] + 4), hi = *std::max_element(along[k], along[k] + 4);
        for(int c = 0; c < 4; ++c)
        {
            int whole = int(std::lround(along[k][c] - lo));
            if(std::lround(hi - lo) == 0 && hi > lo) whole = along[k][c] > (lo + hi) / 2 ? 1 : 0;
            q.texcoords[c][k] = whole;
        }
    }
}

// A barrier by the face's facing: up more than 45 degrees from the horizontal a floor, down a
// ceiling, else a wall.
int barrier_type(const v3dquad& q)
{
    float up = quad_normal(q.points).y;
    const float steep = float(std::sqrt(0.5));
    return up > steep ? barrierfloor : up < -steep ? barrierceiling : barrierwall;
}

// The faces as a piece of a level in its own coordinates: a quad each and, for each face with
// area, a barrier by its facing, unless --no-barriers.
levelpiece face_piece(const convertoptions& o, std::vector<levelface>& faces)
{
    levelpiece p;
    for(levelface& f : faces)
    {
        if(!f.hasst) lay_texture(f.quad);
        p.quads.push_back(f.quad);
        if(o.nobarriers || f.noarea) continue;
        mapbarrier b;
        b.type = barrier_type(f.quad);
        std::copy(f.quad.points, f.quad.points + 4, b.corners);
        p.barriers.push_back(b);
    }
    return p;
}

// A fresh level whose faces all name distinct slots (an export read back) keeps those slots.
void keep_named_slots(gamemap& m, const std::vector<levelface>& faces, const std::vector<int>& placed)
{
    std::set<int> named;
    for(const levelface& f : faces)
        if(f.slot < 0 || f.slot >= numofmapquads || !named.insert(f.slot).second) return;
    std::vector<v3dquad> quads;
    for(int i : placed)
    {
        quads.push_back(m.mapquads[i]);
        clear_quad(m.mapquads[i]);
    }
    for(size_t k = 0; k < faces.size(); ++k) m.mapquads[faces[k].slot] = quads[k];
}

// A fresh level over a level file: what the old one holds that the new lacks is said, as a warning
// that points to --into.
void warn_replaced_level(const convertoptions& o, std::ostream& err)
{
    if(!file_exists(o.output)) return;
    auto old = std::make_unique<gamemap>();
    if(!read_file(o.output, [&](tokenreader& in) { return old->load_map(in); })) return;
    std::vector<std::string> held;
    auto add = [&](size_t n, const char* one, const char* many) {
        if(n) held.push_back(counted(long(n), one, many));
    };
    size_t spawns = size_t(std::count_if(std::begin(old->barriers), std::end(old->barriers),
                                         [](const mapbarrier& b) { return is_spawn_type(b.type); }));
    add(used_slots(old->objects).size(), "object", "objects");
    add(used_slots(old->navpts).size(), "navigation point", "navigation points");
    add(spawns, "spawn", "spawns");
    if(old->hasskybox) held.push_back("a sky box");
    if(old->alttextures) held.push_back("the texture set " + old->alttexname);
    if(held.empty()) return;
    std::string list = held[0];
    for(size_t k = 1; k < held.size(); ++k) list += (k + 1 == held.size() ? " and " : ", ") + held[k];
    std::string name = base_name(o.output);
    report(err, o.output, textposition{0, 0}, severity::warning,
           "the level replaced held " + list + ", which the new level lacks (kept in " + name +
               ".bak; --into " + name + " adds the faces to the level instead)");
}

// The notes of an import: what was rounded, guessed or left out.
void import_notes(const levelimport& in, std::ostream& err)
{
    auto note = [&](severity kind, const std::string& text) {
        report(err, in.o.input, textposition{0, 0}, kind, text);
    };
    if(in.rounded)
        note(severity::warning, std::to_string(in.rounded) +
                                    " texture coordinates were rounded to whole numbers, as a level keeps them");
    int laid = 0;
    for(const levelface& f : in.faces) laid += !f.hasst;
    if(laid)
        note(severity::note, counted(laid, "face has", "faces have") +
                                 " no texture coordinates: the texture is laid on them once every 10 units");
    if(!in.othermaterials.empty())
    {
        std::string names;
        for(const std::string& n : in.othermaterials) names += (names.empty() ? "" : ", ") + n;
        note(severity::note, "faces of materials not named kvl3_t<texture> take texture 0: " + names);
    }
    if(!in.leftout.empty())
    {
        std::string what;
        for(const std::string& w : in.leftout) what += (what.empty() ? "" : ", ") + w;
        note(severity::note, "the export's " + what + " are left out: only the level's own quads come back");
    }
}

} // namespace

int import_level(const convertoptions& o, std::ostream& err)
{
    levelimport in(o);
    outcome r = read_scene_quads(
        o.input, err, [&](const aiNode& node, bool root) { return in.enter(node, root); },
        [&](const aiNode& node, const scenequad& q) { in.face(node, q); });
    if(!r)
    {
        report(err, r);
        return 1;
    }
    auto m = std::make_unique<gamemap>();
    if(!o.into.empty()) r = read_file(o.into, [&](tokenreader& text) { return m->load_map(text); });
    else m->list_builtin_roster();
    if(r && in.faces.empty()) r = failure("the file holds no faces", o.input);
    if(r && !in.unkept.empty()) r = failure(in.unkept, o.input);
    levelentries placed;
    if(r)
    {
        levelpiece faces = face_piece(o, in.faces);
        bool onlybarriersshort = faces.quads.size() <= free_slots(m->mapquads).size() &&
                                 faces.barriers.size() > free_slots(m->barriers).size();
        r = place_piece(*m, faces, relocation(), o.into.empty() ? "Not imported" : "Not imported into " + base_name(o.into),
                        &placed);
        if(!r)
        {
            r.file = o.input;
            if(onlybarriersshort) r.reason += " (--no-barriers leaves the barriers out)";
        }
    }
    if(!r)
    {
        report(err, r);
        return 1;
    }
    if(o.into.empty())
    {
        keep_named_slots(*m, in.faces, placed.quads);
        warn_replaced_level(o, err);
    }
    import_notes(in, err);
    std::string backup;
    if(r = replace_file(o.output, [&](std::ostream& out) { m->save_map(out); }, &backup); !r)
    {
        report(err, r);
        return 1;
    }
    return 0;
}
