// quadshape.cpp: normals, area and flatness of quads.
#include "geometry/quadshape.h"

#include "geometry/math3d.h"

#include <algorithm>
#include <cmath>

namespace {

// Summing over the four edges gives a vector along the quad's normal, as long as twice its area.
// shape_of_quad uses the length to rule out quads without area, then measures the corners'
// distance from their average along the unit normal, and quad_bent judges that distance.
v3dpoint newell(const v3dpoint* p)
{
    double x = 0, y = 0, z = 0;
    for(int i = 0; i < 4; ++i)
    {
        const v3dpoint& a = p[i];
        const v3dpoint& b = p[(i + 1) % 4];
        x += (double(a.y) - b.y) * (double(a.z) + b.z);
        y += (double(a.z) - b.z) * (double(a.x) + b.x);
        z += (double(a.x) - b.x) * (double(a.y) + b.y);
    }
    return v3d(x, y, z);
}

} // namespace

v3dpoint quad_normal(const v3dpoint* p) { return punit(newell(p)); }

quadshape shape_of_quad(const v3dpoint* p)
{
    quadshape s;
    for(int i = 0; i < 4; ++i) s.size = std::max(s.size, double(vdist(p[i], p[(i + 1) % 4])));
    for(int i = 0; i < 4 && s.repeated < 0; ++i)
        if(samepoint(p[i], p[(i + 1) % 4])) s.repeated = i;
    // Twice the area, as Newell's sum gives it; corners 0 and 2 (or 1 and 3) on one point cross it.
    double area = vmag(newell(p)) / 2;
    // The limit grows with the longest edge squared: at size 10 an area up to 1e-7 counts as none.
    s.noarea = area <= 1e-9 * std::max(1.0, s.size * s.size) || samepoint(p[0], p[2]) || samepoint(p[1], p[3]);
    if(s.noarea) return s;
    v3dpoint n = quad_normal(p);
    v3dpoint c = avgpoint(p);
    for(int i = 0; i < 4; ++i)
    {
        v3dpoint d = pdifference(p[i], c);
        s.offplane = std::max(s.offplane, std::fabs(double(d.x) * n.x + double(d.y) * n.y + double(d.z) * n.z));
    }
    return s;
}

// Below a size of 0.01 the fixed 1e-4 is the stricter limit.
bool quad_bent(const quadshape& s) { return !s.noarea && s.offplane > 0.01 * s.size && s.offplane > 1e-4; }
