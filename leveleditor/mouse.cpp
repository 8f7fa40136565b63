// mouse.cpp: reading the mouse, gathering its movement and the grid-cursor steps of every mode.
#include "leveleditor/leveleditor.h"

#include "core/display.h"
#include "core/input.h"

#include <allegro.h>

void readmouse(leveleditor& ed)
{
    get_mouse_mickeys(&ed.mousedx, &ed.mousedy);
    // In a window the pointer would stop at the window's edge and the mickeys with it: put it back
    // in the middle after every reading. The warp is not counted as movement.
    if(ed.windowed)
    {
        position_mouse(screenx / 2, screeny / 2);
        int ignoredx, ignoredy;
        get_mouse_mickeys(&ignoredx, &ignoredy);
    }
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
