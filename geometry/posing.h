// posing.h: posing a model by its running animations, advancing their clocks, and team colours.
// No drawing: the drawn form is in animdraw.h.
#pragma once

#include "geometry/animation.h"
#include "geometry/model.h"

const int numofteams = 6;
// Red, green, blue (0..1) of teams 0..5.
extern const double teamcolors[numofteams][3];
const int firstteamquad = 32; // quads painted in the team colour, inclusive
const int lastteamquad = 53;
const int teamquadtexture = 25;

// The game poses with 0.01 thresholds on every pose component, paints team colours and may draw
// far or selected. The model editor applies every move and rotation however small, paints no team
// colour and always draws near and unselected.
enum class posingstyle { game, modeleditor };

// The interpolated pose of one part at clock t: the key interval, fraction, and pose components.
struct partpose
{
    bool found = false; // false when no key interval holds t: the part stays unposed
    int key = 0;        // the earlier key k of the interval k..k+1
    float u = 0;        // 0 at key k, 1 at key k+1
    v3dpoint move, pivot;
    float rotx = 0, roty = 0, rotz = 0, scale = 0;
};

// The pose of part p of animation a at clock t. Two keys with the same time give the earlier key.
partpose pose_of_part(const v3danimation& a, int p, float t);

// Moves the member corners of part p of animation a in m by the pose at clock t.
void pose_part(v3dmodel& m, const v3danimation& a, int p, float t, posingstyle style);

// Advances a running clock by dt: past the length it restarts at dt when looping, else stops at 0.
void advance_clock(float& clock, float dt, const v3danimation& a);

// True when animation a runs for a figure with this clock: it has a length and the clock is positive.
bool animation_running(const v3danimation& a, float clock);

// Poses m by every running animation in number order (clocks has numofani entries) and advances
// those clocks by dt. Animations that are not running are neither applied nor advanced.
void pose_model(v3dmodel& m, float* clocks, float dt, posingstyle style);

// Paints quads 32..53 in the colour of team 0..5 (texture 25, unmasked, not far-colour-only);
// any other team leaves them as they are.
void paint_team(v3dmodel& m, int team);
