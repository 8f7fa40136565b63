// walklink.h: a walker steered along a navigation link as a computer player follows its route:
// straight at the next point, jumping where the floor ahead is higher than a step and a jump
// reaches it, dropping any height. The test of a link by walking it, and what stops a walk, in
// the one wording the editor and kvl3tool share.
#pragma once

#include "world/walker.h"

#include <string>

namespace walklinkbuild {
// A walker whose middle stands this near a point's floor position, on a floor within a step of
// it, has reached the point: its body covers it.
const float arrivereach = walkerbuild::radius;
// How far ahead of its middle the walker looks for a floor to jump onto: just past its side, where
// the wall it walks into stands.
const float lookahead = walkerbuild::radius + 1.0f;
// The time step of a walk test: a frame of a slow machine. The walker's own substeps keep walls
// whole however long the step.
const double teststep = 1.0 / 30;
// A walk may take this many times as long as the straight line at walking speed, and this much
// more: room for a jump, a slide along a wall and a drop.
const double timefactor = 1.5;
const double timeallowance = 2.0;
// A walk that has come no nearer its target by progressstep for stalltime has stopped: pressed
// against a wall, under a ledge it cannot jump.
const float progressstep = 0.25f;
const double stalltime = 1.0;
// Links longer than this are not walked: the longest line across an arena is far shorter, and a
// walk's work grows with its length (a link across a floor of a million units would take hours).
const float longestwalk = 1000.0f;
} // namespace walklinkbuild

// One stretch of a walk towards a target on the floor: what the steering keeps between steps.
struct walkleg
{
    v3dpoint target;        // the floor position walked to
    double elapsed = 0;     // seconds walked
    double allowed = 0;     // seconds it may take
    float nearest = 0;      // the nearest the walker came, horizontally
    double sincenearer = 0; // seconds since it last came progressstep nearer
    v3dpoint lastground;    // where the walker last stood
};

// A leg from the walker's feet to `target` (a floor position).
walkleg start_leg(v3dpoint feet, v3dpoint target);

enum class legstate
{
    going,
    arrived,
    stopped, // no nearer for stalltime, or out of its time
    fell,    // in the air with no floor below: it falls through the level
};

// The one steering routine of the walk test and of the computer players: one step of dt seconds
// straight at the leg's target at `speed`, jumping where the floor ahead is higher than a step and
// a jump reaches it; then whether the walker arrived, stopped or fell.
legstate step_leg(walker& w, const walkbarriers& b, walkleg& leg, double dt, float speed = walkerbuild::walkspeed);

// How a walk along a link ended.
enum class walkend
{
    passes,
    wall,         // a wall barrier stops it
    ledge,        // a rise higher than a jump
    fall,         // it falls through the level
    nofloorstart, // no floor below the first point
    nofloorend,   // no floor below the second point
    toolong,      // longer than longestwalk
    stops,        // it stops for another reason (a ceiling too low, another floor over the point)
};

struct linkwalk
{
    walkend end = walkend::passes;
    int barrier = -1;  // the wall barrier of walkend::wall
    float ledge = 0;   // the height of walkend::ledge
    float length = 0;  // of walkend::toolong
    v3dpoint at;       // where the walk failed, at eye height over the walker's feet
    bool passes() const { return end == walkend::passes; }
};

// Why a walker stopped on a leg: the wall it leans on, or the ledge that wall is the face of (a
// floor beyond it above a step and not above where the leg goes), or walkend::stops.
linkwalk why_stopped(const walker& w, const walkbarriers& b, const walkleg& leg);

// Walks from the floor below `from` to the floor below `to` (points at eye height over their
// floors) and says whether the walker arrives there in time, or why not and where.
linkwalk walk_link(const walkbarriers& b, v3dpoint from, v3dpoint to);

// A place as messages name it, to a tenth: "30, 6.3, -10".
std::string place_text(v3dpoint p);
// What stopped the walk, after "the link from navigation point 4 to 5 ": "is blocked by wall
// barrier 17 near 30, 6.3, -10", "meets a ledge of 8 units near ...: a player jumps 6.5", ...
std::string walk_failure_text(const linkwalk& w);
// The whole sentence: "the link from navigation point 4 to 5 is blocked by ...".
std::string link_failure_text(int from, int to, const linkwalk& w);
