// batchdraw.cpp: drawing many placed models in one go, grouped by texture where the order cannot
// change the picture.
#define GL_GLEXT_PROTOTYPES
#include "geometry/batchdraw.h"

#include "core/textures.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace {

// A box in window coordinates: pixels across and up, and depth as the depth buffer holds it.
struct windowbox
{
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    bool unbounded = false; // reaches behind the eye: may cover any pixel at any depth

    void take(const windowbox& b)
    {
        unbounded = unbounded || b.unbounded;
        x0 = std::min(x0, b.x0), x1 = std::max(x1, b.x1);
        y0 = std::min(y0, b.y0), y1 = std::max(y1, b.y1);
        z0 = std::min(z0, b.z0), z1 = std::max(z1, b.z1);
    }
};

// True when something in a may cover a pixel of b at a depth the depth test cannot tell apart.
bool meet(const windowbox& a, const windowbox& b, double pixels, double depth)
{
    if(a.unbounded || b.unbounded) return true;
    return a.x0 - pixels < b.x1 + pixels && b.x0 - pixels < a.x1 + pixels && a.y0 - pixels < b.y1 + pixels &&
           b.y0 - pixels < a.y1 + pixels && a.z0 - depth < b.z1 + depth && b.z0 - depth < a.z1 + depth;
}

// One corner as immediate drawing sends it: texture coordinates (the quad's own, or the current
// ones it inherits), colour and position.
struct arrayvertex
{
    float s, t;
    float r, g, b;
    float x, y, z;
};

} // namespace

