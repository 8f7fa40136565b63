// math3d.cpp: vector and angle math.
#include "geometry/math3d.h"

#include <algorithm>
#include <cmath>

namespace {
// Computes vector, box, angle, slope and 4 x 4 matrix results in free functions and worldbox
// methods that share constants but no changing state. Coordinates are floats; much of the
// arithmetic widens to double and rounds on return, often through v3d, while the matrix product
// and transform_point stay in float. Small functions feed larger ones: the angle comparisons go
// through adjustangle, box_around grows an emptybox point by point, and placement_matrix chains
// the single transforms.
const double twopi = 2.0 * pi;

// Squaring in double keeps large floats from overflowing: 1e30f squared is 1e60, past float's
// range but well inside double's.
double sqr(double v) { return v * v; }
} // namespace

float v2dmag(float a, float b) { return float(std::sqrt(sqr(a) + sqr(b))); }
float vmag(float a, float b, float c) { return float(std::sqrt(sqr(a) + sqr(b) + sqr(c))); }
float vmag(v3dpoint p) { return vmag(p.x, p.y, p.z); }
float vdist(v3dpoint p, v3dpoint q) { return vmag(pdifference(p, q)); }
float v2ddist(v3dpoint p, v3dpoint q) { return float(std::sqrt(sqr(double(p.x) - q.x) + sqr(double(p.z) - q.z))); }

float vdist(v3dpoint p, const v3dcamera& c)
{
    return float(std::sqrt(sqr(double(p.x) - c.x) + sqr(double(p.y) - c.y) + sqr(double(p.z) - c.z)));
}

// The height difference is multiplied by w before squaring, so w = 2 makes a height of 3 count as
// 6 and w = 0 leaves the distance across the ground.
float vdistw(v3dpoint p, const v3dcamera& c, double w)
{
    return float(std::sqrt(sqr(double(p.x) - c.x) + sqr(w * (double(p.y) - c.y)) + sqr(double(p.z) - c.z)));
}

v3dpoint avgpoint(const v3dpoint* p)
{
    double x = 0, y = 0, z = 0;
    for(int i = 0; i < 4; ++i)
    {
        x += p[i].x;
        y += p[i].y;
        z += p[i].z;
    }
    return v3d(x / 4, y / 4, z / 4);
}

