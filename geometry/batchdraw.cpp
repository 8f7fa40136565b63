// batchdraw.cpp: drawing gathered quads from one vertex buffer.
#include "geometry/batchdraw.h"

#include "core/textures.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <cstddef>

namespace {

// Points the vertex, colour and texture coordinate arrays into the bound buffer.
void enablearrays()
{
    const GLsizei stride = sizeof(groupvertex);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // With a buffer bound, GL takes these pointer arguments as byte offsets into that buffer, so
    // it must be bound before this runs.
    glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(groupvertex, s)));
    glColorPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(groupvertex, r)));
    glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(groupvertex, x)));
}

// Undoes enablearrays and unbinds the buffer, so that later draws from plain memory don't have
// their pointers taken as offsets into it.
void disablearrays()
{
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace

quadbuffer::~quadbuffer()
{
    // Needs the GL context that made the buffer to be current still; an object that never uploaded
    // makes no GL call.
    if(buffer) glDeleteBuffers(1, &buffer);
}

void quadbuffer::upload(const quadgroups& g, bool lasting)
{
    if(!buffer) glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::vector<groupvertex>& v = g.vertices();
    // Replaces the whole store, including whatever patch wrote since the last upload.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(groupvertex)), v.data(),
                 lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void quadbuffer::patch(int first, const groupvertex* vertices, int count)
{
    // The upper end is not checked here: first + count must stay within the vertices last
    // uploaded. With first 8 and count 4, the third quad is rewritten.
    if(!buffer || first < 0 || count <= 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(size_t(first) * sizeof(groupvertex)),
                    GLsizeiptr(size_t(count) * sizeof(groupvertex)), vertices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void quadbuffer::drawgroup(const quadgroups::group& group, const quadgroups::span* runs, int count)
{
    if(count == 0) return;
    bind_texture(group.slot);
    if(group.masked) glEnable(GL_ALPHA_TEST);
    if(count == 1) glDrawArrays(GL_QUADS, runs[0].first, runs[0].count);
    else
    {
        // glMultiDrawArrays wants starts and counts in two separate arrays, so the spans are
        // split. The arrays are members, which keeps their memory from one group to the next.
        first.resize(size_t(count));
        counts.resize(size_t(count));
        for(size_t i = 0; i < size_t(count); ++i)
        {
            first[i] = runs[i].first;
            counts[i] = runs[i].count;
        }
        glMultiDrawArrays(GL_QUADS, first.data(), counts.data(), count);
    }
    if(group.masked) glDisable(GL_ALPHA_TEST);
}

void quadbuffer::draw(const quadgroups& g, const std::vector<std::vector<quadgroups::span>>& runs)
{
    if(!buffer || g.groups().empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    enablearrays();
    // Stops at the shorter list, so groups without an entry in runs are not drawn.
    for(size_t i = 0; i < g.groups().size() && i < runs.size(); ++i)
        drawgroup(g.groups()[i], runs[i].data(), int(runs[i].size()));
    disablearrays();
}

void quadbuffer::draw(const quadgroups& g, int everyone)
{
    // Marks owners 0 to everyone - 1 as wanted and has select fill the member runs, which the
    // other draw then reads.
    g.select(std::vector<bool>(everyone, true), runs);
    draw(g, runs);
}
