// hud.cpp: the numbers on screen: where the grid cursor is, the edit cube's size, the length of the
// link being made, and the selection's box and what it holds.
#include "leveleditor/leveleditor.h"

#include "core/tokens.h"
#include "shell/status.h"

#include <algorithm>
#include <cmath>

namespace {

// The numbers stand under the file label at the top right, which no mode's help reaches; the
// selection's long line at the lower left, under the selection tool's help and above the status line.
const float numbersx = 0.35f;
const float numberstop = 0.85f;
const float selectionx = -0.95f;
const float selectiontop = -0.62f;
const float spacing = 0.07f;
const std::string::size_type linewidth = 58; // characters of the comic font across the view

std::string numbertext(v3dpoint p, const char* between)
{
    return float_text(p.x) + between + float_text(p.y) + between + float_text(p.z);
}

v3dpoint cubesize(const v3dcube& c)
{
    return box_around(c.vertices, numofcubecorners).size();
}

// Short enough for the top right: "Connect 3 to 4" at the middle of the view names the points.
std::string linkline(const leveleditor& ed)
{
    const gamemap& m = *ed.themap;
    for(int i : {ed.connectfrom, ed.selectednavpt})
        if(m.navpts[i].type < 0) return "Link: " + std::to_string(i) + " not placed";
    const navpt &p = m.navpts[ed.connectfrom], &q = m.navpts[ed.selectednavpt];
    double length = vdist(navpt_position(p), navpt_position(q));
    return "Link length " + float_text(std::round(length * 10) / 10);
}

std::string selectionline(const leveleditor& ed)
{
    const selectionstate& s = ed.selection;
    if(s.stage == selectionnone) return "Selection: click two corners of a box (left button)";
    v3dpoint size = s.box.size();
    v3dpoint cells = v3d(size.x / gridstep, size.y / gridstep, size.z / gridstep);
    std::string line = "Selection " + numbertext(cells, " x ") + " cells (" + numbertext(size, " x ") +
                       "): " + entries_text(*ed.themap, s.held);
    return s.stage == selectionfollowing ? line + "; click to fix the box" : line;
}

} // namespace

std::vector<hudline> hudlines(const leveleditor& ed)
{
    std::vector<std::string> texts{"Cursor " + numbertext(ed.cursor, ", ")};
    if(ed.editmode == modecubes) texts.push_back("Cube " + numbertext(cubesize(ed.editcube), " x "));
    if(ed.editmode == modenavpts && ed.connectfrom >= 0) texts.push_back(linkline(ed));
    std::vector<hudline> lines;
    float y = numberstop;
    for(const std::string& t : texts)
    {
        lines.push_back(hudline{numbersx, y, 255, 255, 255, t});
        y -= spacing;
    }
    if(ed.editmode != modeselection) return lines;
    y = selectiontop;
    for(const std::string& t : wrappedlines(selectionline(ed), linewidth))
    {
        lines.push_back(hudline{selectionx, y, 255, 200, 120, t});
        y -= spacing;
    }
    return lines;
}
