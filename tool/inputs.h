// inputs.h: what kvl3tool reads: the kind of a file by its name, the folder that paths inside
// files are looked up in, and the average colours of the textures.
#pragma once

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

// The folder under which the paths that files name (models, sky boxes, texture sets) are found.
struct rootfolder
{
    std::string dir = ".";

    // The host path of a stored path ("models\\cgun.mdl"), or false when the stored path is
    // absolute or climbs out with "..": the confinement the editors apply.
    bool locate(const std::string& stored, std::string& host) const;
};

// The file name without its folders.
std::string base_name(const std::string& path);
// The extension in lower case, with its dot (".png"), or "" when there is none.
std::string lower_extension(const std::string& path);
