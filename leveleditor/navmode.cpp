// navmode.cpp: navigation point mode: placing, selecting and linking points, placing spawns, the
// route G shows and the marks of what computer players cannot do.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "world/navbuild.h"

#include <allegro.h>
#include <cstdio>
#include <algorithm>
#include <string>

// Handles the keys of navigation point mode and keeps what the mode shows up to date. Placing a
// point, placing a spawn and finding the route's end share one position taken from the grid
// cursor: a cursor at x 20, z 30 gives x 25, z 35, raised by eyeheight. Edits go to the level
// under a named history step, and a refused link or spawn shows its reason in the status line. The
// route is worked out again while it is shown, whereas the problem marks are kept until the
// level's revision counters move.
v3dpoint navplacingpoint(const leveleditor& ed)
{
    return v3d(ed.cursor.x + 5, ed.cursor.y + eyeheight, ed.cursor.z + 5);
}

void navcommands(leveleditor& ed)
{
    // The returned steps are dropped: here the mouse moves the cursor only with the right button
    // held.
    gridcursorsteps(ed);
    if(vkey(KEY_R))
    {
        // The first R stores the start and the second links it to the point selected by then; -1
        // means no link is pending.
        if(ed.connectfrom < 0) ed.connectfrom = ed.selectednavpt;
        else
        {
            ed.shell.changes.name("link " + std::to_string(ed.connectfrom) + " to " + std::to_string(ed.selectednavpt));
            // A start point whose links are all in use keeps the link pending.
            outcome r = ed.themap->connect_navpts(ed.connectfrom, ed.selectednavpt);
            if(r) ed.connectfrom = -1;
            else ed.shell.status.show(r.reason);
        }
    }
    if(vkey(KEY_L))
    {
        ed.shell.changes.name("place spawn");
        outcome r = ed.themap->place_spawn(navplacingpoint(ed));
        if(!r) ed.shell.status.show(r.reason);
    }
    if(vkey(VKEY_MOUSE_LEFT))
    {
        ed.shell.changes.name("place navigation point " + std::to_string(ed.selectednavpt));
        ed.themap->place_navpt(ed.selectednavpt, navplacingpoint(ed), ed.navtype);
    }
    if(vkey(KEY_N)) buildnavigation(ed, shiftheld());
    if(vkey(KEY_C)) startbots(ed);
    // Comes last, so the route already takes in this frame's edits.
    routekeys(ed);
}

void buildnavigation(leveleditor& ed, bool replace)
{
    ed.shell.changes.name(replace ? "build navigation anew" : "build navigation");
    navbuild r = build_navigation(*ed.themap, replace);
    ed.shell.status.show(r.text());
}

void routekeys(leveleditor& ed)
{
    if(vkey(KEY_G)) ed.route.shown = !ed.route.shown;
    updateroute(ed);
}

void updateroute(leveleditor& ed)
{
    routeview& r = ed.route;
    // A hidden route keeps its old points, so readers must test shown first, as routetext does.
    if(!r.shown) return;
    r.from = ed.selectednavpt;
    r.to = nearest_navpt(*ed.themap, navplacingpoint(ed));
    r.route = shortest_route(*ed.themap, r.from, r.to);
}

std::string routetext(const leveleditor& ed)
{
    const routeview& r = ed.route;
    if(!r.shown) return std::string();
    if(r.to < 0) return "No route: the level has no navigation points";
    if(!navpt_in_use(*ed.themap, r.from))
        return "No route: navigation point " + std::to_string(r.from) + " is not in use";
    std::string ends = std::to_string(r.from) + " -> " + std::to_string(r.to);
    if(r.route.points.empty()) return "No route from " + std::to_string(r.from) + " to " + std::to_string(r.to);
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", double(r.route.length));
    // With from 3, to 7, two links and a length of 41.5 the line reads "Route 3 -> 7: 2 links,
    // 41.5 units".
    int n = r.route.links();
    return "Route " + ends + ": " + std::to_string(n) + (n == 1 ? " link, " : " links, ") + length + " units";
}

const navfindings& navigationmarks(leveleditor& ed)
{
    const levelrevisions& r = ed.themap->revisions;
    const std::uint64_t now[3] = {r.navpts, r.barriers, r.objects};
    // If a counter is 0, changes can't be noticed, so everything is worked out on every call.
    bool known = now[0] && now[1] && now[2];
    navmarks& k = ed.marks;
    if(!known || !k.found || !std::equal(now, now + 3, k.seen))
    {
        // Walks depend on the barriers, so they are thrown away only when those change. Going from
        // seen 4, 2, 7 to 5, 2, 7 searches again but keeps the gathered barriers and walks.
        if(!known || !k.found || now[1] != k.seen[1])
        {
            k.barriers = gather_walk_barriers(*ed.themap);
            k.walks = linkwalks();
        }
        k.found = find_navigation_problems(*ed.themap, k.barriers, &k.walks);
        std::copy(now, now + 3, k.seen);
    }
    // The reference points into ed.marks, and a later call may replace what it refers to.
    return *k.found;
}

void navselection(leveleditor& ed)
{
    // The level has points 0..199 only; a click writes the selected one.
    if(vkey(KEY_DEL) && ed.selectednavpt < lastnavpt) ++ed.selectednavpt;
    if(vkey(KEY_INSERT) && ed.selectednavpt > 0) --ed.selectednavpt;
}
