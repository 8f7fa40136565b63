// navbuild.cpp: the builder of a level's navigation: where players stand, how far apart the points
// go, and the links walked between neighbours.
#include "world/navbuild.h"

#include "core/tokens.h"
#include "world/levelpiece.h"
#include "world/navgraph.h"
#include "world/walklink.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace navbuildrules;
using namespace walkerbuild;

const size_t mostfloorsacolumn = 16; // floors stacked over one place that get a point each

// Whether a player stands at `feet` on the floor of height feet.y: the walker is on a floor there
// once moved out of the walls, with room for its height above. Where it stands goes to `at`.
bool standsat(const walkbarriers& b, v3dpoint feet, v3dpoint& at)
{
    walker w = place_walker(b, feet);
    float over;
    if(!w.grounded || v2ddist(w.feet, feet) > radius) return false;
    if(ceiling_within(b, w.feet.x, w.feet.z, w.feet.y + touch, w.feet.y + height, over)) return false;
    if(floor_within(b, w.feet.x, w.feet.z, w.feet.y + stepheight, w.feet.y + height, over)) return false;
    at = w.feet;
    return true;
}

// Whether a point stands within `reach` of p, among the points of m in use and the new ones.
bool pointnear(const std::vector<v3dpoint>& points, v3dpoint p, float reach)
{
    return std::any_of(points.begin(), points.end(), [&](v3dpoint q) { return vdist(q, p) <= reach; });
}

// The places items and spawns stand at.
std::vector<v3dpoint> fetchplaces(const gamemap& m)
{
    std::vector<v3dpoint> places;
    for(const gameobject& o : m.objects)
        if(!slotfree(o) && item_kind(o) != itemkind::none) places.push_back(o.pos);
    for(const mapbarrier& r : m.barriers)
        if(is_spawn_type(r.type)) places.push_back(r.corners[0]);
    return places;
}

// The new points (at eye height) for a spacing of `cells` cells: one in each column of the grid
// where a player stands on a floor and no point stands near, then one at each item or spawn on a
// floor that no point reaches. Empty, with `toomany` set, when they would be more than `room`.
std::vector<v3dpoint> newpoints(const walkbarriers& b, const std::vector<v3dpoint>& kept,
                                const std::vector<v3dpoint>& fetch, int cells, size_t room, bool& toomany)
{
    toomany = false;
    std::vector<v3dpoint> made;
    float s = cell * float(cells);
    const worldbox& box = b.floorbox;
    // One a cell: in the cells' middles. Coarser: over the floors' middle, so that their edges are
    // as near the points as the spacing allows.
    // The counts are kept as doubles until they are known to be few.
    auto firstcolumn = [&](double lo, double hi, double& n) {
        if(cells == 1)
        {
            double first = std::floor(lo / cell) * cell + cell / 2;
            n = std::floor((hi - first) / s) + 1;
            return first;
        }
        n = std::max(std::ceil((hi - lo) / s), 1.0);
        return lo + ((hi - lo) - (n - 1) * s) / 2;
    };
    double columns = 0, rows = 0;
    double x0 = firstcolumn(box.lo.x, box.hi.x, columns), z0 = firstcolumn(box.lo.z, box.hi.z, rows);
    if(!(columns >= 1 && rows >= 1 && columns * rows <= double(mostcolumns)))
    {
        toomany = true;
        return made;
    }
    long nx = long(columns), nz = long(rows);
    std::vector<v3dpoint> all = kept;
    for(long k = 0; k < nz; ++k)
        for(long i = 0; i < nx; ++i)
        {
            float x = float(x0 + double(i) * s), z = float(z0 + double(k) * s);
            for(float h : floors_over(b, x, z, mostfloorsacolumn))
            {
                v3dpoint feet;
                if(!standsat(b, v3d(x, h, z), feet) || pointnear(all, ateye(feet), s / 2)) continue;
                if(made.size() >= room)
                {
                    toomany = true;
                    return std::vector<v3dpoint>();
                }
                made.push_back(ateye(feet));
                all.push_back(made.back());
            }
        }
    for(v3dpoint p : fetch)
    {
        float floor;
        v3dpoint feet;
        if(pointnear(all, p, navpointreach) || !floor_below(b, v3d(p.x, p.y + touch, p.z), floor, standingdepth) ||
           !standsat(b, v3d(p.x, floor, p.z), feet) || vdist(ateye(feet), p) > navpointreach)
            continue;
        if(made.size() >= room)
        {
            toomany = true;
            return std::vector<v3dpoint>();
        }
        made.push_back(ateye(feet));
        all.push_back(made.back());
    }
    return made;
}

// The new points that no player reaches by following the links from where players join the graph:
// the point nearest each spawn, or the largest group of points when there are no spawns.
std::vector<int> unreachable_new(const gamemap& work, const gamemap& m, const std::vector<bool>& fresh)
{
    std::vector<int> start;
    for(const mapbarrier& r : m.barriers)
        if(int i = nearest_navpt(work, r.corners[0]); is_spawn_type(r.type) && i >= 0) start.push_back(i);
    if(start.empty()) start = analyse_navigation(work).main;
    std::vector<bool> reached(numofnavpts, false);
    for(int i : start) reached[size_t(i)] = true;
    while(!start.empty())
    {
        int i = start.back();
        start.pop_back();
        for(int t : work.navpts[i].links)
            if(navpt_in_use(work, t) && !reached[size_t(t)])
            {
                reached[size_t(t)] = true;
                start.push_back(t);
            }
    }
    std::vector<int> lone;
    for(int i : used_slots(work.navpts))
        if(fresh[size_t(i)] && !reached[size_t(i)]) lone.push_back(i);
    return lone;
}

