// items.cpp: ammunition, health and power-up pick-ups, the nuclear blast and the fire, standing on
// the floor at their origin; projectiles, blood and the explosion, centred on it.
#include "content/figure.h"
#include "content/models.h"
#include "content/texturemap.h"

#include <cmath>

namespace {

// A flat star of five kite quads, seen from both sides, lying in the plane z = 0.
int star(modelbuilder& b, int q, v3dpoint c, double r0, double r1, const paintjob& p)
{
    // The first tip points straight up (a quarter turn) and the others follow a fifth of a turn
    // apart. Each kite runs from the centre through an inner corner at r1, the tip at r0 and the
    // other inner corner. A panel takes two slots, so the star fills ten, and the next free slot
    // is returned.
    for(int i = 0; i < 5; ++i)
    {
        double a = tau / 4 + i * tau / 5, al = a - tau / 10, ar = a + tau / 10;
        v3dpoint tip = v3d(c.x + std::cos(a) * r0, c.y + std::sin(a) * r0, c.z);
        v3dpoint l = v3d(c.x + std::cos(al) * r1, c.y + std::sin(al) * r1, c.z);
        v3dpoint r = v3d(c.x + std::cos(ar) * r1, c.y + std::sin(ar) * r1, c.z);
        b.panel(q, c, l, tip, r, p);
        q += 2;
    }
    return q;
}

// A paper plane pointing +z: two wings and a keel.
int plane(modelbuilder& b, int q, v3dpoint c, double s)
{
    // Scales a point of the unit-sized plane by s and moves it to c, so the corners below can be
    // written round the origin.
    auto p = [&](double x, double y, double z) { return v3d(c.x + x * s, c.y + y * s, c.z + z * s); };
    b.panel(q, p(0, 0, 0.5), p(0, 0, -0.4), p(-0.45, 0.08, -0.5), p(-0.05, 0.02, 0.1), tex(TX_PAPER));
    // The mirror image of the first wing. Its corners are listed the other way round, because
    // mirroring in x alone would turn the winding over.
    b.panel(q + 2, p(0, 0, 0.5), p(0.05, 0.02, 0.1), p(0.45, 0.08, -0.5), p(0, 0, -0.4), tex(TX_PAPER));
    b.panel(q + 4, p(0, 0, 0.5), p(0, -0.18, -0.3), p(0, -0.18, -0.45), p(0, 0, -0.4), tex(TX_PAPER, rgbc(225, 225, 230)));
    return q + 6;
}

// A round-ish ball of eight faces about c (an octahedron built from quads with a doubled corner).
int ball(modelbuilder& b, int q, v3dpoint c, double rx, double ry, double rz, const paintjob& p)
{
    v3dpoint top = v3d(c.x, c.y + ry, c.z), bottom = v3d(c.x, c.y - ry, c.z);
    // The ring runs +x, -z, -x, +z, which is anticlockwise seen from above. The winding of the
    // faces below depends on this order.
    v3dpoint ring[4] = {v3d(c.x + rx, c.y, c.z), v3d(c.x, c.y, c.z - rz), v3d(c.x - rx, c.y, c.z), v3d(c.x, c.y, c.z + rz)};
    for(int i = 0; i < 4; ++i)
    {
        // The modulo closes the ring: for i = 3 the neighbour is corner 0 again.
        v3dpoint a = ring[i], n = ring[(i + 1) % 4];
        b.quad(q++, a, n, top, top, p);
        // The lower face takes n before a, the reverse of the upper one, so that both wind the
        // same way seen from outside. The eight faces fill eight slots.
        b.quad(q++, n, a, bottom, bottom, p);
    }
    return q;
}

void itpdrb(modelbuilder& b)
{
    int q = ball(b, 0, v3dpoint{}, 0.25, 0.25, 0.25, tex(TX_ENERGY));
    // Narrower but taller than the first ball (0.18 against 0.25 wide, 0.35 against 0.25 high), so
    // it shows only as a spike above and below.
    ball(b, q, v3dpoint{}, 0.18, 0.35, 0.18, tex(TX_ENERGY, rgbc(200, 255, 200)));
}

void itpowdr(modelbuilder& b)
{
    int q = b.prism(0, v3d(0, -0.4, 0), v3d(0, 0.3, 0), 0.35, 0.35, 8, tex(TX_GLASS, rgbc(200, 255, 200)), true);
    // The filling stays inside the glass: radius 0.3 within 0.35, and it stops at y = 0.15 while
    // the jar goes on to 0.3, where the lid begins.
    q = b.prism(q, v3d(0, -0.35, 0), v3d(0, 0.15, 0), 0.3, 0.3, 8, tex(TX_ENERGY));
    b.prism(q, v3d(0, 0.3, 0), v3d(0, 0.45, 0), 0.3, 0.3, 8, tex(TX_CIRCUIT), true);
}

void mushroom(modelbuilder& b)
{
    b.prism(nukeslot::stem, v3d(0, -2, 0), v3d(0, 0.5, 0), 0.55, 0.35, 8, tex(TX_NUKEGLOW));
    // The cap starts at its fixed slot and not at the slot after the stem, because animations find
    // it by that number. A stem with more sides must still end before slot 20.
    int q = nukeslot::cap;
    q = b.prism(q, v3d(0, 0.3, 0), v3d(0, 1.0, 0), 0.6, 1.5, 8, tex(TX_EXPLOSION), true);
    // Starts with the height and radius at which the prism before it ended (y = 1.0, radius 1.5),
    // so the cap has no gap at its widest ring.
    q = b.prism(q, v3d(0, 1.0, 0), v3d(0, 1.7, 0), 1.5, 0.9, 8, tex(TX_EXPLOSION), true);
    b.prism(q, v3d(0, -2, 0), v3d(0, -1.8, 0), 1.3, 0.6, 8, tex(TX_SMOKE));
}

void blood(modelbuilder& b)
{
    int q = 0;
    // Centres of the drops, close round the origin. Each drop costs eight slots, so these six take
    // 48.
    const double drops[][3] = {{0, 0, 0}, {0.3, 0.2, 0.1}, {-0.25, 0.1, 0.2}, {0.1, 0.35, -0.25}, {-0.2, -0.15, -0.2}, {0.25, -0.2, 0.25}};
    for(auto& d : drops) q = ball(b, q, v3d(d[0], d[1], d[2]), 0.12, 0.16, 0.12, tex(TX_BLOOD));
}

void explode(modelbuilder& b)
{
    // A core of radius 0.6 with three balls through it, each stretched to 0.75 along one axis, so
    // that points stand out 0.15 on all six sides.
    int q = ball(b, 0, v3dpoint{}, 0.6, 0.6, 0.6, tex(TX_EXPLOSION));
    q = ball(b, q, v3dpoint{}, 0.75, 0.4, 0.4, tex(TX_FIRE));
    q = ball(b, q, v3dpoint{}, 0.4, 0.75, 0.4, tex(TX_FIRE));
    ball(b, q, v3dpoint{}, 0.4, 0.4, 0.75, tex(TX_EXPLOSION));
}

void pplane(modelbuilder& b) { plane(b, 0, v3dpoint{}, 1.0); }

void pstar(modelbuilder& b) { star(b, 0, v3dpoint{}, 0.4, 0.16, tex(TX_PAPER)); }

void cheeseb(modelbuilder& b) { ball(b, 0, v3dpoint{}, 0.2, 0.15, 0.22, tex(TX_CHEESE)); }

// Four-sided and tapering from 0.03 at the back to 0.005 at the front, so like the other
// projectiles it points along +z.
void tpick(modelbuilder& b) { b.prism(0, v3d(0, 0, -0.5), v3d(0, 0, 0.5), 0.03, 0.005, 4, tex(TX_PLANKS), true); }

void bullet(modelbuilder& b)
{
    int q = b.prism(0, v3d(0, 0, -0.15), v3d(0, 0, 0.1), 0.05, 0.05, 6, tex(TX_GOLD), true);
    // The tip takes over at z = 0.1 with the casing's radius of 0.05 and narrows to 0.01. Change
    // the two prisms together to keep the joint closed.
    b.prism(q, v3d(0, 0, 0.1), v3d(0, 0, 0.22), 0.05, 0.01, 6, tex(TX_CHROME));
}

void rocket(modelbuilder& b)
{
    int q = b.prism(0, v3d(0, 0, -0.5), v3d(0, 0, 0.3), 0.12, 0.12, 8, tex(TX_ROCKETBODY), true);
    q = b.prism(q, v3d(0, 0, 0.3), v3d(0, 0, 0.6), 0.12, 0.01, 8, tex(TX_REDPLASTIC));
    for(int i = 0; i < 4; ++i)
    {
        // Four fins a quarter turn apart. Their inner edge lies at 0.1, inside the body's 0.12, so
        // no gap shows where a fin meets the flat sides of the eight-sided body.
        double a = i * tau / 4;
        v3dpoint d = v3d(std::cos(a), std::sin(a), 0);
        b.panel(q, v3d(d.x * 0.1, d.y * 0.1, -0.5), v3d(d.x * 0.3, d.y * 0.3, -0.55), v3d(d.x * 0.3, d.y * 0.3, -0.35),
                v3d(d.x * 0.1, d.y * 0.1, -0.2), tex(TX_REDPLASTIC));
        q += 2;
    }
    b.prism(q, v3d(0, 0, -0.5), v3d(0, 0, -0.65), 0.08, 0.1, 6, tex(TX_FIRE));
}

void nukebomb(modelbuilder& b)
{
    int q = b.prism(0, v3d(0, 0, -0.6), v3d(0, 0, 0.4), 0.25, 0.25, 8, tex(TX_YELLOWPLASTIC), true);
    q = b.prism(q, v3d(0, 0, 0.4), v3d(0, 0, 0.75), 0.25, 0.02, 8, tex(TX_HAZARD));
    for(int i = 0; i < 4; ++i)
    {
        // The extra eighth of a turn sets the fins on the diagonals, at 45, 135, 225 and 315
        // degrees.
        double a = i * tau / 4 + tau / 8;
        v3dpoint d = v3d(std::cos(a), std::sin(a), 0);
        b.panel(q, v3d(d.x * 0.2, d.y * 0.2, -0.6), v3d(d.x * 0.45, d.y * 0.45, -0.7), v3d(d.x * 0.45, d.y * 0.45, -0.45),
                v3d(d.x * 0.2, d.y * 0.2, -0.25), tex(TX_RUBBER));
        q += 2;
    }
}

void planes(modelbuilder& b)
{
    int q = b.box(0, v3d(-0.5, -0.4, -0.5), v3d(0.5, -0.3, 0.5), tex(TX_BLUEPLASTIC));
    for(int i = 0; i < 3; ++i) q = plane(b, q, v3d(0, -0.25 + i * 0.2, 0), 0.9);
}

void pstars(modelbuilder& b)
{
    int q = b.box(0, v3d(-0.45, -0.4, -0.25), v3d(0.45, -0.3, 0.25), tex(TX_YELLOWPLASTIC));
    // Each star stands 0.1 further forward than the last. The stars overlap in x, and in one
    // shared plane their faces would fight for the same depth.
    for(int i = 0; i < 3; ++i) q = star(b, q, v3d(-0.25 + i * 0.25, 0.05, -0.1 + i * 0.1), 0.28, 0.11, tex(TX_PAPER));
}

void cheesep(modelbuilder& b)
{
    // A wedge of cheese.
    b.block(0, footprint{-0.5f, 0.5f, -0.4f, 0.4f}, -0.35f, footprint{-0.5f, 0.5f, -0.4f, -0.38f}, 0.3f,
            {front, back, rightside, leftside, top, bottom}, tex(TX_SWISSCHEESE));
    // The slots follow the order of the face list above, so 0 is the front, 1 the back, 4 the top
    // and 5 the bottom. Slots 2 and 3, the cut sides, keep the Swiss cheese texture. Reordering
    // the list means renumbering these calls.
    b.repaint(0, tex(TX_CHEESE));
    b.repaint(1, tex(TX_CHEESE, rgbc(240, 200, 120)));
    b.repaint(4, tex(TX_CHEESE));
    b.repaint(5, tex(TX_CHEESE, rgbc(220, 190, 120)));
}

void tpickbox(modelbuilder& b)
{
    // The top is left out so that the box is open and the picks can stand out of it.
    int q = b.box(0, v3d(-0.4, -0.4, -0.25), v3d(0.4, 0.2, 0.25), {front, back, rightside, leftside, bottom}, tex(TX_CARDBOARD));
    for(int i = 0; i < 6; ++i)
    {
        // The picks alternate between two rows in z and end at y = 0.45, 0.5 or 0.55, all above
        // the rim at 0.2.
        double x = -0.3 + i * 0.12, z = (i & 1) ? -0.1 : 0.1;
        q = b.prism(q, v3d(x, -0.3, z), v3d(x + 0.03, 0.45 + (i % 3) * 0.05, z), 0.025, 0.005, 4, tex(TX_PLANKS));
    }
}

void campfire(modelbuilder& b)
{
    int q = 0;
    for(int i = 0; i < 3; ++i)
    {
        double a = i * tau / 6;
        v3dpoint d = v3d(std::cos(a) * 0.7, 0, std::sin(a) * 0.7);
        q = b.prism(q, v3d(-d.x, -0.45, -d.z), v3d(d.x, -0.4, d.z), 0.1, 0.1, 6, tex(TX_BARK), true);
    }
    for(int i = 0; i < 3; ++i)
    {
        double a = i * tau / 6 + 0.3;
        v3dpoint d = v3d(std::cos(a) * 0.5, 0, std::sin(a) * 0.5);
        b.panel(q, v3d(-d.x, -0.45, -d.z), v3d(d.x, -0.45, d.z), v3d(d.x * 0.3, 0.7, d.z * 0.3), v3d(-d.x * 0.3, 0.7, -d.z * 0.3),
                tex(TX_FIRE));
        q += 2;
    }
}

void eball(modelbuilder& b)
{
    int q = ball(b, 0, v3dpoint{}, 0.3, 0.3, 0.3, tex(TX_ENERGY));
    q = ball(b, q, v3dpoint{}, 0.42, 0.12, 0.12, tex(TX_ENERGY, rgbc(200, 230, 255)));
    ball(b, q, v3dpoint{}, 0.12, 0.42, 0.12, tex(TX_ENERGY, rgbc(200, 230, 255)));
}

void health(modelbuilder& b)
{
    b.box(0, v3d(-0.4, -0.4, -0.4), v3d(0.4, 0.4, 0.4), tex(TX_HEALTH));
}

// A power-up: a chrome-edged tablet with its icon on both faces.
void poweruptablet(modelbuilder& b, int icon)
{
    int q = b.box(0, v3d(-0.5, -0.5, -0.08), v3d(0.5, 0.5, 0.08), {rightside, leftside, top, bottom}, tex(TX_CHROME));
    // The same box as above with the two faces it left out, so no face is drawn twice.
    b.box(q, v3d(-0.5, -0.5, -0.08), v3d(0.5, 0.5, 0.08), {front, back}, tex(icon));
}

} // namespace

