// shapes.cpp: the geometry builders of the starter models.
#include "content/shapes.h"

#include "core/textures.h"

#include <algorithm>
#include <cmath>

// Fills a model's fixed array of quad slots with simple shapes. The shape methods work out corners
// and pass them to quad, which writes the slot and leaves its colouring to repaint. Block, box and
// prism return the next free slot, so calls can be chained. The moving methods skip unused slots
// and change the corners in place, so they come after the quads they are meant to move.
paintjob tex(int texture, colour tint)
{
    paintjob p;
    p.texture = texture;
    p.tint = tint;
    return p;
}

paintjob flat(colour c)
{
    paintjob p;
    p.tint = c;
    return p;
}

modelbuilder::modelbuilder() { clear_model(m); }

void modelbuilder::quad(int q, v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d, const paintjob& p)
{
    // A slot outside the array is dropped silently, though the shape methods still count it in the
    // slot they return.
    if(q < 0 || q >= numofmodelquads) return;
    v3dquad& t = m.quads[q];
    clear_quad(t);
    t.used = true;
    t.points[0] = a;
    t.points[1] = b;
    t.points[2] = c;
    t.points[3] = d;
    // The corner order sets the picture's way up: a to b is its s direction, b to c its t
    // direction.
    const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int i = 0; i < 4; ++i)
    {
        t.texcoords[i][0] = st[i][0];
        t.texcoords[i][1] = st[i][1];
    }
    repaint(q, p);
}

void modelbuilder::repaint(int q, const paintjob& p)
{
    v3dquad& t = m.quads[q];
    t.texture = p.texture;
    t.masked = p.masked || texture_set_masked(p.texture);
    // A white tint on a texture counts as no tint, so the quad's colour becomes the texture's
    // average; otherwise the tint itself is stored.
    bool white = p.tint.r >= 255 && p.tint.g >= 255 && p.tint.b >= 255;
    colour c = p.tint;
    if(white && p.texture >= 0)
    {
        t.farcoloronly = true;
        c = texture_average(p.texture);
    }
    t.r = float(c.r / 255.0);
    t.g = float(c.g / 255.0);
    t.b = float(c.b / 255.0);
}

// Takes two slots, q and q + 1. Swapping the corners in pairs turns the second quad to face the
// other way and keeps its picture unmirrored from behind.
void modelbuilder::panel(int q, v3dpoint a, v3dpoint b, v3dpoint c, v3dpoint d, const paintjob& p)
{
    quad(q, a, b, c, d, p);
    quad(q + 1, b, a, d, c, p);
}

int modelbuilder::block(int q, footprint lo, float y0, footprint hi, float y1, std::initializer_list<boxface> faces,
                        const paintjob& p, bool inward)
{
    auto at = [&](bool high, bool maxx, bool maxz) {
        const footprint& f = high ? hi : lo;
        return v3d(maxx ? f.x1 : f.x0, high ? y1 : y0, maxz ? f.z1 : f.z0);
    };
    for(boxface f : faces)
    {
        v3dpoint c[4];
        switch(f)
        {
        // Seen from outside, corners run counter-clockwise from the lower left. Note that
        // rightside is the low x side and leftside the high x side.
        case front: c[0] = at(0, 0, 1); c[1] = at(0, 1, 1); c[2] = at(1, 1, 1); c[3] = at(1, 0, 1); break;
        case back: c[0] = at(0, 1, 0); c[1] = at(0, 0, 0); c[2] = at(1, 0, 0); c[3] = at(1, 1, 0); break;
        case rightside: c[0] = at(0, 0, 0); c[1] = at(0, 0, 1); c[2] = at(1, 0, 1); c[3] = at(1, 0, 0); break;
        case leftside: c[0] = at(0, 1, 1); c[1] = at(0, 1, 0); c[2] = at(1, 1, 0); c[3] = at(1, 1, 1); break;
        case top: c[0] = at(1, 0, 1); c[1] = at(1, 1, 1); c[2] = at(1, 1, 0); c[3] = at(1, 0, 0); break;
        case bottom: c[0] = at(0, 0, 0); c[1] = at(0, 1, 0); c[2] = at(0, 1, 1); c[3] = at(0, 0, 1); break;
        }
        if(inward) quad(q, c[1], c[0], c[3], c[2], p);
        else quad(q, c[0], c[1], c[2], c[3], p);
        ++q;
    }
    return q;
}

int modelbuilder::box(int q, v3dpoint lo, v3dpoint hi, std::initializer_list<boxface> faces, const paintjob& p)
{
    footprint f{lo.x, hi.x, lo.z, hi.z};
    return block(q, f, lo.y, f, hi.y, faces, p);
}

int modelbuilder::box(int q, v3dpoint lo, v3dpoint hi, const paintjob& p)
{
    return box(q, lo, hi, {front, back, rightside, leftside, top, bottom}, p);
}

