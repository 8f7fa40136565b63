// browserdraw.cpp: drawing a browser over the picture: a dark panel, the tiles with their numbers,
// the tile under the pointer framed with its number large, the current choice framed, a scroll bar;
// and the problem list the same way, a row for each problem.
#include "shell/browserdraw.h"

#include "shell/problemlist.h"

#include "core/display.h"
#include "core/textures.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

#include <algorithm>

namespace {

// allegro_fnt shows at its usual size where the depth times the scale it was made at is 160.
float textdepth() { return 160.0f / allegro_fnt_scale; }

// Text at view point (x, y), `size` times the usual height. Enlarged by scaling,
// not by coming nearer: the model editor's text already stands on the near plane.
void text(float x, float y, float size, int r, int g, int b, const std::string& s)
{
    float d = textdepth();
    glPushMatrix();
    glScalef(size, size, 1);
    hudtext(allegro_fnt, x * d / size, y * d / size, -d, r, g, b, s);
    glPopMatrix();
}

// The box's corners, counter-clockwise from the lower left, as one primitive in plain colour.
void untexturedbox(GLenum primitive, const tilebox& b)
{
    glBindTexture(GL_TEXTURE_2D, 0);
    glBegin(primitive);
    glVertex3f(b.x0, b.y0, -1);
    glVertex3f(b.x1, b.y0, -1);
    glVertex3f(b.x1, b.y1, -1);
    glVertex3f(b.x0, b.y1, -1);
    glEnd();
}

void plainquad(const tilebox& b, float r, float g, float bl, float a = 1.0f)
{
    glColor4f(r, g, bl, a);
    untexturedbox(GL_QUADS, b);
}

void frame(const tilebox& b, float r, float g, float bl)
{
    glLineWidth(3.0f);
    glColor3f(r, g, bl);
    untexturedbox(GL_LINE_LOOP, b);
    glLineWidth(1.0f);
}

// A textured quad over the box, the texture repeated `repeat` times each way.
void texturedquad(const tilebox& b, float repeat)
{
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(b.x0, b.y0, -1);
    glTexCoord2f(repeat, 0);
    glVertex3f(b.x1, b.y0, -1);
    glTexCoord2f(repeat, repeat);
    glVertex3f(b.x1, b.y1, -1);
    glTexCoord2f(0, repeat);
    glVertex3f(b.x0, b.y1, -1);
    glEnd();
}

// Two greys in 2 x 2 texels, made once: what shows through a masked texture's see-through texels.
GLuint checkerboard()
{
    static GLuint name = 0;
    if(name) return name;
    const unsigned char texels[] = {200, 200, 200, 110, 110, 110, 110, 110, 110, 200, 200, 200};
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return name;
}

// The part of a tile its picture fills: a small margin keeps neighbours apart.
tilebox inner(const tilebox& b)
{
    float mx = (b.x1 - b.x0) * 0.06f, my = (b.y1 - b.y0) * 0.06f;
    return tilebox{b.x0 + mx, b.y0 + my, b.x1 - mx, b.y1 - my};
}

// The width of a letter of allegro_fnt at its usual size, in view units (narrower in a window wider
// than 4:3, where the letters keep their shape).
float charwidth() { return 0.046f * hudtextscale().x; }

const float headery = 0.9f; // the title line; the keys under it

// A scroll bar right of `area` when `rows` do not all fit.
void drawscrollbar(const tilebox& area, int firstrow, int visible, int rows)
{
    if(rows <= visible) return;
    tilebox track{area.x1 + 0.01f, area.y0, area.x1 + 0.03f, area.y1};
    plainquad(track, 0.25f, 0.25f, 0.3f);
    float h = track.y1 - track.y0;
    float top = track.y1 - h * float(firstrow) / float(rows);
    float bottom = top - h * float(visible) / float(rows);
    plainquad(tilebox{track.x0, bottom, track.x1, top}, 0.7f, 0.7f, 0.8f);
}

void drawscrollbar(const tilegrid& g) { drawscrollbar(g.area, g.firstrow, g.visiblerows(), g.rows()); }

// The picture darkened under an overlay, in a view of plain colours without depth: the heads-up
// view, whose -1 .. 1 spans the window, as the pointer's view points do (viewpoint). The
// caller holds a hudview while it draws.
void beginoverlay()
{
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    plainquad(tilebox{-1, -1, 1, 1}, 0.05f, 0.05f, 0.08f, 0.92f);
    glDisable(GL_BLEND);
}

} // namespace

void drawtexturetile(int number, const tilebox& box)
{
    tilebox b = inner(box);
    if(!texture_filled(number))
    {
        // A slot no texture file filled: an empty, crossed tile.
        plainquad(b, 0.12f, 0.12f, 0.14f);
        glColor3f(0.35f, 0.35f, 0.4f);
        glBegin(GL_LINES);
        glVertex3f(b.x0, b.y0, -1);
        glVertex3f(b.x1, b.y1, -1);
        glVertex3f(b.x0, b.y1, -1);
        glVertex3f(b.x1, b.y0, -1);
        glEnd();
        return;
    }
    glBindTexture(GL_TEXTURE_2D, checkerboard());
    texturedquad(b, 2.0f);
    // Opaque textures cover the board; a masked texture's see-through texels fail the alpha test.
    glEnable(GL_ALPHA_TEST);
    bind_texture(number);
    texturedquad(b, 1.0f);
    glDisable(GL_ALPHA_TEST);
}

