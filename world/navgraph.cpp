// navgraph.cpp: reachability between navigation points, their groups and one-way links, routes,
// links a player cannot walk and items out of reach.
#include "world/navgraph.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>

namespace {

// Judges a map's navigation graph from the stored links and point positions, with navpt_in_use
// dropping free slots and stray link targets. find_navigation_problems runs three checks (groups
// and one-way links, links that fail the walk, items out of reach) and bundles their results; none
// feeds another. Route and nearest-point queries stand beside them, and the item check builds on
// the latter. The map is only read; what lasts between calls is the caller's memo of walks.
bool inuse(const gamemap& m, int i) { return navpt_in_use(m, i); }

} // namespace

// The range test comes first because link targets are raw numbers: -1 or numofnavpts must be
// turned away before it indexes navpts.
bool navpt_in_use(const gamemap& m, int i) { return i >= 0 && i < numofnavpts && m.navpts[i].type >= 0; }


navanalysis analyse_navigation(const gamemap& m)
{
    navanalysis a;
    // reaches[i]: the points that i reaches by following links, itself included.
    std::bitset<numofnavpts> reaches[numofnavpts];
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i)) continue;
        ++a.used;
        reaches[i].set(size_t(i));
        for(int t : m.navpts[i].links)
            if(inuse(m, t)) reaches[i].set(size_t(t));
    }
    // Transitive closure: after round k a row also holds what is reached by way of points up to k,
    // so k has to be the outer loop. With links 5 -> 2 and 2 -> 7, round 2 finds 2 in row 5 and
    // merges row 2 into it, adding 7.
    for(int k = 0; k < numofnavpts; ++k)
        for(int i = 0; i < numofnavpts; ++i)
            if(reaches[i][size_t(k)]) reaches[i] |= reaches[k];

    // Groups: points that reach each other; the largest (the lowest numbered on a tie) is the main one.
    int group[numofnavpts];
    std::fill(group, group + numofnavpts, -1);
    std::vector<std::vector<int>> groups;
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i) || group[i] >= 0) continue;
        std::vector<int> members;
        // Starting at i misses nobody: a lower point in mutual reach would have claimed i already.
        // So points[0] is the lowest of its group.
        for(int j = i; j < numofnavpts; ++j)
            if(inuse(m, j) && reaches[i][size_t(j)] && reaches[j][size_t(i)])
            {
                group[j] = int(groups.size());
                members.push_back(j);
            }
        groups.push_back(members);
    }
    size_t mainindex = 0;
    for(size_t g = 1; g < groups.size(); ++g)
        if(groups[g].size() > groups[mainindex].size()) mainindex = g;
    if(!groups.empty()) a.main = groups[mainindex];
    for(size_t g = 0; g < groups.size(); ++g)
    {
        if(g == mainindex) continue;
        navgroup n;
        n.points = groups[g];
        // One member speaks for its group, since members reach each other. Both flags cannot be
        // true together, or the two groups would be one.
        n.reachable = reaches[a.main[0]][size_t(n.points[0])];
        n.reaches = reaches[n.points[0]][size_t(a.main[0])];
        for(int p : n.points) a.cutoffpoint[p] = true;
        a.cutoff.push_back(n);
    }

    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i)) continue;
        for(int k = 0; k < numoflinks; ++k)
        {
            int t = m.navpts[i].links[k];
            if(!inuse(m, t) || t == i) continue;
            const int* back = m.navpts[t].links;
            bool twoway = std::find(back, back + numoflinks, i) != back + numoflinks;
            // The same target can sit in two link slots of i; the pair is still listed once.
            bool listed = std::find(a.oneway.begin(), a.oneway.end(), std::make_pair(i, t)) != a.oneway.end();
            if(!twoway && !listed) a.oneway.emplace_back(i, t);
        }
    }
    return a;
}

