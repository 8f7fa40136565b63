// cubedraw.cpp: drawing the edit cube with its face outlines and barrier marks.
#include "world/cubedraw.h"

#include "core/textures.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "world/cubes.h"

#include <GL/gl.h>

namespace {

void line(const v3dpoint& a, const v3dpoint& b)
{
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
}

void barriercolour(int type)
{
    switch(type)
    {
    case barrierwall: glColor3f(1, 1, 0); break;
    case barrierfloor: glColor3f(1, 0, 1); break;
    case barrierceiling: glColor3f(0, 1, 1); break;
    default: glColor3f(1, 1, 1); break;
    }
}

} // namespace

void draw_cube(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int* barrier, int selface,
               const int* flip, const int (*texcoords)[4][2], v3dcamera cam)
{
    // The faces as they will look once stamped.
    v3dquad quads[numofcubefaces];
    for(int f = 0; f < numofcubefaces; ++f) quads[f] = cube_face_quad(pos, vertices, texture, texcoords, flip, f);
    apply_camera(cam);
    // Marks lie on their own faces: drawn with an equal depth passing, so they show whole.
    glDepthFunc(GL_LEQUAL);
    for(int f = 0; f < numofcubefaces; ++f)
    {
        const v3dquad& q = quads[f];
        if(!q.used) continue;
        draw_v3dquad(q, selface == f, false);
        bind_texture(plaintexture);
        if(barrier[f] < 0) continue;
        barriercolour(barrier[f]);
        glBegin(GL_LINES);
        line(q.points[0], q.points[2]);
        line(q.points[1], q.points[3]);
        glEnd();
    }
    // Outlines, the selected face's last so that its red shows on the edges it shares.
    bind_texture(plaintexture);
    glBegin(GL_LINES);
    for(int f = 0; f <= numofcubefaces; ++f)
    {
        int face = f < numofcubefaces ? f : selface;
        if(f < numofcubefaces && f == selface) continue;
        if(face < 0 || face >= numofcubefaces) continue;
        if(face == selface) glColor3f(1, 0, 0);
        else glColor3f(0, 1, 0);
        for(int v = 0; v < 4; ++v) line(quads[face].points[v], quads[face].points[(v + 1) % 4]);
    }
    glEnd();
    glDepthFunc(GL_LESS);
    glColor3f(1, 1, 1);
}
