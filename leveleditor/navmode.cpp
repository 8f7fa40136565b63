// navmode.cpp: navigation point mode: placing, selecting and linking points, placing spawns.
#include "leveleditor/leveleditor.h"

#include "core/input.h"

#include <allegro.h>

v3dpoint navplacingpoint(const leveleditor& ed)
{
    return v3d(ed.cursor.x + 5, ed.cursor.y + navpteyeheight, ed.cursor.z + 5);
}

void navcommands(leveleditor& ed)
{
    gridcursorsteps(ed);
    if(vkey(KEY_R))
    {
        if(ed.connectfrom < 0) ed.connectfrom = ed.selectednavpt;
        else
        {
            // A start point whose links are all in use keeps the link pending.
            outcome r = ed.themap->connect_navpts(ed.connectfrom, ed.selectednavpt);
            if(r) ed.connectfrom = -1;
            else ed.shell.status.show(r.reason);
        }
    }
    if(vkey(KEY_L))
    {
        outcome r = ed.themap->place_spawn(navplacingpoint(ed));
        if(!r) ed.shell.status.show(r.reason);
    }
    if(vkey(VKEY_MOUSE_LEFT)) ed.themap->place_navpt(ed.selectednavpt, navplacingpoint(ed), ed.navtype);
}

void navselection(leveleditor& ed)
{
    // The level has points 0..199 only; a click writes the selected one.
    if(vkey(KEY_DEL) && ed.selectednavpt < lastnavpt) ++ed.selectednavpt;
    if(vkey(KEY_INSERT) && ed.selectednavpt > 0) --ed.selectednavpt;
}
