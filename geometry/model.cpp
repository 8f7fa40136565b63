// model.cpp: the cleared model and the model roster.
#include "geometry/model.h"

#include <utility>

// Holds the shared roster and resets, compares and mirrors quads and models as plain values, where
// clearing assigns a fresh default, so the member initialisers decide what cleared means.
v3dmodel models[numofmodels];

void clear_quad(v3dquad& q) { q = v3dquad(); }

void clear_model(v3dmodel& m) { m = v3dmodel(); }


bool samequad(const v3dquad& a, const v3dquad& b)
{
    if(a.used != b.used || a.texture != b.texture || a.r != b.r || a.g != b.g || a.b != b.b || a.masked != b.masked ||
       a.farcoloronly != b.farcoloronly)
        return false;
    for(int c = 0; c < 4; ++c)
        if(!samepoint(a.points[c], b.points[c]) || a.texcoords[c][0] != b.texcoords[c][0] ||
           a.texcoords[c][1] != b.texcoords[c][1])
            return false;
    return true;
}

// Quads are compared slot by slot and exactly, unused ones included: the same quads in another
// order, or leftover values in an unused slot, make two models differ.
bool samemodel(const v3dmodel& a, const v3dmodel& b)
{
    if(a.x != b.x || a.y != b.y || a.z != b.z || a.angy != b.angy || a.angx != b.angx) return false;
    for(int i = 0; i < numofmodelquads; ++i)
        if(!samequad(a.quads[i], b.quads[i])) return false;
    return true;
}

void mirror_corner_order(v3dpoint corners[4]) { std::swap(corners[1], corners[3]); }

void mirror_corner_order(v3dquad& q)
{
    mirror_corner_order(q.points);
    std::swap(q.texcoords[1], q.texcoords[3]);
}
