// hud.cpp: the numbers on screen: where the grid cursor is, the edit cube's size, the length of the
// link being made, the selected navigation point and the route, and the selection's box and what it
// holds; where the status line and the file label stand among them.
#include "leveleditor/leveleditor.h"

#include "core/screen.h"
#include "core/tokens.h"
#include "shell/status.h"

#include <algorithm>
#include <cmath>

namespace {

// The numbers stand under the file label at the top right, which no mode's help reaches; the
// selection's long line at the lower left, under the selection tool's help and above the status line.
const float numbersx = 0.35f;
const float numberstop = 0.85f;
const float numbersright = 0.97f; // a line too long to end before this starts further left
const float filelabelleft = -0.2f; // the file label no further left than this
const float filelabely = 0.92f;
const float selectionx = -0.95f;
const float selectiontop = -0.62f;
const float legendy = -0.8f;        // the barrier legend under the cube mode's help
const float statusy = -0.92f;       // the bottom line of the view
const float navrowy = -0.9f;        // "Nav Selected" and the route, under the status line
const float statusnavy = -0.82f;    // the status line above them
const float connecty = 0.0f;        // "Connect 3 to 4", in the middle of the view, or a line below the help
// The comic font's characters across the view's width at 800 x 600: what a line holds before it
// is broken.
const std::string::size_type widthat800 = 58;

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

// The numbers at the top right, each ending before the right edge.
std::vector<hudline> numberlines(const leveleditor& ed)
{
    std::vector<std::string> texts{"Cursor " + numbertext(ed.cursor, ", ")};
    if(ed.editmode == modecubes) texts.push_back("Cube " + numbertext(cubesize(ed.editcube), " x "));
    if(ed.editmode == modenavpts && ed.connectfrom >= 0) texts.push_back(linkline(ed));
    std::vector<hudline> lines;
    float y = numberstop;
    for(const std::string& t : texts)
    {
        lines.push_back(hudline{std::min(numbersx, numbersright - hudtextwidth(t)), y, 255, 255, 255, t});
        y -= hudlinestep;
    }
    return lines;
}

bool connecting(const leveleditor& ed) { return ed.editmode == modenavpts && ed.connectfrom >= 0; }

// Where "Connect 3 to 4" stands: in the middle of the view, or under the help while it shows.
float connectliney(const leveleditor& ed) { return ed.showhelp ? helpbottom(ed) - hudlinestep : connecty; }

} // namespace

std::string::size_type hudlinewidth()
{
    return std::string::size_type(float(widthat800) / hudtextscale().x);
}

float hudtextwidth(const std::string& text) { return float(text.size()) * 1.9f / float(widthat800) * hudtextscale().x; }

footlayout foot(const leveleditor& ed)
{
    footlayout f;
    bool navrow = ed.editmode == modenavpts && !ed.walk.on;
    float bottom = navrow ? statusnavy : statusy;
    // The lowest line above the foot.
    float ceiling = 1;
    if(ed.walk.on)
        for(const hudline& l : walklines(ed)) ceiling = std::min(ceiling, l.y);
    else
    {
        for(const hudline& l : numberlines(ed)) ceiling = std::min(ceiling, l.y);
        if(ed.showhelp) ceiling = std::min(ceiling, helpbottom(ed));
        if(connecting(ed)) ceiling = std::min(ceiling, connectliney(ed));
        if(ed.bots.on)
            for(const hudline& l : botlines(ed)) ceiling = std::min(ceiling, l.y);
    }
    bool legend = ed.showhelp && !ed.walk.on && ed.editmode == modecubes;
    size_t selection = ed.editmode == modeselection && !ed.walk.on ? wrappedlines(selectionline(ed), hudlinewidth()).size() : 0;
    size_t above = (legend ? 1 : 0) + selection;
    // The status line's lines that leave a line's room for those above it under the ceiling.
    int room = int((ceiling - bottom) / hudlinestep + 0.001f) - int(above);
    f.status = statuslines(ed.shell, hudlinewidth(), size_t(std::max(1, room)));
    f.statusy = bottom;
    float over = bottom + hudlinestep * float(f.status.empty() ? 1 : f.status.size());
    f.legendy = std::max(legendy, over);
    f.selectiontop = std::max(selectiontop, over + hudlinestep * float(selection > 0 ? selection - 1 : 0));
    return f;
}

hudline filelabelline(const leveleditor& ed)
{
    std::string label = filelabel(ed.shell);
    float x = std::max(filelabelleft, std::min(numbersx, numbersright - hudtextwidth(label)));
    return hudline{x, filelabely, 255, 255, 160, label};
}

std::vector<hudline> hudlines(const leveleditor& ed)
{
    std::vector<hudline> lines = numberlines(ed);
    if(ed.editmode == modenavpts)
    {
        lines.push_back(hudline{-0.9f, navrowy, 255, 255, 255, "Nav Selected: " + std::to_string(ed.selectednavpt)});
        std::string route = routetext(ed);
        if(!route.empty()) lines.push_back(hudline{-0.3f, navrowy, 130, 255, 130, route});
        if(connecting(ed))
            lines.push_back(hudline{-0.5f, connectliney(ed), 255, 255, 255,
                                    "Connect " + std::to_string(ed.connectfrom) + " to " + std::to_string(ed.selectednavpt)});
    }
    if(ed.editmode != modeselection) return lines;
    float y = foot(ed).selectiontop;
    for(const std::string& t : wrappedlines(selectionline(ed), hudlinewidth()))
    {
        lines.push_back(hudline{selectionx, y, 255, 200, 120, t});
        y -= hudlinestep;
    }
    return lines;
}