struct modelbatch::impl
{
    struct entry
    {
        const v3dquad* quads;
        int count;
        float matrix[16];
        bool far;
        int firstrun, endrun, head;
        windowbox box;
    };
    // Consecutive used quads of one entry in the same state.
    struct run
    {
        int entry, key;
        bool masked;
        int firstvertex, vertices;
        v3dpoint lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f}; // model-space box
        windowbox box;
        int waiting = 0; // runs of earlier entries that must be drawn first
    };

    std::vector<entry> entries;
    std::vector<run> runs;
    std::vector<unsigned int> keys; // the textures that runs bind
    std::unordered_map<unsigned int, int> keyids;
    std::vector<arrayvertex> vertices;
    unsigned int buffer = 0;
    std::vector<std::pair<int, int>> edges; // (earlier run, later run)
    std::vector<int> dependentstart, dependents, keycount;

    // What drawing in order would leave current after the quads queued so far.
    bool stateknown = false;
    float texcoord[4] = {0, 0, 0, 1};
    bool bound = false;
    unsigned int texture = 0;
    float colour[3] = {1, 1, 1};
    float lastmatrix[16];
    bool haslastmatrix = false;

    int keyid(unsigned int texture)
    {
        auto found = keyids.find(texture);
        if(found != keyids.end()) return found->second;
        keys.push_back(texture);
        keyids.emplace(texture, int(keys.size()) - 1);
        return int(keys.size()) - 1;
    }

    void clear()
    {
        entries.clear();
        runs.clear();
        keys.clear();
        keyids.clear();
        edges.clear();
        vertices.clear();
        stateknown = false;
    }

    // Follows what drawing q in order sends: its binding, texture coordinates and colour.
    void follow(const v3dquad& q, const quadlook& look)
    {
        if(look.binds)
        {
            bound = true;
            texture = look.texture;
        }
        if(look.texcoords)
        {
            texcoord[0] = float(q.texcoords[3][0]);
            texcoord[1] = float(q.texcoords[3][1]);
        }
        colour[0] = look.r;
        colour[1] = look.g;
        colour[2] = look.b;
    }

    void restorestate() const
    {
        if(!stateknown) return;
        if(bound) glBindTexture(GL_TEXTURE_2D, texture);
        glTexCoord4fv(texcoord);
        glColor3fv(colour);
    }

    void drawinorder()
    {
        for(const entry& e : entries)
        {
            glLoadMatrixf(e.matrix);
            for(int i = 0; i < e.count; ++i)
            {
                const v3dquad& q = e.quads[i];
                if(!q.used) continue;
                if(e.far) draw_v3dquad_far(q);
                else draw_v3dquad(q, false, true);
            }
        }
    }

    // A masked quad is a draw of its own, with the alpha test on, as drawing in order makes it.
    void drawrun(const run& r) const
    {
        if(!r.masked)
        {
            glDrawArrays(GL_QUADS, r.firstvertex, r.vertices);
            return;
        }
        for(int v = r.firstvertex; v < r.firstvertex + r.vertices; v += 4)
        {
            glEnable(GL_ALPHA_TEST);
            glDrawArrays(GL_QUADS, v, 4);
            glDisable(GL_ALPHA_TEST);
        }
    }

    // The four corners of q as immediate drawing sends them.
    void addvertices(const v3dquad& q, const quadlook& look)
    {
        for(int c = 0; c < 4; ++c)
        {
            float s = texcoord[0], t = texcoord[1];
            if(look.texcoords)
            {
                s = float(q.texcoords[c][0]);
                t = float(q.texcoords[c][1]);
            }
            const v3dpoint& p = q.points[c];
            vertices.push_back({s, t, look.r, look.g, look.b, p.x, p.y, p.z});
        }
    }

    void findboxes()
    {
        double p[16];
        int viewport[4];
        double range[2];
        glGetDoublev(GL_PROJECTION_MATRIX, p);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetDoublev(GL_DEPTH_RANGE, range);
        for(run& r : runs)
        {
            const float* mv = entries[r.entry].matrix;
            windowbox& b = r.box;
            b = windowbox();
            // The projection keeps a box in front of the eye inside the hull of its corners.
            for(int c = 0; c < 8 && !b.unbounded; ++c)
            {
                double v[3] = {(c & 1) ? r.hi.x : r.lo.x, (c & 2) ? r.hi.y : r.lo.y, (c & 4) ? r.hi.z : r.lo.z};
                double eye[4], clip[4];
                for(int i = 0; i < 4; ++i) eye[i] = mv[i] * v[0] + mv[4 + i] * v[1] + mv[8 + i] * v[2] + mv[12 + i];
                for(int i = 0; i < 4; ++i)
                    clip[i] = p[i] * eye[0] + p[4 + i] * eye[1] + p[8 + i] * eye[2] + p[12 + i] * eye[3];
                if(!(clip[3] > 1e-9) || !std::isfinite(clip[0] + clip[1] + clip[2]))
                {
                    b.unbounded = true;
                    break;
                }
                windowbox corner;
                corner.x0 = corner.x1 = viewport[0] + (clip[0] / clip[3] + 1) * 0.5 * viewport[2];
                corner.y0 = corner.y1 = viewport[1] + (clip[1] / clip[3] + 1) * 0.5 * viewport[3];
                corner.z0 = corner.z1 = range[0] + (clip[2] / clip[3] + 1) * 0.5 * (range[1] - range[0]);
                b.take(corner);
            }
        }
        for(entry& e : entries)
        {
            e.box = windowbox();
            for(int i = e.firstrun; i < e.endrun; ++i) e.box.take(runs[i].box);
        }
    }

    // A later entry's run waits for every run of an earlier entry whose box it may meet, closer
    // than two pixels across and two depth-buffer steps deep.
    void findorder()
    {
        int bits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        const double pixels = 2.0;
        const double depth = bits > 0 && bits < 32 ? 2.0 / double((1u << bits) - 1) + 1e-5 : 2.0;
        for(size_t j = 1; j < entries.size(); ++j)
            for(size_t i = 0; i < j; ++i)
            {
                if(!meet(entries[i].box, entries[j].box, pixels, depth)) continue;
                for(int s = entries[j].firstrun; s < entries[j].endrun; ++s)
                    for(int r = entries[i].firstrun; r < entries[i].endrun; ++r)
                        if(meet(runs[r].box, runs[s].box, pixels, depth)) edges.emplace_back(r, s);
            }
        dependentstart.assign(runs.size() + 1, 0);
        for(const auto& e : edges) ++dependentstart[e.first + 1];
        for(size_t i = 0; i < runs.size(); ++i) dependentstart[i + 1] += dependentstart[i];
        dependents.resize(edges.size());
        std::vector<int> fill(dependentstart.begin(), dependentstart.end() - 1);
        for(const auto& e : edges)
        {
            dependents[fill[e.first]++] = e.second;
            ++runs[e.second].waiting;
        }
    }

    bool ready(const entry& e) const { return e.head < e.endrun && runs[e.head].waiting == 0; }

    // Each turn takes the state that the most entries can draw next and draws every run that is
    // free to go in it, earlier entries first. The earliest unfinished entry is always free, so
    // every turn draws something.
    void drawgrouped()
    {
        findboxes();
        findorder();
        keycount.assign(keys.size(), 0);
        size_t left = runs.size();
        // All corners go to the driver at once; each run is then a range of one buffer.
        if(!buffer) glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(arrayvertex)), vertices.data(), GL_STREAM_DRAW);
        const GLsizei stride = sizeof(arrayvertex);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(arrayvertex, s)));
        glColorPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(arrayvertex, r)));
        glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(arrayvertex, x)));
        bool boundknown = false;
        unsigned int boundtexture = 0;
        int current = -1;
        while(left > 0)
        {
            int best = -1;
            for(const entry& e : entries)
            {
                if(!ready(e)) continue;
                int k = runs[e.head].key;
                if(++keycount[k] > (best < 0 ? 0 : keycount[best])) best = k;
            }
            for(const entry& e : entries)
                if(ready(e)) keycount[runs[e.head].key] = 0;

            if(!boundknown || boundtexture != keys[best])
            {
                glBindTexture(GL_TEXTURE_2D, keys[best]);
                boundtexture = keys[best];
                boundknown = true;
            }
            for(size_t i = 0; i < entries.size(); ++i)
            {
                entry& e = entries[i];
                if(!ready(e) || runs[e.head].key != best) continue;
                if(current != int(i))
                {
                    glLoadMatrixf(e.matrix);
                    current = int(i);
                }
                drawrun(runs[e.head]);
                for(int d = dependentstart[e.head]; d < dependentstart[e.head + 1]; ++d) --runs[dependents[d]].waiting;
                ++e.head;
                --left;
            }
        }
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
};

