// inputs.cpp: file kinds by name, and names of paths.
#include "tool/inputs.h"

#include "core/files.h"

#include <algorithm>
#include <cctype>

namespace {

// Sorts paths and words into file kinds by comparing names alone; no file is opened, so a missing
// file still gets a kind.
std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

std::string lower_extension(const std::string& path)
{
    return lower(name_extension(path));
}

filekind kind_of_file(const std::string& path)
{
    // The whole name is compared, since ".dat" alone matches no kind below.
    if(lower(base_name(path)) == "animations.dat") return filekind::animations;
    std::string ext = lower_extension(path);
    if(ext == ".map") return filekind::level;
    if(ext == ".mdl") return filekind::model;
    if(ext == ".cub") return filekind::cubeset;
    return filekind::unknown;
}

filekind kind_of_word(const std::string& word)
{
    // Matches against kind_word, so both directions share one spelling; case counts here.
    for(filekind k : {filekind::level, filekind::model, filekind::cubeset, filekind::animations})
        if(word == kind_word(k)) return k;
    return filekind::unknown;
}

const char* kind_word(filekind kind)
{
    switch(kind)
    {
    case filekind::level: return "level";
    case filekind::model: return "model";
    case filekind::cubeset: return "cubeset";
    case filekind::animations: return "animations";
    default: return "unknown";
    }
}
