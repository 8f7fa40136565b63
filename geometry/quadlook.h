// quadlook.h: what drawing a quad sends, the one rule that drawing one quad at a time and drawing
// quads gathered by texture both follow.
#pragma once

#include "geometry/model.h"

// The texture slot bound (slot < 0: none), the colour, whether the corners carry the quad's
// texture coordinates, and whether the alpha test is on. Far, a quad is flat in its own colour on
// the plain-colour slot. Near, it binds its own slot (the plain-colour slot past the table's end;
// nothing for a negative number), is tinted by its colour (white when that serves far drawing
// only; red: without green and blue, in the red phase of flashing), carries its texture
// coordinates while its texture lies in the table, and is alpha-tested when masked.
struct quadlook
{
    int slot = -1;
    float r = 1, g = 1, b = 1;
    bool texcoords = false;
    bool alphatest = false;
    bool binds() const { return slot >= 0; }
};
quadlook quad_look(const v3dquad& q, bool far, bool red);
