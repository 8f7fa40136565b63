// shapes.h: small geometry builders for the starter models: panels, boxes, tapered blocks, prisms.
#pragma once

#include "content/canvas.h"
#include "geometry/model.h"

#include <initializer_list>

// How a quad is painted: texture (negative: none), tint, masked flag. A white tint with a texture
// is drawn untinted near by and in the texture's average colour far away.
struct paintjob
{
    int texture = -1;
    colour tint = colour{255, 255, 255};
    bool masked = false;
};
paintjob tex(int texture, colour tint = colour{255, 255, 255});
paintjob flat(colour c);

// Box faces, in the order the box builders fill consecutive slots.
enum boxface { front, back, rightside, leftside, top, bottom }; // +z, -z, -x, +x, +y, -y

// An axis-aligned extent on the horizontal plane.
struct footprint
{
    float x0, x1, z0, z1;
};

class modelbuilder
{
public:
    modelbuilder();
    v3dmodel& model() { return m; }

    // One quad at slot q, corners counter-clockwise as seen from the side it faces; texture
    // coordinates (0,0), (1,0), (1,1), (0,1), so corner 0 is the bottom left of the picture.
    void quad(int q, v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d, const paintjob& p);
    // The same quad seen from both sides: slots q and q + 1.
    void panel(int q, v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d, const paintjob& p);
    // A block from `low` at y0 to `high` at y1 (a box when both are equal). Faces listed in `faces`
    // go to consecutive slots from q; returns the next free slot. inward turns the faces to be
    // seen from inside.
    int block(int q, footprint low, float y0, footprint high, float y1, std::initializer_list<boxface> faces,
              const paintjob& p, bool inward = false);
    int box(int q, v3dpoint lo, v3dpoint hi, std::initializer_list<boxface> faces, const paintjob& p);
    int box(int q, v3dpoint lo, v3dpoint hi, const paintjob& p);
    // Paints one face of a block again (the face already has its slot).
    void repaint(int q, const paintjob& p);
    // An n-sided prism around the axis from a to b (radius r at a, r2 at b), sides only; returns
    // the next free slot. With caps, the two ends are closed by (n - 2) / 2 quads each (n even).
    int prism(int q, v3dpoint a, v3dpoint b, float r, float r2, int n, const paintjob& p, bool caps = false);
    // Moves and turns the used quads of first..last: rotation about Y by `angy` degrees about `pivot`, then
    // about X by `angx`, then the offset.
    void transform(int first, int last, v3dpoint pivot, float angy, float angx, v3dpoint offset);
    void scale(int first, int last, v3dpoint pivot, float s);
    // Enlarges the whole model by s about its origin, then lifts it so that its lowest corner is
    // at y = `floor`: the model stands on the floor of the cell it is placed in.
    void restonfloor(float s, float floor = 0);

private:
    v3dmodel m;
};

// Average colour of texture n of the main set (0..255), for far drawing.
colour texture_average(int n);
