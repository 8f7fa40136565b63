// quadgroups.h: the quads of many placed models gathered by the state they are drawn in, in world
// coordinates, so that a texture used by many models is one draw instead of one for each.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

#include <utility>
#include <vector>

// One corner as drawing sends it: texture coordinates, colour, position in world coordinates.
struct groupvertex
{
    float s, t;
    float r, g, b;
    float x, y, z;
};

// Pairs of a model's quads, earlier and later by index, that may cover the same pixels at a depth
// the depth buffer cannot tell apart: nearly parallel, overlapping across, their planes closer
// than `gap` (a hand on a sleeve, a decal on a face). Where they meet, the one drawn first shows.
using quadties = std::vector<std::pair<int, int>>;
quadties find_ties(const v3dquad* quads, int count, float gap);

// The ties of a table of quads, kept as its quads change: only the pairs of a changed quad are
// looked at again.
class quadtiekeeper
{
public:
    explicit quadtiekeeper(float gap) : gap(gap) {}
    // Finds every tie of quads[0..count).
    void reset(const v3dquad* quads, int count);
    // Finds again the ties of the quads `changed` (ascending slots) after their corners or their
    // use changed; true when the ties are not what they were.
    bool update(const v3dquad* quads, int count, const std::vector<int>& changed);
    const quadties& ties() const { return list; }

    struct shape
    {
        bool flat = false; // in use, with an area, so a normal
        v3dpoint normal, centre, lo, hi;
    };

private:
    float gap;
    std::vector<shape> shapes;
    quadties list; // ordered by the later quad, then the earlier
};

// The corners of q as drawing it near (far: flat) sends them, placed by `place`.
void quad_corners(const v3dquad& q, const mat4& place, bool far, groupvertex corners[4]);

// Quads gathered from models, each model an owner (a number such as its object slot). With the
// depth test deciding each pixel, the order of opaque and alpha-tested quads shows only where two
// meet at a depth the depth buffer cannot tell apart, so a group holds every quad drawn in one
// state (texture slot, alpha test) whoever owns it, in the order of drawing the owners in turn.
// Only where two quads of a model tie (find_ties) in different states does the later go to a
// later layer of groups, drawn after the earlier's.
//
// A group is still sent as the runs that drawing each owner's quads in turn would send: the
// consecutive quads of an owner in one state, each run a draw of the driver's own within one call.
// The driver cuts quads into triangles and lays textures by the draw a quad comes in (a quad
// alone in its draw is cut from its first corner, the quads of a longer one along the other
// diagonal), which shows wherever a quad's corners are not a parallelogram.
class quadgroups
{
public:
    // A range of vertices, four to a quad: first and count.
    struct span
    {
        int first = 0, count = 0;
    };
    // A run of quads of one owner in a group.
    struct ownerspan
    {
        int owner = 0;
        span vertices;
    };
    // The quads of a layer drawn with one texture slot, with the alpha test (masked) or without,
    // in runs.
    struct group
    {
        int layer = 0;
        int slot = 0;
        bool masked = false;
        std::vector<ownerspan> owners;
    };

    // Gathers the used quads among quads[0..count) as drawing them one by one near (far: flat)
    // would send them, placed by `place`, as owner's, to be drawn after the quads of the owners
    // gathered before; `ties` (of these quads, or null) keeps the order of those that tie. False,
    // and nothing gathered, when one of them cannot be drawn apart from the quads before it: it
    // binds no texture, or takes the texture coordinates that the quad before it left.
    bool add(int owner, const v3dquad* quads, int count, const mat4& place, bool far, const quadties* ties = nullptr);
    // Orders what was gathered into groups. Call after the last add. For the quads of one owner,
    // `firstvertex` (when given) receives for each quad index where its corners start in
    // vertices(), or -1 for a quad not gathered.
    void finish(std::vector<int>* firstvertex = nullptr);

    void clear();
    bool empty() const { return vertexlist.empty(); }

    const std::vector<groupvertex>& vertices() const { return vertexlist; }
    const std::vector<group>& groups() const { return grouplist; }

    // For each group, the runs of the owners for which drawn[owner] holds (an owner past the end
    // of drawn is not drawn).
    void select(const std::vector<bool>& drawn, std::vector<std::vector<span>>& runs) const;

private:
    struct gathered
    {
        int layer;
        int slot;
        bool masked;
        int owner;
        int quad;            // index among the owner's quads
        bool starts = false; // begins a run
        groupvertex corners[4];
    };
    std::vector<gathered> pending;
    std::vector<int> layers;
    std::vector<groupvertex> vertexlist;
    std::vector<group> grouplist;
};
