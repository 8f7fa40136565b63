// modeldraw.cpp: the camera and model transforms, drawing a whole model near or far, and drawing
// it selected.
#include "geometry/modeldraw.h"

#include "geometry/quaddraw.h"

#include <GL/gl.h>

// Not a constant: a new value takes effect at the next distance test.
double disttousefarcolor = 500.0;

bool model_is_far(const v3dmodel& m, const v3dcamera& cam) { return placement_is_far(m.x, m.y, m.z, cam); }

bool placement_is_far(float x, float y, float z, const v3dcamera& cam)
{
    return vmag(x - cam.x, y - cam.y, z - cam.z) > disttousefarcolor;
}

// OpenGL applies the last call to a vertex first: the world is moved so that the eye is at the
// origin, then turned, then tilted.
void apply_camera(const v3dcamera& cam)
{
    glLoadIdentity();
    glRotatef(cam.angx, 1, 0, 0);
    glRotatef(cam.angy, 0, 1, 0);
    glTranslatef(-cam.x, -cam.y, -cam.z);
}

void apply_model_transform(const v3dmodel& m, const v3dcamera& cam, double scale)
{
    apply_model_transform(cam, m.x, m.y, m.z, m.angy, m.angx, scale);
}

void apply_model_transform(const v3dcamera& cam, float x, float y, float z, float angy, float angx, double scale)
{
    // Resets the matrix first, so placements of successive models do not pile up.
    apply_camera(cam);
    glTranslatef(x, y, z);
    glRotatef(angy, 0, 1, 0);
    glRotatef(angx, 1, 0, 0);
    // Coming last, the scale acts on the model's own coordinates and leaves its position alone.
    // Values of 1 or less have no effect, so this never shrinks a model.
    if(scale > 1.0) glScalef(float(scale), float(scale), float(scale));
}

void draw_model(const v3dmodel& m, const v3dcamera& cam, int selquad, double scale, fardrawing far)
{
    draw_model_at(m, m.x, m.y, m.z, m.angy, m.angx, cam, selquad, scale, far);
}

void draw_model_at(const v3dmodel& m, float x, float y, float z, float angy, float angx, const v3dcamera& cam,
                   int selquad, double scale, fardrawing far)
{
    // The whole model switches at once, by the distance of its origin.
    bool drawfar = far == fardrawing::allowed && placement_is_far(x, y, z, cam);
    // Set once for all quads, whose corners are in model coordinates.
    apply_model_transform(cam, x, y, z, angy, angx, scale);
    for(int i = 0; i < numofmodelquads; ++i)
    {
        const v3dquad& q = m.quads[i];
        if(!q.used) continue;
        // Far drawing ignores selquad, so a selected quad does not flash there.
        if(drawfar) draw_v3dquad_far(q);
        else draw_v3dquad(q, i == selquad, true);
    }
}

void draw_model_selected(const v3dmodel& m, const v3dcamera& cam, double scale)
{
    apply_model_transform(m, cam, scale);
    for(const v3dquad& q : m.quads)
        if(q.used) draw_v3dquad(q, true, false);
}
