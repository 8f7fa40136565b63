// walker.cpp: the walker against the level's barriers: floors under its middle, walls round its
// cylinder, ceilings over its head, one short move at a time.
#include "world/walker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

using namespace walkerbuild;

// Walls are pushed back this far at most in one pass; more passes for corners.
const int wallpasses = 4;

walktriangle maketriangle(v3dpoint a, v3dpoint b, v3dpoint c, int barrier)
{
    walktriangle t;
    t.p[0] = a;
    t.p[1] = b;
    t.p[2] = c;
    worldbox box = box_around(t.p, 3);
    t.low = box.lo;
    t.high = box.hi;
    t.barrier = barrier;
    return t;
}

// The height of triangle t over (x, z), when (x, z) lies in the triangle seen from above (its
// edges included); false for a triangle standing on its edge.
bool height_at(const walktriangle& t, float x, float z, float& y)
{
    if(x < t.low.x - touch || x > t.high.x + touch || z < t.low.z - touch || z > t.high.z + touch) return false;
    const v3dpoint &a = t.p[0], &b = t.p[1], &c = t.p[2];
    double d = double(b.z - c.z) * (a.x - c.x) + double(c.x - b.x) * (a.z - c.z);
    if(std::fabs(d) < 1e-6) return false;
    double l1 = (double(b.z - c.z) * (x - c.x) + double(c.x - b.x) * (z - c.z)) / d;
    double l2 = (double(c.z - a.z) * (x - c.x) + double(a.x - c.x) * (z - c.z)) / d;
    double l3 = 1 - l1 - l2;
    const double edge = 1e-5;
    if(l1 < -edge || l2 < -edge || l3 < -edge) return false;
    y = float(l1 * a.y + l2 * b.y + l3 * c.y);
    return true;
}

// The highest (or lowest) of the triangles over (x, z) with a height in [low, high]; false when
// there is none.
// A triangle wider than this many cells goes to the index's wide list; the cells of an index are
// made larger rather than more than maxcells.
const int widecells = 16;
const long maxcells = 1l << 18;

// The cell range of x0 .. x1 along one side of the index, kept within its cells.
void cellrange(double lo, double hi, double start, double cell, int n, int& first, int& last)
{
    double a = std::floor((lo - start) / cell), b = std::floor((hi - start) / cell);
    if(std::isnan(a) || std::isnan(b)) a = b = 0;
    first = int(std::clamp(a, 0.0, double(n - 1)));
    last = int(std::clamp(b, 0.0, double(n - 1)));
}

walkindex makeindex(const std::vector<walktriangle>& list)
{
    walkindex ix;
    // Cells over the triangles that are not wide.
    double lox = 1e300, loz = 1e300, hix = -1e300, hiz = -1e300;
    std::vector<bool> wide(list.size());
    for(size_t i = 0; i < list.size(); ++i)
    {
        const walktriangle& t = list[i];
        double w = std::max(double(t.high.x) - t.low.x, double(t.high.z) - t.low.z);
        wide[i] = !(w <= widecells * ix.cell); // NaN too
        if(wide[i])
        {
            ix.wide.push_back(int(i));
            continue;
        }
        lox = std::min(lox, double(t.low.x));
        loz = std::min(loz, double(t.low.z));
        hix = std::max(hix, double(t.high.x));
        hiz = std::max(hiz, double(t.high.z));
    }
    if(lox > hix) return ix;
    double margin = 2 * touch;
    lox -= margin, loz -= margin, hix += margin, hiz += margin;
    while((hix - lox) / ix.cell * ((hiz - loz) / ix.cell) > double(maxcells)) ix.cell *= 2;
    ix.x0 = lox;
    ix.z0 = loz;
    ix.nx = int((hix - lox) / ix.cell) + 1;
    ix.nz = int((hiz - loz) / ix.cell) + 1;
    ix.cells.resize(size_t(ix.nx) * size_t(ix.nz));
    for(size_t i = 0; i < list.size(); ++i)
    {
        if(wide[i]) continue;
        const walktriangle& t = list[i];
        int ax, bx, az, bz;
        cellrange(t.low.x - margin, t.high.x + margin, ix.x0, ix.cell, ix.nx, ax, bx);
        cellrange(t.low.z - margin, t.high.z + margin, ix.z0, ix.cell, ix.nz, az, bz);
        for(int x = ax; x <= bx; ++x)
            for(int z = az; z <= bz; ++z) ix.cells[size_t(x) * size_t(ix.nz) + size_t(z)].push_back(int(i));
    }
    return ix;
}

