// roster.cpp: writes every starter model file with the library's model writer.
#include "content/content.h"
#include "content/models.h"

#include "geometry/modelfile.h"

#include <cstdio>

// Builds the starter models kind by kind and saves each under its own name in the models folder,
// stopping with a message at the first failed save; files already written stay there.
bool write_models(const std::string& folder)
{
    std::vector<std::vector<startermodel>> kinds = {character_models(), weapon_models(), item_models(), scenery_models(),
                                                    skybox_models()};
    for(const auto& kind : kinds)
        for(const startermodel& s : kind)
        {
            // A new builder per model keeps quads from carrying over.
            modelbuilder b;
            s.build(b);
            if(outcome r = save_model_file(folder + "/models/" + s.name + ".mdl", b.model()); !r)
            {
                std::fprintf(stderr, "kvlcontent: cannot write %s\n", r.message().c_str());
                return false;
            }
        }
    return true;
}