std::vector<startermodel> item_models()
{
    // Pick-ups are drawn up about a unit across and enlarged to be seen across an arena; what
    // weapons fire and what hits a figure is enlarged like the figures and stays centred.
    auto figuresized = [](std::function<void(modelbuilder&)> build) {
        return [build](modelbuilder& b) {
            build(b);
            b.scale(0, numofmodelquads - 1, v3dpoint{}, joint::scale);
        };
    };
    const float ammo = 2.6f;
    auto powerup = [&](int icon) { return standing(ammo, [icon](modelbuilder& b) { poweruptablet(b, icon); }); };
    return {
        {"ITpdrb", figuresized(itpdrb)},
        {"ITpowdr", standing(ammo, itpowdr)},
        {"mushroom", standing(1, mushroom)},
        {"blood", figuresized(blood)},
        {"explode", figuresized(explode)},
        {"pplane", figuresized(pplane)},
        {"pstar", figuresized(pstar)},
        {"cheeseb", figuresized(cheeseb)},
        {"tpick", figuresized(tpick)},
        {"bullet", figuresized(bullet)},
        {"rocket", figuresized(rocket)},
        {"nuke", standing(2.2f, nukebomb)},
        {"planes", standing(ammo, planes)},
        {"pstars", standing(3, pstars)},
        {"cheesep", standing(ammo, cheesep)},
        {"tpickbox", standing(ammo, tpickbox)},
        {"fire", standing(2, campfire)},
        {"eball", figuresized(eball)},
        {"health", standing(3, health)},
        {"nododge", powerup(TX_ICONNODODGE)},
        {"infammo", powerup(TX_ICONINFAMMO)},
        {"invuln", powerup(TX_ICONINVULN)},
        {"speedup", powerup(TX_ICONSPEED)},
        {"jumpup", powerup(TX_ICONJUMP)},
        {"megadam", powerup(TX_ICONMEGADAM)},
    };
}
