// convert.cpp: a model as an assimp scene and back, and which conversion a pair of names asks
// for. Every quad in use is one face; a run of slots with one surface is one mesh, in a node
// named "slot_N" after its first slot, so the faces go back to their slots.
#include "tool/convert.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/modelfile.h"
#include "tool/inputs.h"
#include "tool/levelscene.h"
#include "tool/quadscene.h"
#include "tool/report.h"
#include "tool/scenefile.h"

#include <assimp/scene.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char slotprefix[] = "slot_";
const char placementword[] = "placement";

// "slot_N" or "slot_N_placement_x_y_z_angy_angx": the first slot, and the placement when given.
bool parse_slot(const std::string& name, int& slot, v3dmodel* placement)
{
    if(name.compare(0, sizeof slotprefix - 1, slotprefix) != 0) return false;
    std::vector<std::string> p = name_parts(name.substr(sizeof slotprefix - 1), '_');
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

// ---- .mdl to a scene ----

// The runs of slots in use with one surface, in slot order.
std::vector<std::vector<int>> model_runs(const v3dmodel& m)
{
    std::vector<std::vector<int>> runs;
    int last = -2;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        if(!m.quads[i].used) continue;
        if(last != i - 1 || surface_of(m.quads[i]) < surface_of(m.quads[last]) ||
           surface_of(m.quads[last]) < surface_of(m.quads[i]))
            runs.emplace_back();
        runs.back().push_back(i);
        last = i;
    }
    return runs;
}

// The name of a run's node: its first slot, and for the first run the model's placement.
std::string slot_name(int slot, const v3dmodel& m, bool first)
{
    std::string name = slotprefix + std::to_string(slot);
    if(first && (m.x != 0 || m.y != 0 || m.z != 0 || m.angy != 0 || m.angx != 0))
        name += std::string("_") + placementword + "_" + float_text(m.x) + "_" + float_text(m.y) + "_" +
                float_text(m.z) + "_" + float_text(m.angy) + "_" + float_text(m.angx);
    return name;
}

int export_model(const convertoptions& o, const std::string& format, std::ostream& err)
{
    auto m = std::make_unique<v3dmodel>();
    if(outcome r = load_model_file(o.input, *m); !r)
    {
        report(err, r);
        return 1;
    }
    std::vector<std::vector<int>> runs = model_runs(*m);
    if(runs.empty())
    {
        report(err, failure("the model has no quads in use", o.input));
        return 1;
    }
    texturefiles textures;
    outcome r = textures.open(o.textures, o.output);
    // glTF and most formats take triangles; the OBJ file keeps quads as they are.
    scenebuilder b("kvl3_model", format != "obj", textures);
    for(size_t k = 0; k < runs.size(); ++k)
    {
        std::vector<const v3dquad*> quads;
        for(int i : runs[k]) quads.push_back(&m->quads[i]);
        std::string name = slot_name(runs[k][0], *m, k == 0);
        b.node(b.root(), name, {b.mesh(quads, name)});
    }
    if(r) r = b.write(format, o.output);
    if(!r)
    {
        report(err, r);
        return 1;
    }
    return 0;
}

// ---- a scene to .mdl ----

// The faces of a scene into model slots: from slot 0 in file order, or from the slot a node or
// mesh named "slot_N" gives.
struct modelimport
{
    std::unique_ptr<v3dmodel> model = std::make_unique<v3dmodel>();
    int next = 0;
    int faces = 0;   // faces the scene gives, after splitting
    int rounded = 0; // corners whose texture coordinates rounding changed
    std::string problem;
    const aiMesh* lastmesh = nullptr;

    bool enter(const aiNode& node, bool root)
    {
        int slot;
        if(parse_slot(node.mName.C_Str(), slot, root ? nullptr : model.get())) next = slot;
        lastmesh = nullptr;
        return true;
    }

    void face(const scenequad& f)
    {
        int slot;
        if(f.mesh != lastmesh && parse_slot(f.mesh->mName.C_Str(), slot, nullptr)) next = slot;
        lastmesh = f.mesh;
        ++faces;
        if(next >= numofmodelquads || model->quads[next].used)
        {
            if(problem.empty() && next < numofmodelquads) problem = "slot " + std::to_string(next) + " is given two faces";
            ++next;
            return;
        }
        v3dquad& q = model->quads[next++];
        q.used = true;
        give_surface(q, f.look);
        bool held = true;
        for(int c = 0; c < 4; ++c)
        {
            q.points[c] = f.points[c];
            held = whole_texcoords(f.st[c], q.texcoords[c], rounded) && held;
        }
        if(std::string why = unkept_face(q.points, held); !why.empty() && problem.empty())
            problem = "face " + std::to_string(faces) + ": " + why;
    }

