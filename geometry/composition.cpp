// composition.cpp: cutting a body part out of a model and overlaying models by quad index.
#include "geometry/composition.h"

#include "geometry/math3d.h"

#include <algorithm>
#include <cctype>
#include <vector>

const bodypart bodyparts[numofbodyparts] = {
    {"Head", 0, 19},        {"Right Foot", 20, 25}, {"Left Foot", 26, 31},  {"Legs", 32, 49},
    {"Midsection", 50, 59}, {"Chest", 60, 75},      {"Neck", 76, 79},       {"Arms", 80, 99},
    {"Right Hand", 100, 105}, {"Left Hand", 106, 111}, {"Decals", 112, 120}, {"Weapon", 121, 160},
};

namespace {

// Covers the slots that follow the last entry of bodyparts; slotrange hands it out where
// partholding finds no part.
const bodypart secondweapon = {"Second Weapon", firstsecondweaponquad, numofmodelquads - 1};

} // namespace

int partholding(int quad)
{
    // The ranges follow each other without gap or overlap from 0 to 160, so at most one part can
    // match.
    for(int i = 0; i < numofbodyparts; ++i)
        if(quad >= bodyparts[i].first && quad <= bodyparts[i].last) return i;
    return -1;
}

const bodypart& slotrange(int quad)
{
    // Any number outside the parts gets the second weapon's range, even a negative one or one past
    // the model, so callers must pass a real quad index.
    int part = partholding(quad);
    return part >= 0 ? bodyparts[part] : secondweapon;
}

std::string lowername(const bodypart& part)
{
    std::string s = part.name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void set_model_as_part(v3dmodel& dst, const v3dmodel& src, int first, int last)
{
    // A range of 190 to 250 becomes 190 to 199. One that is empty after clipping copies nothing,
    // and dst ends up with no quads.
    first = std::max(first, 0);
    last = std::min(last, numofmodelquads - 1);
    if(&dst == &src)
    {
        // Clearing in place would clear the source: clear only the quads outside the range.
        for(int i = 0; i < numofmodelquads; ++i)
            if(i < first || i > last) clear_quad(dst.quads[i]);
        // clear_model is not called on this path, so the placement is zeroed by hand.
        dst.x = dst.y = dst.z = dst.angy = dst.angx = 0;
        return;
    }
    clear_model(dst);
    for(int i = first; i <= last; ++i) dst.quads[i] = src.quads[i];
}

void splice_models(v3dmodel& dst, const v3dmodel& src)
{
    // Unused quads of src are skipped, so what dst holds at those indices shows through.
    for(int i = 0; i < numofmodelquads; ++i)
        if(src.quads[i].used) dst.quads[i] = src.quads[i];
}

void splice_models_special(v3dmodel& dst, const v3dmodel& src)
{
    // The shift is 161 - 121 = 40: quad 121 goes to 161 and 159 to 199, while 160 would go to 200.
    const int shift = firstsecondweaponquad - firstweaponquad;
    // The last weapon quad would land past the end of the model.
    for(int i = firstweaponquad; i + shift < numofmodelquads; ++i)
    {
        if(!src.quads[i].used) continue;
        // Moves a copy, so src keeps its corners.
        v3dquad q = src.quads[i];
        for(v3dpoint& p : q.points) p.x = float(p.x + secondweaponshift);
        dst.quads[i + shift] = q;
    }
}

v3dquad mirrored_quad(const v3dquad& q)
{
    v3dquad r = q;
    for(v3dpoint& p : r.points) p.x = -p.x;
    // Negating x alone reverses the winding and would turn the face inwards.
    mirror_corner_order(r);
    return r;
}

namespace {

// The feet and the hands: right and left, slot by slot.
const int pairedparts[][2] = {{1, 2}, {8, 9}};

// Compares corner by corner in stored order, ignoring texture and colours; the same square
// starting at another corner counts as different.
bool samecorners(const v3dquad& a, const v3dquad& b)
{
    for(int c = 0; c < 4; ++c)
        if(vmag(pdifference(a.points[c], b.points[c])) > 1e-4f) return false;
    return true;
}

} // namespace

mirroring mirror_part(v3dmodel& m, int quad)
{
    mirroring done;
    done.part = done.into = partholding(quad);
    if(done.part < 0) return done;
    // For a part outside the pairs, into stays equal to part, which selects the one-part path
    // below.
    for(const int* pair : pairedparts)
        if(done.part == pair[0] || done.part == pair[1]) done.into = done.part == pair[0] ? pair[1] : pair[0];
    const bodypart& from = bodyparts[done.part];
    const bodypart& into = bodyparts[done.into];
    if(done.into != done.part)
    {
        // Slots match by their offset in the part: right foot quad 22 is offset 2 and goes to left
        // foot quad 28. An unused source slot clears its counterpart and is not counted as
        // written.
        for(int k = 0; k <= from.last - from.first && into.first + k <= into.last; ++k)
        {
            const v3dquad& q = m.quads[from.first + k];
            v3dquad& to = m.quads[into.first + k];
            if(q.used) ++done.written;
            if(q.used) to = mirrored_quad(q);
            else clear_quad(to);
        }
        return done;
    }
    // Only the quads there were before: a reflection added now lies on the -x side anyway.
    std::vector<v3dquad> reflections;
    for(int i = from.first; i <= from.last; ++i)
    {
        const v3dquad& q = m.quads[i];
        // The small margin leaves out quads centred on the mirror plane.
        if(q.used && avgpoint(q.points).x > 1e-4f) reflections.push_back(mirrored_quad(q));
    }
    // slot never moves back: this loop frees no slot, so those already passed stay used.
    int slot = from.first;
    for(const v3dquad& r : reflections)
    {
        bool there = false;
        // Scans the part as it stands now, reflections just added included, so two equal
        // reflections take one slot.
        for(int i = from.first; i <= from.last; ++i) there = there || (m.quads[i].used && samecorners(m.quads[i], r));
        if(there) continue;
        while(slot <= from.last && m.quads[slot].used) ++slot;
        // Once the part is full, slot stays past its end and each further reflection not already
        // there counts as unplaced.
        if(slot > from.last) ++done.unplaced;
        else
        {
            m.quads[slot] = r;
            ++done.written;
        }
    }
    return done;
}
