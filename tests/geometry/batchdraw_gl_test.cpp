// batchdraw_gl_test.cpp: models drawn grouped by texture leave the picture and GL state of drawing
// them one after another with draw_model.
#include "geometry/batchdraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "geometry/modeldraw.h"
#include "tests/support/glcontext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A counter-clockwise square of half-size h centred on (x, y) at depth z of the model.
v3dquad square(float x, float y, float z, float h, int texture, bool masked = false)
{
    v3dquad q;
    q.used = true;
    const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for(int c = 0; c < 4; ++c)
    {
        q.points[c] = v3d(x + corner[c][0] * h, y + corner[c][1] * h, z);
        q.texcoords[c][0] = corner[c][0] > 0;
        q.texcoords[c][1] = corner[c][1] > 0;
    }
    q.texture = texture;
    q.masked = masked;
    q.r = 0.2f + 0.1f * float(texture % 7);
    q.g = 0.9f;
    q.b = 0.5f;
    return q;
}

struct placed
{
    v3dmodel m;
    modelplacement at;
};

// Models whose order matters and models whose order does not, side by side.
std::vector<std::unique_ptr<placed>> scene()
{
    std::vector<std::unique_ptr<placed>> s;
    auto add = [&](modelplacement at, std::vector<v3dquad> quads) {
        auto p = std::make_unique<placed>();
        for(size_t i = 0; i < quads.size(); ++i) p->m.quads[i * 3] = quads[i];
        p->at = at;
        s.push_back(std::move(p));
    };
    add({-6, 0, -20, 0, 0}, {square(0, 0, 0, 3, 0), square(1, 1, 0.5f, 2, 36, true), square(-1, 0, 0, 1, 5)});
    add({-6, 0, -20, 0, 0}, {square(0, 0, 0, 3, 5)});                   // the same plane: the first drawn shows
    add({6, 0, -20, 30, 0}, {square(0, 0, 0, 3, 5), square(0, 0, 1, 1, 0)}); // apart: may go with the first
    add({6, 3, -20, 0, 0}, {square(0, 0, 0.2f, 2, -1)});               // binds nothing: shows what came before
    add({0, -4, -20, 0, 0}, {square(0, 0, 0, 2, 600), square(2, 0, 0, 1, 0)}); // past the table: plain colour
    add({0, 0, 3, 0, 0}, {square(0, 0, -4, 6, 36, true)});              // reaches behind the eye
    add({0, 6, -80, 0, 0}, {square(0, 0, 0, 8, 5), square(0, 0, 1, 4, 0)}); // far: flat colours
    return s;
}

struct glstate
{
    float colour[4], texcoord[4], matrix[16];
    int binding;
    bool alpha;
    bool operator==(const glstate& o) const
    {
        for(int i = 0; i < 4; ++i)
            if(colour[i] != o.colour[i] || texcoord[i] != o.texcoord[i]) return false;
        for(int i = 0; i < 16; ++i)
            if(matrix[i] != o.matrix[i]) return false;
        return binding == o.binding && alpha == o.alpha;
    }
};

glstate currentstate()
{
    glstate s;
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texcoord);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.matrix);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.binding);
    s.alpha = glIsEnabled(GL_ALPHA_TEST);
    return s;
}

// The same starting state for both ways of drawing: a colour, texture coordinates and binding
// that a quad binding nothing would inherit.
void startstate(bool alpha)
{
    clear_frame();
    glColor3f(0.3f, 0.6f, 0.9f);
    glTexCoord2f(0.25f, 0.75f);
    glBindTexture(GL_TEXTURE_2D, AllTex[5]);
    if(alpha) glEnable(GL_ALPHA_TEST);
    else glDisable(GL_ALPHA_TEST);
}

TEST(batchdraw, same_picture_and_state_as_draw_model_in_order)
{
    if(!open_test_window()) GTEST_SKIP() << "no display";
    disttousefarcolor = 60;
    v3dcamera cam{1, 0.5f, 2, 8, 3};
    auto models = scene();
    for(bool alpha : {false, true}) // with the alpha test already on, quads draw as they come
    {
        startstate(alpha);
        for(auto& p : models)
        {
            v3dmodel m = p->m;
            m.x = p->at.x, m.y = p->at.y, m.z = p->at.z, m.angy = p->at.angy, m.angx = p->at.angx;
            draw_model(m, cam, -1, 1.0);
        }
        glstate wantstate = currentstate();
        std::vector<unsigned char> want = read_frame();

        startstate(alpha);
        modelbatch batch;
        for(auto& p : models) batch.add(p->m, p->at, cam, 1.0);
        batch.draw();
        glstate gotstate = currentstate();
        std::vector<unsigned char> got = read_frame();

        EXPECT_TRUE(want == got) << "alpha test on at the start: " << alpha;
        if(want != got) save_frame(alpha ? "batchdraw_alpha.ppm" : "batchdraw.ppm");
        EXPECT_TRUE(wantstate == gotstate) << "alpha test on at the start: " << alpha;
    }
    glDisable(GL_ALPHA_TEST);
    disttousefarcolor = 500;
}

} // namespace
