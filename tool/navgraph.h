// navgraph.h: the navigation points as a graph for computer players: which groups of points are
// cut off from the rest, and which links run one way only.
#pragma once

#include "world/level.h"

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
