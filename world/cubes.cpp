// cubes.cpp: the default cube, the face-vertex table, the face reshaping operations and the faces
// as quads.
#include "world/cubes.h"

#include "core/texturenumbers.h"

#include <utility>

namespace {

// Corner of each face vertex, face by face.
const int facecorners[numofcubefaces][4] = {
    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7},
};

bool validface(int face) { return face >= 0 && face < numofcubefaces; }

// Component of a point by axis number 0 (x), 1 (y), 2 (z).
float& axis(v3dpoint& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }

// Arithmetic is done in double and stored back in the float component.
void addto(float& component, double d) { component = float(double(component) + d); }

} // namespace

v3dcube default_cube()
{
    v3dcube c;
    const float corners[numofcubecorners][3] = {
        {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10},
    };
    // The corner numbering that facecorners relies on: 0..3 go around the square at z = 0, and
    // corner k + 4 is corner k moved by 10 along z, as 1 is (10, 0, 0) and 5 is (10, 0, 10).
    for(int k = 0; k < numofcubecorners; ++k) c.vertices[k] = v3d(corners[k][0], corners[k][1], corners[k][2]);
    const int coords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Face 2 uses corners 0, 1, 5, 4, all at y = 0, and face 4 uses 2, 3, 7, 6, all at y = 10,
    // hence floor and ceiling; y is the height.
    const int barriers[numofcubefaces] = {barrierwall,    barrierwall,    barrierfloor,
                                          barrierwall,    barrierceiling, barrierwall};
    for(int f = 0; f < numofcubefaces; ++f)
    {
        c.texture[f] = 0;
        for(int v = 0; v < 4; ++v)
        {
            c.texcoords[f][v][0] = coords[v][0];
            c.texcoords[f][v][1] = coords[v][1];
        }
        // In facecorners, faces 1 to 5 list their corners counter-clockwise as seen from outside
        // the default cube, but face 0 lists them clockwise. Flipping face 0 alone gives all six
        // the same winding.
        c.flip[f] = f == 0 ? 1 : 0;
        c.barrier[f] = barriers[f];
    }
    return c;
}

int cube_corner(int face, int vertex)
{
    // Both arguments are brought into range before the lookup, so the result is 0..7 and
    // get_cube_vertices can index its eight vertices with it unchecked.
    if(!validface(face)) return 0;
    if(vertex < 0 || vertex > 2) vertex = 3;
    return facecorners[face][vertex];
}

v3dpoint get_cube_vertices(v3dpoint pos, const v3dpoint* vertices, int face, int vertex)
{
    const v3dpoint& c = vertices[cube_corner(face, vertex)];
    return v3d(double(pos.x) + c.x, double(pos.y) + c.y, double(pos.z) + c.z);
}

void movevertices(v3dpoint* vertices, int face, double dx, double dy, double dz)
{
    if(!validface(face)) return;
    for(int v = 0; v < 4; ++v)
    {
        // Corners are shared, each by three faces, so moving a face also reshapes its neighbours.
        // Moving face 1 by dz = 5 shifts corners 4..7 and stretches faces 2 to 5, while face 0
        // stays.
        v3dpoint& p = vertices[facecorners[face][v]];
        addto(p.x, dx);
        addto(p.y, dy);
        addto(p.z, dz);
    }
}

void expandvertices(v3dpoint* vertices, int face, double d)
{
    if(!validface(face)) return;
    // In-plane axes (a, b) of each face.
    const int axes[numofcubefaces][2] = {{0, 1}, {0, 1}, {0, 2}, {1, 2}, {0, 2}, {1, 2}};
    // Signs go by face-vertex position, not by comparing coordinates. With d = 1, face 0 of the
    // default cube goes from 0..10 to -1..11 on both x and y, so each side grows by 2d.
    const int signa[4] = {-1, 1, 1, -1};
    const int signb[4] = {-1, -1, 1, 1};
    for(int v = 0; v < 4; ++v)
    {
        v3dpoint& p = vertices[facecorners[face][v]];
        addto(axis(p, axes[face][0]), signa[v] * d);
        addto(axis(p, axes[face][1]), signb[v] * d);
    }
}

void expandvertices2(v3dpoint* vertices, int face, double d)
{
    if(!validface(face)) return;
    // This axis and the signs below equal the first axis column and signa in expandvertices; keep
    // them in step. With d = 1, face 3 of the default cube goes from 0..10 to -1..11 on y and
    // keeps its z.
    const int a = (face == 3 || face == 5) ? 1 : 0;
    const int sign[4] = {-1, 1, 1, -1};
    for(int v = 0; v < 4; ++v) addto(axis(vertices[facecorners[face][v]], a), sign[v] * d);
}

// The pointers must cover eight corners and six faces, since the loops read that many without a
// check.
void setcube(v3dcube& cube, const v3dpoint* vertices, const int* texture, const int (*texcoords)[4][2],
             const int* flip, const int* barrier)
{
    for(int k = 0; k < numofcubecorners; ++k) cube.vertices[k] = vertices[k];
    for(int f = 0; f < numofcubefaces; ++f)
    {
        cube.texture[f] = texture[f];
        for(int v = 0; v < 4; ++v)
        {
            cube.texcoords[f][v][0] = texcoords[f][v][0];
            cube.texcoords[f][v][1] = texcoords[f][v][1];
        }
        cube.flip[f] = flip[f];
        cube.barrier[f] = barrier[f];
    }
}

v3dquad cube_face_quad(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int (*texcoords)[4][2],
                       const int* flip, int f)
{
    v3dquad q;
    if(texture[f] >= 0)
    {
        q.used = true;
        q.texture = texture[f];
        for(int v = 0; v < 4; ++v)
        {
            q.texcoords[v][0] = texcoords[f][v][0];
            q.texcoords[v][1] = texcoords[f][v][1];
        }
        q.r = q.g = q.b = 1;
        q.masked = texture_masked(texture[f]);
        q.farcoloronly = true;
    }
    // Outside the texture test on purpose: an untextured face needs its corners too.
    for(int v = 0; v < 4; ++v) q.points[v] = get_cube_vertices(pos, vertices, f, v);
    // Exchanging two opposite points reverses the winding. The texture coordinates stay in their
    // slots, so the picture is mirrored across the diagonal through points 1 and 3: face 0 of the
    // default cube gets corners 2, 1, 0, 3 with the coordinates for vertices 0, 1, 2, 3.
    if(flip[f] > 0) std::swap(q.points[0], q.points[2]);
    return q;
}

bool samecube(const v3dcube& a, const v3dcube& b)
{
    // Stored values are compared, not their effect: flips of 1 and 2 count as different though
    // both exchange the points, and the barrier of an untextured face counts too.
    for(int c = 0; c < numofcubecorners; ++c)
        if(!samepoint(a.vertices[c], b.vertices[c])) return false;
    for(int f = 0; f < numofcubefaces; ++f)
    {
        if(a.texture[f] != b.texture[f] || a.flip[f] != b.flip[f] || a.barrier[f] != b.barrier[f]) return false;
        for(int v = 0; v < 4; ++v)
            if(a.texcoords[f][v][0] != b.texcoords[f][v][0] || a.texcoords[f][v][1] != b.texcoords[f][v][1])
                return false;
    }
    return true;
}
