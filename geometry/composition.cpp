// composition.cpp: cutting a body part out of a model and overlaying models by quad index.
#include "geometry/composition.h"

#include <algorithm>

const bodypart bodyparts[numofbodyparts] = {
    {"Head", 0, 19},        {"Right Foot", 20, 25}, {"Left Foot", 26, 31},  {"Legs", 32, 49},
    {"Midsection", 50, 59}, {"Chest", 60, 75},      {"Neck", 76, 79},       {"Arms", 80, 99},
    {"Right Hand", 100, 105}, {"Left Hand", 106, 111}, {"Decals", 112, 120}, {"Weapon", 121, 160},
};

void set_model_as_part(v3dmodel& dst, const v3dmodel& src, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, numofmodelquads - 1);
    if(&dst == &src)
    {
        // Clearing in place would clear the source: clear only the quads outside the range.
        for(int i = 0; i < numofmodelquads; ++i)
            if(i < first || i > last) clear_quad(dst.quads[i]);
        dst.x = dst.y = dst.z = dst.angy = dst.angx = 0;
        return;
    }
    clear_model(dst);
    for(int i = first; i <= last; ++i) dst.quads[i] = src.quads[i];
}

void splice_models(v3dmodel& dst, const v3dmodel& src)
{
    for(int i = 0; i < numofmodelquads; ++i)
        if(src.quads[i].used) dst.quads[i] = src.quads[i];
}

void splice_models_special(v3dmodel& dst, const v3dmodel& src)
{
    const int shift = firstsecondweaponquad - firstweaponquad;
    // The last weapon quad would land past the end of the model.
    for(int i = firstweaponquad; i + shift < numofmodelquads; ++i)
    {
        if(!src.quads[i].used) continue;
        v3dquad q = src.quads[i];
        for(v3dpoint& p : q.points) p.x = float(p.x + secondweaponshift);
        dst.quads[i + shift] = q;
    }
}
