// drawing.cpp: what the model editor draws: the model, cursor and texture preview, the heads-up
// text and the colour panel.
#include "modeleditor/modeleditordraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animdraw.h"
#include "geometry/cursordraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "shell/shelldraw.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

namespace {

const float readoutx = 0.2f; // the cursor readout and the file label above it

struct helpline
{
    float x, y;
    const char* text;
};

// The fixed help lines under the two numbered ones; drawn while Space is held.
const helpline helplines[] = {
    {-0.95f, 0.5f, "(Q) Apply texture, (W) Use Quad Text"},
    {-0.95f, 0.4f, "(E + number) Move cursor to vertex"},
    {-0.95f, 0.3f, "(T + number) Move vertex to cursor"},
    {-0.95f, 0.2f, "(R) Remove quad, (H) Flip Text H"},
    {-0.95f, 0.1f, "(V) Flip Text V, (Y) Rotate Texture"},
    {-0.95f, 0.0f, "(M) Masked Toggle, (U) Color Quad"},
    {-0.95f, -0.1f, "(A/Z/Shift + Arrows) Move Cursor"},
    {-0.95f, -0.2f, "(C) Toggle mouse control, (I) Orgn"},
    {-0.95f, -0.3f, "(B) Place node, (N) Remove node"},
    {-0.95f, -0.4f, "(F2/F3) Save / Load Model"},
    {-0.95f, -0.5f, "(Ctrl+Z/Y) Undo / Redo, (L) Grid"},
    {-0.95f, -0.6f, "(Tab) Textures, (G) Mirror Body Part"},
    {-0.95f, -0.7f, "(D/Shift+D) Snap, (F) Box, (K) Move"},
    // Short: the file label stands to its right.
    {-0.95f, -0.8f, "(K+Arrow/,.) Turn/size"},
};

// A colour component 0..1 as the panel shows it: times 255, truncated.
int shown(float c) { return int(c * 255); }

} // namespace

void drawground(const modeleditor& ed)
{
    if(!ed.showground) return;
    const int reach = 10; // units each way from the origin
    apply_camera(ed.camera);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    bind_texture(plaintexture);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Behind the model: drawn first and without depth, so every quad covers it.
    glDepthMask(GL_FALSE);
    glBegin(GL_LINES);
    for(int i = -reach; i <= reach; ++i)
    {
        float a = i == 0 ? 0.0f : i % 5 == 0 ? 0.35f : 0.16f;
        glColor4f(0.7f, 0.7f, 0.75f, a);
        glVertex3f(float(i), 0, float(-reach));
        glVertex3f(float(i), 0, float(reach));
        glVertex3f(float(-reach), 0, float(i));
        glVertex3f(float(reach), 0, float(i));
    }
    const float axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Each axis bright on its positive side, dimmer on its negative side.
    for(const float* a : axes)
        for(int side : {1, -1})
        {
            glColor4f(a[0], a[1], a[2], side > 0 ? 0.85f : 0.35f);
            glVertex3f(0, 0, 0);
            glVertex3f(side * reach * a[0], side * reach * a[1], side * reach * a[2]);
        }
    glEnd();
    glPopAttrib();
}

void drawscene(modeleditor& ed)
{
    drawground(ed);
    glLoadIdentity();
    draw_animated_model(ed.themodel, ed.camera, ed.anitimers, float(fofs), ed.selectedquad, 1.0, false, -1,
                        posingstyle::modeleditor);
    draw_3dmouse(ed.cursor, ed.themodel, ed.camera, ed.numofnodes, ed.nodes);
    draw_texture(ed.selectedtexture);
}

void drawhud(const modeleditor& ed)
{
    glLoadIdentity();
    hudtext(allegro_fnt, -0.9f, 0.9f, hudz, 255, 255, 0, "KVL 3");
    hudtext(allegro_fnt, -0.9f, 0.8f, hudz, 255, 255, 255, "Model Editor");
    bool help = key[KEY_SPACE];
    modelfoot f = footof(ed, help);
    hudprintf(allegro_fnt, readoutx, f.readouty, hudz, 255, 255, 255, "(%d, %d, %d)", int(ed.cursor.x * 100),
              int(ed.cursor.y * 100), int(ed.cursor.z * 100));
    if(help)
    {
        hudprintf(allegro_fnt, -0.9f, 0.7f, hudz, 0, 255, 255, "Selected Quad #: %d (Ins/Del)", ed.selectedquad);
        hudprintf(allegro_fnt, -0.9f, 0.6f, hudz, 0, 255, 255, "Selected Text #: %d (O/P)", ed.selectedtexture);
        for(const helpline& h : helplines) hudtext(allegro_fnt, h.x, h.y, hudz, 0, 255, 255, h.text);
    }
    drawfilelabel(ed.shell, allegro_fnt, readoutx, f.filelabely);
    // Below the cursor readout, so a long message never runs into it.
    drawstatus(ed.shell, allegro_fnt, -0.95f, f.statusy, f.status, modellinestep);
}

void drawcolorpanel(const modeleditor& ed)
{
    const v3dquad& q = ed.themodel.quads[ed.selectedquad];
    glLoadIdentity();
    hudtext(allegro_fnt, -0.9f, 0.7f, hudz, shown(q.r), shown(q.g), shown(q.b), "Change Quad Color");
    hudprintf(allegro_fnt, -0.9f, 0.6f, hudz, 0, 255, 255, "Red # (0 - 255): %d (1/2)", shown(q.r));
    hudprintf(allegro_fnt, -0.9f, 0.5f, hudz, 0, 255, 255, "Green # (0 - 255): %d (3/4)", shown(q.g));
    hudprintf(allegro_fnt, -0.9f, 0.4f, hudz, 0, 255, 255, "Blue # (0 - 255): %d (5/6)", shown(q.b));
    hudtext(allegro_fnt, -0.9f, 0.3f, hudz, 0, 255, 255,
            q.farcoloronly ? "Far Color Only: True   (7)" : "Far Color Only: False  (7)");
    hudtext(allegro_fnt, -0.9f, 0.2f, hudz, 0, 255, 255, "Save Color to Clipboard (8)");
    hudtext(allegro_fnt, -0.9f, 0.1f, hudz, 0, 255, 255, "Load Color from Clipboard (9)");
}
