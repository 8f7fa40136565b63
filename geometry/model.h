// model.h: the quad and model records, the cleared model and the model roster.
#pragma once

#include "geometry/math3d.h"

const int numofmodelquads = 200; // quads of a model; a quad's index is significant
const int numofmodels = 200;     // entries of the roster `models`

// One textured, coloured quadrilateral; seen only from the side on which its corners run
// counter-clockwise. Also the record of the level's free quads. Defaults are the cleared values.
struct v3dquad
{
    bool used = false;
    v3dpoint points[4];
    int texture = -1;           // index into AllTex; negative: no texture
    int texcoords[4][2] = {};   // (s, t) of each corner, normally 0 or 1
    float r = 0, g = 0, b = 0;  // tint near by, flat colour far away
    bool masked = false;        // drawn with the alpha test
    bool farcoloronly = false;  // untinted near by; the colour serves far drawing only
};

// Up to 200 quads and a placement; a plain value, copied whole.
struct v3dmodel
{
    v3dquad quads[numofmodelquads];
    float x = 0, y = 0, z = 0;
    float angy = 0; // turn about the vertical axis, degrees
    float angx = 0; // tilt about X, degrees
};

// Resets every quad and the placement to the cleared values.
void clear_model(v3dmodel& m);
// Resets one quad to the cleared values.
void clear_quad(v3dquad& q);

// A quad reflected in a plane takes its corners in the order 0, 3, 2, 1: it faces out again and is
// still drawn split along the diagonal from corner 0 to corner 2. Texture coordinates go with
// their corners.
void mirror_corner_order(v3dpoint corners[4]);
void mirror_corner_order(v3dquad& q);

// Every field alike (what a model file keeps of a quad and what a level file keeps of a free quad).
bool samequad(const v3dquad& a, const v3dquad& b);
// Every quad and the placement alike.
bool samemodel(const v3dmodel& a, const v3dmodel& b);

// The model roster: objects, character figures and levels refer to a model by its index here.
extern v3dmodel models[numofmodels];
