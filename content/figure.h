// figure.h: the joints every starter character is built around, shared by the characters, the
// weapons that fit their hands and the animations that swing their limbs.
#pragma once

#include "content/shapes.h"
#include "geometry/math3d.h"

// A figure is drawn up in the units below, standing on y = -2.2 and facing +z with its right side
// at -x, and is then placed in the model by place(): enlarged to the level's scale (eyes about 6.3
// above the feet) and lifted so that the bottom of a held weapon's handle, `restlevel`, comes to
// y = 0. A weapon pick-up drawn at a floor's height thus rests on the floor.
namespace joint {
const float scale = 1.65f;
const float restlevel = -0.1f;
const float groundy = -2.2f;
const float hipy = -0.35f, hipx = 0.3f;
const float shouldery = 0.95f, shoulderx = 0.62f;
const float elbowy = 0.2f;
// The second weapon is the first moved 1.6 along x, so the placed hands must be 1.6 apart.
const float handx = 0.8f / scale, handy = 0.15f, handz = 0.55f;
const float necky = 1.05f, heady = 1.25f;
inline v3dpoint place(v3dpoint p) { return v3d(p.x * scale, (p.y - restlevel) * scale, p.z * scale); }
inline v3dpoint righthip() { return v3d(-hipx, hipy, 0); }
inline v3dpoint lefthip() { return v3d(hipx, hipy, 0); }
inline v3dpoint rightshoulder() { return v3d(-shoulderx, shouldery, 0); }
inline v3dpoint leftshoulder() { return v3d(shoulderx, shouldery, 0); }
// Where a held weapon's grip sits: the right hand.
inline v3dpoint grip() { return v3d(-handx, handy, handz); }
// Moves quads first..last, drawn up in figure units, to their place in the model.
// Free slots stay cleared.
inline void placefigure(modelbuilder& b, int first, int last)
{
    for(int q = first; q <= last; ++q)
        if(b.model().quads[q].used)
            for(v3dpoint& p : b.model().quads[q].points) p = place(p);
}
} // namespace joint

// Quad slots of a character, within the body-part ranges, so animations can pick limbs by index.
namespace slot {
const int head = 0, headlast = 19;
const int rightfoot = 20, rightfootlast = 25;
const int leftfoot = 26, leftfootlast = 31;
const int rightleg = 32, rightleglast = 39; // thigh 32..35, shin 36..39
const int leftleg = 40, leftleglast = 47;
const int hips = 48, hipslast = 49;
const int midsection = 50, midsectionlast = 59; // 50..53 take the team colour with the legs
const int chest = 60, chestlast = 75;
const int neck = 76, necklast = 79;
const int rightarm = 80, rightarmlast = 87; // upper 80..83, forearm 84..87
const int leftarm = 88, leftarmlast = 95;
const int rightshoulder = 96, rightshoulderlast = 97;
const int leftshoulder = 98, leftshoulderlast = 99;
const int righthand = 100, righthandlast = 105;
const int lefthand = 106, lefthandlast = 111;
const int decals = 112, decalslast = 120;
const int weapon = 121, weaponlast = 160;
const int weapon2 = 161, weapon2last = 199;
const int last = 199;
} // namespace slot

// Quad slots of the lava models that the lava animation moves: blobs falling down a lava fall and
// blobs drifting along a lava river, two groups each so they run half a cycle apart.
namespace lavaslot {
const int fall = 20, falllast = 39;
const int river = 40, riverlast = 59;
const int fall2 = 60, fall2last = 79;
const int river2 = 80, river2last = 99;
const float fallheight = 10.0f; // one cube
const float riverlength = 8.0f;
} // namespace lavaslot

// The nuclear blast's stem and cap, so the cap can rise as the blast grows.
namespace nukeslot {
const int stem = 0, stemlast = 19;
const int cap = 20, caplast = 79;
} // namespace nukeslot
