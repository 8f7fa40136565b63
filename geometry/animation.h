// animation.h: the key-framed animation records, the animation table and "animations.dat".
#pragma once

#include "core/tokenreader.h"
#include "geometry/math3d.h"
#include "geometry/model.h"
#include "geometry/notice.h"

#include <istream>
#include <ostream>
#include <string>

const int numofani = 50;      // animations in the table
const int akeypoints = 15;    // keys per part
const int numofaniparts = 6;  // corner groups per animation

// The game's named animation numbers; 19..49 have no name.
enum
{
    ANI_WALK = 0,
    ANI_SIDEWALK = 1,
    ANI_ARMSWAY = 2,
    ANI_JUMP = 3,
    ANI_SHOOT = 4,
    ANI_SHOOTL = 5,
    ANI_BLOCK = 6,
    ANI_BLOCKL = 7,
    ANI_ROTATE = 8,
    ANI_CSATTACK = 9,
    ANI_CSATTACKL = 10,
    ANI_DEATH = 11,
    ANI_EXPLOSION = 12,
    ANI_BLEED = 13,
    ANI_POWERUP = 14,
    ANI_NUKE = 15,
    ANI_FIRE = 16,
    ANI_SITDOWN = 17,
    ANI_LAVAFALL = 18,
};

// One animation: six groups of corners, each with 15 keys. Angles are radians. The
// defaults are the cleared record.
struct v3danimation
{
    float keytime[numofaniparts][akeypoints] = {};   // clock time at which the key applies
    v3dpoint keymove[numofaniparts][akeypoints];     // translation of the part's corners
    float keyrotx[numofaniparts][akeypoints] = {};   // about X through the pivot
    float keyroty[numofaniparts][akeypoints] = {};   // about Y through the pivot
    float keyrotz[numofaniparts][akeypoints] = {};   // about Z through the pivot
    float keyscale[numofaniparts][akeypoints] = {};  // about the pivot; 0.01 or less: no scaling
    v3dpoint keypivot[numofaniparts][akeypoints];    // model coordinates
    bool vertexpart[numofaniparts][numofmodelquads][4] = {}; // corner c of quad q belongs to part p
    float length = 0;  // clock units; 0 or less: empty, never played
    bool loop = false; // restart instead of stopping when the clock passes length
    bool aniflags[numofani] = {};
};

extern v3danimation animations[numofani];

// Resets every record (all fields 0 or false).
void clear_all_animations();
// Resets record a; a number outside the table does nothing.
void clear_one_animation(int a);

// Writes the whole table followed by the notice line. Neither editor saves animations: the writer
// defines the format, and the content generator makes "animations.dat" with it.
void save_animations(std::ostream& out);
// Reads the whole table. The table is cleared first; a text that ends early leaves the fields
// not reached cleared. Returns true when every value was there. Fields are named
// "animation 4, group 2, key 3, time", "animation 4, group 2, quad 12, corner 3", "animation 4, flag 7".
bool load_animations(tokenreader& in);
// The same on the rest of a stream.
bool load_animations(std::istream& in);

// The same on a file, replaced atomically on save. A file that cannot be read leaves the table
// cleared.
outcome save_animations_file(const std::string& path);
outcome load_animations_file(const std::string& path);

// The same on "animations.dat" in the working folder.
outcome save_animations();
outcome load_animations();
