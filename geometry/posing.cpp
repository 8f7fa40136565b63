// posing.cpp: posing a model by its running animations, advancing the clocks, and team colours.
#include "geometry/posing.h"

#include <cmath>

// Moves a model's corners by its running animations and recolours its team quads. For each running
// animation pose_model has pose_part rewrite the corners part by part, from the pose that
// pose_of_part interpolates, and then advances the caller's clock. Corners are changed in place,
// so a later part or animation works on what the earlier ones left, and posing the same model
// twice adds the poses up.
const double teamcolors[numofteams][3] = {
    {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}, {1.0, 1.0, 0.0}, {0.4, 0.0, 1.0}, {1.0, 0.4, 0.0},
};

namespace {

// A pose component counts only above this, in the game's posing.
const float posethreshold = 0.01f;

float lerp(float a, float b, float u) { return a + (b - a) * u; }

v3dpoint lerp(v3dpoint a, v3dpoint b, float u) { return v3dpoint{lerp(a.x, b.x, u), lerp(a.y, b.y, u), lerp(a.z, b.z, u)}; }

// The sign does not matter: -0.02 counts, while exactly 0.01f does not.
bool exceeds(float v) { return std::fabs(v) > posethreshold; }

} // namespace

partpose pose_of_part(const v3danimation& a, int p, float t)
{
    partpose pose;
    const float* times = a.keytime[p];
    // Takes the first interval that holds t, both ends included. With keys at 0, 0.5 and 1, t =
    // 0.5 gives k = 0 and u = 1, the same pose as key 1.
    int k = 0;
    while(k < akeypoints - 1 && !(times[k] <= t && t <= times[k + 1])) ++k;
    if(k == akeypoints - 1) return pose;
    pose.found = true;
    pose.key = k;
    // Two keys at the same time: the clock can only equal it, and the earlier key holds.
    float span = times[k + 1] - times[k];
    // Keys at 0.5 and 1.5 with t = 0.75 give u = 0.25. A zero span would divide by zero, so it
    // takes u = 0.
    pose.u = span > 0 ? (t - times[k]) / span : 0.0f;
    float u = pose.u;
    pose.move = lerp(a.keymove[p][k], a.keymove[p][k + 1], u);
    pose.pivot = lerp(a.keypivot[p][k], a.keypivot[p][k + 1], u);
    pose.rotx = lerp(a.keyrotx[p][k], a.keyrotx[p][k + 1], u);
    pose.roty = lerp(a.keyroty[p][k], a.keyroty[p][k + 1], u);
    pose.rotz = lerp(a.keyrotz[p][k], a.keyrotz[p][k + 1], u);
    pose.scale = lerp(a.keyscale[p][k], a.keyscale[p][k + 1], u);
    return pose;
}

void pose_part(v3dmodel& m, const v3danimation& a, int p, float t, posingstyle style)
{
    partpose pose = pose_of_part(a, p, t);
    if(!pose.found) return;
    bool always = style == posingstyle::modeleditor;
    bool move = always || exceeds(pose.move.x) || exceeds(pose.move.y) || exceeds(pose.move.z);
    bool aboutx = always || exceeds(pose.rotx);
    bool abouty = always || exceeds(pose.roty);
    bool aboutz = always || exceeds(pose.rotz);
    // Scale has no exception for the model editor and is compared with its sign, so a zero or
    // negative scale leaves the size alone in both styles.
    bool scale = pose.scale > posethreshold;
    const v3dpoint g = pose.pivot;
    // Scaling is about the earlier key's own pivot, not the interpolated one.
    const v3dpoint sp = a.keypivot[p][pose.key];
    const double cx = std::cos(pose.rotx), sx = std::sin(pose.rotx);
    const double cy = std::cos(pose.roty), sy = std::sin(pose.roty);
    const double cz = std::cos(pose.rotz), sz = std::sin(pose.rotz);

    for(int q = 0; q < numofmodelquads; ++q)
    {
        for(int c = 0; c < 4; ++c)
        {
            // Membership is per corner, so a part may move some corners of a quad and stretch it.
            if(!a.vertexpart[p][q][c]) continue;
            v3dpoint& v = m.quads[q].points[c];
            double x = v.x, y = v.y, z = v.z;
            if(move)
            {
                // The move comes before the rotations and the pivot does not move along, so the
                // corner turns about the pivot as keyed.
                x += pose.move.x;
                y += pose.move.y;
                z += pose.move.z;
            }
            if(aboutx)
            {
                // Both new coordinates are computed from the old pair before either is stored.
                // With the pivot at the origin, a quarter turn takes y = 1, z = 0 to about y = 0,
                // z = 1. The turns about y and z then start from this result, so their order
                // matters.
                double ny = g.y + (y - g.y) * cx - (z - g.z) * sx;
                double nz = g.z + (z - g.z) * cx + (y - g.y) * sx;
                y = ny;
                z = nz;
            }
            if(abouty)
            {
                double nz = g.z + (z - g.z) * cy + (x - g.x) * sy;
                double nx = g.x + (x - g.x) * cy - (z - g.z) * sy;
                z = nz;
                x = nx;
            }
            if(aboutz)
            {
                double ny = g.y + (y - g.y) * cz + (x - g.x) * sz;
                double nx = g.x + (x - g.x) * cz - (y - g.y) * sz;
                y = ny;
                x = nx;
            }
            if(scale)
            {
                x = sp.x + (x - sp.x) * pose.scale;
                y = sp.y + (y - sp.y) * pose.scale;
                z = sp.z + (z - sp.z) * pose.scale;
            }
            v = v3dpoint{float(x), float(y), float(z)};
        }
    }
}

void advance_clock(float& clock, float dt, const v3danimation& a)
{
    clock += dt;
    // With length 1, clock 0.95 and dt 0.1 the clock reaches 1.05 and becomes 0.1 when looping. A
    // restart at 0 would count as stopped in animation_running.
    if(clock > a.length) clock = a.loop ? dt : 0.0f;
}

bool animation_running(const v3danimation& a, float clock) { return a.length > 0 && clock > 0; }

void pose_model(v3dmodel& m, float* clocks, float dt, posingstyle style)
{
    for(int i = 0; i < numofani; ++i)
    {
        const v3danimation& a = animations[i];
        if(!animation_running(a, clocks[i])) continue;
        for(int p = 0; p < numofaniparts; ++p) pose_part(m, a, p, clocks[i], style);
        // Advanced after the last part, so that all parts are posed at the same time.
        advance_clock(clocks[i], dt, a);
    }
}

void paint_team(v3dmodel& m, int team)
{
    if(team < 0 || team >= numofteams) return;
    for(int i = firstteamquad; i <= lastteamquad; ++i)
    {
        v3dquad& q = m.quads[i];
        q.texture = teamquadtexture;
        q.masked = false;
        q.farcoloronly = false;
        q.r = float(teamcolors[team][0]);
        q.g = float(teamcolors[team][1]);
        q.b = float(teamcolors[team][2]);
    }
}
