// walkmode.cpp: walking the level as a player: starting on the floor under the camera or at a
// spawn, the walking keys, falling through the level, and back to editing where the walk stopped.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "core/timing.h"
#include "core/tokens.h"
#include "world/walklink.h"

#include <allegro.h>
#include <cmath>
#include <string>

namespace {

std::string whole(float v) { return float_text(double(std::lround(v))); }

void follow(leveleditor& ed)
{
    ed.camera.x = ed.walk.body.feet.x;
    ed.camera.y = ed.walk.body.feet.y + eyeheight;
    ed.camera.z = ed.walk.body.feet.z;
}

// The level's barriers as the walker meets them, gathered again when they changed (an undo while
// walking takes a wall away).
const walkbarriers& barriersnow(leveleditor& ed)
{
    walkmode& w = ed.walk;
    std::uint64_t now = ed.themap->revisions.barriers;
    if(now == 0 || now != w.barriersrevision)
    {
        w.barriers = gather_walk_barriers(*ed.themap);
        w.barriersrevision = now;
    }
    return w.barriers;
}

// Starts (or restarts) the walk standing on the floor at `feet`.
void walkfrom(leveleditor& ed, v3dpoint feet)
{
    ed.walk.on = true;
    ed.flight.on = false;
    ed.walk.body = place_walker(ed.walk.barriers, feet);
    ed.walk.start = ed.walk.body.feet;
    ed.walk.lastground = ed.walk.body.feet;
    ed.showhelp = false;
    follow(ed);
}

// The camera's horizontal velocity as W / A / S / D ask it, at the walker's speed.
walkintent intent(const leveleditor& ed)
{
    walkintent in;
    double a = ed.camera.angy * pi / 180.0;
    double forward = 0, right = 0;
    if(key[KEY_W]) forward += 1;
    if(key[KEY_S]) forward -= 1;
    if(key[KEY_D]) right += 1;
    if(key[KEY_A]) right -= 1;
    double length = std::sqrt(forward * forward + right * right);
    if(length > 0)
    {
        double speed = (shiftheld() ? walkerbuild::runspeed : walkerbuild::walkspeed) / length;
        in.vx = float(speed * (forward * std::sin(a) + right * std::cos(a)));
        in.vz = float(speed * (-forward * std::cos(a) + right * std::sin(a)));
    }
    in.jump = key[KEY_SPACE];
    return in;
}

} // namespace

void walkkeys(leveleditor& ed)
{
    if(!vkey(KEY_P)) return;
    if(altheld()) startwalkatspawn(ed);
    else startwalk(ed);
}

bool startwalk(leveleditor& ed)
{
    const walkbarriers& barriers = barriersnow(ed);
    v3dpoint eye = v3d(ed.camera.x, ed.camera.y, ed.camera.z);
    float floor;
    if(!floor_below(barriers, eye, floor))
    {
        ed.shell.status.show("No floor below the camera to walk on");
        return false;
    }
    walkfrom(ed, v3d(eye.x, floor, eye.z));
    return true;
}

bool startwalkatspawn(leveleditor& ed)
{
    const gamemap& m = *ed.themap;
    int next = -1;
    for(int k = 1; k <= numofbarriers && next < 0; ++k)
    {
        int i = (ed.walk.spawn + k + numofbarriers) % numofbarriers;
        if(is_spawn_type(m.barriers[i].type)) next = i;
    }
    if(next < 0)
    {
        ed.shell.status.show("The level has no spawn point to walk from");
        return false;
    }
    ed.walk.spawn = next;
    const walkbarriers& barriers = barriersnow(ed);
    v3dpoint p = m.barriers[next].corners[0];
    float floor;
    if(!floor_below(barriers, p, floor))
    {
        ed.shell.status.show("No floor below spawn point (barrier " + std::to_string(next) + ")");
        return false;
    }
    walkfrom(ed, v3d(p.x, floor, p.z));
    ed.shell.status.show("Walking from spawn point (barrier " + std::to_string(next) + ")");
    return true;
}

void walkinput(leveleditor& ed)
{
    mouselook(ed);
    // The press is taken here: held on, it does not end the editor (endkeys).
    if(vkey(KEY_ESC))
    {
        endwalk(ed);
        return;
    }
    if(vkey(KEY_P))
    {
        if(altheld()) startwalkatspawn(ed);
        else
        {
            endwalk(ed);
            return;
        }
    }
    walkmode& w = ed.walk;
    step_walker(w.body, barriersnow(ed), intent(ed), fofs);
    if(w.body.grounded) w.lastground = w.body.feet;
    if(fallen_through(w.body, w.barriers))
    {
        v3dpoint at = w.lastground;
        ed.shell.status.show("Fell through the level near " + whole(at.x) + ", " + whole(at.y) + ", " + whole(at.z));
        w.body = place_walker(w.barriers, w.start);
        w.lastground = w.body.feet;
    }
    follow(ed);
}

void endwalk(leveleditor& ed)
{
    ed.walk.on = false;
    v3dpoint feet = ed.walk.body.feet;
    ed.cursor = cell_of(feet, gridstep); // the cell the feet stand in
    ed.mouseaccx = ed.mouseaccy = 0;
    ed.walk.barriers = walkbarriers();
    ed.walk.barriersrevision = 0;
}

std::vector<hudline> walklines(const leveleditor& ed)
{
    const v3dpoint& f = ed.walk.body.feet;
    return {
        hudline{-0.95f, 0.9f, 255, 255, 0, "Walking - P or Esc: back to editing"},
        hudline{-0.95f, 0.83f, 0, 255, 255, "W/A/S/D walk, Shift run, Space jump, Alt+P next spawn"},
        hudline{-0.95f, 0.76f, 255, 255, 255, "Feet at " + place_text(f)},
    };
}
