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

} // namespace

void draw_texture(int i)
{
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, AllTex[texture_in_table(i) ? i : plaintexture]);
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    glTexCoord2i(0, 0);
    glVertex3f(7, 7, -10);
    glTexCoord2i(1, 0);
    glVertex3f(9.5f, 7, -10);
    glTexCoord2i(1, 1);
    glVertex3f(9.5f, 9.5f, -10);
    glTexCoord2i(0, 1);
    glVertex3f(7, 9.5f, -10);
    glEnd();
}

bool quad_binding(int i, unsigned int* name)
{
    if(i < 0) return false;
    *name = AllTex[texture_in_table(i) ? i : plaintexture];
    return true;
}

void emit_v3dquad(const v3dquad& q, bool red)
{
    bool texcoords = texture_in_table(q.texture);
    glBegin(GL_QUADS);
    if(red) glColor3f(1, 0, 0);
    else if(q.farcoloronly) glColor3f(1, 1, 1);
    else glColor3f(q.r, q.g, q.b);
    for(int c = 0; c < 4; ++c)
    {
        if(texcoords) glTexCoord2i(q.texcoords[c][0], q.texcoords[c][1]);
        glVertex3f(q.points[c].x, q.points[c].y, q.points[c].z);
    }
    glEnd();
}

void emit_v3dquad_far(const v3dquad& q)
{
    glBegin(GL_QUADS);
    glColor3f(q.r, q.g, q.b);
    for(const v3dpoint& p : q.points) glVertex3f(p.x, p.y, p.z);
    glEnd();
}

void draw_v3dquad(const v3dquad& q, bool flash, bool numbers)
{
    if(q.masked) glEnable(GL_ALPHA_TEST);
    unsigned int name;
    if(quad_binding(q.texture, &name)) glBindTexture(GL_TEXTURE_2D, name);
    emit_v3dquad(q, flash && flashred());

    if(flash && numbers)
    {
        for(int c = 0; c < 4; ++c)
        {
            const v3dpoint& p = q.points[c];
            worldtext(allegro_fnt, p.x - 0.15f, p.y + 0.15f, p.z, 255, 255, 255, std::to_string(c + 1));
        }
    }
    if(q.masked) glDisable(GL_ALPHA_TEST);
}

void draw_v3dquad_far(const v3dquad& q)
{
    glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
    emit_v3dquad_far(q);
}