bool linked(const navpt& n, int to) { return std::find(n.links, n.links + numoflinks, to) != n.links + numoflinks; }

int freelink(const navpt& n)
{
    for(int k = 0; k < numoflinks; ++k)
        if(n.links[k] < 0) return k;
    return -1;
}

} // namespace

std::string navbuild::text() const
{
    if(!result) return result.reason;
    std::string s = "Navigation built: " + counted(points, "point", "points") + ", " + counted(links, "link", "links");
    if(kept && !points && !links)
        s = "Navigation built: nothing to add, the " + counted(kept, "point", "points") + " already placed reach every floor";
    else if(kept) s += " (with the " + counted(kept, "point", "points") + " already placed)";
    std::string out;
    if(itemsout) out = counted(itemsout, "item", "items");
    if(spawnsout) out += (out.empty() ? "" : ", ") + counted(spawnsout, "spawn", "spawns");
    if(!out.empty()) s += "; " + out + " out of reach";
    return s;
}

navbuild build_navigation(gamemap& m, bool replace)
{
    navbuild r;
    walkbarriers b = gather_walk_barriers(m);
    if(!b.anyfloor)
    {
        r.result = failure("No floor to build navigation on: nothing changed");
        return r;
    }
    // The graph is made on a copy of the points, so that a refusal changes nothing.
    auto work = std::make_unique<gamemap>();
    std::copy(std::begin(m.navpts), std::end(m.navpts), work->navpts);
    if(replace)
        for(navpt& n : work->navpts) n = navpt();
    std::vector<int> keptslots = used_slots(work->navpts);
    std::vector<v3dpoint> kept;
    for(int i : keptslots) kept.push_back(navpt_position(work->navpts[i]));
    std::vector<int> room = free_navpt_slots(*work);
    if(room.empty())
    {
        r.result = failure("Navigation not built: all " + std::to_string(numofnavpts) +
                           " navigation points are in use (Shift+N replaces them); nothing changed");
        return r;
    }
    std::vector<v3dpoint> fetch = fetchplaces(m);

    std::vector<v3dpoint> made;
    bool fits = false;
    for(int cells = 1; cells <= mostcells && !fits; ++cells)
    {
        bool toomany;
        made = newpoints(b, kept, fetch, cells, room.size(), toomany);
        fits = !toomany;
        r.spacing = cells;
    }
    if(!fits)
    {
        v3dpoint size = b.floorbox.size();
        r.result = failure("Navigation not built: the floors span " + float_text(std::round(size.x)) + " x " +
                           float_text(std::round(size.z)) + " units, more than " + counted(long(room.size()), "point", "points") +
                           " " + float_text(cell * mostcells) + " units apart reach; nothing changed");
        return r;
    }
    // The new points, nearest the level's low corner first, in the free slots in order.
    std::stable_sort(made.begin(), made.end(), [](v3dpoint p, v3dpoint q) {
        return p.z != q.z ? p.z < q.z : p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    std::vector<bool> fresh(numofnavpts, false);
    for(size_t k = 0; k < made.size(); ++k)
    {
        work->place_navpt(room[k], made[k]);
        fresh[size_t(room[k])] = true;
    }

    // Links: from each point to its neighbours nearest first, where one end at least is new.
    float reach = cell * float(r.spacing) * linkreach;
    std::vector<int> inuse = used_slots(work->navpts);
    for(int i : inuse)
    {
        navpt& from = work->navpts[i];
        v3dpoint p = navpt_position(from);
        std::vector<std::pair<float, int>> near;
        for(int j : inuse)
        {
            if(j == i || !(fresh[size_t(i)] || fresh[size_t(j)])) continue;
            v3dpoint q = navpt_position(work->navpts[j]);
            if(v2ddist(p, q) <= reach + touch) near.emplace_back(vdist(p, q), j);
        }
        std::sort(near.begin(), near.end());
        if(near.size() > size_t(mostwalked)) near.resize(size_t(mostwalked));
        for(auto [d, j] : near)
        {
            int slot = freelink(from);
            if(slot < 0) break;
            if(linked(from, j) || !walk_link(b, p, navpt_position(work->navpts[j])).passes()) continue;
            from.links[slot] = j;
            ++r.links;
        }
    }
    // A new point no player gets to is of no use: players join the graph at the point nearest each
    // spawn (without spawns, anywhere in its largest group) and follow the links from there; a
    // point they never reach stands walled in (inside a solid block, say).
    std::vector<int> lone = unreachable_new(*work, m, fresh);
    r.links -= remove_navpts(*work, lone);

    std::copy(std::begin(work->navpts), std::end(work->navpts), m.navpts);
    r.points = int(made.size() - lone.size());
    r.kept = int(keptslots.size());
    r.itemsout = int(unreached_items(m).size());
    for(const mapbarrier& s : m.barriers)
        if(is_spawn_type(s.type) && !navpt_near(m, s.corners[0])) ++r.spawnsout;
    return r;
}
