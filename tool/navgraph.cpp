// navgraph.cpp: reachability between navigation points, their groups and one-way links.
#include "tool/navgraph.h"

#include <algorithm>
#include <bitset>

namespace {

// The range test comes first, so a raw link value such as -1 can be passed in without reading
// outside navpts.
bool inuse(const gamemap& m, int i) { return i >= 0 && i < numofnavpts && m.navpts[i].type >= 0; }

} // namespace

navanalysis analyse_navigation(const gamemap& m)
{
    navanalysis a;
    // reach[i]: the points that i reaches by following links, itself included.
    std::bitset<numofnavpts> reach[numofnavpts];
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i)) continue;
        ++a.used;
        reach[i].set(size_t(i));
        for(int t : m.navpts[i].links)
            if(inuse(m, t)) reach[i].set(size_t(t));
    }
    // Warshall's closure, a whole row at a time: k has to be the outer loop. With links 0 -> 1 and
    // 1 -> 2, the pass for k = 1 adds reach[1], which holds 2, to reach[0]; with the loops
    // swapped, longer paths could be missed.
    for(int k = 0; k < numofnavpts; ++k)
        for(int i = 0; i < numofnavpts; ++i)
            if(reach[i][size_t(k)]) reach[i] |= reach[k];

    // Groups: points that reach each other; the largest (the lowest numbered on a tie) is the main one.
    int group[numofnavpts];
    std::fill(group, group + numofnavpts, -1);
    std::vector<std::vector<int>> groups;
    for(int i = 0; i < numofnavpts; ++i)
    {
        if(!inuse(m, i) || group[i] >= 0) continue;
        std::vector<int> members;
        // Starting at i is enough, as a lower point in the same group would have claimed i
        // already. So points[0] is a group's lowest point.
        for(int j = i; j < numofnavpts; ++j)
            if(inuse(m, j) && reach[i][size_t(j)] && reach[j][size_t(i)])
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
        // One member can speak for its group, since its points reach each other.
        n.reachable = reach[a.main[0]][size_t(n.points[0])];
        n.reaches = reach[n.points[0]][size_t(a.main[0])];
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
            // A point may list the same target in two link slots; the pair is still reported once.
            bool listed = std::find(a.oneway.begin(), a.oneway.end(), std::make_pair(i, t)) != a.oneway.end();
            if(!twoway && !listed) a.oneway.emplace_back(i, t);
        }
    }
    return a;
}
