// quaddraw.cpp: drawing one quad near and far, and the texture preview.
#include "geometry/quaddraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"

#include <GL/gl.h>
#include <string>

namespace {

// Flashing shows red in every other quarter second of globaltimer.
bool flashred() { return int(globaltimer * 4.0) % 2 == 0; }

// Sends q as one quad in the colour and with the texture coordinates `look` gives.
void emit(const v3dquad& q, const quadlook& look)
{
    glBegin(GL_QUADS);
    glColor3f(look.r, look.g, look.b);
    for(int c = 0; c < 4; ++c)
    {
        if(look.texcoords) glTexCoord2i(q.texcoords[c][0], q.texcoords[c][1]);
        glVertex3f(q.points[c].x, q.points[c].y, q.points[c].z);
    }
    glEnd();
}

} // namespace

void draw_texture(int i)
{
    glLoadIdentity();
    // From (7, 7) to (9.5, 9.5) at depth 10 in an 800 x 600 window: held at its top right corner.
    hudview place(9.5f, 9.5f, -10);
    bind_texture(texture_in_table(i) ? i : plaintexture);
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    glTexCoord2i(0, 0);
    glVertex3f(-2.5f, -2.5f, 0);
    glTexCoord2i(1, 0);
    glVertex3f(0, -2.5f, 0);
    glTexCoord2i(1, 1);
    glVertex3f(0, 0, 0);
    glTexCoord2i(0, 1);
    glVertex3f(-2.5f, 0, 0);
    glEnd();
}

void draw_v3dquad(const v3dquad& q, bool flash, bool numbers)
{
    quadlook look = quad_look(q, false, flash && flashred());
    if(look.alphatest) glEnable(GL_ALPHA_TEST);
    if(look.binds()) bind_texture(look.slot);
    emit(q, look);

    if(flash && numbers)
    {
        for(int c = 0; c < 4; ++c)
        {
            const v3dpoint& p = q.points[c];
            worldtext(allegro_fnt, p.x - 0.15f, p.y + 0.15f, p.z, 255, 255, 255, std::to_string(c + 1));
        }
    }
    if(look.alphatest) glDisable(GL_ALPHA_TEST);
}

void vertex(const v3dpoint& p) { glVertex3f(p.x, p.y, p.z); }

void draw_v3dquad_far(const v3dquad& q)
{
    quadlook look = quad_look(q, true, false);
    bind_texture(look.slot);
    emit(q, look);
}
