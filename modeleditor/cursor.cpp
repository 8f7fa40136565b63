// cursor.cpp: moving the 3D cursor by keys and by the mouse, and the mouse control switch.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "core/timing.h"
#include "geometry/cursor3d.h"
#include "geometry/shaping.h"

#include <allegro.h>

namespace {

float keystep() { return ctrlheld() ? cursorfinestep : cursorstep; }

} // namespace

void cursorkeys(modeleditor& ed)
{
    if(!shiftheld() || partkeysheld()) return; // K + Shift + arrows turn the whole model
    struct arrow
    {
        int code;
        float dx, dy;
    };
    const arrow arrows[] = {{KEY_UP, 0, 1}, {KEY_DOWN, 0, -1}, {KEY_LEFT, -1, 0}, {KEY_RIGHT, 1, 0}};
    for(const arrow& a : arrows)
    {
        if(!vkey(a.code)) continue;
        ed.cursor.x += a.dx * keystep();
        ed.cursor.y += a.dy * keystep();
        ed.mousecontrol = false; // or the mouse would undo the move this very frame
    }
}

void mousetoggle(modeleditor& ed)
{
    if(vkey(KEY_C)) ed.mousecontrol = !ed.mousecontrol;
}

void cursordepth(modeleditor& ed)
{
    if(shiftheld())
    {
        if(vkey(KEY_A)) ed.cursor.z += keystep();
        if(vkey(KEY_Z)) ed.cursor.z -= keystep();
        return;
    }
    if(key[KEY_A]) ed.cursor.z += float(fofs);
    if(key[KEY_Z] && !undokeys()) ed.cursor.z -= float(fofs); // Ctrl+Z is undo
}

void mousecursor(modeleditor& ed)
{
    if(ed.mousecontrol) make_3dcursor(ed.cursor);
}

void snapkeys(modeleditor& ed)
{
    if(!vkey(KEY_D)) return;
    if(shiftheld())
    {
        const v3dquad& q = ed.themodel.quads[ed.selectedquad];
        std::string quad = "quad " + std::to_string(ed.selectedquad);
        if(!q.used)
        {
            ed.shell.status.show("Nothing to snap to: " + quad + " is not in use");
            return;
        }
        ed.cursor = avgpoint(q.points);
        ed.mousecontrol = false; // or the mouse would take the cursor away again
        ed.shell.status.show("Cursor at the centre of " + quad);
        return;
    }
    // While K moves quads, their own corners follow the cursor: snap to the others.
    const partdrag& d = ed.drag;
    cornerref c = d.moving ? nearest_corner(ed.themodel, ed.cursor, d.first, d.last) : nearest_corner(ed.themodel, ed.cursor);
    if(c.quad < 0)
    {
        ed.shell.status.show(d.moving ? "No other quad to snap to" : "No quad to snap to");
        return;
    }
    ed.cursor = ed.themodel.quads[c.quad].points[c.corner];
    ed.mousecontrol = false;
    ed.shell.status.show("Cursor on quad " + std::to_string(c.quad) + ", corner " + std::to_string(c.corner + 1));
}
