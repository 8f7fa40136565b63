// glpixels.h: finding a colour near a spot of the GL test window.
#pragma once

#include "tests/support/glcontext.h"

#include <functional>

// True when some pixel within `radius` of (x, y) satisfies `want`.
inline bool colour_near(int x, int y, int radius, const std::function<bool(rgb)>& want)
{
    for(int dy = -radius; dy <= radius; ++dy)
        for(int dx = -radius; dx <= radius; ++dx)
            if(want(pixel_at(x + dx, y + dy))) return true;
    return false;
}

inline bool isred(rgb p) { return p.r > 200 && p.g < 60 && p.b < 60; }
inline bool isgreen(rgb p) { return p.g > 200 && p.r < 60 && p.b < 60; }
inline bool isblue(rgb p) { return p.b > 200 && p.r < 60 && p.g < 60; }
inline bool isyellow(rgb p) { return p.r > 200 && p.g > 200 && p.b < 60; }
inline bool ismagenta(rgb p) { return p.r > 200 && p.g < 60 && p.b > 200; }
inline bool iscyan(rgb p) { return p.r < 60 && p.g > 200 && p.b > 200; }
inline bool iswhite(rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }
inline bool isblack(rgb p) { return p.r + p.g + p.b < 30; }
