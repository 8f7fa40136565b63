// objects.h: the level object record, the item scheme, effects and the weapon table.
#pragma once

#include "geometry/animation.h"
#include "geometry/math3d.h"
#include "geometry/model.h"
#include "geometry/posing.h"

#include <string>

// Object kinds.
const int kindscenery = 0;
const int kinditem = 1;
const int kindeffect = 3;
const int kindlightning = 4;

// Item subtypes (kind 1).
const int firstweaponitem = 0;  // 0..19: weapon of that row of theweapons
const int firstammoitem = 20;   // 20..39: ammunition for the weapon of row subtype - 20
const int healthitem = 40;
const int firstpowerupitem = 41; // 41..50: power-up number subtype - 40
const int lastpowerupitem = 50;
const int ballitem = 60;
const int firstflagitem = 61;   // 61..66: flag of team subtype - 61
const int lastflagitem = 66;

// Roster indices with a fixed role.
const int healthmodel = 54;
const int powerupmodelbase = 39; // a power-up item shows model subtype + 39 (80..89)
const int ballmodel = 90;
const int flagmodel = 92;
const int lavarivermodel = 62;
const int lavafallmodel = 63;
const int nukemodel = 37;
const int bloodmodel = 38;
const int explosionmodel = 39;

// The clock with which placed objects start their animations.
const float objectstartclock = 0.1f;

// One placed object: a roster model at a position with two angles, optionally an item, an effect
// or a lightning bolt. A slot whose model is below 0 is free. The defaults are a free slot.
struct gameobject
{
    int model = -1;       // index into the roster `models`
    int kind = 0;         // kindscenery, kinditem, kindeffect or kindlightning
    int subtype = 0;      // the item, for kinditem
    int extra = -1;       // stored and loaded with the object, no other effect here
    double amount = 0;    // what an item gives: ammunition, health or power-up amount
    double power = 0;     // strength of an effect; 90 or more makes an explosion a nuclear blast
    double lifetime = 0;  // remaining life of an effect or bolt
    double respawntimer = 0; // while above 0 a taken item is not drawn, unless its subtype is above 59
    bool flag = false;    // run-time flag
    float anitime[numofani] = {}; // one clock per animation
    v3dpoint pos;
    v3dpoint pos2;        // the end point of a lightning bolt
    double angy = 0;      // degrees about the vertical axis
    double angx = 0;      // degrees about X
};

// Every field 0 (false, (0,0,0)) except extra -1: a scenery object showing model 0.
void set_as_default(gameobject& o);

// The game's own: the effects a running game makes (they give kinds 3 and 4 their meaning); the
// editors place none, though a level file may hold them.
// An explosion starting its clock at t, or a nuclear blast when the object's power is 90 or more.
void set_as_explosion(gameobject& o, double t);
void set_as_blood(gameobject& o, double t);
// A lightning bolt from a to b.
void set_as_lightning(gameobject& o, double t, v3dpoint a, v3dpoint b);

// What an item is to the players who fetch it. none: scenery, effects, bolts and the item
// numbers no rule gives (51..59, below 0, above 66).
enum class itemkind { none, weapon, ammunition, health, powerup, ball, flag };
itemkind item_kind(const gameobject& o);
// The kind in a word: "weapon", "ammunition", "health", "power-up", "ball", "flag"; "" for none.
const char* item_kind_word(itemkind k);

// Where an object's model stands: moved to its position, turned by angy, tilted by angx.
mat4 object_matrix(const gameobject& o);

// The model an item of this subtype shows, or `current` where no rule applies (51..59, below 0).
int item_model(int subtype, int current);
// Clears the clocks and starts the animations of a newly placed or loaded object: a weapon item
// plays ANI_POWERUP, other items ANI_ROTATE, lava models ANI_LAVAFALL.
void start_object_animations(gameobject& o);
// The team whose colour an object is drawn in: subtype - 61 for a team flag item, otherwise -1.
int object_team(const gameobject& o);
// How far above the cell floor the level editor puts an object: the Cheese Spray Gun and the NUKE
// GUN 1 unit, the Double-Bladed Cheese Saber 3, anything else 0.
float object_lift(const gameobject& o);

// Objects are drawn only nearer than this to the eye.
extern double draw_objdist;
// True when draw_me2 draws the object: a used slot whose model lies in the roster (a bolt needs
// none), not waiting to respawn unless it is the ball or a flag (subtype above 59), strictly
// nearer than draw_objdist.
bool object_drawn(const gameobject& o, const v3dcamera& cam);
// Whether the object is drawn from its roster model (a lightning bolt is a ribbon of its own).
bool shows_model(const gameobject& o);

// The four quads of a lightning bolt from pos to pos2: two ribbons, each seen from both sides.
// A vertical bolt (both points at the same x and z) gets a ribbon across x.
void lightning_quads(const gameobject& o, v3dquad quads[4]);
const int lightningtexture = 126;

// v as a whole number toward zero, saturated to the int range (0 for NaN): amounts and angles
// are stored as such.
int truncated_int(double v);

// One row of the weapon table. Only weaponmodel, ammomodel, ammo and name are read by the editors;
// the rest is the game's firing data, carried as set.
struct weaponrow
{
    int weaponmodel = 0;  // pick-up and in-hand model, -1 none
    int model2 = 0;
    int ammomodel = 0;    // ammunition pick-up model, -1 none
    std::string name;
    int ammo = 0;         // a placed pick-up carries ammo / 2
    bool gameflag = false;
    int modeint1[2] = {};
    int projmodel[2] = {}; // projectile model per fire mode, -1 none
    double modedbl1[2] = {}, modedbl2[2] = {};
    int modeint2[2] = {};
    double modedbl3[2] = {}, modedbl4[2] = {};
    int modeint3[2] = {};
    bool modeflag1[2] = {}, modeflag2[2] = {}, modeflag3[2] = {}, modeflag4[2] = {}, modeflag5[2] = {},
         modeflag6[2] = {};
    int modeint4[2] = {};
};

const int numofweapons = 20;
const int numofsetweapons = 12; // rows that setweapons fills; the others stay all zero
extern weaponrow theweapons[numofweapons];
// Fills rows 0..11.
void setweapons();

// The game's own: the team names it shows, "Red", "Blue", "Green", "Yellow", "Purple", "Orange";
// the colours are teamcolors. Neither editor shows them.
extern const char teamcolornames[numofteams][25];