// The ends must differ, as the axis is divided by its length. Uses n slots, plus n - 2 for caps
// when n is even and at least 4: a capped 8-sided prism takes 14.
int modelbuilder::prism(int q, v3dpoint a, v3dpoint b, float r, float r2, int n, const paintjob& p, bool caps)
{
    v3dpoint axis = v3d(b.x - a.x, b.y - a.y, b.z - a.z);
    float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    v3dpoint w = v3d(axis.x / len, axis.y / len, axis.z / len);
    // Two unit vectors across the axis.
    v3dpoint helper = std::fabs(w.y) < 0.9f ? v3d(0, 1, 0) : v3d(1, 0, 0);
    // The helper is well off the axis, so this cross product cannot vanish.
    v3dpoint u = v3d(helper.y * w.z - helper.z * w.y, helper.z * w.x - helper.x * w.z, helper.x * w.y - helper.y * w.x);
    float ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    u = v3d(u.x / ul, u.y / ul, u.z / ul);
    v3dpoint v = v3d(w.y * u.z - w.z * u.y, w.z * u.x - w.x * u.z, w.x * u.y - w.y * u.x);
    auto ringpoint = [&](v3dpoint centre, float radius, int i) {
        // The half step turns flat sides, not edges, toward u and v: four sides have corners at
        // 45, 135, 225 and 315 degrees.
        double ang = 2 * 3.14159265358979 * i / n + 3.14159265358979 / n;
        double cu = std::cos(ang) * radius, sv = std::sin(ang) * radius;
        return v3d(centre.x + u.x * cu + v.x * sv, centre.y + u.y * cu + v.y * sv, centre.z + u.z * cu + v.z * sv);
    };
    for(int i = 0; i < n; ++i)
    {
        int j = (i + 1) % n;
        quad(q++, ringpoint(a, r, i), ringpoint(a, r, j), ringpoint(b, r2, j), ringpoint(b, r2, i), p);
    }
    if(caps && n >= 4 && n % 2 == 0)
    {
        // With n = 8 the quads are 0-1-2-3, 0-3-4-5 and 0-5-6-7; the end at a lists them backwards
        // to face away from b.
        for(int k = 0; k < (n - 2) / 2; ++k)
        {
            // The end polygon as a fan of quads: 0, k+1, k+2, k+3 style strips.
            int i0 = 0, i1 = 2 * k + 1, i2 = 2 * k + 2, i3 = 2 * k + 3;
            quad(q++, ringpoint(b, r2, i0), ringpoint(b, r2, i1), ringpoint(b, r2, i2), ringpoint(b, r2, i3 % n), p);
            quad(q++, ringpoint(a, r, i3 % n), ringpoint(a, r, i2), ringpoint(a, r, i1), ringpoint(a, r, i0), p);
        }
    }
    return q;
}

// Turns in degrees about the pivot, first round y, then round x, and adds the offset last. With
// angy 90, a point on the pivot's +z side moves to +x. Both slot limits are included.
void modelbuilder::transform(int first, int last, v3dpoint pivot, float angy, float angx, v3dpoint offset)
{
    double ay = angy * 3.14159265358979 / 180, ax = angx * 3.14159265358979 / 180;
    for(int q = first; q <= last; ++q)
        for(v3dpoint& p : m.quads[q].points)
        {
            if(!m.quads[q].used) continue; // free slots stay cleared
            double x = p.x - pivot.x, y = p.y - pivot.y, z = p.z - pivot.z;
            double x1 = x * std::cos(ay) + z * std::sin(ay), z1 = -x * std::sin(ay) + z * std::cos(ay);
            double y2 = y * std::cos(ax) - z1 * std::sin(ax), z2 = y * std::sin(ax) + z1 * std::cos(ax);
            p = v3d(x1 + pivot.x + offset.x, y2 + pivot.y + offset.y, z2 + pivot.z + offset.z);
        }
}

void modelbuilder::scale(int first, int last, v3dpoint pivot, float s)
{
    for(int q = first; q <= last; ++q)
        for(v3dpoint& p : m.quads[q].points)
            if(m.quads[q].used) p = v3d(pivot.x + (p.x - pivot.x) * s, pivot.y + (p.y - pivot.y) * s, pivot.z + (p.z - pivot.z) * s);
}

void modelbuilder::restonfloor(float s, float floor)
{
    float lowest = 0;
    bool any = false;
    for(const v3dquad& q : m.quads)
        if(q.used)
            for(const v3dpoint& p : q.points)
            {
                // The first corner replaces the starting 0, so a model wholly above 0 is measured
                // correctly too. At s = 2 a lowest corner of -1.5 gives -3, and subtracting that
                // puts it exactly at floor.
                lowest = any ? std::min(lowest, p.y * s) : p.y * s;
                any = true;
            }
    // Only quads in use move, so free slots stay cleared.
    for(v3dquad& q : m.quads)
        if(q.used)
            for(v3dpoint& p : q.points) p = v3d(p.x * s, p.y * s - lowest + floor, p.z * s);
}