// The triangles of an index that may reach into x0 .. x1, z0 .. z1 seen from above, each once and
// in list order (so that what a look finds does not hang on the index), into b.found.
const std::vector<int>& near(const walkbarriers& b, const walkindex& ix, float x0, float z0, float x1, float z1)
{
    std::vector<int>& found = b.found;
    found.assign(ix.wide.begin(), ix.wide.end());
    int lists = found.empty() ? 0 : 1;
    if(ix.nx > 0 && x1 >= ix.x0 && z1 >= ix.z0 && x0 <= ix.x0 + ix.nx * ix.cell && z0 <= ix.z0 + ix.nz * ix.cell)
    {
        int ax, bx, az, bz;
        cellrange(x0, x1, ix.x0, ix.cell, ix.nx, ax, bx);
        cellrange(z0, z1, ix.z0, ix.cell, ix.nz, az, bz);
        for(int x = ax; x <= bx; ++x)
            for(int z = az; z <= bz; ++z)
            {
                const std::vector<int>& c = ix.cells[size_t(x) * size_t(ix.nz) + size_t(z)];
                if(c.empty()) continue;
                found.insert(found.end(), c.begin(), c.end());
                ++lists;
            }
    }
    // Each list is in order already.
    if(lists > 1)
    {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

bool heightover(const walkbarriers& b, const std::vector<walktriangle>& list, const walkindex& ix, float x, float z,
                float low, float high, bool highest, float& found)
{
    bool any = false;
    for(int i : near(b, ix, x - touch, z - touch, x + touch, z + touch))
    {
        const walktriangle& t = list[size_t(i)];
        if(t.high.y < low || t.low.y > high) continue;
        float y;
        if(height_at(t, x, z, y) && y >= low && y <= high && (!any || (highest ? y > found : y < found)))
        {
            found = y;
            any = true;
        }
    }
    return any;
}

bool highestfloor(const walkbarriers& b, float x, float z, float low, float high, float& found)
{
    return heightover(b, b.floors, b.floorindex, x, z, low, high, true, found);
}

bool lowestceiling(const walkbarriers& b, float x, float z, float low, float high, float& found)
{
    return heightover(b, b.ceilings, b.ceilingindex, x, z, low, high, false, found);
}

struct flatpoint
{
    float x, z;
};

// The part of triangle t between heights y0 and y1, seen from above: a convex polygon of up to five
// corners (fewer for a wall standing upright, whose polygon is a line). Returns the corner count.
int slab(const walktriangle& t, float y0, float y1, flatpoint* out)
{
    v3dpoint a[5], b[5];
    int n = 3;
    std::copy(t.p, t.p + 3, a);
    // Keeps the side of height `h` given by `sign` (+1: above it, -1: below it).
    auto clip = [](const v3dpoint* in, int count, v3dpoint* res, float h, float sign) {
        int m = 0;
        for(int i = 0; i < count; ++i)
        {
            const v3dpoint &p = in[i], &q = in[(i + 1) % count];
            float dp = (p.y - h) * sign, dq = (q.y - h) * sign;
            if(dp >= 0) res[m++] = p;
            if((dp >= 0) != (dq >= 0))
            {
                float s = dp / (dp - dq);
                res[m++] = v3d(p.x + s * (q.x - p.x), h, p.z + s * (q.z - p.z));
            }
        }
        return m;
    };
    n = clip(a, n, b, y0, 1);
    if(n == 0) return 0;
    n = clip(b, n, a, y1, -1);
    for(int i = 0; i < n; ++i) out[i] = flatpoint{a[i].x, a[i].z};
    return n;
}

// The point of segment p..q nearest to c.
flatpoint nearestonsegment(flatpoint c, flatpoint p, flatpoint q)
{
    float dx = q.x - p.x, dz = q.z - p.z;
    float l = dx * dx + dz * dz;
    float s = l > 0 ? std::clamp(((c.x - p.x) * dx + (c.z - p.z) * dz) / l, 0.0f, 1.0f) : 0.0f;
    return flatpoint{p.x + s * dx, p.z + s * dz};
}

// The point of the convex polygon nearest to c; c itself when it lies inside.
flatpoint nearestonpolygon(flatpoint c, const flatpoint* poly, int n)
{
    flatpoint best = poly[0];
    float bestd = 1e30f;
    int positive = 0, negative = 0;
    for(int i = 0; i < n; ++i)
    {
        flatpoint p = poly[i], q = poly[(i + 1) % n];
        flatpoint s = nearestonsegment(c, p, q);
        float d = (s.x - c.x) * (s.x - c.x) + (s.z - c.z) * (s.z - c.z);
        if(d < bestd)
        {
            bestd = d;
            best = s;
        }
        float cross = (q.x - p.x) * (c.z - p.z) - (q.z - p.z) * (c.x - p.x);
        if(cross > 1e-6f) ++positive;
        else if(cross < -1e-6f) ++negative;
    }
    if(n >= 3 && (positive == n || negative == n)) return c;
    return best;
}

// The point of wall t between heights y0 and y1 nearest to c, seen from above; false when no part
// of the wall lies between those heights.
bool nearestofwall(const walktriangle& t, float y0, float y1, flatpoint c, flatpoint& q)
{
    flatpoint poly[5];
    int n = slab(t, y0, y1, poly);
    if(n == 0) return false;
    q = nearestonpolygon(c, poly, n);
    return true;
}

// Pushes the cylinder standing at `feet` out of the walls it overlaps between feet.y + lowcut and
// its top, each along the line from the wall's nearest point. False when it stays inside a wall
// (in a sharp corner, or in a wall seen flat from above): the caller keeps the last place.
bool pushoutofwalls(const walkbarriers& b, v3dpoint& feet, float lowcut)
{
    float y0 = feet.y + lowcut + touch, y1 = feet.y + height - touch;
    for(int pass = 0; pass < wallpasses; ++pass)
    {
        bool inside = false, pushed = false;
        for(int i : near(b, b.wallindex, feet.x - radius, feet.z - radius, feet.x + radius, feet.z + radius))
        {
            const walktriangle& t = b.walls[size_t(i)];
            if(t.high.y <= y0 || t.low.y >= y1 || t.high.x < feet.x - radius || t.low.x > feet.x + radius ||
               t.high.z < feet.z - radius || t.low.z > feet.z + radius)
                continue;
            flatpoint c{feet.x, feet.z}, q;
            if(!nearestofwall(t, y0, y1, c, q)) continue;
            float dx = c.x - q.x, dz = c.z - q.z;
            float d = std::sqrt(dx * dx + dz * dz);
            if(d >= radius - touch) continue;
            if(d < touch)
            {
                inside = true;
                continue;
            }
            float k = (radius - d) / d;
            feet.x += dx * k;
            feet.z += dz * k;
            pushed = true;
        }
        if(inside) return false;
        if(!pushed) return true;
    }
    return false;
}

// One short move: horizontally by (dx, dz), then up or down by the speed over dt.
void substepwalker(walker& w, const walkbarriers& b, float dx, float dz, float dt)
{
    v3dpoint before = w.feet;
    // On a floor, or coming down, the walker steps over what lies within a step of its feet; going
    // up it meets a wall with the whole of its height, so a jump never ends inside a step.
    bool stepping = w.grounded || w.vy <= 0;
    float lowcut = stepping ? stepheight : 0;
    w.feet.x += dx;
    w.feet.z += dz;
    if(!pushoutofwalls(b, w.feet, lowcut))
    {
        w.feet.x = before.x;
        w.feet.z = before.z;
    }
    float up;
    if(stepping && highestfloor(b, w.feet.x, w.feet.z, w.feet.y + touch, w.feet.y + stepheight, up))
    {
        float ceiling;
        if(lowestceiling(b, w.feet.x, w.feet.z, w.feet.y + height - touch, up + height, ceiling))
        {
            // No room for the head up there.
            w.feet.x = before.x;
            w.feet.z = before.z;
        }
        else
        {
            w.feet.y = up;
            w.vy = 0;
            w.grounded = true;
        }
    }

    if(w.grounded)
    {
        float ground;
        if(highestfloor(b, w.feet.x, w.feet.z, w.feet.y - stepheight, w.feet.y + touch, ground))
        {
            w.feet.y = ground;
            return;
        }
        w.grounded = false; // walked off an edge
        w.vy = 0;
    }
    // Exact for a constant pull, so the jump's height does not depend on the frame rate.
    float next = w.feet.y + w.vy * dt - gravity * dt * dt / 2;
    w.vy -= gravity * dt;
    if(w.vy > 0)
    {
        float ceiling;
        if(lowestceiling(b, w.feet.x, w.feet.z, w.feet.y + height - touch, next + height, ceiling))
        {
            next = ceiling - height;
            w.vy = 0;
        }
    }
    else
    {
        float floor;
        if(highestfloor(b, w.feet.x, w.feet.z, next, w.feet.y + touch, floor))
        {
            next = floor;
            w.vy = 0;
            w.grounded = true;
        }
    }
    w.feet.y = next;
}

} // namespace

walkbarriers gather_walk_barriers(const gamemap& m)
{
    walkbarriers b;
    b.floorbox = emptybox();
    std::set<std::array<float, 12>> seen[lastbarriertype + 1];
    for(int i = 0; i < numofbarriers; ++i)
    {
        const mapbarrier& r = m.barriers[i];
        std::vector<walktriangle>* list = nullptr;
        if(r.type == barrierfloor) list = &b.floors;
        else if(r.type == barrierceiling) list = &b.ceilings;
        else if(is_wall_barrier(r.type)) list = &b.walls;
        if(!list) continue;
        const v3dpoint* c = r.corners;
        // A barrier on the corners of one before it (a cube stamped twice, floors laid on one
        // another) holds the walker no differently: it is left out, so that looks stay short.
        std::array<float, 12> key;
        for(int k = 0; k < 4; ++k) std::copy(&c[k].x, &c[k].x + 3, key.begin() + 3 * k);
        if(!seen[size_t(r.type)].insert(key).second) continue;
        list->push_back(maketriangle(c[0], c[1], c[2], i));
        list->push_back(maketriangle(c[0], c[2], c[3], i));
        if(r.type == barrierfloor)
            for(int k = 0; k < 4; ++k)
            {
                b.lowestfloor = b.anyfloor ? std::min(b.lowestfloor, c[k].y) : c[k].y;
                b.anyfloor = true;
            }
        if(r.type == barrierfloor)
            for(int k = 0; k < 4; ++k) b.floorbox.take(c[k]);
    }
    b.floorindex = makeindex(b.floors);
    b.wallindex = makeindex(b.walls);
    b.ceilingindex = makeindex(b.ceilings);
    return b;
}

bool floor_below(const walkbarriers& b, v3dpoint p, float& height, float within)
{
    return highestfloor(b, p.x, p.z, within < 0 ? -1e30f : p.y - within, p.y + touch, height);
}

bool floor_within(const walkbarriers& b, float x, float z, float low, float high, float& height, bool highest)
{
    return heightover(b, b.floors, b.floorindex, x, z, low, high, highest, height);
}

bool ceiling_within(const walkbarriers& b, float x, float z, float low, float high, float& height)
{
    return lowestceiling(b, x, z, low, high, height);
}

std::vector<float> floors_over(const walkbarriers& b, float x, float z, size_t most)
{
    std::vector<float> heights;
    for(int i : near(b, b.floorindex, x - touch, z - touch, x + touch, z + touch))
    {
        float y;
        if(height_at(b.floors[size_t(i)], x, z, y)) heights.push_back(y);
    }
    std::sort(heights.begin(), heights.end(), [](float p, float q) { return p > q; });
    std::vector<float> kept;
    for(float y : heights)
    {
        if(kept.size() >= most) break;
        if(kept.empty() || kept.back() - y > touch) kept.push_back(y);
    }
    return kept;
}

bool wall_against(const walkbarriers& b, v3dpoint feet, float dx, float dz, int& barrier, v3dpoint& at)
{
    float length = std::sqrt(dx * dx + dz * dz);
    if(!(length > 0)) return false;
    dx /= length;
    dz /= length;
    const float reach = radius + 0.05f;
    // What lies within a step of the feet is stepped onto: it stops nobody.
    float y0 = feet.y + stepheight + touch, y1 = feet.y + height - touch;
    float best = -2;
    for(int i : near(b, b.wallindex, feet.x - reach, feet.z - reach, feet.x + reach, feet.z + reach))
    {
        const walktriangle& t = b.walls[size_t(i)];
        flatpoint c{feet.x, feet.z}, q;
        if(!nearestofwall(t, y0, y1, c, q)) continue;
        float ex = q.x - c.x, ez = q.z - c.z;
        float d = std::sqrt(ex * ex + ez * ez);
        if(d > reach) continue;
        float facing = d > touch ? (ex * dx + ez * dz) / d : 1;
        if(facing > best)
        {
            best = facing;
            barrier = t.barrier;
            at = v3d(q.x, feet.y, q.z);
        }
    }
    return best > 0;
}

walker place_walker(const walkbarriers& b, v3dpoint feet)
{
    walker w;
    w.feet = feet;
    v3dpoint before = feet;
    if(!pushoutofwalls(b, w.feet, stepheight)) w.feet = before;
    // Pushed off the floor's edge: it falls from there.
    float ground;
    w.grounded = highestfloor(b, w.feet.x, w.feet.z, w.feet.y - touch, w.feet.y + touch, ground);
    return w;
}

void step_walker(walker& w, const walkbarriers& b, const walkintent& in, double dt)
{
    if(dt <= 0) return;
    if(in.jump && w.grounded)
    {
        w.vy = std::sqrt(2 * gravity * jumpheight);
        w.grounded = false;
    }
    float dx = float(in.vx * dt), dz = float(in.vz * dt);
    float travel = std::max(std::sqrt(dx * dx + dz * dz), std::fabs(w.vy) * float(dt) / 4);
    int steps = std::clamp(int(std::ceil(travel / substep)), 1, 256);
    for(int s = 0; s < steps; ++s) substepwalker(w, b, dx / float(steps), dz / float(steps), float(dt) / float(steps));
}

bool fallen_through(const walker& w, const walkbarriers& b)
{
    float below = b.anyfloor ? b.lowestfloor : 0;
    return w.feet.y < below - falldepth;
}
