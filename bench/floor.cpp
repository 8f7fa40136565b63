// floor.cpp: the frame benchmark's yardstick buffer.
#include "bench/floor.h"

#include "core/textures.h"
#include "geometry/modeldraw.h"
#include "geometry/posing.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One corner as it lies in the buffer: eight floats, 32 bytes, with the position at byte 0, the
// texture coordinates at 12 and the colour at 20. The braced lists in quad() and line() fill it in
// this order, so a reordered field must be changed there too.
struct vertex
{
    float x, y, z;
    float s, t;
    float r, g, b;
};

// The placement of m as the model transform applies it, without the camera.
mat4 placement(const v3dmodel& m, double scale) { return placement_matrix(m.x, m.y, m.z, m.angy, m.angx, scale); }

class collector
{
public:
    std::vector<vertex> quads, lines;

    void quad(const v3dquad& q, const mat4& t, v3dpoint offset)
    {
        // A farcoloronly quad goes in as white, not in its own colour.
        float r = q.farcoloronly ? 1 : q.r, g = q.farcoloronly ? 1 : q.g, b = q.farcoloronly ? 1 : q.b;
        for(int c = 0; c < 4; ++c)
        {
            // The offset is added after the transform, in world units, so the scale does not
            // multiply it.
            v3dpoint p = psum(transform_point(t, q.points[c]), offset);
            quads.push_back({p.x, p.y, p.z, float(q.texcoords[c][0]), float(q.texcoords[c][1]), r, g, b});
        }
    }
    void model(const v3dmodel& m, double scale, v3dpoint offset)
    {
        mat4 t = placement(m, scale);
        for(const v3dquad& q : m.quads)
            if(q.used) quad(q, t, offset);
    }
    void line(v3dpoint a, v3dpoint b)
    {
        lines.push_back({a.x, a.y, a.z, 0, 0, 1, 0, 1});
        lines.push_back({b.x, b.y, b.z, 0, 0, 1, 0, 1});
    }
    void cross(v3dpoint p)
    {
        const float arm = 0.75f;
        line(v3d(p.x - arm, p.y, p.z), v3d(p.x + arm, p.y, p.z));
        line(v3d(p.x, p.y - arm, p.z), v3d(p.x, p.y + arm, p.z));
        line(v3d(p.x, p.y, p.z - arm), v3d(p.x, p.y, p.z + arm));
    }
};

} // namespace

floorbuffer::floorbuffer(const gamemap& map, const v3dcamera& cam)
{
    collector c;
    // The sky box is enlarged 50 times and centred on the camera given here; draw() with a camera
    // elsewhere does not move it.
    if(map.hasskybox) c.model(map.skybox, 50.0, v3d(cam.x, cam.y, cam.z));
    mat4 identity;
    for(const v3dquad& q : map.mapquads)
        if(q.used) c.quad(q, identity, v3dpoint{});
    // One scratch model serves each object in turn: posing and painting change the copy, never the
    // roster entry.
    auto posed = std::make_unique<v3dmodel>();
    for(const gameobject& o : map.objects)
    {
        if(!object_drawn(o, cam) || o.kind == kindlightning) continue;
        *posed = models[o.model];
        posed->x = o.pos.x;
        posed->y = o.pos.y;
        posed->z = o.pos.z;
        posed->angy = float(o.angy);
        posed->angx = float(o.angx);
        float clocks[numofani];
        for(int a = 0; a < numofani; ++a) clocks[a] = o.anitime[a];
        pose_model(*posed, clocks, 0, posingstyle::game);
        paint_team(*posed, object_team(o));
        c.model(*posed, 1.0, v3dpoint{});
    }
    for(const mapbarrier& b : map.barriers)
    {
        // A spawn is marked at its first corner only; other types up to barrierplain get a closed
        // outline, with % 4 joining corner 3 back to corner 0.
        if(is_spawn_type(b.type)) c.cross(b.corners[0]);
        else if(b.type >= 0 && b.type <= barrierplain)
            for(int j = 0; j < 4; ++j) c.line(b.corners[j], b.corners[(j + 1) % 4]);
    }
    for(const navpt& n : map.navpts)
    {
        v3dpoint p = v3d(n.x, n.y, n.z);
        if(n.type >= 0) c.cross(p);
        for(int target : n.links)
        {
            if(target < 0 || target >= numofnavpts) continue;
            const navpt& t = map.navpts[target];
            v3dpoint tp = v3d(t.x, t.y, t.z);
            // The heading from point to target on the ground plane, for an arrowhead of two barbs.
            // From (0, 0) to x 10, z 0 the angle is 0, so the barbs end at x 9, one unit above and
            // below the target.
            double a = std::atan2(double(t.x) - n.x, double(n.z) - t.z) - pi / 2;
            c.line(p, tp);
            c.line(tp, v3d(t.x - std::cos(a), t.y - 1, t.z - std::sin(a)));
            c.line(tp, v3d(t.x - std::cos(a), t.y + 1, t.z - std::sin(a)));
        }
    }

    quadvertices = int(c.quads.size());
    linevertices = int(c.lines.size());
    std::vector<vertex> all = c.quads;
    // Lines follow the quads, so their first vertex has the index quadvertices.
    all.insert(all.end(), c.lines.begin(), c.lines.end());
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(vertex)), all.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Needs the GL context that made the buffer to be current.
floorbuffer::~floorbuffer() { glDeleteBuffers(1, &buffer); }

void floorbuffer::draw(const v3dcamera& cam) const
{
    apply_camera(cam);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // While a buffer is bound, these pointers are read as byte offsets into it.
    glVertexPointer(3, GL_FLOAT, sizeof(vertex), reinterpret_cast<void*>(offsetof(vertex, x)));
    glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), reinterpret_cast<void*>(offsetof(vertex, s)));
    glColorPointer(3, GL_FLOAT, sizeof(vertex), reinterpret_cast<void*>(offsetof(vertex, r)));
    bind_texture(0);
    glDrawArrays(GL_QUADS, 0, quadvertices);
    bind_texture(plaintexture);
    glDrawArrays(GL_LINES, quadvertices, linevertices);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Drawing with a colour array leaves the current colour undefined, so white is set for
    // whatever is drawn next.
    glColor3f(1, 1, 1);
}
