// walklink.cpp: steering a walker at a target, the walk test of a link and the words for what
// stopped it.
#include "world/walklink.h"

#include "core/tokens.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace walkerbuild;
using namespace walklinkbuild;

// Being over the point is not enough: a walker in mid-jump, or on a floor more than a step above
// or below the target, has not arrived.
bool arrived(const walker& w, const walkleg& leg)
{
    return w.grounded && v2ddist(w.feet, leg.target) <= arrivereach &&
           std::fabs(w.feet.y - leg.target.y) <= stepheight;
}

// Rounds before the text is made: 6.54 becomes 65.4, then 65, then 6.5.
std::string tenths(float v) { return float_text(std::round(double(v) * 10) / 10); }

} // namespace

walkleg start_leg(v3dpoint feet, v3dpoint target)
{
    walkleg leg;
    leg.target = target;
    leg.nearest = v2ddist(feet, target);
    // A 30-unit leg gets 30 / 15 * 1.5 + 2 = 5 seconds. The walking speed counts here even when
    // step_leg is given another speed.
    leg.allowed = leg.nearest / walkspeed * timefactor + timeallowance;
    leg.lastground = feet;
    return leg;
}

legstate step_leg(walker& w, const walkbarriers& b, walkleg& leg, double dt, float speed)
{
    if(arrived(w, leg)) return legstate::arrived;
    float dx = leg.target.x - w.feet.x, dz = leg.target.z - w.feet.z;
    float d = std::hypot(dx, dz);
    walkintent in;
    // Guards the divisions by d and dt. Without a direction the intent stays zero, but the walker
    // is still stepped, so it can fall or land.
    if(d > 0 && dt > 0)
    {
        // Slower on the last step, so it stops on the point rather than past it.
        float v = std::min(speed, float(d / dt));
        in.vx = dx / d * v;
        in.vz = dz / d * v;
        // Never looks past the target, so a raised floor beyond it causes no jump.
        float ahead = std::min(d, lookahead), up;
        // From feet at height 0 this finds floors from 3.001 to 6.5: lower ones are stepped onto,
        // higher ones are out of a jump's reach.
        in.jump = w.grounded && floor_within(b, w.feet.x + dx / d * ahead, w.feet.z + dz / d * ahead,
                                             w.feet.y + stepheight + touch, w.feet.y + jumpheight, up);
    }
    step_walker(w, b, in, dt);
    leg.elapsed += dt;
    if(w.grounded) leg.lastground = w.feet;
    float below;
    if(!w.grounded && !floor_below(b, w.feet, below)) return legstate::fell;
    if(arrived(w, leg)) return legstate::arrived;
    float now = v2ddist(w.feet, leg.target);
    // The nearest distance moves only on a gain of more than 0.25, so slow creeping still adds up
    // to progress, while jitter against a wall does not reset the clock.
    if(now < leg.nearest - progressstep)
    {
        leg.nearest = now;
        leg.sincenearer = 0;
    }
    else leg.sincenearer += dt;
    // In the air it is still on its way: a drop lands, a jump comes down.
    if(w.grounded && (leg.sincenearer > stalltime || leg.elapsed > leg.allowed)) return legstate::stopped;
    // Applies in the air too, so a leg stepped with a positive dt always ends; walk_link's loop
    // relies on this.
    if(leg.elapsed > leg.allowed + timeallowance) return legstate::stopped;
    return legstate::going;
}

linkwalk why_stopped(const walker& w, const walkbarriers& b, const walkleg& leg)
{
    linkwalk r;
    r.end = walkend::stops;
    r.at = ateye(w.feet);
    float dx = leg.target.x - w.feet.x, dz = leg.target.z - w.feet.z;
    int barrier = -1;
    v3dpoint at;
    if(!wall_against(b, w.feet, dx, dz, barrier, at)) return r;
    r.at = ateye(at);
    // A floor just past the wall, above a step and not above where the walk goes: the wall is the
    // face of a ledge.
    float d = std::hypot(dx, dz);
    float ux = d > 0 ? dx / d : 0, uz = d > 0 ? dz / d : 0;
    float top;
    // Keeps a floor well over the route, such as an upper storey, from passing for a ledge: with
    // feet at 0 and the target at 10, floors above 13 are ignored.
    float highest = std::max(leg.target.y, w.feet.y) + stepheight;
    // Takes the lowest floor in the range. If that is 8 up, the result is a ledge of 8; if it is 5
    // up, a jump could reach it, so the wall itself is reported.
    if(floor_within(b, at.x + ux * 0.5f, at.z + uz * 0.5f, w.feet.y + stepheight + touch, highest, top, false) &&
       top - w.feet.y > jumpheight)
    {
        r.end = walkend::ledge;
        r.ledge = top - w.feet.y;
        return r;
    }
    r.end = walkend::wall;
    r.barrier = barrier;
    return r;
}

linkwalk walk_link(const walkbarriers& b, v3dpoint from, v3dpoint to)
{
    linkwalk r;
    float length = v2ddist(from, to);
    // Written as a negation so that a NaN length is refused as well.
    if(!(length <= longestwalk))
    {
        r.end = walkend::toolong;
        r.length = length;
        r.at = from;
        return r;
    }
    float start, end;
    if(!floor_below(b, from, start))
    {
        r.end = walkend::nofloorstart;
        r.at = from;
        return r;
    }
    if(!floor_below(b, to, end))
    {
        r.end = walkend::nofloorend;
        r.at = to;
        return r;
    }
    // Placing may shift the walker out of a wall, so the leg is measured from its actual feet, not
    // from the link's point.
    walker w = place_walker(b, v3d(from.x, start, from.z));
    walkleg leg = start_leg(w.feet, v3d(to.x, end, to.z));
    for(;;)
    {
        switch(step_leg(w, b, leg, teststep))
        {
        case legstate::going: continue;
        case legstate::arrived: return r;
        case legstate::fell:
            r.end = walkend::fall;
            // The feet are already in the air by now; the last ground shows where the walker left
            // the floor.
            r.at = ateye(leg.lastground);
            return r;
        case legstate::stopped: return why_stopped(w, b, leg);
        }
    }
}

std::string place_text(v3dpoint p) { return tenths(p.x) + ", " + tenths(p.y) + ", " + tenths(p.z); }

std::string walk_failure_text(const linkwalk& w)
{
    std::string near = " near " + place_text(w.at);
    switch(w.end)
    {
    case walkend::passes: return "is walked";
    case walkend::wall: return "is blocked by wall barrier " + std::to_string(w.barrier) + near;
    case walkend::ledge:
        return "meets a ledge of " + tenths(w.ledge) + " units" + near + ": a player jumps " + tenths(jumpheight);
    case walkend::fall: return "falls through the level" + near;
    case walkend::nofloorstart: return "starts at a point with no floor below it";
    case walkend::nofloorend: return "leads to a point with no floor below it";
    case walkend::toolong:
        return "is " + tenths(w.length) + " units long: links over " + tenths(longestwalk) + " units are not walked";
    case walkend::stops: return "stops" + near;
    }
    return std::string();
}

std::string link_failure_text(int from, int to, const linkwalk& w)
{
    return "the link from navigation point " + std::to_string(from) + " to " + std::to_string(to) + " " +
           walk_failure_text(w);
}
