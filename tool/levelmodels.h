// levelmodels.h: the models a level's objects show, read from its model table under the root
// folder as the editors read them from the working folder, and their quads where the objects stand.
#pragma once

#include "geometry/model.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class gamemap;

struct objectmodels
{
    std::map<int, std::unique_ptr<v3dmodel>> models; // by roster slot, those that were read
};

// Reads every model an object of `m` shows. Each that cannot be read is a warning of the level
// file `levelfile` on `err`, saying which objects then show nothing.
objectmodels read_object_models(const gamemap& m, const std::string& root, const std::string& levelfile,
                                std::ostream& err);

// A model's name for the nodes of an export: "health" for models\health.mdl, "model24" for a slot
// the table does not list; letters, digits, '-', '.' and '_' only.
std::string model_name(const gamemap& m, int model);

// The host path of the level's own texture set under the root folder, when it names one there
// that exists; "" otherwise (the main textures are used).
std::string level_texture_set(const gamemap& m, const std::string& root);

// The quads in use of every object's model, placed, turned and tilted as the editor draws it.
std::vector<v3dquad> placed_object_quads(const gamemap& m, const objectmodels& read);
