// roster.h: the built-in model roster: which model file fills which slot of `models`.
#pragma once

#include "core/files.h"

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

// The stamp of the file that roster slot `slot` was last read from, when that was `path` (stored
// form); no stamp when the slot was not read from it.
filestamp model_read_stamp(int slot, const std::string& path);
