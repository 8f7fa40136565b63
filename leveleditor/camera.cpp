// camera.cpp: the step factor of the modifier keys, mouse look and flying the camera.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "core/timing.h"

#include <allegro.h>
#include <cmath>

void setstepfactor(leveleditor& ed)
{
    ed.stepfactor = 1.0;
    if(shiftheld()) ed.stepfactor = 0.5;
    if(altheld()) ed.stepfactor = 0.1;
}

void mouselook(leveleditor& ed)
{
    // X and E give the mouse to the edit cube; the right button to the grid cursor.
    if(!vvkey(VKEY_MOUSE_RIGHT) && !key[KEY_X] && !key[KEY_E])
    {
        ed.camera.angy += float(ed.mousedx * looksensitivity);
        ed.camera.angx += float(ed.mousedy * looksensitivity);
    }
    if(ed.camera.angx > 90) ed.camera.angx = 90;
    if(ed.camera.angx < -90) ed.camera.angx = -90;
}

void movecamera(leveleditor& ed)
{
    double a = ed.camera.angy * pi / 180.0;
    double d = flyspeed / ed.stepfactor * fofs;
    v3dcamera& c = ed.camera;
    if(vvkey(KEY_W))
    {
        c.x += float(d * std::sin(a));
        c.z -= float(d * std::cos(a));
    }
    if(vvkey(KEY_S))
    {
        c.x -= float(d * std::sin(a));
        c.z += float(d * std::cos(a));
    }
    if(vvkey(KEY_A))
    {
        c.x -= float(d * std::cos(a));
        c.z -= float(d * std::sin(a));
    }
    if(vvkey(KEY_D))
    {
        c.x += float(d * std::cos(a));
        c.z += float(d * std::sin(a));
    }
    if(vvkey(KEY_Q)) c.y += float(d);
    if(vvkey(KEY_Z) && !undokeys()) c.y -= float(d); // Ctrl+Z is undo
}
