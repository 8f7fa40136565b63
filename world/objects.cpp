// objects.cpp: object defaults, effects, the item model rule and the weapon table.
#include "world/objects.h"

#include <climits>
#include <cmath>

// Gives object records their roles and derives from kind, subtype and model what they show,
// whether they are drawn and how their clocks start. The set_as functions rewrite a record in
// place for a new role. Item numbers double as rows of this table: 0..19 name a weapon, 20..39 the
// ammunition of row subtype - 20. setweapons therefore has to run before item_model is asked about
// either, or the models read are all 0.
weaponrow theweapons[numofweapons];

const char teamcolornames[numofteams][25] = {"Red", "Blue", "Green", "Yellow", "Purple", "Orange"};

void set_as_default(gameobject& o)
{
    o = gameobject();
    // A fresh record has model -1, which marks a free slot; model 0 is what makes the slot used.
    o.model = 0;
    o.extra = -1;
}

namespace {

void clearclocks(gameobject& o)
{
    for(float& t : o.anitime) t = 0;
}

} // namespace

// The caller sets pos and power beforehand: pos is left alone and power picks the branch. Exactly
// 90 already gives the nuclear blast, with twice the lifetime.
void set_as_explosion(gameobject& o, double t)
{
    o.kind = kindeffect;
    clearclocks(o);
    o.pos2 = v3dpoint();
    o.angy = o.angx = 0;
    if(o.power >= 90)
    {
        o.model = nukemodel;
        o.anitime[ANI_NUKE] = float(t);
        o.lifetime = 1.0;
    }
    else
    {
        o.model = explosionmodel;
        o.anitime[ANI_EXPLOSION] = float(t);
        o.lifetime = 0.5;
    }
}

void set_as_blood(gameobject& o, double t)
{
    o.model = bloodmodel;
    o.kind = kindeffect;
    clearclocks(o);
    o.anitime[ANI_BLEED] = float(t);
    o.lifetime = 0.5;
    o.pos2 = v3dpoint();
    o.amount = o.power = 0;
}

void set_as_lightning(gameobject& o, double, v3dpoint a, v3dpoint b)
{
    // Any model below 0 would mark the slot free and keep object_drawn from accepting the bolt;
    // shows_model still turns it down by its kind.
    o.model = 0;
    o.kind = kindlightning;
    o.pos = a;
    o.pos2 = b;
    o.lifetime = 0.25;
}

// Looks at the subtype alone, not the kind. Subtype 3 gives model 23, subtype 23 the ammunition
// model of row 3, 48, and subtype 43 gives 82. A row may hold -1, as for subtype 0, and that value
// in an object means a free slot.
int item_model(int subtype, int current)
{
    if(subtype >= firstweaponitem && subtype < firstammoitem) return theweapons[subtype].weaponmodel;
    if(subtype >= firstammoitem && subtype < healthitem) return theweapons[subtype - firstammoitem].ammomodel;
    if(subtype == healthitem) return healthmodel;
    if(subtype >= firstpowerupitem && subtype <= lastpowerupitem) return subtype + powerupmodelbase;
    if(subtype == ballitem) return ballmodel;
    if(subtype > ballitem) return flagmodel;
    return current;
}

itemkind item_kind(const gameobject& o)
{
    // Needed before the subtype is read: scenery has subtype 0 by default and would otherwise
    // count as a weapon.
    if(o.kind != kinditem) return itemkind::none;
    int s = o.subtype;
    if(s >= firstweaponitem && s < firstammoitem) return itemkind::weapon;
    if(s >= firstammoitem && s < healthitem) return itemkind::ammunition;
    if(s == healthitem) return itemkind::health;
    if(s >= firstpowerupitem && s <= lastpowerupitem) return itemkind::powerup;
    if(s == ballitem) return itemkind::ball;
    if(s >= firstflagitem && s <= lastflagitem) return itemkind::flag;
    return itemkind::none;
}

const char* item_kind_word(itemkind k)
{
    switch(k)
    {
    case itemkind::weapon: return "weapon";
    case itemkind::ammunition: return "ammunition";
    case itemkind::health: return "health";
    case itemkind::powerup: return "power-up";
    case itemkind::ball: return "ball";
    case itemkind::flag: return "flag";
    case itemkind::none: break;
    }
    return "";
}

mat4 object_matrix(const gameobject& o)
{
    return placement_matrix(o.pos.x, o.pos.y, o.pos.z, float(o.angy), float(o.angx), 1.0);
}

