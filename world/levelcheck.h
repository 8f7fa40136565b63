// levelcheck.h: the checks of a level file and of a cube-set file, as a compiler checks source
// (core/check.h): values out of range, the files a level names, and the level as a place to play
// (spawns, the navigation graph as computer players use it, quads that flicker, full tables).
// kvl3tool check prints what they find; the level editor lists it (F1).
#pragma once

#include "core/check.h"
#include "core/files.h"

#include <string_view>

// A level file's text. The models and texture set it names are looked up under `root`.
checkreport check_level_text(std::string_view text, const rootfolder& root);
// A cube-set file's text.
checkreport check_cubeset_text(std::string_view text);
