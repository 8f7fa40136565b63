// weapons.cpp: the weapon models, built into the weapon slots around a right hand's grip.
// Nothing reaches below the bottom of the handle, so a pick-up rests on the floor.
#include "content/figure.h"
#include "content/models.h"
#include "content/texturemap.h"

namespace {

// Offsets from the grip: x across (positive toward the figure's left), y up, z along the aim.
v3dpoint at(double x, double y, double z)
{
    v3dpoint g = joint::grip();
    return v3d(g.x + x, g.y + y, g.z + z);
}

// A box given by its extents around the grip.
int piece(modelbuilder& b, int q, double x0, double y0, double z0, double x1, double y1, double z1, const paintjob& p)
{
    return b.box(q, at(x0, y0, z0), at(x1, y1, z1), p);
}

// A handle below the grip and a guard: shared by the sabers and most guns.
int handle(modelbuilder& b, int q, const paintjob& p)
{
    return piece(b, q, -0.05, -0.25, -0.06, 0.05, 0.05, 0.06, p);
}

void saber(modelbuilder& b, bool twoblades)
{
    int q = slot::weapon;
    q = piece(b, q, -0.05, -0.05, -0.35, 0.05, 0.05, 0.3, tex(TX_CHROME));
    // The guards reach down past the fingers to the bottom of a handle, where a dropped saber rests.
    q = piece(b, q, -0.12, -0.25, 0.3, 0.12, 0.12, 0.36, tex(TX_GOLD));
    // Two blades make a staff, so each is shorter than a single saber's.
    q = b.box(q, at(-0.045, -0.06, 0.36), at(0.045, 0.06, twoblades ? 1.66 : 1.9), {top, bottom, rightside, leftside, front},
              tex(TX_CHEESE));
    if(twoblades)
    {
        q = piece(b, q, -0.12, -0.25, -0.41, 0.12, 0.12, -0.35, tex(TX_GOLD));
        b.box(q, at(-0.045, -0.06, -1.71), at(0.045, 0.06, -0.41), {top, bottom, rightside, leftside, back}, tex(TX_CHEESE));
    }
}

void gunbody(modelbuilder& b, int& q, const paintjob& body, double length, double height = 0.22)
{
    q = handle(b, q, tex(TX_RUBBER));
    q = piece(b, q, -0.09, 0.05, -0.3, 0.09, 0.05 + height, length, body);
}

void ppgun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_BLUEPLASTIC), 0.6);
    q = b.prism(q, at(0, 0.16, 0.6), at(0, 0.16, 0.95), 0.09, 0.12, 6, tex(TX_CHROME), true);
    // A folded paper plane ready on top.
    b.quad(q, at(0, 0.3, 0.55), at(-0.22, 0.3, -0.1), at(0, 0.3, 0.0), at(0.22, 0.3, -0.1), tex(TX_PAPER));
    b.quad(q + 1, at(0, 0.3, 0.55), at(0.22, 0.3, -0.1), at(0, 0.3, 0.0), at(-0.22, 0.3, -0.1), tex(TX_PAPER));
}

void pstargun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_YELLOWPLASTIC), 0.7, 0.3);
    q = piece(b, q, -0.24, 0.0, 0.7, 0.24, 0.48, 0.76, tex(TX_BLUEPLASTIC));
    b.quad(q, at(-0.22, 0.02, 0.765), at(0.22, 0.02, 0.765), at(0.22, 0.46, 0.765), at(-0.22, 0.46, 0.765), tex(TX_STARDECAL));
}

void cgun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_GREENPLASTIC), 0.4);
    q = b.prism(q, at(0, 0.5, -0.35), at(0, 0.5, 0.35), 0.17, 0.17, 8, tex(TX_CHEESE), true);
    q = b.prism(q, at(0, 0.16, 0.4), at(0, 0.16, 1.1), 0.05, 0.08, 6, tex(TX_CHROME), true);
}

