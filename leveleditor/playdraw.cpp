// playdraw.cpp: what shows whether the level plays: the walk's heads-up lines, and in navigation
// mode the route, the points cut off from the rest, the links a player cannot walk and the items no
// point leads to.
#include "leveleditor/leveleditordraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/cursordraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "world/leveldraw.h"

#include <GL/gl.h>
#include <cmath>

namespace {

const float cutoffarm = 1.2f;     // the orange cross over a cut-off point, larger than a point's own
const float hitarm = 0.6f;        // the red cross where the walk along a link failed
const float ringradius = 3.0f;    // round an item no point leads to
const int ringsegments = 24;
const float stuckarm = 1.5f;      // the pink cross where a computer player got stuck
const float stuckpost = 3.0f;     // and its post reaching this far over the eye
const float marklinewidth = 3.0f;
const float routelinewidth = 5.0f;

void ring(v3dpoint p)
{
    glBegin(GL_LINE_LOOP);
    for(int k = 0; k < ringsegments; ++k)
    {
        double a = 2 * pi * k / ringsegments;
        glVertex3f(float(p.x + ringradius * std::cos(a)), p.y + 0.5f, float(p.z + ringradius * std::sin(a)));
    }
    glEnd();
}

void drawroute(leveleditor& ed)
{
    const navroute& r = ed.route.route;
    if(!ed.route.shown || r.points.size() < 2) return;
    // Over the level: the whole way shows, through walls too.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(routelinewidth);
    glColor3f(0.3f, 1, 0.3f);
    glBegin(GL_LINE_STRIP);
    for(int p : r.points) vertex(navpt_position(ed.themap->navpts[p]));
    glEnd();
    glPopAttrib();
}

} // namespace

void drawnavmarks(leveleditor& ed)
{
    const navfindings& f = navigationmarks(ed);
    const gamemap& m = *ed.themap;
    apply_camera(ed.camera);
    bind_texture(plaintexture);
    glPushAttrib(GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT);
    glDepthFunc(GL_LEQUAL); // over the link lines they lie on
    glLineWidth(marklinewidth);
    glColor3f(1, 0.5f, 0);
    for(int i = 0; i < numofnavpts; ++i)
        if(f.graph.cutoffpoint[i]) draw_cross(navpt_position(m.navpts[i]), cutoffarm);
    glColor3f(1, 1, 0);
    for(int i : f.unreached) ring(m.objects[i].pos);
    // A link a player cannot walk shows whole, through what stops it, with a cross where the walk
    // failed.
    glDisable(GL_DEPTH_TEST);
    glColor3f(1, 0, 0);
    for(const failedlink& b : f.failed)
    {
        glBegin(GL_LINES);
        vertex(navpt_position(m.navpts[b.from]));
        vertex(navpt_position(m.navpts[b.to]));
        glEnd();
        draw_cross(b.walk.at, hitarm);
    }
    // Where computer players got stuck: a post from the floor through the eye, and a cross.
    glColor3f(1, 0.2f, 0.6f);
    for(const stuckmark& s : ed.bots.stuck)
    {
        glBegin(GL_LINES);
        vertex(v3d(s.at.x, s.at.y - eyeheight, s.at.z));
        vertex(v3d(s.at.x, s.at.y + stuckpost, s.at.z));
        glEnd();
        draw_cross(s.at, stuckarm);
    }
    glPopAttrib();
    drawroute(ed);
    glColor3f(1, 1, 1);
}

void drawbotview(leveleditor& ed)
{
    draw_navpts(*ed.themap, ed.camera, fofs, -1);
    drawnavmarks(ed);
    glLoadIdentity();
    for(const hudline& l : botlines(ed)) hudtext(comicfont, l.x, l.y, hudz, l.r, l.g, l.b, l.text);
}

void drawwalkview(const leveleditor& ed)
{
    glLoadIdentity();
    for(const hudline& l : walklines(ed)) hudtext(comicfont, l.x, l.y, hudz, l.r, l.g, l.b, l.text);
}