// An axis other than 0 or 1 is taken as z, here and in along.
float component(v3dpoint p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
v3dpoint along(int axis, double d) { return axis == 0 ? v3d(d, 0, 0) : axis == 1 ? v3d(0, d, 0) : v3d(0, 0, d); }
v3dpoint lowest(v3dpoint a, v3dpoint b) { return v3dpoint{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
v3dpoint highest(v3dpoint a, v3dpoint b) { return v3dpoint{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// An empty box holds no ordinary point, since its lo lies far above its hi.
bool worldbox::holds(v3dpoint p) const
{
    return p.x >= lo.x - boxslack && p.x <= hi.x + boxslack && p.y >= lo.y - boxslack && p.y <= hi.y + boxslack &&
           p.z >= lo.z - boxslack && p.z <= hi.z + boxslack;
}

bool worldbox::overlaps(const worldbox& o) const
{
    // Two boxes are apart when one ends before the other begins on some axis. The comparisons are
    // strict, so touching boxes overlap; boxslack plays no part here.
    return !(hi.x < o.lo.x || lo.x > o.hi.x || hi.y < o.lo.y || lo.y > o.hi.y || hi.z < o.lo.z || lo.z > o.hi.z);
}

void worldbox::take(v3dpoint p)
{
    lo = lowest(lo, p);
    hi = highest(hi, p);
}

v3dpoint worldbox::middle() const { return v3d((double(lo.x) + hi.x) / 2, (double(lo.y) + hi.y) / 2, (double(lo.z) + hi.z) / 2); }
v3dpoint worldbox::size() const { return v3d(double(hi.x) - lo.x, double(hi.y) - lo.y, double(hi.z) - lo.z); }

// The corners start inside out, near float's limits, so the first ordinary point taken becomes
// both lo and hi. Ask empty() before using middle() or size().
worldbox emptybox()
{
    const float far = 3.0e38f;
    return worldbox{v3dpoint{far, far, far}, v3dpoint{-far, -far, -far}};
}

worldbox box_around(const v3dpoint* points, int count)
{
    worldbox b = emptybox();
    for(int i = 0; i < count; ++i) b.take(points[i]);
    return b;
}

float max4(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

float minx(const v3dpoint* p) { return std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x)); }
float miny(const v3dpoint* p) { return std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y)); }
float minz(const v3dpoint* p) { return std::min(std::min(p[0].z, p[1].z), std::min(p[2].z, p[3].z)); }
float maxx(const v3dpoint* p) { return max4(p[0].x, p[1].x, p[2].x, p[3].x); }
float maxy(const v3dpoint* p) { return max4(p[0].y, p[1].y, p[2].y, p[3].y); }
float maxz(const v3dpoint* p) { return max4(p[0].z, p[1].z, p[2].z, p[3].z); }

// Slope along x of the plane through the first three points; p[3] is not read. For (0,0,0),
// (1,2,0), (0,0,1) den is 1 and the result 2: y rises 2 per unit of x.
float slopex3pt(const v3dpoint* p)
{
    double x0 = p[0].x, y0 = p[0].y, z0 = p[0].z, x1 = p[1].x, y1 = p[1].y, z1 = p[1].z;
    double x2 = p[2].x, y2 = p[2].y, z2 = p[2].z;
    double den = (x0 - x1) * (z0 - z2) - (x0 - x2) * (z0 - z1);
    // den is zero when the three points lie in one line seen from above, as on a vertical plane;
    // the slope is then given as 0.
    if(den == 0) return 0;
    return float(((z0 - z2) * (y0 - y1) - (z0 - z1) * (y0 - y2)) / den);
}

float slopez3pt(const v3dpoint* p)
{
    double x0 = p[0].x, y0 = p[0].y, z0 = p[0].z, x1 = p[1].x, y1 = p[1].y, z1 = p[1].z;
    double x2 = p[2].x, y2 = p[2].y, z2 = p[2].z;
    double den = (z0 - z1) * (x0 - x2) - (z0 - z2) * (x0 - x1);
    if(den == 0) return 0;
    return float(((x0 - x2) * (y0 - y1) - (x0 - x1) * (y0 - y2)) / den);
}

// Height of that plane at x = 0, z = 0. With both slopes 0 it is simply p[0].y.
float intercepty3pt(const v3dpoint* p)
{
    return float(double(p[0].y) - double(slopex3pt(p)) * p[0].x - double(slopez3pt(p)) * p[0].z);
}

float adjustangle(float a)
{
    double v = a;
    if(v > 0) return float(v - std::trunc(v / twopi) * twopi);
    // Zero and negative angles gain one turn beyond the truncated count: -1 gives about 5.28, and
    // 0 gives a full turn, not 0.
    return float(v - (std::trunc(v / twopi) - 1) * twopi);
}

float adjustangleDEG(float a)
{
    float radians = float(double(a) * pi / 180.0);
    return float(double(adjustangle(radians)) * 180.0 / pi);
}

float kvl::fabs(float a) { return a > 0 ? a : -a; }
// The smallest int has no positive counterpart, so a must be greater than that.
int iabs(int a) { return a > 0 ? a : -a; }

float angledifference(float a, float b)
{
    double d = std::fabs(double(adjustangle(a)) - adjustangle(b));
    return float(d < pi ? d : twopi - d);
}

float angledifferenceDEG(float a, float b)
{
    double d = std::fabs(double(adjustangleDEG(a)) - adjustangleDEG(b));
    // Takes the shorter way round: 350 and 10 differ by 340, which gives 20.
    return float(d < 180.0 ? d : 360.0 - d);
}

// Gives 1 when the shorter turn from a to b is positive. Equal angles give -1, because adjustangle
// turns 0 into a full turn.
float anglesign(float a, float b) { return adjustangle(b - a) < pi ? 1.0f : -1.0f; }
float anglesignDEG(float a, float b) { return adjustangleDEG(b - a) < 180.0f ? 1.0f : -1.0f; }

double booltodouble(bool v) { return v ? 1.0 : 0.0; }

// Signed angle in degrees, -90 to 90, from a to b across the ground, with w standing for b's
// length in the sine. It is positive from x towards z.
double leading_direction(v3dpoint a, v3dpoint b, double w)
{
    double den = double(v2dmag(a.x, a.z)) * w;
    if(den == 0) return 0;
    // Rounding can push the ratio a hair past 1; asin is taken of the clamped value.
    double ratio = std::clamp((double(a.x) * b.z - double(a.z) * b.x) / den, -1.0, 1.0);
    return std::asin(ratio) * 180.0 / pi;
}

v3dpoint pdifference(v3dpoint a, v3dpoint b) { return v3d(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z); }
v3dpoint psum(v3dpoint a, v3dpoint b) { return v3d(double(a.x) + b.x, double(a.y) + b.y, double(a.z) + b.z); }

v3dpoint crossproduct(v3dpoint a, v3dpoint b)
{
    return v3d(double(a.y) * b.z - double(a.z) * b.y, double(a.z) * b.x - double(a.x) * b.z,
               double(a.x) * b.y - double(a.y) * b.x);
}

v3dpoint punit(v3dpoint a)
{
    double m = vmag(a);
    // A zero vector has no direction and comes back as zero, which avoids dividing by zero.
    if(m == 0) return v3dpoint{};
    return v3d(a.x / m, a.y / m, a.z / m);
}

// t is in radians, and a positive turn takes y towards -z, opposite to rotation_x_matrix;
// protate_y and rotation_y_matrix both take z towards x.
v3dpoint protate_x(v3dpoint p, double t)
{
    double c = std::cos(t), s = std::sin(t);
    return v3d(p.x, p.y * c + p.z * s, p.z * c - p.y * s);
}

v3dpoint protate_y(v3dpoint p, double t)
{
    double c = std::cos(t), s = std::sin(t);
    return v3d(p.x * c + p.z * s, p.y, p.z * c - p.x * s);
}

v3dpoint protate_z(v3dpoint p, double t)
{
    double c = std::cos(t), s = std::sin(t);
    return v3d(p.x * c + p.y * s, p.y * c - p.x * s, p.z);
}

v3dpoint scalemult(v3dpoint p, double s) { return v3d(p.x * s, p.y * s, p.z * s); }

v3dpoint descent(const v3dpoint* p, double g)
{
    int k = 0;
    for(int i = 0; i < 4; ++i)
    {
        bool highest = true;
        for(int j = 0; j < 4; ++j)
            if(p[j].y > p[i].y) highest = false;
        // Among equally high corners the last one wins.
        if(highest) k = i;
    }
    // Follows the edge to the next corner if that is lower, otherwise the edge to the previous
    // one.
    int j = p[(k + 1) % 4].y < p[k].y ? (k + 1) % 4 : (k + 3) % 4;
    v3dpoint u = punit(pdifference(p[j], p[k]));
    double h = v2dmag(u.x, u.z);
    double f;
    if(h == 0) f = u.y != 0 ? 1.0 : 0.0; // a vertical edge slides straight down; a point edge not at all
    else
    {
        double s = u.y / h;
        // f is the sine of the edge's slope: a drop of 3 over 4 gives s = -0.75 and f = 0.6. A
        // level edge gives 0, so nothing slides.
        f = std::sqrt(s * s / (s * s + 1));
    }
    return scalemult(scalemult(u, f), g);
}

mat4 operator*(const mat4& a, const mat4& b)
{
    mat4 r;
    for(int col = 0; col < 4; ++col)
        for(int row = 0; row < 4; ++row)
        {
            float v = 0;
            for(int k = 0; k < 4; ++k) v += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = v;
        }
    return r;
}

mat4 translation_matrix(float x, float y, float z)
{
    mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

namespace {

// A turn of `degrees` in the plane of axes a and b, from a towards b.
mat4 turn(float degrees, int a, int b)
{
    double angle = degrees * pi / 180.0;
    float c = float(std::cos(angle)), s = float(std::sin(angle));
    mat4 r;
    // Column a holds where axis a goes: c along a and s along b.
    r.m[a * 4 + a] = c;
    r.m[a * 4 + b] = s;
    r.m[b * 4 + a] = -s;
    r.m[b * 4 + b] = c;
    return r;
}

} // namespace

mat4 rotation_x_matrix(float degrees) { return turn(degrees, 1, 2); }
// Naming z before x makes a positive turn take z towards x, as glRotatef does about Y.
mat4 rotation_y_matrix(float degrees) { return turn(degrees, 2, 0); }

mat4 scale_matrix(float s)
{
    mat4 r;
    r.m[0] = r.m[5] = r.m[10] = s;
    return r;
}

v3dpoint transform_point(const mat4& t, v3dpoint p)
{
    // The bottom row is not read, so t must be an affine transform such as those built here.
    const float* m = t.m;
    return v3dpoint{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                    m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

mat4 placement_matrix(float x, float y, float z, float angy, float angx, double scale)
{
    mat4 t = translation_matrix(x, y, z) * rotation_y_matrix(angy) * rotation_x_matrix(angx);
    // As the rightmost factor the scale acts first, about the model's own origin, so the position
    // is not scaled. A scale of 0.5 changes nothing.
    if(scale > 1.0) t = t * scale_matrix(float(scale));
    return t;
}
