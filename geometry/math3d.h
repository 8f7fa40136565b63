// math3d.h: points, the camera, and the vector and angle math.
#pragma once

struct v3dpoint
{
    float x = 0, y = 0, z = 0;
};

inline v3dpoint v3d(double x, double y, double z) { return v3dpoint{float(x), float(y), float(z)}; }
// The same point, exactly.
inline bool samepoint(v3dpoint a, v3dpoint b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The eye: position, turn about the vertical axis (angy) and tilt about X (angx), in degrees. The
// drawing side applies it with apply_camera (modeldraw.h).
struct v3dcamera
{
    float x = 0, y = 0, z = 0;
    float angy = 0, angx = 0;
};

const double pi = 3.14159265358979323846;

// Magnitudes, distances and vector arithmetic.
float v2dmag(float a, float b);
float vmag(float a, float b, float c);
float vmag(v3dpoint p);
float vdist(v3dpoint p, v3dpoint q);
float vdist(v3dpoint p, const v3dcamera& c);
float v2ddist(v3dpoint p, v3dpoint q); // across the ground: x and z only
v3dpoint pdifference(v3dpoint a, v3dpoint b);
v3dpoint psum(v3dpoint a, v3dpoint b);
v3dpoint scalemult(v3dpoint p, double s);

// A coordinate by its axis: 0 x, 1 y, 2 z; and the vector of length d along an axis.
float component(v3dpoint p, int axis);
v3dpoint along(int axis, double d);
// The smaller and the larger of each coordinate of two points.
v3dpoint lowest(v3dpoint a, v3dpoint b);
v3dpoint highest(v3dpoint a, v3dpoint b);

const float boxslack = 0.001f; // a point this near a side of a box lies on it, rounding and all

// An axis-aligned box: lo holds the smallest coordinates, hi the largest. The empty box holds
// nothing and grows to the first point it takes.
struct worldbox
{
    v3dpoint lo, hi;
    // The point lies inside or on the boundary.
    bool holds(v3dpoint p) const;
    // Grows to hold p.
    void take(v3dpoint p);
    // The two boxes share a point (touching counts).
    bool overlaps(const worldbox& o) const;
    bool empty() const { return lo.x > hi.x; }
    v3dpoint middle() const;
    v3dpoint size() const;
};
worldbox emptybox();
// The smallest box around `count` points (empty for none).
worldbox box_around(const v3dpoint* points, int count);

// Transforms as OpenGL's fixed pipeline builds them, for drawing that places vertices itself.
// A 4 x 4 matrix, column-major as OpenGL keeps it; products apply the right-hand factor first.
struct mat4
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
mat4 operator*(const mat4& a, const mat4& b);
mat4 translation_matrix(float x, float y, float z);
// A turn of `degrees` about the X or the Y axis, counter-clockwise looking down the axis (glRotatef).
mat4 rotation_x_matrix(float degrees);
mat4 rotation_y_matrix(float degrees);
mat4 scale_matrix(float s);
v3dpoint transform_point(const mat4& t, v3dpoint p);
// A model's placement: moved to (x, y, z), turned by angy about Y, tilted by angx about X, enlarged
// by scale when it is greater than 1 (what the model transform adds to the camera).
mat4 placement_matrix(float x, float y, float z, float angy, float angx, double scale);

// The game's own: the rest of the shared library's math, which the game uses and neither editor
// calls.
float vdistw(v3dpoint p, const v3dcamera& c, double w);
v3dpoint avgpoint(const v3dpoint* p);
float max4(float a, float b, float c, float d);
float minx(const v3dpoint* p);
float miny(const v3dpoint* p);
float minz(const v3dpoint* p);
float maxx(const v3dpoint* p);
float maxy(const v3dpoint* p);
float maxz(const v3dpoint* p);
float slopex3pt(const v3dpoint* p);
float slopez3pt(const v3dpoint* p);
float intercepty3pt(const v3dpoint* p);
float adjustangle(float a);
float adjustangleDEG(float a);
// The library's own float fabs: a if a > 0, else -a. It lives in namespace kvl because the C++
// library already declares ::fabs(float).
namespace kvl {
float fabs(float a);
}
int iabs(int a);
float angledifference(float a, float b);
float angledifferenceDEG(float a, float b);
float anglesign(float a, float b);
float anglesignDEG(float a, float b);
double booltodouble(bool v);
double leading_direction(v3dpoint a, v3dpoint b, double w);
v3dpoint crossproduct(v3dpoint a, v3dpoint b);
v3dpoint punit(v3dpoint a);
v3dpoint protate_x(v3dpoint p, double t);
v3dpoint protate_y(v3dpoint p, double t);
v3dpoint protate_z(v3dpoint p, double t);
// The sliding vector down the quad p under a downward pull g, along one edge from its highest corner.
v3dpoint descent(const v3dpoint* p, double g);
