// navgraph.h: the navigation points as the computer players use them: which groups of points are
// cut off from the rest, which links run one way only, the shortest route between two points, the
// links a player cannot walk and the items no point leads to.
#pragma once

#include "world/level.h"
#include "world/walklink.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Points that all reach one another, and how they stand to the main group.
struct navgroup
{
    std::vector<int> points;
    bool reachable = false; // the main group reaches them
    bool reaches = false;   // they reach the main group
};

struct navanalysis
{
    int used = 0;                           // points in use
    std::vector<int> main;                  // the largest group of points that all reach one another
    std::vector<navgroup> cutoff;           // every other such group, by their lowest point
    std::vector<std::pair<int, int>> oneway; // links a -> b with no link b -> a (a != b)
    bool cutoffpoint[numofnavpts] = {};     // the point belongs to a cut-off group
};

// Links count between points in use; a link to a point outside 0..199 or not in use leads nowhere.
navanalysis analyse_navigation(const gamemap& m);

bool navpt_in_use(const gamemap& m, int i);

// The way the computer players go from one point to another: the shortest along the links by
// length (straight lines between the points).
struct navroute
{
    std::vector<int> points; // from .. to; empty when there is no route
    float length = 0;
    int links() const { return points.empty() ? 0 : int(points.size()) - 1; }
};
navroute shortest_route(const gamemap& m, int from, int to);

// The point in use nearest to p, or -1 when none is.
int nearest_navpt(const gamemap& m, v3dpoint p);

// A stored link that a player cannot walk (walk_link), and why.
struct failedlink
{
    int from = -1, to = -1;
    linkwalk walk;
};
// Walks made before, by link, to be used again while the barriers they were walked against stay
// as they were: a link whose two ends stand where they stood is not walked again.
struct linkwalks
{
    struct entry
    {
        v3dpoint from, to;
        linkwalk walk;
    };
    std::map<std::pair<int, int>, entry> known;
};
// Every stored link between points in use (each direction, each once) that fails the walk test
// against the barriers b (gathered from m). With `memo`, walks it knows are not made again, and it
// keeps the walks of the links of now.
std::vector<failedlink> failed_links(const gamemap& m, const walkbarriers& b, linkwalks* memo = nullptr);

// Computer players enter the level at spawns and fetch items from their navigation points: a spawn
// or an item wants a point in use this near.
const float navpointreach = 20;
// Whether a navigation point in use stands within navpointreach of p.
bool navpt_near(const gamemap& m, v3dpoint p);
// Objects holding an item (item_kind) with no navigation point near; none when the level has no
// navigation points at all.
std::vector<int> unreached_items(const gamemap& m);

// What navigation mode marks, found together.
struct navfindings
{
    navanalysis graph;
    std::vector<failedlink> failed;
    std::vector<int> unreached;
};
navfindings find_navigation_problems(const gamemap& m, const walkbarriers& b, linkwalks* memo = nullptr);