    // Why the faces do not fit a model, or "".
    std::string why_not() const
    {
        if(faces == 0) return "the file holds no faces";
        if(faces > numofmodelquads)
            return "the file has " + std::to_string(faces) + " faces (as quads and triangles); a model holds " +
                   std::to_string(numofmodelquads);
        if(!problem.empty()) return problem;
        if(next > numofmodelquads) return "the faces run past slot " + std::to_string(numofmodelquads - 1);
        return std::string();
    }
};

int import_model(const convertoptions& o, std::ostream& err)
{
    modelimport in;
    outcome r = read_scene_quads(
        o.input, err, [&](const aiNode& node, bool root) { return in.enter(node, root); },
        [&](const aiNode&, const scenequad& q) { in.face(q); });
    if(!r)
    {
        report(err, r);
        return 1;
    }
    if(std::string problem = in.why_not(); !problem.empty())
    {
        report(err, failure(problem, o.input));
        return 1;
    }
    if(in.rounded)
        report(err, o.input, textposition{0, 0}, severity::warning,
               std::to_string(in.rounded) + " texture coordinates were rounded to whole numbers, as a model keeps them");
    // Quads of a model replaced that the new one leaves out are said; the old file is kept as
    // NAME.bak, as the editors keep it.
    auto old = std::make_unique<v3dmodel>();
    int dropped = 0;
    if(file_exists(o.output) && load_model_file(o.output, *old))
        for(int i = 0; i < numofmodelquads; ++i) dropped += old->quads[i].used && !in.model->quads[i].used;
    std::string backup;
    if(r = replace_file(o.output, [&](std::ostream& out) { save_model(*in.model, out); }, &backup); !r)
    {
        report(err, r);
        return 1;
    }
    if(dropped)
        report(err, o.output, textposition{0, 0}, severity::warning,
               counted(dropped, "quad", "quads") + " of the model replaced stand in slots the new model leaves free (kept in " +
                   base_name(o.output) + ".bak)");
    return 0;
}

// The options that belong to one direction only, and the direction they need.
struct optionuse
{
    const char* option;
    bool levelout; // a level made from a 3D file (true) or a level exported (false)
};
const optionuse directed[] = {{"--scale", true},       {"--offset", true}, {"--into", true}, {"--no-barriers", true},
                              {"--flip", true},        {"--with", false},  {"--root", false}};

} // namespace

int convert_command(const convertoptions& o, std::ostream& err)
{
    if(o.input.empty() || o.output.empty())
    {
        report_run(err, "convert needs an input and an output: kvl3tool convert IN OUT");
        return 2;
    }
    std::string in = lower_extension(o.input), out = lower_extension(o.output);
    bool ours_in = in == ".mdl" || in == ".map", ours_out = out == ".mdl" || out == ".map";
    if(ours_in == ours_out)
    {
        report_run(err, "convert turns a .mdl or .map into another 3D format, or another 3D file into a .mdl or .map: "
                        "one of the two names must end in .mdl or .map");
        return 2;
    }
    for(const optionuse& u : directed)
        if(std::find(o.given.begin(), o.given.end(), u.option) != o.given.end() &&
           !(u.levelout ? out == ".map" : in == ".map"))
        {
            report_run(err, std::string(u.option) + (u.levelout ? " is for a level made from a 3D file: kvl3tool "
                                                                  "convert BLOCKOUT.obj OUT.map"
                                                                : " is for a level exported: kvl3tool convert "
                                                                  "LEVEL.map OUT.glb"));
            return 2;
        }
    if(std::string why = save_forbidden_reason(o.output); !why.empty())
    {
        report(err, failure(why + "; not written", o.output));
        return 1;
    }
    if(!ours_in) return out == ".map" ? import_level(o, err) : import_model(o, err);
    std::string format = exporter_for(o.output);
    if(format.empty())
    {
        report_run(err, o.output + ": no writer for this kind of file (try .obj or .glb)");
        return 2;
    }
    return in == ".map" ? export_level(o, format, err) : export_model(o, format, err);
}
