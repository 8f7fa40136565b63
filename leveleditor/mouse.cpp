// mouse.cpp: reading the mouse, gathering its movement and the grid-cursor steps of every mode.
#include "leveleditor/leveleditor.h"

#include "core/input.h"

#include <allegro.h>

void readmouse(leveleditor& ed)
{
    // An open browser has the pointer (windowpointer): the view does not turn.
    if(ed.shell.openoverlay)
    {
        ed.mousedx = ed.mousedy = 0;
        return;
    }
    // In a window Allegro's mickeys end where the pointer meets the edge of the screen: measure the
    // movement by holding the pointer in the middle of the window instead. Allegro's mickeys are
    // left alone there, since reading them makes Allegro warp the pointer back to its own position.
    if(ed.pointermovement) ed.pointermovement(ed.mousedx, ed.mousedy);
    else get_mouse_mickeys(&ed.mousedx, &ed.mousedy);
}

void gathermouse(leveleditor& ed)
{
    ed.mouseaccx += ed.mousedx;
    ed.mouseaccy += ed.mousedy;
}

mousesteps gridcursorsteps(leveleditor& ed)
{
    mousesteps left;
    bool right = vvkey(VKEY_MOUSE_RIGHT);
    float step = float(gridstep * ed.stepfactor);
    // Movement gathered while the right button is up is thrown away at each threshold, so pressing
    // the button never releases a backlog of steps.
    if(ed.mouseaccx > ed.mousestep)
    {
        if(right) ed.cursor.x += step;
        else left.x = 1;
        ed.mouseaccx = 0;
    }
    if(ed.mouseaccx < -ed.mousestep)
    {
        if(right) ed.cursor.x -= step;
        else left.x = -1;
        ed.mouseaccx = 0;
    }
    if(ed.mouseaccy > ed.mousestep)
    {
        if(right) ed.cursor.y -= step;
        else left.y = 1;
        ed.mouseaccy = 0;
    }
    if(ed.mouseaccy < -ed.mousestep)
    {
        if(right) ed.cursor.y += step;
        else left.y = -1;
        ed.mouseaccy = 0;
    }
    if(vkey(VKEY_WHEEL_UP))
    {
        if(right) ed.cursor.z += step;
        else left.wheel = 1;
    }
    if(vkey(VKEY_WHEEL_DOWN))
    {
        if(right) ed.cursor.z -= step;
        else left.wheel = -1;
    }
    return left;
}
