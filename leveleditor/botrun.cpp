// botrun.cpp: computer players to watch: a run's start at the spawns, each player's choice of item
// and route, its steps with the walker along the links, getting stuck, the camera following one,
// and the end of the run with the level as it was.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "core/timing.h"
#include "geometry/animation.h"

#include <allegro.h>
#include <algorithm>
#include <cmath>

namespace {

// Players sharing a spawn enter this many seconds apart, so that they do not stand in one another.
const double enterspacing = 0.75;
// A player with no goal it can reach looks again after this long.
const double waitseconds = 1.0;
// Character bodies are the roster's first twenty models.
const int characterbodies = 20;
// The team mode of play figures take their team colours in (Team Deathmatch).
const int teammode = 1;
// Degrees a second a figure turns towards where it walks.
const double turnspeed = 540;

unsigned nextrandom(botrun& r)
{
    r.seed = r.seed * 1103515245u + 12345u;
    return (r.seed >> 16) & 0x7fff;
}

bool hasquads(const v3dmodel& m)
{
    return std::any_of(std::begin(m.quads), std::end(m.quads), [](const v3dquad& q) { return q.used; });
}

// Where a player stands at point i: on the floor below it (or, with no floor there, where its feet
// would be, to fall from and get stuck).
v3dpoint standing(const botrun& r, const gamemap& m, int i)
{
    v3dpoint p = navpt_position(m.navpts[i]);
    float floor;
    if(floor_below(r.barriers, p, floor)) return v3d(p.x, floor, p.z);
    return v3d(p.x, p.y - eyeheight, p.z);
}

void walkto(botrun& r, const gamemap& m, botplayer& b, int point)
{
    b.next = point;
    b.leg = start_leg(b.body.feet, standing(r, m, point));
}

// The items a player may fetch: those with a point in use near, with that point.
std::vector<std::pair<int, int>> fetchable(const gamemap& m)
{
    std::vector<std::pair<int, int>> items;
    for(int i = 0; i < numofobjects; ++i)
    {
        const gameobject& o = m.objects[i];
        if(slotfree(o) || item_kind(o) == itemkind::none) continue;
        int p = nearest_navpt(m, o.pos);
        if(p >= 0 && vdist(o.pos, navpt_position(m.navpts[p])) <= navpointreach) items.emplace_back(i, p);
    }
    return items;
}

// A new goal from where the player stands: an item at random it has a route to (another than the
// last), else a point at random it has a route to; with none, it stands and looks again later.
void choosegoal(botrun& r, const gamemap& m, botplayer& b)
{
    b.route.clear();
    b.next = -1;
    if(b.at < 0) return;
    std::vector<std::pair<int, int>> items = fetchable(m);
    std::vector<std::pair<int, int>> goals;
    for(auto [item, point] : items)
        if(item != b.item) goals.emplace_back(item, point);
    if(goals.empty())
        for(int p : used_slots(m.navpts))
            if(p != b.at) goals.emplace_back(-1, p);
    // Random order, without a random engine of the library: the same run for the same level.
    for(size_t k = goals.size(); k > 1; --k) std::swap(goals[k - 1], goals[nextrandom(r) % k]);
    for(auto [item, point] : goals)
    {
        navroute route = shortest_route(m, b.at, point);
        if(route.points.size() < 2 && point != b.at) continue;
        b.item = item;
        b.route.assign(route.points.begin() + (route.points.empty() ? 0 : 1), route.points.end());
        if(b.route.empty()) b.route.push_back(point);
        int first = b.route.front();
        b.route.erase(b.route.begin());
        walkto(r, m, b, first);
        return;
    }
    b.item = -1;
    b.waiting = waitseconds;
}

void place(botrun& r, botplayer& b, v3dpoint feet)
{
    b.body = place_walker(r.barriers, feet);
    b.leg = start_leg(b.body.feet, b.body.feet);
}

// The figure of a player follows its walker: where it stands, turned the way it walks.
void pose(gamemap& m, const botplayer& b, v3dpoint before, double dt)
{
    tesker& t = m.teskers[b.figure];
    t.pos = b.body.feet;
    float dx = b.body.feet.x - before.x, dz = b.body.feet.z - before.z;
    if(std::hypot(dx, dz) > 1e-3f)
    {
        double want = std::atan2(dx, dz) * 180 / pi;
        double turn = std::fmod(want - t.heading + 540.0, 360.0) - 180.0;
        double most = turnspeed * dt;
        t.heading += std::clamp(turn, -most, most);
        if(t.anitime[ANI_WALK] <= 0) t.anitime[ANI_WALK] = 0.1f;
    }
    else t.anitime[ANI_WALK] = 0;
}

void stuck(leveleditor& ed, botplayer& b)
{
    botrun& r = ed.bots;
    const gamemap& m = *ed.themap;
    stuckmark s;
    s.from = b.at;
    s.to = b.next;
    s.spawn = b.at < 0 ? b.spawn : -1;
    s.at = ateye(b.body.feet);
    ++r.stuckcount;
    auto same = std::find_if(r.stuck.begin(), r.stuck.end(),
                             [&](const stuckmark& k) { return k.from == s.from && k.to == s.to && k.spawn == s.spawn; });
    if(same != r.stuck.end())
    {
        ++same->times;
        same->at = s.at;
    }
    else r.stuck.push_back(s);
    ed.shell.status.show(stucktext(s));
    // Back on its last point; stuck on its way from the spawn, onto the point it was going to.
    if(b.at < 0) b.at = b.next;
    if(b.at < 0 || !navpt_in_use(m, b.at))
    {
        b.at = b.next = -1;
        b.waiting = waitseconds;
        return;
    }
    place(r, b, standing(r, m, b.at));
    choosegoal(r, m, b);
}

void enter(leveleditor& ed, botplayer& b)
{
    botrun& r = ed.bots;
    gamemap& m = *ed.themap;
    b.entered = true;
    v3dpoint p = m.barriers[b.spawn].corners[0];
    float floor;
    place(r, b, floor_below(r.barriers, p, floor) ? v3d(p.x, floor, p.z) : v3d(p.x, p.y - eyeheight, p.z));
    tesker& t = m.teskers[b.figure];
    t.pos = b.body.feet;
    b.at = -1;
    int first = nearest_navpt(m, p);
    if(first >= 0) walkto(r, m, b, first);
}

void follow(leveleditor& ed)
{
    const botrun& r = ed.bots;
    if(r.followed < 0 || r.followed >= int(r.players.size())) return;
    const botplayer& b = r.players[size_t(r.followed)];
    const tesker& t = ed.themap->teskers[b.figure];
    double h = t.heading * pi / 180;
    v3dpoint eye = ateye(b.body.feet);
    ed.camera.x = float(eye.x - std::sin(h) * followdistance);
    ed.camera.z = float(eye.z - std::cos(h) * followdistance);
    ed.camera.y = eye.y + followheight;
    ed.camera.angy = float(180 - t.heading);
    ed.camera.angx = float(std::atan2(followheight, followdistance) * 180 / pi);
}

} // namespace