navroute shortest_route(const gamemap& m, int from, int to)
{
    navroute r;
    if(!inuse(m, from) || !inuse(m, to)) return r;
    // Dijkstra over at most 200 points: the nearest unsettled point each round.
    const double none = std::numeric_limits<double>::infinity();
    double dist[numofnavpts];
    int before[numofnavpts];
    bool settled[numofnavpts] = {};
    std::fill(dist, dist + numofnavpts, none);
    std::fill(before, before + numofnavpts, -1);
    dist[from] = 0;
    for(;;)
    {
        int u = -1;
        for(int i = 0; i < numofnavpts; ++i)
            if(!settled[i] && dist[i] < none && (u < 0 || dist[i] < dist[u])) u = i;
        // With no candidate left, `to` cannot be reached. Once `to` is the nearest, its distance
        // is final, as lengths are not negative.
        if(u < 0 || u == to) break;
        settled[u] = true;
        for(int t : m.navpts[u].links)
        {
            if(!inuse(m, t) || settled[t]) continue;
            double d = dist[u] + vdist(navpt_position(m.navpts[u]), navpt_position(m.navpts[t]));
            if(d < dist[t])
            {
                dist[t] = d;
                before[t] = u;
            }
        }
    }
    if(dist[to] == none) return r;
    // before[from] stays -1 and ends the walk back. If from equals to, the route is that single
    // point with length 0.
    for(int p = to; p >= 0; p = before[p]) r.points.push_back(p);
    std::reverse(r.points.begin(), r.points.end());
    r.length = float(dist[to]);
    return r;
}

int nearest_navpt(const gamemap& m, v3dpoint p)
{
    int best = -1;
    float bestd = 0;
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i)) continue;
        float d = vdist(p, navpt_position(m.navpts[i]));
        if(best < 0 || d < bestd)
        {
            best = i;
            bestd = d;
        }
    }
    return best;
}

std::vector<failedlink> failed_links(const gamemap& m, const walkbarriers& b, linkwalks* memo)
{
    std::vector<failedlink> found;
    linkwalks now;
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i)) continue;
        const int* links = m.navpts[i].links;
        for(int k = 0; k < numoflinks; ++k)
        {
            int t = links[k];
            if(!inuse(m, t) || t == i || std::find(links, links + k, t) != links + k) continue;
            v3dpoint from = navpt_position(m.navpts[i]), to = navpt_position(m.navpts[t]);
            linkwalk walk;
            auto known = memo ? memo->known.find({i, t}) : now.known.end();
            // Only the two ends are compared, not the barriers, so a memo must come from walks
            // against the same b.
            if(memo && known != memo->known.end() && samepoint(known->second.from, from) && samepoint(known->second.to, to))
                walk = known->second.walk;
            else walk = walk_link(b, from, to);
            if(memo) now.known[{i, t}] = linkwalks::entry{from, to, walk};
            if(!walk.passes()) found.push_back(failedlink{i, t, walk});
        }
    }
    // Replacing the memo instead of adding to it drops links that were removed or whose points
    // went out of use.
    if(memo) *memo = std::move(now);
    return found;
}

bool navpt_near(const gamemap& m, v3dpoint p)
{
    int n = nearest_navpt(m, p);
    return n >= 0 && vdist(p, navpt_position(m.navpts[n])) <= navpointreach;
}

std::vector<int> unreached_items(const gamemap& m)
{
    std::vector<int> found;
    bool anypoint = false;
    for(int i = 0; i < numofnavpts; ++i) anypoint = anypoint || inuse(m, i);
    // Without this, a level with no points at all would report each of its items.
    if(!anypoint) return found;
    for(int i = 0; i < numofobjects; ++i)
    {
        const gameobject& o = m.objects[i];
        if(slotfree(o) || item_kind(o) == itemkind::none) continue;
        if(!navpt_near(m, o.pos)) found.push_back(i);
    }
    return found;
}

navfindings find_navigation_problems(const gamemap& m, const walkbarriers& b, linkwalks* memo)
{
    navfindings f;
    f.graph = analyse_navigation(m);
    f.failed = failed_links(m, b, memo);
    f.unreached = unreached_items(m);
    return f;
}
