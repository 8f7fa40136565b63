// quadgroups.cpp: quads of many placed models gathered by texture in world coordinates.
#include "geometry/quadgroups.h"

#include "geometry/quadlook.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace {

// Finds pairs of quads that may tie in depth, and gathers placed quads into groups that share a
// layer, texture slot and alpha test. The tie search reduces each quad to a shape with a unit
// normal, centre and bounding box, which quadtiekeeper keeps between updates. quadgroups::add
// turns ties into layers and queues the quads in pending; finish sorts the queue into vertexlist
// and grouplist, from which select picks runs by owner. The order is therefore add for each owner,
// then finish, then select.
v3dpoint difference(v3dpoint a, v3dpoint b) { return v3dpoint{a.x - b.x, a.y - b.y, a.z - b.z}; }
float dot(v3dpoint a, v3dpoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

using shape = quadtiekeeper::shape;

shape shapeof(const v3dquad& q)
{
    shape s;
    if(!q.used) return s;
    // The cross product of the two diagonals uses all four corners, so a quad with two
    // neighbouring corners at one point still gets a normal. Near zero area the quad stays not
    // flat, which avoids the division and keeps it out of all ties.
    v3dpoint n = crossproduct(difference(q.points[2], q.points[0]), difference(q.points[3], q.points[1]));
    float length = vmag(n);
    s.flat = length > 1e-12f;
    if(s.flat) s.normal = v3dpoint{n.x / length, n.y / length, n.z / length};
    s.centre = avgpoint(q.points);
    s.lo = v3dpoint{minx(q.points), miny(q.points), minz(q.points)};
    s.hi = v3dpoint{maxx(q.points), maxy(q.points), maxz(q.points)};
    return s;
}

// Both in use, nearly parallel (within about 8 degrees), planes within `gap`, and overlapping
// across the normal by more than a sliver (quads that only touch at an edge meet in a line of
// pixels at most).
bool maytie(const shape& a, const shape& b, float gap)
{
    // The absolute value lets quads that face opposite ways tie as well.
    if(!a.flat || !b.flat || std::fabs(dot(a.normal, b.normal)) < 0.99f) return false;
    // The distance is measured along the normal of a, so swapping a and b can change the answer.
    // Callers pass the earlier quad first, which keeps a full search and an update in agreement.
    if(std::fabs(dot(a.normal, difference(b.centre, a.centre))) > gap) return false;
    const float sliver = 1e-4f;
    auto apart = [&](float alo, float ahi, float blo, float bhi) { return ahi <= blo + sliver || bhi <= alo + sliver; };
    // Picks the axis the normal mostly follows and leaves it out of the overlap test, since the
    // gap test covers that direction. A normal of (0, 1, 0) compares the x and z ranges only.
    int along = std::fabs(a.normal.x) > 0.7f ? 0 : std::fabs(a.normal.y) > 0.7f ? 1 : 2;
    return !(along != 0 && apart(a.lo.x, a.hi.x, b.lo.x, b.hi.x)) && !(along != 1 && apart(a.lo.y, a.hi.y, b.lo.y, b.hi.y)) &&
           !(along != 2 && apart(a.lo.z, a.hi.z, b.lo.z, b.hi.z));
}

void shapesof(const v3dquad* quads, int count, std::vector<shape>& shapes)
{
    shapes.resize(size_t(count));
    for(int i = 0; i < count; ++i) shapes[size_t(i)] = shapeof(quads[i]);
}

void alltiesof(const std::vector<shape>& shapes, float gap, quadties& ties)
{
    ties.clear();
    // Tests every pair, 19900 for 200 quads. The loop order leaves the list sorted by later quad,
    // then earlier, as laterfirst sorts and quadgroups::add needs.
    for(size_t later = 0; later < shapes.size(); ++later)
        for(size_t earlier = 0; earlier < later; ++earlier)
            if(maytie(shapes[earlier], shapes[later], gap)) ties.emplace_back(int(earlier), int(later));
}

bool laterfirst(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.second != b.second ? a.second < b.second : a.first < b.first;
}

} // namespace

quadties find_ties(const v3dquad* quads, int count, float gap)
{
    std::vector<shape> shapes;
    shapesof(quads, count, shapes);
    quadties ties;
    alltiesof(shapes, gap, ties);
    return ties;
}

void quadtiekeeper::reset(const v3dquad* quads, int count)
{
    shapesof(quads, count, shapes);
    alltiesof(shapes, gap, list);
}

bool quadtiekeeper::update(const v3dquad* quads, int count, const std::vector<int>& changed)
{
    // Shapes kept for another count cannot be matched to these quads, so all ties are found again
    // and the old list serves only for the comparison.
    if(shapes.size() != size_t(count))
    {
        quadties before = std::move(list);
        reset(quads, count);
        return list != before;
    }
    std::vector<bool> ischanged(size_t(count), false);
    for(int i : changed) ischanged[size_t(i)] = true;
    // All changed shapes are renewed before any pair is tested, since both quads of a pair may
    // have changed.
    for(int i : changed) shapes[size_t(i)] = shapeof(quads[i]);
    // The ties of the changed quads, each pair once (a pair of two changed quads from its later).
    quadties found;
    for(int i : changed)
        for(int j = 0; j < count; ++j)
        {
            // With 3 and 7 changed, the pair is passed over at i = 3 and tested at i = 7.
            if(j == i || (ischanged[size_t(j)] && j > i)) continue;
            const int earlier = std::min(i, j), later = std::max(i, j);
            if(maytie(shapes[size_t(earlier)], shapes[size_t(later)], gap)) found.emplace_back(earlier, later);
        }
    quadties kept, lost;
    // Splitting keeps the list's order, so lost can be compared directly with the sorted found,
    // and kept is ready for the merge.
    for(const auto& t : list) (ischanged[size_t(t.first)] || ischanged[size_t(t.second)] ? lost : kept).push_back(t);
    std::sort(found.begin(), found.end(), laterfirst);
    if(found == lost) return false;
    list.clear();
    std::merge(kept.begin(), kept.end(), found.begin(), found.end(), std::back_inserter(list), laterfirst);
    return true;
}