bool startbots(leveleditor& ed)
{
    gamemap& m = *ed.themap;
    botrun& r = ed.bots;
    std::vector<int> spawns;
    for(int i = 0; i < numofbarriers; ++i)
        if(is_spawn_type(m.barriers[i].type)) spawns.push_back(i);
    std::vector<int> bodies;
    for(int i = 0; i < characterbodies && int(bodies.size()) < mostbots; ++i)
        if(hasquads(models[i])) bodies.push_back(i);
    std::string why;
    if(spawns.empty()) why = "No computer players: the level has no spawn point for them to enter at";
    else if(used_slots(m.navpts).empty()) why = "No computer players: the level has no navigation points (N builds them)";
    else if(bodies.empty()) why = "No computer players: the model roster has no character (models 0 to 19)";
    if(!why.empty())
    {
        ed.shell.status.show(why);
        return false;
    }
    r = botrun{true, {}, gather_walk_barriers(m), m.revisions.barriers, m.revisions.navpts, 0, 0, 0, -1, 1,
               std::vector<tesker>(std::begin(m.teskers), std::end(m.teskers)), modeofplay, {}};
    bool teams = false;
    for(int k = 0; k < int(bodies.size()); ++k)
    {
        botplayer b;
        b.figure = k;
        b.spawn = spawns[size_t(k) % spawns.size()];
        b.entersat = double(k / int(spawns.size())) * enterspacing;
        b.character = bodies[size_t(k)];
        r.players.push_back(b);
        // Inactive until it enters.
        tesker& t = m.teskers[k];
        t = tesker();
        int type = m.barriers[b.spawn].type;
        if(type >= barrierteamspawn)
        {
            t.team = type - barrierteamspawn;
            teams = true;
        }
        t.pos = m.barriers[b.spawn].corners[0];
    }
    // The game draws team colours in a team mode of play: a run with team spawns plays one.
    if(teams) modeofplay = teammode;
    ed.flight.on = false;
    ed.showhelp = false;
    ed.shell.status.show("Computer players: " + counted(long(r.players.size()), "player enters", "players enter") +
                         " at the spawns");
    return true;
}

