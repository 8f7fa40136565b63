// cursor.cpp: moving the 3D cursor by keys and by the mouse, and the mouse control switch.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "core/timing.h"
#include "geometry/cursor3d.h"

#include <allegro.h>

namespace {

float keystep() { return ctrlheld() ? cursorfinestep : cursorstep; }

} // namespace

void cursorkeys(modeleditor& ed)
{
    if(!shiftheld()) return;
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
