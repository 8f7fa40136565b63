// drawing.cpp: what a frame shows: the level, the mode's own view, help and the status line.
#include "leveleditor/leveleditordraw.h"

#include "core/display.h"
#include "core/timing.h"
#include "geometry/animdraw.h"
#include "geometry/cursordraw.h"
#include "geometry/modeldraw.h"
#include "shell/shelldraw.h"
#include "world/cubedraw.h"
#include "world/leveldraw.h"

#include <allegro.h>
#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

void drawcubeview(const leveleditor& ed)
{
    const v3dcube& c = ed.editcube;
    draw_cube(ed.cursor, c.vertices, c.texture, c.barrier, ed.selectedface, c.flip, c.texcoords, ed.camera);
}

void drawobjectpreview(leveleditor& ed)
{
    gameobject& o = ed.objtemplate;
    // A number key can leave the model at -1 for a frame: nothing to show then.
    if(o.model < 0 || o.model >= numofmodels) return;
    auto copy = std::make_unique<v3dmodel>(models[o.model]);
    copy->x = o.pos.x;
    copy->y = o.pos.y;
    copy->z = o.pos.z;
    copy->angy = float(o.angy);
    copy->angx = float(o.angx);
    draw_animated_model(*copy, ed.camera, o.anitime, float(fofs), -1, 1.0, false, object_team(o));
}

// The selected point, the route and the link being made are written with the numbers (hudlines).
void drawnavview(leveleditor& ed)
{
    draw_navpts(*ed.themap, ed.camera, fofs, ed.selectednavpt);
    draw_barriers(*ed.themap, ed.camera, fofs, ed.markedbarrier);
    drawnavmarks(ed);
    draw_3dmouse2(navplacingpoint(ed), ed.camera);
}

} // namespace

void drawmodeltile(int model, const tilebox& box)
{
    const v3dmodel& m = models[model];
    // The model turns about its own vertical axis: fit what it sweeps.
    float reach = 0, low = 1e9f, high = -1e9f;
    for(const v3dquad& q : m.quads)
        if(q.used)
            for(const v3dpoint& p : q.points)
            {
                reach = std::max(reach, std::sqrt(p.x * p.x + p.z * p.z));
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
    if(low > high) return;
    float size = std::max({reach, (high - low) / 2, 0.01f});
    const float tilt = 20.0f; // degrees above the horizon
    float distance = size * 1.7f; // the view spans the distance each way from the middle
    v3dcamera cam;
    cam.angx = tilt;
    cam.y = (low + high) / 2 + distance * std::sin(float(tilt * pi / 180));
    cam.z = distance * std::cos(float(tilt * pi / 180));

    int x0 = int((box.x0 + 1) / 2 * float(screenx)), y0 = int((box.y0 + 1) / 2 * float(screeny));
    int w = int((box.x1 - box.x0) / 2 * float(screenx)), h = int((box.y1 - box.y0) / 2 * float(screeny));
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(x0, y0, w, h);
    glScissor(x0, y0, w, h);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    draw_model_at(m, 0, 0, 0, std::fmod(globaltimer * 60.0f, 360.0f), 0, cam, -1, 1.0, fardrawing::never);
    glPopAttrib();
}

void drawlevel(leveleditor& ed)
{
    if(!ed.shell.candraw) return;
    glLoadIdentity();
    draw_me2(*ed.themap, ed.camera, fofs, -1, ed.markedquad);
}

void drawmodeview(leveleditor& ed)
{
    if(!ed.shell.candraw) return;
    if(ed.walk.on) return drawwalkview(ed); // a player's view: no editing marks
    if(ed.bots.on) return drawbotview(ed);
    switch(ed.editmode)
    {
    case modecubes: drawcubeview(ed); break;
    case modeobjects: drawobjectpreview(ed); break;
    case modenavpts: drawnavview(ed); break;
    case modeselection: drawselectionview(ed); break;
    }
}

void drawhelp(const leveleditor& ed)
{
    if(!ed.shell.candraw || !ed.showhelp || ed.walk.on || ed.bots.on) return;
    glLoadIdentity();
    for(const hudline& l : helplines(ed)) hudtext(comicfont, l.x, l.y, hudz, l.r, l.g, l.b, l.text);
}

void drawstatus(const leveleditor& ed)
{
    hudline label = filelabelline(ed);
    drawfilelabel(ed.shell, comicfont, label.x, label.y);
    footlayout f = foot(ed);
    drawstatus(ed.shell, comicfont, -0.95f, f.statusy, f.status, hudlinestep);
}