void quad_corners(const v3dquad& q, const mat4& place, bool far, groupvertex corners[4])
{
    quadlook look = quad_look(q, far, false);
    for(int c = 0; c < 4; ++c)
    {
        v3dpoint p = transform_point(place, q.points[c]);
        // Far quads send no texture coordinates: they are drawn on the plain-colour slot, the
        // same colour wherever they fall on it.
        float s = look.texcoords ? float(q.texcoords[c][0]) : 0.0f;
        float t = look.texcoords ? float(q.texcoords[c][1]) : 0.0f;
        corners[c] = groupvertex{s, t, look.r, look.g, look.b, p.x, p.y, p.z};
    }
}

bool quadgroups::add(int owner, const v3dquad* quads, int count, const mat4& place, bool far, const quadties* ties)
{
    // Checks every used quad before queueing the first, so a refusal leaves pending as it was.
    for(int i = 0; i < count; ++i)
    {
        if(!quads[i].used) continue;
        quadlook look = quad_look(quads[i], far, false);
        if(!far && (!look.binds() || !look.texcoords)) return false;
    }
    // The later quad of a tie goes a layer past the earlier when the two are drawn in different
    // states; ties come ordered by their later quad.
    layers.assign(static_cast<size_t>(count), 0);
    if(ties)
        for(const auto& [earlier, later] : *ties)
        {
            if(earlier < 0 || later >= count || earlier >= later) continue;
            quadlook a = quad_look(quads[earlier], far, false), b = quad_look(quads[later], far, false);
            // In the same state the step is 0 and the stable sort in finish keeps the order. Ties
            // (0,1) and (1,2) with slots 5, 6, 5 give layers 0, 1, 2; the layer of quad 1 is final
            // before quad 2 reads it.
            int step = a.slot != b.slot || a.alphatest != b.alphatest;
            layers[size_t(later)] = std::max(layers[size_t(later)], layers[size_t(earlier)] + step);
        }
    for(int i = 0; i < count; ++i)
    {
        const v3dquad& q = quads[i];
        if(!q.used) continue;
        quadlook look = quad_look(q, far, false);
        gathered g;
        g.layer = layers[size_t(i)];
        g.slot = look.slot;
        g.masked = look.alphatest;
        g.owner = owner;
        g.quad = i;
        quad_corners(q, place, far, g.corners);
        pending.push_back(g);
    }
    return true;
}

void quadgroups::finish(std::vector<int>* firstvertex)
{
    if(firstvertex) firstvertex->clear();
    // Run starts are marked before sorting, while neighbours in pending are still neighbours in
    // drawing order. One owner's slots 5, 5, 6, 5 in one layer give slot 5 two runs, of 8 and 4
    // vertices.
    for(size_t i = 0; i < pending.size(); ++i)
    {
        const gathered* before = i > 0 ? &pending[i - 1] : nullptr;
        gathered& q = pending[i];
        q.starts = !before || before->owner != q.owner || before->slot != q.slot || before->masked != q.masked;
    }
    // The sort must be stable: within a group the quads stay in the order they were added.
    std::stable_sort(pending.begin(), pending.end(), [](const gathered& a, const gathered& b) {
        return std::tie(a.layer, a.slot, a.masked) < std::tie(b.layer, b.slot, b.masked);
    });
    vertexlist.clear();
    grouplist.clear();
    vertexlist.reserve(pending.size() * 4);
    for(const gathered& q : pending)
    {
        if(grouplist.empty() || grouplist.back().layer != q.layer || grouplist.back().slot != q.slot ||
           grouplist.back().masked != q.masked)
        {
            group g;
            g.layer = q.layer;
            g.slot = q.slot;
            g.masked = q.masked;
            grouplist.push_back(g);
        }
        std::vector<ownerspan>& runs = grouplist.back().owners;
        if(q.starts || runs.empty()) runs.push_back(ownerspan{q.owner, span{int(vertexlist.size()), 0}});
        if(firstvertex)
        {
            // Grows only as far as the highest quad gathered, so a caller that looks up later
            // indexes must extend the list itself. The index ignores the owner, so a second owner
            // would overwrite the first one's entries.
            if(firstvertex->size() <= size_t(q.quad)) firstvertex->resize(size_t(q.quad) + 1, -1);
            (*firstvertex)[size_t(q.quad)] = int(vertexlist.size());
        }
        vertexlist.insert(vertexlist.end(), q.corners, q.corners + 4);
        runs.back().vertices.count += 4;
    }
    pending.clear();
}

void quadgroups::clear()
{
    pending.clear();
    vertexlist.clear();
    grouplist.clear();
}

void quadgroups::select(const std::vector<bool>& drawn, std::vector<std::vector<span>>& runs) const
{
    // Entry i belongs to group i, and stays as an empty list when none of its owners is drawn.
    runs.resize(grouplist.size());
    for(size_t i = 0; i < grouplist.size(); ++i)
    {
        runs[i].clear();
        for(const ownerspan& o : grouplist[i].owners)
            if(o.owner >= 0 && size_t(o.owner) < drawn.size() && drawn[size_t(o.owner)]) runs[i].push_back(o.vertices);
    }
}
