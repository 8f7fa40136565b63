// labeldraw.cpp: labels gathered into one array of glyph triangles.
#include "world/labeldraw.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

namespace {

// Feedback of AllegroGL's text: an identity projection on a viewport of 2 x 2 pixels gives back
// window coordinates x + 1 and y + 1 of the model-view space, enlarged by this to keep a few
// characters inside the view volume.
const float capturescale = 8.0f;
// One vertex of GL_3D_COLOR_TEXTURE feedback in RGBA mode: x, y, z, r, g, b, a, s, t, r, q.
const int feedbackvertex = 11;

} // namespace

labelbatch::labelbatch(const FONT* f) : font(f)
{
    GLuint ids[2] = {0, 0};
    // The editors' fonts are textured fonts of one texture; anything else is drawn as it was.
    if(f && allegro_gl_list_font_textures(const_cast<FONT*>(f), ids, 2) == 1) texture = ids[0];
}

labelbatch::~labelbatch() = default;

const std::vector<labelbatch::vertex>& labelbatch::capture(int r, int g, int b, const std::string& text)
{
    auto key = std::make_tuple(r, g, b, text);
    auto found = glyphs.find(key);
    if(found != glyphs.end()) return found->second;
    std::vector<vertex>& out = glyphs[key];

    std::vector<GLfloat> feedback(4096 + text.size() * 512);
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glScalef(1 / capturescale, 1 / capturescale, 1 / capturescale);
    glViewport(0, 0, 2, 2);
    glFeedbackBuffer(GLsizei(feedback.size()), GL_3D_COLOR_TEXTURE, feedback.data());
    glRenderMode(GL_FEEDBACK);
    allegro_gl_printf(font, 0, 0, 0, makecol(r, g, b), "%s", text.c_str());
    GLint n = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();

    auto corner = [&](const GLfloat* f) {
        return vertex{f[7], f[8], f[3], f[4], f[5], f[6], (f[0] - 1) * capturescale, (f[1] - 1) * capturescale,
                      (f[2] * 2 - 1) * capturescale};
    };
    for(GLint i = 0; i < n;)
    {
        GLint token = GLint(feedback[size_t(i++)]);
        if(token == GL_POLYGON_TOKEN)
        {
            GLint corners = GLint(feedback[size_t(i++)]);
            const GLfloat* first = &feedback[size_t(i)];
            // A polygon as a fan of triangles.
            for(GLint c = 1; c + 1 < corners; ++c)
            {
                out.push_back(corner(first));
                out.push_back(corner(first + c * feedbackvertex));
                out.push_back(corner(first + (c + 1) * feedbackvertex));
            }
            i += corners * feedbackvertex;
        }
        else if(token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) i += 2 * feedbackvertex;
        else if(token == GL_PASS_THROUGH_TOKEN) i += 1;
        else i += feedbackvertex; // points, bitmaps and pixel rectangles
    }
    return out;
}

void labelbatch::add(const mat4& place, float x, float y, float z, int r, int g, int b, const std::string& text)
{
    if(!usable()) return;
    mat4 at = place * translation_matrix(x, y, z);
    for(const vertex& v : capture(r, g, b, text))
    {
        v3dpoint p = transform_point(at, v3dpoint{v.x, v.y, v.z});
        vertex w = v;
        w.x = p.x;
        w.y = p.y;
        w.z = p.z;
        queued.push_back(w);
    }
}

void labelbatch::draw()
{
    if(queued.empty()) return;
    // A frame's labels, sent from memory: the driver copies them once.
    const GLsizei stride = sizeof(vertex);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, stride, &queued[0].s);
    glColorPointer(4, GL_FLOAT, stride, &queued[0].r);
    glVertexPointer(3, GL_FLOAT, stride, &queued[0].x);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The font texture's empty texels would otherwise show as dark boxes around the letters. Text
    // shows from either side.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(queued.size()));
    glPopAttrib();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    queued.clear();
}
