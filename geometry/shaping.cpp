// shaping.cpp: the nearest corner, box quads, free slots and moving groups of quads.
#include "geometry/shaping.h"

#include <algorithm>
#include <cmath>

// Scans all slots in ascending order and compares squared distances, which rank corners the same
// as true ones and need no root. The result keeps quad -1 when no used quad lies outside the
// skipped range, so callers must test it before indexing.
cornerref nearest_corner(const v3dmodel& m, v3dpoint p, int skipfirst, int skiplast)
{
    cornerref best;
    double bestdist = 0;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        const v3dquad& q = m.quads[i];
        // With the default range 0..-1 no index passes both tests, so nothing is skipped.
        if(!q.used || (i >= skipfirst && i <= skiplast)) continue;
        for(int c = 0; c < 4; ++c)
        {
            double dx = double(q.points[c].x) - p.x, dy = double(q.points[c].y) - p.y, dz = double(q.points[c].z) - p.z;
            double d = dx * dx + dy * dy + dz * dz;
            // The test on best.quad lets the first candidate in while bestdist is still 0; >=
            // makes a later corner at equal distance lose to the earlier one.
            if(best.quad >= 0 && d >= bestdist) continue;
            best = cornerref{i, c};
            bestdist = d;
        }
    }
    return best;
}

namespace {

// The values index the rows of the corner table in sidecorners, so both must keep the same order.
enum boxside { plusz, minusz, minusx, plusx, plusy, minusy };

// The corners of one side of the box lo..hi, from the bottom left of the picture on it,
// counter-clockwise seen from outside.
void sidecorners(boxside s, v3dpoint lo, v3dpoint hi, v3dpoint* c)
{
    auto at = [&](bool x, bool y, bool z) { return v3dpoint{x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z}; };
    const bool corners[6][4][3] = {
        {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, // +z
        {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, // -z
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, // -x
        {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, // +x
        {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}, // +y
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, // -y
    };
    for(int k = 0; k < 4; ++k) c[k] = at(corners[s][k][0], corners[s][k][1], corners[s][k][2]);
}

// Takes only the surface from look: its corners and texture coordinates are overwritten, and the
// quad is in use even if look was not.
v3dquad sidequad(boxside s, v3dpoint lo, v3dpoint hi, const v3dquad& look)
{
    v3dquad q = look;
    q.used = true;
    sidecorners(s, lo, hi, q.points);
    // Texture coordinates (0, 0), (1, 0), (1, 1), (0, 1): the picture stands upright.
    const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int k = 0; k < 4; ++k)
    {
        q.texcoords[k][0] = st[k][0];
        q.texcoords[k][1] = st[k][1];
    }
    return q;
}

} // namespace

std::vector<v3dquad> box_quads(v3dpoint a, v3dpoint b, v3dpoint eye, bool bothsides, const v3dquad& look)
{
    v3dpoint lo = lowest(a, b), hi = highest(a, b);
    // Sides shorter than this are flat: steps of 0.05 added up differ from the same place snapped to
    // by less.
    const float flatness = 1e-4f;
    const bool flat[3] = {hi.x - lo.x < flatness, hi.y - lo.y < flatness, hi.z - lo.z < flatness};
    // Collapsing the thin axis puts the front and the back quad on exactly the same plane;
    // otherwise one would lie at lo and the other at hi.
    if(flat[0]) hi.x = lo.x;
    if(flat[1]) hi.y = lo.y;
    if(flat[2]) hi.z = lo.z;
    int flats = int(flat[0]) + int(flat[1]) + int(flat[2]);
    std::vector<v3dquad> quads;
    if(flats == 0)
    {
        for(boxside s : {plusz, minusz, minusx, plusx, plusy, minusy}) quads.push_back(sidequad(s, lo, hi, look));
        return quads;
    }
    if(flats > 1) return quads;
    // The flat axis: its positive and negative sides, and where the eye is.
    const boxside plus[3] = {plusx, plusy, plusz}, minus[3] = {minusx, minusy, minusz};
    const float eyeat[3] = {eye.x, eye.y, eye.z}, plane[3] = {lo.x, lo.y, lo.z};
    // Just one axis is flat here. For a box flat at z = 2 with the eye at z = 5, k is 2 and the +z
    // side comes first, then -z if bothsides is set.
    int k = flat[0] ? 0 : flat[1] ? 1 : 2;
    bool facesplus = eyeat[k] >= plane[k];
    quads.push_back(sidequad(facesplus ? plus[k] : minus[k], lo, hi, look));
    if(bothsides) quads.push_back(sidequad(facesplus ? minus[k] : plus[k], lo, hi, look));
    return quads;
}

std::vector<int> free_slots(const v3dmodel& m, int first, int last, int from)
{
    first = std::max(first, 0);
    last = std::min(last, numofmodelquads - 1);
    // The inner max keeps the clamp's bounds in order when last < first; both loops then run zero
    // times. With slots 10..14 all free and from 12, the result is 12, 13, 14, 10, 11.
    from = std::clamp(from, first, std::max(first, last));
    std::vector<int> slots;
    for(int i = from; i <= last; ++i)
        if(!m.quads[i].used) slots.push_back(i);
    for(int i = first; i < from; ++i)
        if(!m.quads[i].used) slots.push_back(i);
    return slots;
}

void transform_quads(v3dmodel& m, int first, int last, const mat4& t)
{
    for(int i = std::max(first, 0); i <= std::min(last, numofmodelquads - 1); ++i)
        if(m.quads[i].used)
            for(v3dpoint& p : m.quads[i].points) p = transform_point(t, p);
}

mat4 part_step(partstep s, v3dpoint pivot)
{
    mat4 about;
    switch(s)
    {
    case partstep::left: about = rotation_y_matrix(partturndegrees); break;
    case partstep::right: about = rotation_y_matrix(-partturndegrees); break;
    case partstep::up: about = rotation_x_matrix(partturndegrees); break;
    case partstep::down: about = rotation_x_matrix(-partturndegrees); break;
    // Smaller and larger do not undo each other: 0.9 times 1.1 leaves 0.99 of the size.
    case partstep::smaller: about = scale_matrix(partsmaller); break;
    case partstep::larger: about = scale_matrix(partlarger); break;
    }
    // The rightmost matrix acts first: pivot to the origin, turn or scale, then back, so the pivot
    // stays put. Scaling by 1.1 about x = 2 takes x = 3 to 1, 1.1, then 3.1.
    return translation_matrix(pivot.x, pivot.y, pivot.z) * about * translation_matrix(-pivot.x, -pivot.y, -pivot.z);
}
