// levelmodels.cpp: reading the models of a level's objects, and placing their quads.
#include "tool/levelmodels.h"

#include "core/files.h"
#include "geometry/math3d.h"
#include "geometry/modelfile.h"
#include "tool/inputs.h"
#include "tool/report.h"
#include "world/level.h"

#include <cctype>

// Turns the model numbers of a level's objects into loaded models, then into quads in level
// coordinates. Reading comes first and fills a map keyed by model number; placing takes that map
// and skips objects whose number it lacks, so a failed read costs a warning and not the run. Model
// files and the texture set are both located through a rootfolder set to the caller's directory.
objectmodels read_object_models(const gamemap& m, const std::string& rootdir, const std::string& levelfile,
                                std::ostream& err)
{
    objectmodels out;
    rootfolder root;
    root.dir = rootdir;
    std::map<int, std::vector<int>> users;
    // Grouped by model, so a file shared by three objects is loaded once and a failure gives one
    // warning, "3 objects show nothing".
    for(int i = 0; i < numofobjects; ++i)
        if(shows_model(m.objects[i])) users[m.objects[i].model].push_back(i);
    for(const auto& [model, objects] : users)
    {
        bool listed = model < numofmodels && m.custommodels[model];
        outcome r;
        std::string host;
        if(!listed) r = failure("not in the level's model table");
        else if(!root.locate(m.custommodelfiles[model], host)) r = failure("not a path inside the game's folder");
        else
        {
            auto read = std::make_unique<v3dmodel>();
            if((r = load_model_file(host, *read))) out.models[model] = std::move(read);
        }
        if(r) continue;
        std::string who = objects.size() == 1 ? "object " + std::to_string(objects[0]) + " shows"
                                               : std::to_string(objects.size()) + " objects show";
        std::string path = listed ? " \"" + m.custommodelfiles[model] + "\"" : "";
        report(err, levelfile, textposition{0, 0}, severity::warning,
               "model " + std::to_string(model) + path + ": " + r.reason + "; " + who + " nothing");
    }
    return out;
}

std::string model_name(const gamemap& m, int model)
{
    if(model < 0 || model >= numofmodels || !m.custommodels[model]) return "model" + std::to_string(model);
    std::string name = base_name(m.custommodelfiles[model]);
    // Cuts at the last dot only: "a.b.mdl" gives "a.b". Without a dot, rfind returns npos and the
    // whole name stays.
    name = name.substr(0, name.rfind('.'));
    // A name of 3D files: no spaces (an OBJ group name ends at one), nothing a format may take amiss.
    for(char& c : name)
        if(!std::isalnum((unsigned char)c) && c != '-' && c != '.') c = '_';
    return name;
}

std::string level_texture_set(const gamemap& m, const std::string& rootdir)
{
    rootfolder root;
    root.dir = rootdir;
    std::string host;
    // The order counts: locate fills host before file_exists tests it.
    return m.alttextures && root.locate(m.alttexname, host) && file_exists(host) ? host : std::string();
}

std::vector<v3dquad> placed_object_quads(const gamemap& m, const objectmodels& read)
{
    std::vector<v3dquad> out;
    for(const gameobject& o : m.objects)
    {
        auto model = read.models.find(o.model);
        if(!shows_model(o) || model == read.models.end()) continue;
        mat4 place = object_matrix(o);
        // Taken by value: transforming in place would move the shared model for the next object
        // showing it.
        for(v3dquad q : model->second->quads)
        {
            if(!q.used) continue;
            for(v3dpoint& p : q.points) p = transform_point(place, p);
            out.push_back(q);
        }
    }
    return out;
}
