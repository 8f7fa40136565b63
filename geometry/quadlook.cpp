// quadlook.cpp: what drawing a quad sends.
#include "geometry/quadlook.h"

#include "core/texturenumbers.h"

// Derives the slot, colour and switches for a quad without drawing anything; far returns early, so
// masked and red matter only near.
quadlook quad_look(const v3dquad& q, bool far, bool red)
{
    quadlook look;
    if(far)
    {
        look.slot = plaintexture;
        look.r = q.r;
        look.g = q.g;
        look.b = q.b;
        return look;
    }
    if(q.texture >= 0) look.slot = texture_in_table(q.texture) ? q.texture : plaintexture;
    look.texcoords = texture_in_table(q.texture);
    look.alphatest = q.masked;
    // Red stays at its default of 1, so the quad's own colour has no part in the flash.
    if(red)
        look.g = look.b = 0;
    else if(!q.farcoloronly)
    {
        look.r = q.r;
        look.g = q.g;
        look.b = q.b;
    }
    return look;
}
