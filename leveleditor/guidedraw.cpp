// guidedraw.cpp: what the level editor draws to guide the eye: the grid on the cursor's plane, the
// selection's wire box with marks on what it holds, and the numbers on screen.
#include "leveleditor/leveleditordraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "geometry/cursordraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"

#include <GL/gl.h>
#include <cmath>

namespace {

const int gridreach = 30;          // cells each way from the cursor
const int gridbright = 5;          // every fifth line is brighter
const float gridlift = 0.02f;      // above the floors on the same plane, so they do not hide it
const float markreach = 1.5f;      // half the size of the marks on objects, points and spawns

const float boxcolour[3] = {1.0f, 0.55f, 0.0f};  // the selection's box
const float markcolour[3] = {1.0f, 0.85f, 0.3f}; // what it holds
const float cellcolour[3] = {0.6f, 0.6f, 0.6f};  // the grid cursor's cell in the selection tool

void vertex(double x, double y, double z) { glVertex3f(float(x), float(y), float(z)); }

// Lines over everything else that lies at the same depth, plain colour, blended.
struct linestate
{
    linestate(const v3dcamera& cam, bool depthwrite)
    {
        apply_camera(cam);
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
        bind_texture(plaintexture);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        if(!depthwrite) glDepthMask(GL_FALSE);
    }
    ~linestate() { glPopAttrib(); }
};

void wirebox(const worldbox& b)
{
    const v3dpoint &l = b.lo, &h = b.hi;
    glBegin(GL_LINES);
    for(int k = 0; k < 4; ++k)
    {
        // The four edges along each axis.
        double u = k & 1 ? h.y : l.y, v = k & 2 ? h.z : l.z;
        vertex(l.x, u, v);
        vertex(h.x, u, v);
        u = k & 1 ? h.x : l.x;
        vertex(u, l.y, v);
        vertex(u, h.y, v);
        v = k & 2 ? h.y : l.y;
        vertex(u, v, l.z);
        vertex(u, v, h.z);
    }
    glEnd();
}

void outline(const v3dpoint* corners)
{
    for(int c = 0; c < 4; ++c)
    {
        vertex(corners[c]);
        vertex(corners[(c + 1) % 4]);
    }
}

void marks(const gamemap& m, const levelentries& e)
{
    glColor4f(markcolour[0], markcolour[1], markcolour[2], 0.9f);
    glBegin(GL_LINES);
    for(int i : e.quads)
    {
        // Each quad's outline and one diagonal, so a marked face is told from a bare edge.
        const v3dpoint* p = m.mapquads[i].points;
        outline(p);
        vertex(p[0]);
        vertex(p[2]);
    }
    for(int i : e.barriers)
        if(!is_spawn_type(m.barriers[i].type)) outline(m.barriers[i].corners);
    glEnd();
    for(int i : e.barriers)
        if(is_spawn_type(m.barriers[i].type)) draw_cross(m.barriers[i].corners[0], markreach);
    for(int i : e.objects) draw_cross(m.objects[i].pos, markreach);
    for(int i : e.navpts) draw_cross(v3d(m.navpts[i].x, m.navpts[i].y, m.navpts[i].z), markreach);
}

} // namespace

void drawgrid(const leveleditor& ed)
{
    // Walking is a player's view: no editing marks.
    if(!ed.shell.candraw || !ed.showgrid || ed.walk.on) return;
    linestate state(ed.camera, false);
    // Lines on the world's cells, fading out from the cursor's cell.
    double y = ed.cursor.y + gridlift;
    double cx = ed.cursor.x + gridstep / 2, cz = ed.cursor.z + gridstep / 2;
    long first[2] = {long(std::floor(cx / gridstep)) - gridreach, long(std::floor(cz / gridstep)) - gridreach};
    double reach = gridreach * gridstep;
    auto fade = [&](double x, double z) {
        double d = std::sqrt((x - cx) * (x - cx) + (z - cz) * (z - cz)) / reach;
        return float(d >= 1 ? 0 : 1 - d);
    };
    glBegin(GL_LINES);
    for(int across = 0; across < 2; ++across)
        for(long k = 0; k <= 2 * gridreach; ++k)
        {
            long line = first[across] + k;
            bool bright = line % gridbright == 0;
            float level = bright ? 0.75f : 0.4f;
            double at = double(line) * gridstep;
            // In pieces of a cell, so that each end carries its own fade.
            for(long s = 0; s < 2 * gridreach; ++s)
            {
                double a = double(first[1 - across] + s) * gridstep, b = a + gridstep;
                double x0 = across ? a : at, z0 = across ? at : a, x1 = across ? b : at, z1 = across ? at : b;
                float f0 = fade(x0, z0), f1 = fade(x1, z1);
                if(f0 <= 0 && f1 <= 0) continue;
                glColor4f(0.45f, 0.6f, 0.85f, level * f0);
                vertex(x0, y, z0);
                glColor4f(0.45f, 0.6f, 0.85f, level * f1);
                vertex(x1, y, z1);
            }
        }
    glEnd();
}

void drawselectionview(const leveleditor& ed)
{
    if(!ed.shell.candraw) return;
    linestate state(ed.camera, true);
    const selectionstate& s = ed.selection;
    // Where the next click sets a corner.
    glColor4f(cellcolour[0], cellcolour[1], cellcolour[2], 0.7f);
    wirebox(cellbox(ed.cursor, ed.cursor, gridstep));
    if(s.stage == selectionnone) return;
    marks(*ed.themap, s.held);
    glLineWidth(2.0f);
    glColor4f(boxcolour[0], boxcolour[1], boxcolour[2], 1.0f);
    wirebox(s.box);
    glLineWidth(1.0f);
}

void drawhud(const leveleditor& ed)
{
    if(!ed.shell.candraw || ed.walk.on) return;
    glLoadIdentity();
    for(const hudline& l : hudlines(ed)) hudtext(comicfont, l.x, l.y, hudz, l.r, l.g, l.b, l.text);
}