void drawbrowser(const browser& br)
{
    hudview view;
    beginoverlay();

    const tilegrid& g = br.grid;
    for(int i = 0; i < g.count; ++i)
        if(std::optional<tilebox> b = g.box(i); b && br.drawtile)
        {
            br.drawtile(br.entries[size_t(i)].number, *b);
            // The tile's drawing may have set its own matrices and viewport: back to the view's.
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
        }
    // Each tile's number at its foot and its label, without the extension, as much as fits at its top.
    const float small = 0.42f;
    size_t fits = size_t(std::max(1.0f, g.tilewidth() / (charwidth() * small) - 1));
    for(int i = 0; i < g.count; ++i)
        if(std::optional<tilebox> b = g.box(i))
        {
            const browserentry& e = br.entries[size_t(i)];
            text(b->x0 + 0.01f, b->y0 + 0.015f, small, 255, 255, 255, std::to_string(e.number));
            std::string label = e.label.substr(0, e.label.rfind('.')).substr(0, fits);
            if(!label.empty()) text(b->x0 + 0.01f, b->y1 - 0.04f, small, 200, 200, 200, label);
        }
    if(std::optional<tilebox> b = g.box(br.current)) frame(*b, 0.2f, 0.9f, 1.0f);
    drawscrollbar(g);

    text(-0.95f, headery, 0.55f, 255, 255, 0, br.title);
    text(-0.95f, headery - 0.08f, 0.5f, 0, 255, 255, "Click: pick   Tab / right click: close   Wheel, PgUp / PgDn: scroll");
    if(br.hovered >= 0 && br.hovered < g.count)
    {
        const browserentry& e = br.entries[size_t(br.hovered)];
        if(std::optional<tilebox> b = g.box(br.hovered)) frame(*b, 1.0f, 1.0f, 0.0f);
        text(0.76f, headery - 0.05f, 1.6f, 255, 255, 0, std::to_string(e.number));
        if(!e.label.empty()) text(0.58f, headery + 0.02f, 0.55f, 255, 255, 255, e.label);
    }
    glPopAttrib();
}

void drawproblemlist(const problemlist& l)
{
    hudview view;
    beginoverlay();
    const float size = 0.5f, letter = charwidth() * size;
    text(-0.95f, headery, 0.55f, 255, 255, 0, l.title);
    text(-0.95f, headery - 0.08f, size, 0, 255, 255,
         "Up/Down, wheel: scroll   Enter, click: go there   F1, Esc, right click: close");
    if(l.rows.empty()) text(-0.95f, problemlist::top - 0.1f, 0.7f, 130, 255, 130, "No problems found");

    const tilebox area{problemlist::left, problemlist::bottom, problemlist::right, problemlist::top};
    const float textx = -0.74f;
    const size_t fits = size_t((area.x1 - textx) / letter);
    for(int k = 0; k < l.visiblerows(); ++k)
    {
        int i = l.firstrow + k;
        if(i >= int(l.rows.size())) break;
        const problemrow& r = l.rows[size_t(i)];
        tilebox box{area.x0, area.y1 - problemlist::rowheight * float(k + 1), area.x1,
                    area.y1 - problemlist::rowheight * float(k)};
        if(i == l.selected) plainquad(box, 0.15f, 0.2f, 0.45f);
        if(i == l.hovered) frame(box, 0.8f, 0.8f, 0.2f);
        float y = box.y0 + 0.02f;
        const int red[3] = {255, 80, 80}, yellow[3] = {255, 220, 0}, cyan[3] = {0, 220, 255};
        const int* c = r.level == severity::error ? red : r.level == severity::warning ? yellow : cyan;
        text(area.x0 + 0.01f, y, size, c[0], c[1], c[2], severity_word(r.level));
        std::string shown = r.text.size() > fits ? r.text.substr(0, fits - 3) + "..." : r.text;
        text(textx, y, size, 255, 255, 255, shown);
    }
    drawscrollbar(area, l.firstrow, l.visiblerows(), int(l.rows.size()));

    // The selected row whole, and where it is.
    if(!l.rows.empty())
    {
        const problemrow& r = l.rows[size_t(l.selected)];
        float y = area.y0 - 0.08f;
        for(const std::string& line : wrappedlines(r.text, size_t(1.9f / letter)))
        {
            text(-0.95f, y, size, 255, 255, 255, line);
            y -= 0.065f;
        }
        if(!r.where.empty()) text(-0.95f, y, size, 170, 200, 255, r.where);
    }
    glPopAttrib();
}

browserlook texturebrowserlook(std::function<bool(int& px, int& py)> pointer)
{
    browserlook look;
    look.draw = drawbrowser;
    look.problems = drawproblemlist;
    look.texture = drawtexturetile;
    look.pointer = std::move(pointer);
    look.width = screenx;
    look.height = screeny;
    return look;
}
