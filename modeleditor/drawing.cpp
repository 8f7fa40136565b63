// drawing.cpp: what the model editor draws: the model, cursor and texture preview, the heads-up
// text and the colour panel.
#include "modeleditor/modeleditordraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animdraw.h"
#include "geometry/composition.h"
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

// Heads-up text `size` times allegro_fnt's height, scaled about the eye so that it stays at (x, y).
void sizedtext(float x, float y, float size, int r, int g, int b, const std::string& text)
{
    glPushMatrix();
    glScalef(size, size, 1);
    hudtext(allegro_fnt, x / size, y / size, hudz, r, g, b, text);
    glPopMatrix();
}

// The selected slot under the title, a little smaller than the rest so that the longest line fits
// across the view; the help and the colour panel take its row while they are shown.
const float slotlinesize = 0.8f;
void drawslotline(const modeleditor& ed)
{
    if(key[KEY_SPACE] || key[KEY_U]) return;
    sizedtext(-0.9f, 0.7f, slotlinesize, 160, 255, 160, slotline(ed.themodel, ed.selectedquad));
}

// The help's list of the body parts' slots: two columns in small letters over a dark band at the top
// right, beside the title and over the texture preview, the selected quad's part in yellow.
const float rangesize = 0.55f;
void drawpartranges(const modeleditor& ed)
{
    const float left = -0.26f, columnwidth = 0.6f, top = 0.985f, row = 0.04f;
    const int rows = 7;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bind_texture(plaintexture);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0.05f, 0.8f);
    glBegin(GL_QUADS);
    glVertex3f(left - 0.02f, top - row * rows - 0.01f, hudz);
    glVertex3f(1, top - row * rows - 0.01f, hudz);
    glVertex3f(1, 1, hudz);
    glVertex3f(left - 0.02f, 1, hudz);
    glEnd();
    glPopAttrib();
    std::vector<std::string> lines = partranges();
    lines.insert(lines.begin(), "Body part slots:");
    // The title first, then the parts in table order and the slots of no part last.
    int part = partholding(ed.selectedquad);
    size_t here = 1 + size_t(part < 0 ? numofbodyparts : part);
    for(size_t i = 0; i < lines.size(); ++i)
    {
        float x = left + columnwidth * float(i / rows), y = top - row * float(i % rows);
        sizedtext(x, y, rangesize, i == here ? 255 : 0, 255, i == here ? 0 : 255, lines[i]);
    }
}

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
        drawpartranges(ed);
    }
    drawslotline(ed);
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
