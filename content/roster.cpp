// roster.cpp: writes every starter model file with the library's model writer.
#include "content/content.h"
#include "content/models.h"

#include "geometry/modelfile.h"

#include <cstdio>

bool write_models(const std::string& folder)
{
    std::vector<std::vector<startermodel>> kinds = {character_models(), weapon_models(), item_models(), scenery_models(),
                                                    skybox_models()};
    for(const auto& kind : kinds)
        for(const startermodel& s : kind)
        {
            modelbuilder b;
            s.build(b);
            std::string path = folder + "/models/" + s.name + ".mdl", error;
            if(!save_model_file(path, b.model(), &error))
            {
                std::fprintf(stderr, "kvlcontent: cannot write %s: %s\n", path.c_str(), error.c_str());
                return false;
            }
        }
    return true;
}