void tpgun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_PLANKS), 0.5, 0.18);
    q = b.prism(q, at(0, 0.14, 0.5), at(0, 0.14, 1.4), 0.04, 0.04, 4, tex(TX_DARKPLANKS), true);
    q = piece(b, q, -0.03, -0.25, 0.05, 0.03, 0.05, 0.35, tex(TX_CARDBOARD));
}

void egun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_CHROME), 0.3, 0.25);
    for(int i = 0; i < 3; ++i) q = b.prism(q, at(0, 0.18, 0.35 + i * 0.22), at(0, 0.18, 0.5 + i * 0.22), 0.14, 0.14, 6, tex(TX_ENERGY));
    q = b.prism(q, at(0, 0.18, 0.3), at(0, 0.18, 1.1), 0.04, 0.02, 4, tex(TX_GOLD));
}

void rocketg(modelbuilder& b)
{
    int q = slot::weapon;
    q = handle(b, q, tex(TX_RUBBER));
    q = b.prism(q, at(0, 0.25, -0.8), at(0, 0.25, 0.9), 0.2, 0.2, 8, tex(TX_CAMO), true);
    q = piece(b, q, -0.05, 0.45, 0.0, 0.05, 0.6, 0.3, tex(TX_RUBBER));
}

void snipgun(modelbuilder& b)
{
    int q = slot::weapon;
    q = handle(b, q, tex(TX_DARKPLANKS));
    q = piece(b, q, -0.07, 0.05, -0.7, 0.07, 0.22, 0.3, tex(TX_DARKPLANKS));
    q = b.prism(q, at(0, 0.15, 0.3), at(0, 0.15, 1.8), 0.04, 0.035, 6, tex(TX_RUBBER), true);
    q = b.prism(q, at(0, 0.33, -0.15), at(0, 0.33, 0.35), 0.06, 0.07, 6, tex(TX_RUBBER), true);
}

void nukegun(modelbuilder& b)
{
    int q = slot::weapon;
    q = handle(b, q, tex(TX_RUBBER));
    q = piece(b, q, -0.2, 0.05, -0.5, 0.2, 0.45, 0.5, tex(TX_HAZARD));
    q = b.prism(q, at(0, 0.25, 0.5), at(0, 0.25, 1.0), 0.22, 0.15, 8, tex(TX_YELLOWPLASTIC), true);
    q = piece(b, q, -0.08, 0.45, -0.2, 0.08, 0.55, 0.2, tex(TX_REDPLASTIC));
}

void itgun(modelbuilder& b)
{
    int q = slot::weapon;
    gunbody(b, q, tex(TX_CIRCUIT), 0.7, 0.3);
    q = piece(b, q, -0.14, 0.35, -0.2, 0.14, 0.55, 0.25, tex(TX_CONCRETEPANELS));
    b.quad(q, at(-0.12, 0.36, 0.255), at(0.12, 0.36, 0.255), at(0.12, 0.53, 0.255), at(-0.12, 0.53, 0.255), tex(TX_SCREEN));
    ++q;
    b.prism(q, at(0, 0.2, 0.7), at(0, 0.2, 1.15), 0.12, 0.04, 4, tex(TX_ENERGY), true);
}

} // namespace

std::vector<startermodel> weapon_models()
{
    // Drawn up around the grip in figure units, then placed like the figures that hold them.
    auto held = [](void (*build)(modelbuilder&)) {
        return [build](modelbuilder& b) {
            build(b);
            joint::placefigure(b, slot::weapon, slot::weaponlast);
        };
    };
    return {
        {"csaber", held([](modelbuilder& b) { saber(b, false); })},
        {"ppgun", held(ppgun)},
        {"dblcsaber", held([](modelbuilder& b) { saber(b, true); })},
        {"pstargun", held(pstargun)},
        {"cgun", held(cgun)},
        {"tpgun", held(tpgun)},
        {"egun", held(egun)},
        {"rocketg", held(rocketg)},
        {"snipgun", held(snipgun)},
        {"nukegun", held(nukegun)},
        {"ITgun", held(itgun)},
    };
}
