// camera.cpp: the orbit camera: tilt and turn by the arrow keys, distance by comma and full stop.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "core/timing.h"

#include <allegro.h>
#include <cmath>

const float orbitspeed = 90.0f; // degrees per second

void placecamera(v3dcamera& cam, float d)
{
    double a = cam.angy * pi / 180.0;
    double b = cam.angx * pi / 180.0;
    cam.x = float(-std::sin(a) * d * std::cos(b));
    cam.z = float(std::cos(a) * d * std::cos(b));
    cam.y = float(std::sin(b) * d);
}

void orbitcamera(modeleditor& ed)
{
    if(shiftheld()) return; // Shift gives the arrows to the cursor
    v3dcamera& cam = ed.camera;
    // With K the arrows turn the part instead.
    float step = partkeysheld() ? 0.0f : float(orbitspeed * fofs);
    if(key[KEY_UP]) cam.angx += step;
    if(key[KEY_DOWN]) cam.angx -= step;
    if(cam.angx > 90) cam.angx = 90;
    if(cam.angx < -90) cam.angx = -90;
    if(key[KEY_LEFT]) cam.angy += step;
    if(key[KEY_RIGHT]) cam.angy -= step;
    placecamera(cam, vmag(cam.x, cam.y, cam.z));
}

void groundtoggle(modeleditor& ed)
{
    if(vkey(KEY_L)) ed.showground = !ed.showground;
}

void cameradistance(modeleditor& ed)
{
    if(partkeysheld()) return; // K + comma / full stop scale the part
    v3dcamera& cam = ed.camera;
    if(key[KEY_COMMA]) placecamera(cam, float(vmag(cam.x, cam.y, cam.z) + fofs));
    if(key[KEY_STOP]) placecamera(cam, float(vmag(cam.x, cam.y, cam.z) - fofs));
}

v3dpoint eyeinmodel(const modeleditor& ed)
{
    // The model is drawn moved, then turned about y, then tilted about x: undo them in reverse.
    const v3dmodel& m = ed.themodel;
    mat4 back = rotation_x_matrix(-m.angx) * rotation_y_matrix(-m.angy) * translation_matrix(-m.x, -m.y, -m.z);
    return transform_point(back, v3dpoint{ed.camera.x, ed.camera.y, ed.camera.z});
}
