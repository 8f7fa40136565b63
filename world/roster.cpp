// roster.cpp: the built-in model roster and loading the models a level's model table lists.
#include "world/roster.h"

#include "core/files.h"
#include "geometry/modelfile.h"
#include "world/level.h"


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

outcome gamemap::load_custom_models()
{
    outcome all;
    for(int i = 0; i < numofmodels; ++i)
    {
        if(!custommodels[i]) continue;
        const std::string& path = custommodelfiles[i];
        // Each slot opens its own file, so a failed file leaves only its own slot cleared.
        outcome r = level_path_openable(path, "model");
        if(r && !file_exists(path)) r = failure(folder_exists(path) ? "is a folder" : missingreason, path);
        if(r) r = load_model_file(path, models[i]);
        else clear_model(models[i]);
        if(r) continue;
        r.what = "model";
        all.problems.push_back(r);
    }
    return all;
}