void stepbots(leveleditor& ed, double dt)
{
    botrun& r = ed.bots;
    gamemap& m = *ed.themap;
    if(m.revisions.barriers == 0 || m.revisions.barriers != r.barriersrevision)
    {
        r.barriers = gather_walk_barriers(m);
        r.barriersrevision = m.revisions.barriers;
    }
    // The links changed under them (an undo): each walks on from where it stands.
    bool newlinks = m.revisions.navpts == 0 || m.revisions.navpts != r.navrevision;
    r.navrevision = m.revisions.navpts;
    r.clock += dt;
    for(botplayer& b : r.players)
    {
        tesker& t = m.teskers[b.figure];
        if(!b.entered)
        {
            if(r.clock < b.entersat) continue;
            t.body = b.character;
            enter(ed, b);
        }
        if(newlinks && b.at >= 0)
        {
            if(!navpt_in_use(m, b.at)) b.at = nearest_navpt(m, b.body.feet);
            place(r, b, b.body.feet);
            choosegoal(r, m, b);
        }
        v3dpoint before = b.body.feet;
        if(b.next < 0 || !navpt_in_use(m, b.next))
        {
            b.waiting -= dt;
            if(b.waiting <= 0) choosegoal(r, m, b);
            // Standing, it still stands on the floor or falls.
            if(b.next < 0) step_walker(b.body, r.barriers, walkintent(), dt);
        }
        if(b.next >= 0)
            switch(step_leg(b.body, r.barriers, b.leg, dt))
            {
            case legstate::going: break;
            case legstate::arrived:
                b.at = b.next;
                if(!b.route.empty())
                {
                    int n = b.route.front();
                    b.route.erase(b.route.begin());
                    walkto(r, m, b, n);
                }
                else
                {
                    if(b.item >= 0) ++r.itemsreached;
                    choosegoal(r, m, b);
                }
                break;
            case legstate::stopped:
            case legstate::fell: stuck(ed, b); break;
            }
        pose(m, b, before, dt);
    }
}

void botinput(leveleditor& ed)
{
    botrun& r = ed.bots;
    // The presses are taken here: held on, they do not end the editor, nor start a new run.
    if(vkey(KEY_ESC) || vkey(KEY_C))
    {
        endbots(ed);
        return;
    }
    if(vkey(KEY_F)) r.followed = r.followed < 0 ? 0 : -1;
    if(vkey(KEY_TAB) && !r.players.empty()) r.followed = (r.followed + 1) % int(r.players.size());
    setstepfactor(ed);
    gathermouse(ed);
    if(r.followed < 0)
    {
        mouselook(ed);
        movecamera(ed);
    }
    stepbots(ed, fofs);
    follow(ed);
    ed.mouseaccx = ed.mouseaccy = 0;
}

void endbots(leveleditor& ed)
{
    botrun& r = ed.bots;
    gamemap& m = *ed.themap;
    if(!r.on) return;
    std::copy(r.figures.begin(), r.figures.end(), m.teskers);
    modeofplay = r.modeofplay;
    r.on = false;
    r.players.clear();
    r.figures.clear();
    r.barriers = walkbarriers();
    r.followed = -1;
    std::string said = "Computer players: " + counted(r.itemsreached, "item reached", "items reached") + ", " +
                       counted(r.stuckcount, "player stuck", "players stuck");
    if(!r.stuck.empty()) said += " (marked; F1 lists where)";
    ed.shell.status.show(said);
}

std::string stucktext(const stuckmark& s)
{
    std::string where = s.from >= 0 ? "on the link from " + std::to_string(s.from) + " to " + std::to_string(s.to)
                                    : "on the way from spawn point (barrier " + std::to_string(s.spawn) +
                                          ") to navigation point " + std::to_string(s.to);
    return "computer player stuck " + where + " near " + place_text(s.at) + (s.times > 1 ? " (" + std::to_string(s.times) + " times)" : "");
}

std::vector<hudline> botlines(const leveleditor& ed)
{
    const botrun& r = ed.bots;
    int in = int(std::count_if(r.players.begin(), r.players.end(), [](const botplayer& b) { return b.entered; }));
    std::string followed = r.followed >= 0 ? ", following player " + std::to_string(r.followed + 1) : "";
    // At the lower left, over the status line and room for two lines of it: the file label and the
    // numbers keep the top right.
    return {
        hudline{-0.95f, -0.5f, 255, 255, 0, "Computer players - C or Esc: back to editing"},
        hudline{-0.95f, -0.57f, 0, 255, 255, "F follow a player, Tab the next one, W/A/S/D fly"},
        hudline{-0.95f, -0.64f, 255, 255, 255,
                counted(in, "player", "players") + ": " + counted(r.itemsreached, "item reached", "items reached") + ", " +
                    counted(r.stuckcount, "stuck", "stuck") + followed},
    };
}