modelbatch::modelbatch() : d(std::make_unique<impl>()) {}

modelbatch::~modelbatch() = default;

void modelbatch::add(const v3dmodel& m, const v3dcamera& cam, double scale)
{
    add(m, modelplacement{m.x, m.y, m.z, m.angy, m.angx}, cam, scale);
}

void modelbatch::add(const v3dmodel& m, const modelplacement& p, const v3dcamera& cam, double scale)
{
    apply_model_transform(cam, p.x, p.y, p.z, p.angy, p.angx, scale);
    addquads(m.quads, numofmodelquads, placement_is_far(p.x, p.y, p.z, cam));
}

void modelbatch::addquads(const v3dquad* quads, int count, bool far)
{
    float matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    if(!d->stateknown)
    {
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, d->texcoord);
        d->stateknown = true;
    }
    // Queued quads carry two texture coordinates, as glTexCoord2i sends them; a quad that binds
    // no texture shows whatever the quad before it left.
    bool queueable = d->texcoord[2] == 0 && d->texcoord[3] == 1;
    for(int i = 0; i < count; ++i)
        if(quads[i].used && !quad_look(quads[i], far, false).binds) queueable = false;
    if(!queueable)
    {
        // Drawn now, after everything queued before, in the state drawing in order leaves.
        draw();
        d->restorestate();
        glLoadMatrixf(matrix);
        for(int i = 0; i < count; ++i)
        {
            const v3dquad& q = quads[i];
            if(!q.used) continue;
            if(far) draw_v3dquad_far(q);
            else draw_v3dquad(q, false, true);
        }
        d->stateknown = false; // read back from GL with the next quads
        d->haslastmatrix = false;
        return;
    }

    impl::entry e;
    e.quads = quads;
    e.count = count;
    e.far = far;
    std::copy(matrix, matrix + 16, e.matrix);
    std::copy(matrix, matrix + 16, d->lastmatrix);
    d->haslastmatrix = true;
    e.firstrun = e.head = int(d->runs.size());
    int entryindex = int(d->entries.size());
    for(int i = 0; i < count; ++i)
    {
        const v3dquad& q = quads[i];
        if(!q.used) continue;
        quadlook look = quad_look(q, far, false);
        int key = d->keyid(look.binds ? look.texture : AllTex[plaintexture]);
        bool masked = look.alphatest;
        if(d->runs.size() == size_t(e.firstrun) || d->runs.back().key != key || d->runs.back().masked != masked)
        {
            impl::run r;
            r.entry = entryindex;
            r.key = key;
            r.masked = masked;
            r.firstvertex = int(d->vertices.size());
            r.vertices = 0;
            d->runs.push_back(r);
        }
        impl::run& r = d->runs.back();
        d->addvertices(q, look);
        r.vertices += 4;
        for(const v3dpoint& c : q.points)
        {
            r.lo = v3d(std::min(r.lo.x, c.x), std::min(r.lo.y, c.y), std::min(r.lo.z, c.z));
            r.hi = v3d(std::max(r.hi.x, c.x), std::max(r.hi.y, c.y), std::max(r.hi.z, c.z));
        }
        d->follow(q, look);
    }
    e.endrun = int(d->runs.size());
    if(e.endrun > e.firstrun) d->entries.push_back(e);
}

v3dmodel& modelbatch::scratch()
{
    if(scratchused == scratchmodels.size()) scratchmodels.emplace_back();
    return scratchmodels[scratchused++];
}

void modelbatch::draw()
{
    if(!d->entries.empty())
    {
        GLboolean depthwrite = GL_FALSE;
        GLint depthfunc = 0;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthwrite);
        glGetIntegerv(GL_DEPTH_FUNC, &depthfunc);
        // Grouping relies on the depth test alone deciding each pixel.
        bool grouped = !glIsEnabled(GL_ALPHA_TEST) && !glIsEnabled(GL_BLEND) && glIsEnabled(GL_DEPTH_TEST) &&
                       depthwrite && (depthfunc == GL_LESS || depthfunc == GL_LEQUAL);
        if(grouped)
        {
            d->drawgrouped();
            d->restorestate();
        }
        else d->drawinorder();
        if(d->haslastmatrix) glLoadMatrixf(d->lastmatrix);
    }
    d->clear();
    scratchused = 0;
}
