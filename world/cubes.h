// cubes.h: the edit cube record, its corner and face numbering, reshaping it, and its faces as quads.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

const int numofcubecorners = 8;
const int numofcubefaces = 6;
const int numofclipcubes = 10; // cubes of the clipboard and of a cube-set file

// Barrier types a cube face gives the barrier it makes.
const int barriernone = -1;
const int barrierwall = 0;
const int barrierfloor = 1;
const int barrierceiling = 3;

// Eight corner offsets from the cube's position and, per face, texture, texture coordinates,
// winding and barrier type. A face whose texture is below 0 makes no quad and no barrier.
struct v3dcube
{
    v3dpoint vertices[numofcubecorners];
    int texture[numofcubefaces] = {};
    int texcoords[numofcubefaces][4][2] = {};
    int flip[numofcubefaces] = {};    // above 0: the face's quad is emitted with vertices 0 and 2 exchanged
    int barrier[numofcubefaces] = {}; // barriernone, barrierwall, barrierfloor or barrierceiling
};

// The editor's initial edit cube and clipboard slot: edge 10, corner 0 at the position, texture 0
// on every face, face 0 flipped, walls around, floor at the bottom (face 2), ceiling on top (face 4).
v3dcube default_cube();

// Every corner and face field alike.
bool samecube(const v3dcube& a, const v3dcube& b);

// The corner that face vertex `vertex` of `face` uses. A vertex other than 0..2 counts as 3; a face
// outside 0..5 gives corner 0.
int cube_corner(int face, int vertex);

// The world position of one face vertex: pos plus the corner's offset.
v3dpoint get_cube_vertices(v3dpoint pos, const v3dpoint* vertices, int face, int vertex);

// Moves the four corners of a face. A face outside 0..5 changes nothing, as in the two below.
void movevertices(v3dpoint* vertices, int face, double dx, double dy, double dz);
// Widens a face by d along both of its in-plane axes, signs by face-vertex position (0: -,-;
// 1: +,-; 2: +,+; 3: -,+).
void expandvertices(v3dpoint* vertices, int face, double d);
// The same along one axis: x for faces 0, 1, 2, 4 and y for faces 3, 5.
void expandvertices2(v3dpoint* vertices, int face, double d);

// Copies the editor's separate arrays into a cube record; nothing is validated.
void setcube(v3dcube& cube, const v3dpoint* vertices, const int* texture, const int (*texcoords)[4][2],
             const int* flip, const int* barrier);

// Face f (0..5) as the level quad that stamping makes of it: used when its texture is 0 or more,
// with that texture and the face's texture coordinates, white, masked as its texture is, and far
// colour only (near by the texture shows untinted); a flipped face has corners 0 and 2 exchanged.
// An untextured face gives an unused quad that still has its corners, for the edit cube's outline.
v3dquad cube_face_quad(v3dpoint pos, const v3dpoint* vertices, const int* texture, const int (*texcoords)[4][2],
                       const int* flip, int f);
