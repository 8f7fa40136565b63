// records.h: the records of the tests as the text their files hold, and points compared exactly.
// Header only: a test that includes it links the libraries of the records it uses.
#pragma once

#include "geometry/modelfile.h"
#include "world/level.h"

#include <sstream>
#include <string>

inline std::string modeltext(const v3dmodel& m)
{
    std::ostringstream out;
    save_model(m, out);
    return out.str();
}

inline std::string leveltext(const gamemap& m)
{
    std::ostringstream out;
    m.save_map(out);
    return out.str();
}

inline bool samepoint(v3dpoint a, v3dpoint b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
