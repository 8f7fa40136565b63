// figure.h: the character figure of a running game, how it is assembled and its head offset.
// The game's own: the level editor holds twenty figures in its level and draws any that are active,
// but never makes one active.
#pragma once

#include "geometry/animation.h"
#include "geometry/math3d.h"
#include "geometry/model.h"

#include <string>

// Modes of play; modeofplay_team says which are team modes (1 "Team Deathmatch", 6 "Capture the
// Flag").
const int numofmodesofplay = 8;
extern int modeofplay;
extern const bool modeofplay_team[numofmodesofplay];
// modeofplay_team for the current mode; false for a mode outside the table.
bool team_mode();

// Figures are drawn only nearer than this to the eye.
extern double draw_teskerdist;

// One character figure. The level editor constructs twenty and never activates one; the fields
// after `team` and the unnamed game state are carried for the game only.
class tesker
{
public:
    int body = -1;            // roster index of the body model; below 0: inactive
    std::string playername;   // 100 characters in the game's records
    std::string modelname;    // 100 characters
    int state = 0;
    v3dpoint pos;
    v3dpoint vel, lastpos, target;
    double heading = 0;       // degrees about the vertical axis
    double pitch = 0;         // degrees about X, of the view
    double eyeview = 0;       // above 0: the level is seen from the figure's head
    double speed = 0;
    int ammo[20] = {};
    int hasweapon[20] = {};
    int weapon = -1;          // row of theweapons held, -1 none
    int weapon2 = -1;         // a second row, spliced into the second-weapon range
    int counters[10] = {};
    float anitime[numofani] = {};
    int scores[10][2] = {};
    int targetfigure = -1;
    int lastnavpt = 0;        // not set by the game's constructor; 0 here
    int kills = 0, deaths = 0;
    int nextnavpt = -1;
    int powers[12] = {};
    int carrying = -1;
    int team = -1;            // 0..5, -1 none
    int rank = -1;
    std::string clan;         // 30 characters
    std::string taunt;        // 30 characters
    std::string skin;         // 36 characters
    int controller = 0, input = 0;
    bool bot = false;
    double respawn = 0;

    tesker() = default;

    // The figure's model: the body with its weapons spliced in, placed at pos and turned by heading.
    // `fromeyes` hides the head, feet, legs and body (quads 0..79) for the view from its own eyes.
    v3dmodel assembled_model(bool fromeyes) const;
    // Active: its body lies in the roster.
    bool active() const { return body >= 0 && body < numofmodels; }
    // The team drawn: `team` in a team mode of play when it is 0 or more, otherwise -1.
    int drawn_team() const;
    // The vertical offset of the head that the running animations give at their current clocks.
    float find_head_disp() const;
};
