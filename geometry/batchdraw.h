// batchdraw.h: drawing many placed models in one go, grouped by texture wherever the order cannot
// change the picture, so that the picture is the one of drawing them one after another.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

#include <deque>
#include <memory>
#include <vector>

// Where a queued model stands: its own x, y, z and angles are not used.
struct modelplacement
{
    float x = 0, y = 0, z = 0;
    float angy = 0, angx = 0;
};

// A queue of models to draw as draw_model(m, cam, -1, scale) draws each, in the order queued.
// Each change of the bound texture costs a software OpenGL a whole new draw, so draw() gives each
// texture as few turns as it can: it draws a later model's quads before an earlier one's only
// where the two cannot cover the same pixel at the same depth (their screen boxes or depth ranges
// are apart), the only case where a depth-tested, unblended picture depends on the order. Each
// model's own quads keep their order, and each masked quad stays a draw of its own, as in order.
class modelbatch
{
public:
    modelbatch();
    ~modelbatch();

    // Queues m at p (or at its own placement); m must stay unchanged until draw(). The model-view
    // matrix is set up here, so the camera may change between calls.
    void add(const v3dmodel& m, const modelplacement& p, const v3dcamera& cam, double scale);
    void add(const v3dmodel& m, const v3dcamera& cam, double scale);
    // Queues the used quads among quads[0..count) as draw_v3dquad (far: draw_v3dquad_far) draws
    // them one after another, unflashing, in the current model-view transform.
    void addquads(const v3dquad* quads, int count, bool far);

    // A model of the batch's own that stays valid until draw(), for posed copies.
    v3dmodel& scratch();

    // Draws everything queued and empties the queue. The model-view matrix, texture binding,
    // colour, texture coordinate and alpha test are left as drawing one after another leaves them.
    void draw();

private:
    struct impl;
    std::unique_ptr<impl> d;
    std::deque<v3dmodel> scratchmodels;
    size_t scratchused = 0;
};
