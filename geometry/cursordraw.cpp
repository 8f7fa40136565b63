// cursordraw.cpp: drawing the 3D cursor cross and the model editor's marks.
#include "geometry/cursordraw.h"

#include "core/textures.h"
#include "geometry/modeldraw.h"

#include <GL/gl.h>

namespace {

void line(v3dpoint a, v3dpoint b, float r, float g, float bl)
{
    glBegin(GL_LINES);
    glColor3f(r, g, bl);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
}

// Three lines of length 1 through p, along x, y and z.
void cross(v3dpoint p, float r, float g, float b)
{
    glColor3f(r, g, b);
    draw_cross(p, 0.5f);
}

} // namespace

void draw_cross(v3dpoint p, float arm)
{
    glBegin(GL_LINES);
    glVertex3f(p.x - arm, p.y, p.z);
    glVertex3f(p.x + arm, p.y, p.z);
    glVertex3f(p.x, p.y - arm, p.z);
    glVertex3f(p.x, p.y + arm, p.z);
    glVertex3f(p.x, p.y, p.z - arm);
    glVertex3f(p.x, p.y, p.z + arm);
    glEnd();
}

void draw_3dmouse2(v3dpoint c, const v3dcamera& cam)
{
    apply_camera(cam);
    bind_texture(plaintexture);
    cross(c, 1, 0, 0);
}

void draw_3dmouse(v3dpoint c, const v3dmodel& m, const v3dcamera& cam, int n, const v3dpoint* marks)
{
    // The model's rotations go in the reverse order of draw_model; both agree while angx is 0.
    apply_camera(cam);
    glTranslatef(m.x, m.y, m.z);
    glRotatef(m.angx, 1, 0, 0);
    glRotatef(m.angy, 0, 1, 0);
    bind_texture(plaintexture);
    cross(c, 1, 0, 0);
    if(n == 1) cross(marks[0], 0, 1, 0);
    else
        for(int i = 0; i + 1 < n; ++i) line(marks[i], marks[i + 1], 0, 1, 0);
}