void start_object_animations(gameobject& o)
{
    clearclocks(o);
    if(o.kind == kinditem)
    {
        bool weapon = o.subtype >= firstweaponitem && o.subtype < firstammoitem;
        o.anitime[weapon ? ANI_POWERUP : ANI_ROTATE] = objectstartclock;
    }
    // Tested apart from the kind, so lava scenery gets its clock too, and an item with a lava
    // model runs two clocks.
    if(o.model == lavarivermodel || o.model == lavafallmodel) o.anitime[ANI_LAVAFALL] = objectstartclock;
}

int object_team(const gameobject& o)
{
    if(o.kind == kinditem && o.subtype >= firstflagitem && o.subtype <= lastflagitem) return o.subtype - firstflagitem;
    return -1;
}

// The subtypes are row numbers of weaponsources; reordering that table would move these lifts to
// other weapons.
float object_lift(const gameobject& o)
{
    if(o.kind != kinditem) return 0;
    if(o.subtype == 1 || o.subtype == 9) return 1;
    if(o.subtype == 10) return 3;
    return 0;
}

double draw_objdist = 200;

bool shows_model(const gameobject& o) { return o.kind != kindlightning && o.model >= 0 && o.model < numofmodels; }

bool object_drawn(const gameobject& o, const v3dcamera& cam)
{
    if(o.model < 0) return false;
    if(o.kind != kindlightning && o.model >= numofmodels) return false;
    if(o.respawntimer > 0 && o.subtype < ballitem) return false;
    // Distance is taken to pos alone, so a bolt is judged by its first end.
    return vdist(o.pos, cam) < draw_objdist;
}

