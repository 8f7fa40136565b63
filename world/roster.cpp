// roster.cpp: the built-in model roster and loading the models a level's model table lists.
#include "world/roster.h"

#include "core/files.h"
#include "geometry/modelfile.h"
#include "world/level.h"

#include <functional>
#include <memory>
#include <string_view>

const rosterentry builtinroster[numofrosterentries] = {
    {0, "boxman"},     {1, "newspman"},  {2, "ppwoman"},   {3, "ppman"},     {4, "utpman"},
    {5, "shrpman"},    {6, "tpwoman"},   {7, "cpman"},     {8, "lpwoman"},   {9, "npwoman"},
    {10, "mova"},      {11, "mcwoman"},  {12, "logman"},   {13, "ptman"},    {14, "tarn"},
    {15, "dude"},      {16, "seaweed"},  {17, "pelio"},    {18, "geewiz"},   {19, "IT"},
    {20, "csaber"},    {21, "ppgun"},    {22, "dblcsaber"}, {23, "pstargun"}, {24, "cgun"},
    {25, "tpgun"},     {26, "egun"},     {27, "rocketg"},  {28, "snipgun"},  {29, "nukegun"},
    {30, "ITgun"},     {31, "ITpdrb"},   {32, "ITpowdr"},  {37, "mushroom"}, {38, "blood"},
    {39, "explode"},   {40, "pplane"},   {41, "pstar"},    {42, "cheeseb"},  {43, "tpick"},
    {44, "bullet"},    {45, "rocket"},   {46, "nuke"},     {47, "planes"},   {48, "pstars"},
    {49, "cheesep"},   {50, "tpickbox"}, {51, "fire"},     {52, "eball"},    {54, "health"},
    {55, "stopsgn1"},  {56, "bikesign"}, {57, "sl35sign"}, {58, "stopsign"}, {59, "stopsgn2"},
    {60, "fighter"},   {61, "movastat"}, {62, "lavarivr"}, {63, "lavafall"}, {80, "nododge"},
    {81, "infammo"},   {82, "invuln"},   {83, "speedup"},  {84, "jumpup"},   {85, "megadam"},
    {90, "football"},  {91, "pointer"},  {92, "flag"},
};

std::string roster_path(const std::string& name) { return "models\\" + name + ".mdl"; }

namespace {

// What a slot of `models` was last read from: the file (its path and stamp) and a sum of the model
// as read. A load leaves a model as it is while all of these are the same; a changed file, or a
// model changed in memory since, is read again.
struct readstamp
{
    std::string path;
    filestamp file;
    size_t sum = 0;

    bool samefile(const std::string& p, const filestamp& f) const { return file.exists && f.exists && path == p && file == f; }
};

readstamp readstamps[numofmodels];

size_t modelsum(const v3dmodel& m)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&m), sizeof m));
}

// A model file a level names may be opened: inside the working folder, and there.
outcome openablemodel(const std::string& path)
{
    outcome r = level_path_openable(path, "model");
    if(r && !file_exists(path)) r = failure(folder_exists(path) ? "is a folder" : missingreason, path);
    return r;
}

} // namespace

void gamemap::list_builtin_roster()
{
    for(const rosterentry& e : builtinroster)
    {
        custommodelfiles[e.slot] = cut_path(roster_path(e.name));
        custommodels[e.slot] = true;
    }
}

outcome gamemap::load_models()
{
    list_builtin_roster();
    return load_custom_models();
}

outcome gamemap::load_custom_model(int i)
{
    const std::string& path = custommodelfiles[i];
    // Each slot opens its own file, so a failed file leaves only its own slot cleared.
    outcome r = openablemodel(path);
    if(r)
    {
        filestamp now = stamp_file(path);
        if(readstamps[i].samefile(path, now) && modelsum(models[i]) == readstamps[i].sum) return r;
        r = load_model_file(path, models[i]);
        readstamps[i] = r ? readstamp{path, now, modelsum(models[i])} : readstamp();
    }
    else
    {
        clear_model(models[i]);
        readstamps[i] = readstamp();
    }
    r.what = "model";
    return r;
}

outcome gamemap::load_custom_models()
{
    outcome all;
    for(int i = 0; i < numofmodels; ++i)
        if(custommodels[i])
            if(outcome r = load_custom_model(i); !r) all.problems.push_back(r);
    return all;
}

outcome gamemap::reload_custom_model(int i)
{
    const std::string& path = custommodelfiles[i];
    outcome r = openablemodel(path);
    filestamp now = stamp_file(path);
    // Into a scratch model, so that a damaged file leaves the model as it was.
    auto read = std::make_unique<v3dmodel>();
    if(r) r = load_model_file(path, *read);
    r.what = "model";
    if(!r) return r;
    models[i] = *read;
    readstamps[i] = readstamp{path, now, modelsum(models[i])};
    return r;
}

filestamp model_read_stamp(int slot, const std::string& path)
{
    const readstamp& s = readstamps[slot];
    return s.path == path ? s.file : filestamp();
}
