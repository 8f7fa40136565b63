// roster.h: the built-in model roster: which model file fills which slot of `models`.
#pragma once

#include <string>

struct rosterentry
{
    int slot;
    const char* name; // the file is "models\" + name + ".mdl"
};

const int numofrosterentries = 68;
extern const rosterentry builtinroster[numofrosterentries];

// The stored path of a roster model: "models\" + name + ".mdl".
std::string roster_path(const std::string& name);
