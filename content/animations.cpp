// animations.cpp: the authored animation table, one record for every named animation number.
#include "content/content.h"
#include "content/figure.h"

#include "geometry/animation.h"

#include <cstdio>

namespace {

const float fullturn = 6.2831853f;

// Fills one record part by part: which quads a part moves, then its keys in time order. The keys
// of a figure's animation are given in figure units and placed like the figure.
enum class units { model, figure };
struct animbuilder
{
    v3danimation& a;
    units given;
    int keys[numofaniparts] = {};

    animbuilder(v3danimation& rec, float length, bool loop, units u = units::figure) : a(rec), given(u)
    {
        a = v3danimation{};
        a.length = length;
        a.loop = loop;
    }
    void parts(int p, int first, int last)
    {
        for(int q = first; q <= last; ++q)
            for(int c = 0; c < 4; ++c) a.vertexpart[p][q][c] = true;
    }
    // One key: time, move, rotations about X, Y and Z (radians), scale (0: none), pivot.
    void key(int p, float t, v3dpoint move, float rx, float ry, float rz, float scale, v3dpoint pivot)
    {
        int k = keys[p]++;
        if(given == units::figure)
        {
            move = v3d(move.x * joint::scale, move.y * joint::scale, move.z * joint::scale);
            pivot = joint::place(pivot);
        }
        a.keytime[p][k] = t;
        a.keymove[p][k] = move;
        a.keyrotx[p][k] = rx;
        a.keyroty[p][k] = ry;
        a.keyrotz[p][k] = rz;
        a.keyscale[p][k] = scale;
        a.keypivot[p][k] = pivot;
    }
    void turnx(int p, float t, float rx, v3dpoint pivot) { key(p, t, v3dpoint{}, rx, 0, 0, 0, pivot); }
    void move(int p, float t, v3dpoint m) { key(p, t, m, 0, 0, 0, 0, v3dpoint{}); }
};

// Limb groups of a character: each leg with its foot, each arm with its shoulder, hand and the
// weapon held in that hand.
void rightleg(animbuilder& b, int p)
{
    b.parts(p, slot::rightfoot, slot::rightfootlast);
    b.parts(p, slot::rightleg, slot::rightleglast);
}
void leftleg(animbuilder& b, int p)
{
    b.parts(p, slot::leftfoot, slot::leftfootlast);
    b.parts(p, slot::leftleg, slot::leftleglast);
}
void rightarm(animbuilder& b, int p)
{
    b.parts(p, slot::rightarm, slot::rightarmlast);
    b.parts(p, slot::rightshoulder, slot::rightshoulderlast);
    b.parts(p, slot::righthand, slot::righthandlast);
    b.parts(p, slot::weapon, slot::weaponlast);
}
void leftarm(animbuilder& b, int p)
{
    b.parts(p, slot::leftarm, slot::leftarmlast);
    b.parts(p, slot::leftshoulder, slot::leftshoulderlast);
    b.parts(p, slot::lefthand, slot::lefthandlast);
    b.parts(p, slot::weapon2, slot::weapon2last);
}
void everything(animbuilder& b, int p) { b.parts(p, 0, slot::last); }

// A limb swinging about X through its joint: angles at evenly spaced times over `length`.
void swing(animbuilder& b, int p, float length, std::initializer_list<float> angles, v3dpoint pivot)
{
    int n = int(angles.size()) - 1, i = 0;
    for(float a : angles) b.turnx(p, length * i++ / n, a, pivot);
}

void walk(v3danimation& rec)
{
    animbuilder b(rec, 1.0f, true);
    rightleg(b, 0);
    leftleg(b, 1);
    rightarm(b, 2);
    leftarm(b, 3);
    everything(b, 4);
    b.parts(5, slot::head, slot::headlast);
    swing(b, 0, 1.0f, {0, -0.5f, 0, 0.5f, 0}, joint::righthip());
    swing(b, 1, 1.0f, {0, 0.5f, 0, -0.5f, 0}, joint::lefthip());
    swing(b, 2, 1.0f, {0, 0.35f, 0, -0.35f, 0}, joint::rightshoulder());
    swing(b, 3, 1.0f, {0, -0.35f, 0, 0.35f, 0}, joint::leftshoulder());
    for(int i = 0; i <= 4; ++i) b.move(4, i * 0.25f, v3d(0, (i & 1) ? 0.1 : 0, 0));
    for(int i = 0; i <= 4; ++i)
        b.key(5, i * 0.25f, v3dpoint{}, 0, i == 1 ? 0.08f : i == 3 ? -0.08f : 0, 0, 0, v3d(0, joint::heady, 0));
}

void sidewalk(v3danimation& rec)
{
    animbuilder b(rec, 0.8f, false);
    rightleg(b, 0);
    leftleg(b, 1);
    everything(b, 4);
    const float out[] = {0, -0.35f, 0, 0.15f, 0};
    for(int i = 0; i <= 4; ++i)
    {
        b.key(0, i * 0.2f, v3dpoint{}, 0, 0, out[i], 0, joint::righthip());
        b.key(1, i * 0.2f, v3dpoint{}, 0, 0, -out[(i + 2) % 4], 0, joint::lefthip());
        b.move(4, i * 0.2f, v3d(0, (i & 1) ? 0.08 : 0, 0));
    }
}

void armsway(v3danimation& rec)
{
    animbuilder b(rec, 2.0f, false);
    rightarm(b, 0);
    leftarm(b, 1);
    b.parts(2, slot::head, slot::headlast);
    swing(b, 0, 2.0f, {0, 0.15f, 0, -0.15f, 0}, joint::rightshoulder());
    swing(b, 1, 2.0f, {0, -0.15f, 0, 0.15f, 0}, joint::leftshoulder());
    for(int i = 0; i <= 4; ++i)
        b.key(2, i * 0.5f, v3dpoint{}, 0, i == 1 ? 0.2f : i == 3 ? -0.2f : 0, 0, 0, v3d(0, joint::heady, 0));
}

void jump(v3danimation& rec)
{
    animbuilder b(rec, 0.8f, false);
    rightleg(b, 0);
    leftleg(b, 1);
    rightarm(b, 2);
    leftarm(b, 3);
    everything(b, 4);
    const float times[] = {0, 0.15f, 0.4f, 0.65f, 0.8f};
    const float lift[] = {0, -0.25f, 1.3f, 0.3f, 0};
    const float tuck[] = {0, 0.1f, -0.7f, -0.2f, 0};
    const float arms[] = {0, 0.3f, -1.2f, -0.4f, 0};
    for(int i = 0; i < 5; ++i)
    {
        b.turnx(0, times[i], tuck[i], joint::righthip());
        b.turnx(1, times[i], tuck[i] * 0.6f, joint::lefthip());
        b.turnx(2, times[i], arms[i], joint::rightshoulder());
        b.turnx(3, times[i], arms[i], joint::leftshoulder());
        b.move(4, times[i], v3d(0, lift[i], 0));
    }
}

// The held weapon kicks back and up and returns.
void shoot(v3danimation& rec, bool left)
{
    animbuilder b(rec, 0.3f, false);
    left ? leftarm(b, 0) : rightarm(b, 0);
    v3dpoint pivot = left ? joint::leftshoulder() : joint::rightshoulder();
    b.key(0, 0, v3dpoint{}, 0, 0, 0, 0, pivot);
    b.key(0, 0.05f, v3d(0, 0, -0.25), -0.3f, 0, 0, 0, pivot);
    b.key(0, 0.3f, v3dpoint{}, 0, 0, 0, 0, pivot);
}

// The arm comes up across the face and holds there.
void block(v3danimation& rec, bool left)
{
    animbuilder b(rec, 0.6f, false);
    left ? leftarm(b, 0) : rightarm(b, 0);
    v3dpoint pivot = left ? joint::leftshoulder() : joint::rightshoulder();
    float across = left ? 0.6f : -0.6f;
    b.key(0, 0, v3dpoint{}, 0, 0, 0, 0, pivot);
    b.key(0, 0.12f, v3dpoint{}, -1.2f, across, 0, 0, pivot);
    b.key(0, 0.45f, v3dpoint{}, -1.2f, across, 0, 0, pivot);
    b.key(0, 0.6f, v3dpoint{}, 0, 0, 0, 0, pivot);
}

// A saber swing: wind up high and outward, slash down and across, recover.
void attack(v3danimation& rec, bool left)
{
    animbuilder b(rec, 0.5f, false);
    left ? leftarm(b, 0) : rightarm(b, 0);
    b.parts(1, slot::chest, slot::chestlast);
    v3dpoint pivot = left ? joint::leftshoulder() : joint::rightshoulder();
    float side = left ? -1.0f : 1.0f;
    b.key(0, 0, v3dpoint{}, 0, 0, 0, 0, pivot);
    b.key(0, 0.12f, v3dpoint{}, -1.4f, 0.7f * side, 0, 0, pivot);
    b.key(0, 0.3f, v3dpoint{}, -0.2f, -1.1f * side, 0, 0, pivot);
    b.key(0, 0.5f, v3dpoint{}, 0, 0, 0, 0, pivot);
    v3dpoint waist = v3d(0, joint::hipy, 0);
    b.key(1, 0, v3dpoint{}, 0, 0, 0, 0, waist);
    b.key(1, 0.12f, v3dpoint{}, 0, 0.15f * side, 0, 0, waist);
    b.key(1, 0.3f, v3dpoint{}, 0, -0.2f * side, 0, 0, waist);
    b.key(1, 0.5f, v3dpoint{}, 0, 0, 0, 0, waist);
}

// Arms fly up, the knees give and the whole figure topples backwards onto the ground.
void death(v3danimation& rec)
{
    animbuilder b(rec, 1.5f, false);
    rightarm(b, 0);
    leftarm(b, 1);
    rightleg(b, 2);
    leftleg(b, 3);
    everything(b, 5);
    swing(b, 0, 0.6f, {0, -1.6f, -2.2f}, joint::rightshoulder());
    swing(b, 1, 0.6f, {0, -1.4f, -2.0f}, joint::leftshoulder());
    swing(b, 2, 0.6f, {0, -0.3f, -0.2f}, joint::righthip());
    swing(b, 3, 0.6f, {0, -0.2f, -0.3f}, joint::lefthip());
    v3dpoint heel = v3d(0, joint::groundy, -0.3);
    const float times[] = {0, 0.3f, 0.7f, 0.85f, 1.0f, 1.5f};
    const float fall[] = {0, -0.25f, -1.5f, -1.38f, -1.52f, -1.52f};
    for(int i = 0; i < 6; ++i) b.turnx(5, times[i], fall[i], heel);
}

// The whole model about its own vertical axis.
void rotate(v3danimation& rec)
{
    animbuilder b(rec, 2.0f, true, units::model);
    everything(b, 0);
    for(int i = 0; i <= 4; ++i) b.key(0, i * 0.5f, v3dpoint{}, 0, fullturn * i / 4, 0, 0, v3dpoint{});
}

// Grows from a small flash to a big, turning ball.
void explosion(v3danimation& rec)
{
    animbuilder b(rec, 0.5f, false, units::model);
    everything(b, 0);
    b.key(0, 0, v3dpoint{}, 0, 0, 0, 0.2f, v3dpoint{});
    b.key(0, 0.15f, v3dpoint{}, 0.2f, 0.5f, 0, 1.4f, v3dpoint{});
    b.key(0, 0.5f, v3dpoint{}, 0.4f, 1.2f, 0, 2.4f, v3dpoint{});
}

// Drops spray out and fall.
void bleed(v3danimation& rec)
{
    animbuilder b(rec, 0.5f, false, units::model);
    everything(b, 0);
    b.key(0, 0, v3dpoint{}, 0, 0, 0, 0.4f, v3dpoint{});
    b.key(0, 0.2f, v3d(0, 0.1, 0), 0, 0.3f, 0, 1.3f, v3d(0, 0.1, 0));
    b.key(0, 0.5f, v3d(0, -0.8, 0), 0, 0.6f, 0, 1.7f, v3d(0, -0.8, 0));
}

// A weapon pick-up is moved from the hand that would hold it to stand over the model's vertical
// axis, shown larger than in a hand so it is seen across an arena, and turns and bobs up from the
// floor and back.
void powerup(v3danimation& rec)
{
    animbuilder b(rec, 2.0f, true, units::model);
    everything(b, 0);
    v3dpoint grip = joint::grip();
    grip.z += 0.4f; // the middle of a weapon lies ahead of the grip
    v3dpoint middle = joint::place(grip);
    const float display = 1.4f;
    for(int i = 0; i <= 8; ++i)
    {
        float lift = (i & 1) ? 0.25f : 0.0f;
        b.key(0, i * 0.25f, v3d(-middle.x, lift, -middle.z), 0, fullturn * i / 8, 0, display, v3dpoint{});
    }
}

// The nuclear blast swells while its cap climbs.
void nuke(v3danimation& rec)
{
    animbuilder b(rec, 1.0f, false, units::model);
    b.parts(0, nukeslot::cap, nukeslot::caplast);
    everything(b, 1);
    b.move(0, 0, v3dpoint{});
    b.move(0, 0.6f, v3d(0, 1.5, 0));
    b.move(0, 1.0f, v3d(0, 2.0, 0));
    // The blast grows from the ground it stands on.
    b.key(1, 0, v3dpoint{}, 0, 0, 0, 0.15f, v3dpoint{});
    b.key(1, 0.4f, v3dpoint{}, 0, 0.5f, 0, 2.0f, v3dpoint{});
    b.key(1, 1.0f, v3dpoint{}, 0, 1.0f, 0, 3.2f, v3dpoint{});
}

// Flames lick up and flicker.
void fire(v3danimation& rec)
{
    animbuilder b(rec, 1.0f, false, units::model);
    everything(b, 0);
    const float sizes[] = {1.0f, 1.25f, 0.9f, 1.2f, 1.0f};
    for(int i = 0; i <= 4; ++i) b.key(0, i * 0.25f, v3dpoint{}, 0, 0.4f * i, 0, sizes[i], v3dpoint{});
}

// Legs come forward and the figure sits on the ground, hands on its knees.
void sitdown(v3danimation& rec)
{
    animbuilder b(rec, 1.0f, false);
    rightleg(b, 0);
    leftleg(b, 1);
    rightarm(b, 2);
    leftarm(b, 3);
    everything(b, 4);
    float drop = joint::hipy - joint::groundy - 0.25f;
    swing(b, 0, 1.0f, {0, -1.5f, -1.5f}, joint::righthip());
    swing(b, 1, 1.0f, {0, -1.5f, -1.5f}, joint::lefthip());
    swing(b, 2, 1.0f, {0, -0.6f, -0.6f}, joint::rightshoulder());
    swing(b, 3, 1.0f, {0, -0.6f, -0.6f}, joint::leftshoulder());
    b.move(4, 0, v3dpoint{});
    b.move(4, 0.5f, v3d(0, -drop, 0));
    b.move(4, 1.0f, v3d(0, -drop, 0));
}

// Lava blobs pour down the fall and drift along the river, two groups half a cycle apart.
void lavafall(v3danimation& rec)
{
    animbuilder b(rec, 2.0f, true, units::model);
    b.parts(0, lavaslot::fall, lavaslot::falllast);
    b.parts(1, lavaslot::fall2, lavaslot::fall2last);
    b.parts(2, lavaslot::river, lavaslot::riverlast);
    b.parts(3, lavaslot::river2, lavaslot::river2last);
    const float h = lavaslot::fallheight, l = lavaslot::riverlength;
    b.move(0, 0, v3dpoint{});
    b.move(0, 2.0f, v3d(0, -h, 0));
    b.move(1, 0, v3d(0, -h / 2, 0));
    b.move(1, 1.0f, v3d(0, -h, 0));
    b.move(1, 1.0001f, v3dpoint{});
    b.move(1, 2.0f, v3d(0, -h / 2, 0));
    b.move(2, 0, v3dpoint{});
    b.move(2, 2.0f, v3d(l, 0, 0));
    b.move(3, 0, v3d(l / 2, 0, 0));
    b.move(3, 1.0f, v3d(l, 0, 0));
    b.move(3, 1.0001f, v3dpoint{});
    b.move(3, 2.0f, v3d(l / 2, 0, 0));
}

} // namespace

bool write_animations(const std::string& folder)
{
    clear_all_animations();
    walk(animations[ANI_WALK]);
    sidewalk(animations[ANI_SIDEWALK]);
    armsway(animations[ANI_ARMSWAY]);
    jump(animations[ANI_JUMP]);
    shoot(animations[ANI_SHOOT], false);
    shoot(animations[ANI_SHOOTL], true);
    block(animations[ANI_BLOCK], false);
    block(animations[ANI_BLOCKL], true);
    rotate(animations[ANI_ROTATE]);
    attack(animations[ANI_CSATTACK], false);
    attack(animations[ANI_CSATTACKL], true);
    death(animations[ANI_DEATH]);
    explosion(animations[ANI_EXPLOSION]);
    bleed(animations[ANI_BLEED]);
    powerup(animations[ANI_POWERUP]);
    nuke(animations[ANI_NUKE]);
    fire(animations[ANI_FIRE]);
    sitdown(animations[ANI_SITDOWN]);
    lavafall(animations[ANI_LAVAFALL]);
    if(outcome r = save_animations_file(folder + "/animations.dat"); !r)
    {
        std::fprintf(stderr, "kvlcontent: cannot write %s\n", r.message().c_str());
        return false;
    }
    return true;
}
