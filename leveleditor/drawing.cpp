// drawing.cpp: what a frame shows: the level, the mode's own view, help and the status line.
#include "leveleditor/leveleditor.h"

#include "core/display.h"
#include "core/timing.h"
#include "geometry/animdraw.h"
#include "geometry/cursor3d.h"
#include "world/cubedraw.h"

#include <allegro.h>
#include <GL/gl.h>

namespace {

const std::string::size_type statuswidth = 58; // characters of the comic font across the view
const float statusy = -0.92f;      // the bottom line of the view
const float statusnavy = -0.82f;   // above "Nav Selected" in navigation mode
const float statusspacing = 0.07f;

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

void drawnavview(leveleditor& ed)
{
    glLoadIdentity();
    hudprintf(comicfont, -0.9f, -0.9f, hudz, 255, 255, 255, "Nav Selected: %d", ed.selectednavpt);
    ed.themap->draw_navpts(ed.camera, fofs, ed.selectednavpt);
    ed.themap->draw_barriers(ed.camera, fofs, -1);
    draw_3dmouse2(navplacingpoint(ed), ed.camera);
    if(ed.connectfrom >= 0)
    {
        glLoadIdentity();
        hudprintf(comicfont, -0.5f, 0.0f, hudz, 255, 255, 255, "Connect %d to %d", ed.connectfrom, ed.selectednavpt);
    }
}

} // namespace

void drawlevel(leveleditor& ed)
{
    if(!ed.shell.candraw) return;
    glLoadIdentity();
    ed.themap->draw_me2(ed.camera, fofs, -1, -1);
}

void drawmodeview(leveleditor& ed)
{
    if(!ed.shell.candraw) return;
    switch(ed.editmode)
    {
    case modecubes: drawcubeview(ed); break;
    case modeobjects: drawobjectpreview(ed); break;
    case modenavpts: drawnavview(ed); break;
    }
}

void drawhelp(const leveleditor& ed)
{
    if(!ed.shell.candraw || !ed.showhelp) return;
    glLoadIdentity();
    for(const hudline& l : helplines(ed)) hudtext(comicfont, l.x, l.y, hudz, l.r, l.g, l.b, l.text);
}

void drawstatus(const leveleditor& ed)
{
    drawstatus(ed.shell, comicfont, -0.95f, ed.editmode == modenavpts ? statusnavy : statusy, statuswidth, statusspacing);
}
