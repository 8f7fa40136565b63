// inputs.h: what kvl3tool reads: the kind of a file by its name, and names of paths (the folder
// that paths inside files are looked up in is core/files.h's rootfolder).
#pragma once

#include "core/files.h"
#include "core/paths.h"

#include <string>

enum class filekind
{
    unknown,
    level,
    model,
    cubeset,
    animations,
};

// By the name: ".map" a level, ".mdl" a model, ".cub" a cube set, "animations.dat" the animation
// table (letters in either case).
filekind kind_of_file(const std::string& path);
// By the word of --as: "level", "model", "cubeset", "animations"; unknown for anything else.
filekind kind_of_word(const std::string& word);
const char* kind_word(filekind kind);

// The extension in lower case, with its dot (".png"), or "" when there is none.
std::string lower_extension(const std::string& path);