void lightning_quads(const gameobject& o, v3dquad quads[4])
{
    double l = v2dmag(o.pos.x - o.pos2.x, o.pos.z - o.pos2.z);
    double dx = 0, dz = 1;
    // A vertical bolt has no horizontal length; keeping the preset direction avoids a division by
    // zero.
    if(l > 0)
    {
        dx = (o.pos.x - o.pos2.x) / l;
        dz = (o.pos.z - o.pos2.z) / l;
    }
    const v3dpoint side = v3d(0.1 * dz, 0, 0.1 * dx);
    const v3dpoint up = v3d(0, 0.1, 0);
    // Offset of corners 0..3 of each quad, as + (1) or - (-1) of side or up.
    const int signs[4][4] = {{1, -1, -1, 1}, {-1, 1, 1, -1}, {1, -1, -1, 1}, {-1, 1, 1, -1}};
    const int coords[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    // Quads 0 and 1 share the side ribbon, 2 and 3 the upright one. The second of each pair has
    // its signs negated, which reverses the corner order so that it faces the other way. Each
    // ribbon is 0.2 wide.
    for(int i = 0; i < 4; ++i)
    {
        v3dquad& q = quads[i];
        q = v3dquad();
        q.used = true;
        q.texture = lightningtexture;
        q.masked = true;
        q.farcoloronly = true;
        q.r = q.g = q.b = 1;
        const v3dpoint& offset = i < 2 ? side : up;
        for(int c = 0; c < 4; ++c)
        {
            const v3dpoint& base = c < 2 ? o.pos : o.pos2;
            q.points[c] = psum(base, scalemult(offset, signs[i][c]));
            // The second coordinate is 0 at pos and 1 at pos2, so the texture spans the bolt once,
            // however long it is.
            q.texcoords[c][0] = coords[c][0];
            q.texcoords[c][1] = coords[c][1];
        }
    }
}

// NaN fails both comparisons and would reach the cast, which is undefined for it and for values
// out of range; hence the tests first. 2.9 gives 2, -2.9 gives -2, 3e9 gives INT_MAX.
int truncated_int(double v)
{
    if(std::isnan(v)) return 0;
    if(v >= double(INT_MAX)) return INT_MAX;
    if(v <= double(INT_MIN)) return INT_MIN;
    return int(v);
}

namespace {

// One row as the weapon table lists it: the per-mode values as pairs (fire mode 0, fire mode 1)
// and the six flags as pairs of digits, modeflag1 first.
struct weaponsource
{
    const char* name;
    int weaponmodel, ammomodel, ammo;
    bool gameflag;
    int modeint1[2], projmodel[2];
    double modedbl1[2], modedbl2[2];
    int modeint2[2];
    double modedbl3[2], modedbl4[2];
    int modeint3[2];
    const char* flags;
    int modeint4[2];
};

// A row's position is its weapon number, and values follow the field order of weaponsource. Keep
// numofsetweapons equal to the row count: a missing row would have a null name, which setweapons
// assigns to a std::string.
const weaponsource weaponsources[numofsetweapons] = {
    {"Fists", -1, -1, 0, 1, {1, 1}, {-1, -1}, {5, 7}, {0.5, 0.7}, {0, 0}, {0, 0}, {0, 0}, {-1, -1},
     "00 00 00 00 00 00", {58, 58}},
    {"Cheese Spray Gun", 24, 49, 100, 1, {0, 0}, {42, 42}, {10, 5}, {0.8, 0.5}, {5, 3}, {20, 30}, {0, 0},
     {-1, -1}, "00 00 00 01 00 00", {59, 59}},
    {"Paper Plane Gun", 21, 47, 50, 0, {0, 0}, {40, 40}, {15, 15}, {1, 1.2}, {1, 1}, {25, 20}, {0, 10},
     {-1, 8}, "00 00 00 00 00 10", {60, 60}},
    {"Paper Star Gun", 23, 48, 50, 0, {0, 1}, {41, -1}, {20, 25}, {1.2, 0.9}, {1, 0}, {30, 0}, {0, 0},
     {8, -1}, "10 00 01 00 00 10", {61, 64}},
    {"Toothpick Gun", 25, 50, 300, 1, {0, 0}, {43, 43}, {10, 20}, {0.5, 0.9}, {6, 12}, {40, 40}, {0, 0},
     {-1, -1}, "00 00 00 00 10 00", {62, 62}},
    {"Electric Gun", 26, -1, 100, 0, {2, 0}, {-1, 52}, {20, 20}, {1, 1.2}, {6, 10}, {35, 30}, {0, 5},
     {-1, -1}, "00 00 00 00 00 00", {63, 63}},
    {"Cheese Saber", 20, -1, 0, 1, {1, 3}, {-1, -1}, {25, 0}, {1, 0.5}, {0, 0}, {0, 0}, {0, 0}, {-1, -1},
     "00 00 10 01 01 10", {64, -1}},
    {"Rocket Gun", 27, -1, 20, 0, {0, 0}, {45, 45}, {60, 60}, {1.2, 1}, {1, 1}, {15, 30}, {20, 20},
     {-1, -1}, "00 00 00 00 00 00", {65, 65}},
    {"Sniper Rifle", 28, -1, 25, 0, {0, 1}, {44, -1}, {75, 0}, {1, 1}, {1, 0}, {50, 0}, {0, 0}, {-1, -1},
     "00 01 00 00 01 10", {66, -1}},
    {"NUKE GUN", 29, 46, 2, 0, {0, 0}, {46, 46}, {200, 200}, {5, 5}, {1, 0}, {10, 0}, {100, 100},
     {-1, -1}, "00 01 00 00 00 00", {65, 65}},
    {"Double-Bladed Cheese Saber", 22, -1, 0, 1, {1, 3}, {-1, -1}, {50, 0}, {1, 0.5}, {0, 0}, {0, 0},
     {0, 0}, {-1, -1}, "00 00 10 01 01 10", {64, -1}},
    {"IT Gun", 30, 32, 100, 1, {0, 0}, {31, 31}, {10, 5}, {0.8, 0.5}, {5, 3}, {20, 30}, {0, 0},
     {-1, -1}, "00 00 00 01 00 00", {59, 59}},
};

template <typename T> void copypair(T (&to)[2], const T (&from)[2])
{
    to[0] = from[0];
    to[1] = from[1];
}

} // namespace

void setweapons()
{
    for(int i = 0; i < numofsetweapons; ++i)
    {
        const weaponsource& s = weaponsources[i];
        weaponrow& w = theweapons[i];
        // Starting from a blank row makes a repeated call give the same table.
        w = weaponrow();
        w.weaponmodel = s.weaponmodel;
        w.model2 = -1;
        w.ammomodel = s.ammomodel;
        w.name = s.name;
        w.ammo = s.ammo;
        w.gameflag = s.gameflag;
        copypair(w.modeint1, s.modeint1);
        copypair(w.projmodel, s.projmodel);
        copypair(w.modedbl1, s.modedbl1);
        copypair(w.modedbl2, s.modedbl2);
        copypair(w.modeint2, s.modeint2);
        copypair(w.modedbl3, s.modedbl3);
        copypair(w.modedbl4, s.modedbl4);
        copypair(w.modeint3, s.modeint3);
        copypair(w.modeint4, s.modeint4);
        bool* flags[6] = {w.modeflag1, w.modeflag2, w.modeflag3, w.modeflag4, w.modeflag5, w.modeflag6};
        for(int f = 0; f < 6; ++f)
        {
            // Each pair takes two digits and a space, so pair f starts at 3 * f. In "00 01 00 00
            // 01 10", f = 1 reads characters 3 and 4 and sets modeflag2 to false, true.
            flags[f][0] = s.flags[3 * f] == '1';
            flags[f][1] = s.flags[3 * f + 1] == '1';
        }
    }
}
