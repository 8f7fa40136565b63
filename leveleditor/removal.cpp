// removal.cpp: Backspace: removing what the grid cursor's cell holds, in the mode's terms.
#include "leveleditor/leveleditor.h"

#include "core/input.h"

#include <allegro.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

const float boxslack = 0.001f; // corners on the box's faces count as inside, rounding and all

struct box
{
    v3dpoint lo, hi;
    bool holds(v3dpoint p) const
    {
        return p.x >= lo.x - boxslack && p.x <= hi.x + boxslack && p.y >= lo.y - boxslack && p.y <= hi.y + boxslack &&
               p.z >= lo.z - boxslack && p.z <= hi.z + boxslack;
    }
    bool holdsall(const v3dpoint* corners) const
    {
        return std::all_of(corners, corners + 4, [this](v3dpoint p) { return holds(p); });
    }
};

box editcubebox(const leveleditor& ed)
{
    box b{ed.cursor, ed.cursor};
    for(const v3dpoint& v : ed.editcube.vertices)
    {
        v3dpoint p = v3d(ed.cursor.x + v.x, ed.cursor.y + v.y, ed.cursor.z + v.z);
        b.lo = v3d(std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z));
        b.hi = v3d(std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z));
    }
    return b;
}

// The cursor's cell: a point standing in it lies from its low corner up to, not at, the next cell.
bool incell(const leveleditor& ed, v3dpoint p)
{
    auto inside = [](float v, float lo) { return v >= lo && v < lo + gridstep; };
    return inside(p.x, ed.cursor.x) && inside(p.y, ed.cursor.y) && inside(p.z, ed.cursor.z);
}

bool isspawn(const mapbarrier& b)
{
    return b.type == barrierspawn || (b.type >= barrierteamspawn && b.type <= lastbarriertype);
}

// "3 quads", "1 barrier".
std::string counted(int n, const std::string& what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

void removecubes(leveleditor& ed, std::vector<std::string>& said)
{
    gamemap& m = *ed.themap;
    box b = editcubebox(ed);
    int quads = 0, barriers = 0;
    for(v3dquad& q : m.mapquads)
        if(q.used && b.holdsall(q.points))
        {
            clear_quad(q);
            ++quads;
        }
    for(mapbarrier& r : m.barriers)
        if(r.type >= 0 && b.holdsall(r.corners))
        {
            r = mapbarrier();
            ++barriers;
        }
    if(quads) said.push_back(counted(quads, "quad"));
    if(barriers) said.push_back(counted(barriers, "barrier"));
}

void removeobjects(leveleditor& ed, std::vector<std::string>& said)
{
    int n = 0;
    for(gameobject& o : ed.themap->objects)
        if(o.model >= 0 && incell(ed, o.pos))
        {
            o = gameobject();
            ++n;
        }
    if(n) said.push_back(counted(n, "object"));
}

void removenavpoint(leveleditor& ed, std::vector<std::string>& said)
{
    gamemap& m = *ed.themap;
    int i = ed.selectednavpt;
    if(m.navpts[i].type >= 0)
    {
        int links = 0;
        for(int l : m.navpts[i].links) links += l >= 0;
        m.navpts[i] = navpt();
        for(navpt& p : m.navpts)
            for(int& l : p.links)
                if(l == i)
                {
                    l = -1;
                    ++links;
                }
        said.push_back("navigation point " + std::to_string(i) + (links ? " with " + counted(links, "link") : ""));
        if(ed.connectfrom == i) ed.connectfrom = -1;
    }
    int spawns = 0;
    for(mapbarrier& b : m.barriers)
        if(isspawn(b) && incell(ed, b.corners[0]))
        {
            b = mapbarrier();
            ++spawns;
        }
    if(spawns) said.push_back(counted(spawns, "spawn"));
}

} // namespace

void removekeys(leveleditor& ed)
{
    if(!vkey(KEY_BACKSPACE)) return;
    std::vector<std::string> said;
    switch(ed.editmode)
    {
    case modecubes: removecubes(ed, said); break;
    case modeobjects: removeobjects(ed, said); break;
    case modenavpts: removenavpoint(ed, said); break;
    case modeselection: said = removeselected(ed); break;
    }
    if(said.empty())
    {
        ed.shell.status.show("Nothing here to remove");
        return;
    }
    std::string what = said[0];
    for(size_t k = 1; k < said.size(); ++k) what += ", " + said[k];
    ed.shell.changes.name("remove " + what);
    ed.shell.status.show("Removed " + what);
}
