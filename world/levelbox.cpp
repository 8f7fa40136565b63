// levelbox.cpp: which quads, barriers and spawns of a level lie in a box.
#include "world/levelbox.h"

#include <algorithm>
#include <cmath>

namespace {

bool holdsall(const worldbox& b, const v3dpoint* corners)
{
    return std::all_of(corners, corners + 4, [&b](v3dpoint p) { return b.holds(p); });
}

// The side of the box that all four corners lie on: axis * 2, plus 1 for the high side; -1 for none.
int boxside(const worldbox& b, const v3dpoint* corners)
{
    for(int axis = 0; axis < 3; ++axis)
        for(int high = 0; high < 2; ++high)
        {
            float plane = component(high ? b.hi : b.lo, axis);
            if(std::all_of(corners, corners + 4,
                           [&](v3dpoint p) { return std::abs(component(p, axis) - plane) <= boxslack; }))
                return axis * 2 + high;
        }
    return -1;
}

// The quad's front along one axis (Newell's sum, so three corners in a row do not matter): positive
// when its front faces the axis's positive direction.
double frontalong(const v3dpoint* c, int axis)
{
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    double n = 0;
    for(int i = 0; i < 4; ++i)
    {
        v3dpoint p = c[i], q = c[(i + 1) % 4];
        n += (double(component(p, u)) - component(q, u)) * (double(component(p, v)) + component(q, v));
    }
    return n;
}

// A quad flat on side `side` of the box belongs to it when it faces the way `facing` asks.
bool ownside(const v3dpoint* corners, int side, boxfacing facing)
{
    double front = frontalong(corners, side / 2);
    if(front == 0) return true;
    bool out = (front > 0) == (side % 2 == 1);
    return out == (facing == boxfacing::out);
}

bool samecorners(const v3dpoint* a, const v3dpoint* b)
{
    for(int i = 0; i < 4; ++i)
        if(!samepoint(a[i], b[i])) return false;
    return true;
}

// The quad of a flipped face: corners 0 and 2 exchanged.
bool flippedcorners(const v3dpoint* quad, const v3dpoint* barrier)
{
    return samepoint(quad[0], barrier[2]) && samepoint(quad[1], barrier[1]) && samepoint(quad[2], barrier[0]) &&
           samepoint(quad[3], barrier[3]);
}

} // namespace

worldbox cellbox(v3dpoint a, v3dpoint b, float cell)
{
    return worldbox{lowest(a, b), psum(highest(a, b), v3d(cell, cell, cell))};
}

bool stands_in(const worldbox& b, v3dpoint p)
{
    for(int axis = 0; axis < 3; ++axis)
    {
        float v = component(p, axis);
        if(!(v >= component(b.lo, axis) - boxslack && v < component(b.hi, axis) - boxslack)) return false;
    }
    return true;
}

v3dpoint cell_of(v3dpoint p, float cell)
{
    auto low = [cell](float v) { return std::floor((double(v) + boxslack) / cell) * cell; };
    return v3d(low(p.x), low(p.y), low(p.z));
}

bool box_holds_quad(const worldbox& b, const v3dpoint* corners, boxfacing facing)
{
    if(!holdsall(b, corners)) return false;
    int side = boxside(b, corners);
    return side < 0 || ownside(corners, side, facing);
}

boxcontents box_contents(const gamemap& m, const worldbox& b, boxfacing facing)
{
    boxcontents in;
    std::vector<char> quadin(numofmapquads, 0);
    for(int i = 0; i < numofmapquads; ++i)
        if(m.mapquads[i].used && box_holds_quad(b, m.mapquads[i].points, facing))
        {
            quadin[size_t(i)] = 1;
            in.quads.push_back(i);
        }

    // Barriers on a side of the box, with the quad of their face once one is found.
    struct sidebarrier
    {
        int index;
        int quad = -1;
    };
    std::vector<sidebarrier> onside;
    for(int i = 0; i < numofbarriers; ++i)
    {
        const mapbarrier& r = m.barriers[i];
        if(r.type < 0 || !holdsall(b, r.corners)) continue;
        if(is_spawn_type(r.type)) in.spawns.push_back(i);
        else if(boxside(b, r.corners) < 0) in.barriers.push_back(i);
        else onside.push_back(sidebarrier{i});
    }
    // Each quad pairs with one barrier: first those in the same order, then the flipped faces', so
    // a barrier whose own quad is there is never left without it.
    std::vector<char> paired(numofmapquads, 0);
    for(int pass = 0; pass < 2; ++pass)
        for(sidebarrier& s : onside)
        {
            const v3dpoint* corners = m.barriers[s.index].corners;
            for(int q = 0; q < numofmapquads && s.quad < 0; ++q)
            {
                const v3dquad& quad = m.mapquads[q];
                if(!quad.used || paired[size_t(q)]) continue;
                if(pass == 0 ? samecorners(quad.points, corners) : flippedcorners(quad.points, corners))
                {
                    s.quad = q;
                    paired[size_t(q)] = 1;
                }
            }
        }
    for(const sidebarrier& s : onside)
    {
        const v3dpoint* corners = m.barriers[s.index].corners;
        if(s.quad >= 0 ? quadin[size_t(s.quad)] != 0 : ownside(corners, boxside(b, corners), facing))
            in.barriers.push_back(s.index);
    }
    std::sort(in.barriers.begin(), in.barriers.end());
    return in;
}
