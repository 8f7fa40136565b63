// scenery.cpp: road signs, the fighter, the statue, the lava river and fall, the ball, the pointer
// and the team flag.
#include "content/figure.h"
#include "content/models.h"
#include "content/texturemap.h"

#include <cmath>

namespace {

colour rgb(double r, double g, double b) { return colour{r, g, b}; }
const double tau = 6.28318530717958647692;

// A sign on a post standing on the origin: a square face 1.6 wide whose top is at `height`.
// The back shows the same shape darkened. Returns the next free slot.
int sign(modelbuilder& b, int face, double height, double tilt = 0, double lean = 0)
{
    int q = b.box(0, v3d(-0.07, -2.2, -0.07), v3d(0.07, height - 0.6, 0.07), {front, back, rightside, leftside, top},
                  tex(TX_SIGNBACK));
    int first = q;
    double y0 = height - 1.6, y1 = height, z = 0.08;
    b.quad(q++, v3d(-0.8, y0, z), v3d(0.8, y0, z), v3d(0.8, y1, z), v3d(-0.8, y1, z), tex(face));
    b.quad(q++, v3d(0.8, y0, z - 0.01), v3d(-0.8, y0, z - 0.01), v3d(-0.8, y1, z - 0.01), v3d(0.8, y1, z - 0.01),
           tex(face, rgb(110, 110, 120)));
    if(tilt != 0) b.transform(first, q - 1, v3d(0, height - 0.8, 0), tilt, 0, v3dpoint{});
    if(lean != 0) b.transform(0, q - 1, v3d(0, -2.2, 0), 0, lean, v3dpoint{});
    return q;
}

void fighter(modelbuilder& b)
{
    // A small jet, nose toward +z, about eight units long.
    int q = b.block(0, footprint{-0.6f, 0.6f, -4.0f, 2.5f}, -0.5f, footprint{-0.45f, 0.45f, -3.8f, 2.3f}, 0.5f,
                    {back, rightside, leftside, top, bottom}, tex(TX_FIGHTERGREY));
    q = b.prism(q, v3d(0, 0, 2.5), v3d(0, 0, 4.3), 0.6, 0.05, 8, tex(TX_FIGHTERGREY));
    q = b.block(q, footprint{-0.35f, 0.35f, 0.6f, 2.2f}, 0.5f, footprint{-0.2f, 0.2f, 0.9f, 1.8f}, 0.9f,
                {front, back, rightside, leftside, top}, tex(TX_GLASS));
    // Wings and tail planes, each a thin slab seen from above and below.
    auto slab = [&](v3dpoint a, v3dpoint bb, v3dpoint c, v3dpoint d, const paintjob& p) {
        b.quad(q++, a, bb, c, d, p);
        b.quad(q++, bb, a, d, c, p);
    };
    slab(v3d(-0.6, 0, 1.2), v3d(-0.6, 0, -1.8), v3d(-4.2, 0, -2.4), v3d(-4.2, 0, -1.4), tex(TX_FIGHTERGREY));
    slab(v3d(0.6, 0, -1.8), v3d(0.6, 0, 1.2), v3d(4.2, 0, -1.4), v3d(4.2, 0, -2.4), tex(TX_FIGHTERGREY));
    slab(v3d(-0.5, 0.1, -3.0), v3d(-0.5, 0.1, -4.0), v3d(-1.8, 0.1, -4.1), v3d(-1.8, 0.1, -3.6), tex(TX_FIGHTERGREY));
    slab(v3d(0.5, 0.1, -4.0), v3d(0.5, 0.1, -3.0), v3d(1.8, 0.1, -3.6), v3d(1.8, 0.1, -4.1), tex(TX_FIGHTERGREY));
    // Fin.
    b.panel(q, v3d(0, 0.5, -2.6), v3d(0, 0.5, -4.0), v3d(0, 2.0, -4.3), v3d(0, 2.0, -3.6), tex(TX_FIGHTERGREY));
    q += 2;
    // Engine nozzle and intakes.
    q = b.prism(q, v3d(0, 0, -4.0), v3d(0, 0, -4.4), 0.4, 0.35, 8, tex(TX_RUBBER));
    b.box(q, v3d(-0.4, -0.3, -4.05), v3d(0.4, 0.3, -4.0), {back}, tex(TX_FIRE));
    ++q;
    for(int side = 0; side < 2; ++side)
    {
        double x = side ? 0.7 : -0.7;
        q = b.box(q, v3d(x - 0.15, -0.35, -1.0), v3d(x + 0.15, 0.2, 1.0), tex(TX_FIGHTERGREY, rgb(200, 205, 210)));
    }
    // Red, white and blue roundels on the wings.
    for(int side = 0; side < 2; ++side)
    {
        double x = side ? 2.6 : -2.6;
        b.quad(q++, v3d(x - 0.4, 0.01, -2.2), v3d(x + 0.4, 0.01, -2.2), v3d(x + 0.4, 0.01, -1.4), v3d(x - 0.4, 0.01, -1.4),
               tex(TX_TARGET));
    }
}

void movastat(modelbuilder& b)
{
    build_character(b, "mova");
    v3dmodel& m = b.model();
    for(int q = 0; q < numofmodelquads; ++q)
        if(m.quads[q].used) b.repaint(q, tex(TX_STATUESTONE, rgb(230, 230, 225)));
    // Stand the figure on a plinth, and make it larger than life.
    b.scale(0, slot::last, v3d(0, joint::groundy, 0), 1.3f);
    b.transform(0, slot::last, v3dpoint{}, 0, 0, v3d(0, 1.2, 0));
    b.box(slot::weapon, v3d(-1.3, joint::groundy, -1.3), v3d(1.3, joint::groundy + 1.2, 1.3),
          {front, back, rightside, leftside, top}, tex(TX_MARBLE));
    b.box(slot::weapon + 5, v3d(-1.5, joint::groundy, -1.5), v3d(1.5, joint::groundy + 0.3, 1.5),
          {front, back, rightside, leftside, top}, tex(TX_MARBLE, rgb(200, 200, 205)));
    float z = 1.31f;
    b.quad(slot::weapon + 10, v3d(-0.9, joint::groundy + 0.4, z), v3d(0.9, joint::groundy + 0.4, z),
           v3d(0.9, joint::groundy + 1.0, z), v3d(-0.9, joint::groundy + 1.0, z), tex(TX_GOLD));
}

// Lava blobs: small lumps in the lava animation's slots.
void blobs(modelbuilder& b, int first, int last, v3dpoint start, v3dpoint step, int count)
{
    int q = first;
    for(int i = 0; i < count && q + 3 <= last; ++i)
    {
        v3dpoint c = v3d(start.x + step.x * i, start.y + step.y * i, start.z + step.z * i);
        b.box(q, v3d(c.x - 0.2, c.y - 0.12, c.z - 0.2), v3d(c.x + 0.2, c.y + 0.12, c.z + 0.2), {top, front, back, rightside},
              tex(TX_LAVA, rgb(255, 230, 200)));
        q += 4;
    }
}

void lavarivr(modelbuilder& b)
{
    const float l = lavaslot::riverlength;
    // The channel: a glowing bed between crusted banks, running along x.
    b.quad(0, v3d(-l, -0.3, 1.2), v3d(l, -0.3, 1.2), v3d(l, -0.3, -1.2), v3d(-l, -0.3, -1.2), tex(TX_LAVAFLOW));
    b.quad(1, v3d(-l, -0.3, -1.2), v3d(l, -0.3, -1.2), v3d(l, 0.2, -1.6), v3d(-l, 0.2, -1.6), tex(TX_LAVACRUST));
    b.quad(2, v3d(l, -0.3, 1.2), v3d(-l, -0.3, 1.2), v3d(-l, 0.2, 1.6), v3d(l, 0.2, 1.6), tex(TX_LAVACRUST));
    b.quad(3, v3d(-l, 0.2, -1.6), v3d(l, 0.2, -1.6), v3d(l, 0.2, -2.6), v3d(-l, 0.2, -2.6), tex(TX_LAVACRUST));
    b.quad(4, v3d(l, 0.2, 1.6), v3d(-l, 0.2, 1.6), v3d(-l, 0.2, 2.6), v3d(l, 0.2, 2.6), tex(TX_LAVACRUST));
    // Blobs drift downstream half a river long and start again.
    blobs(b, lavaslot::river, lavaslot::riverlast, v3d(-l, -0.25, -0.5), v3d(l / 4.0, 0, 0.35), 4);
    blobs(b, lavaslot::river2, lavaslot::river2last, v3d(-l * 0.75, -0.25, 0.5), v3d(l / 4.0, 0, -0.3), 4);
}

void lavafall(modelbuilder& b)
{
    const float h = lavaslot::fallheight;
    // A sheet of lava pouring over a rock lip into a pool.
    b.quad(0, v3d(-1.5, -h / 2, 0.2), v3d(1.5, -h / 2, 0.2), v3d(1.5, h / 2, 0.2), v3d(-1.5, h / 2, 0.2), tex(TX_LAVAFLOW));
    int q = b.box(1, v3d(-2.2, -h / 2, -1.0), v3d(-1.5, h / 2 + 0.4, 0.5), {front, rightside, leftside, top}, tex(TX_ROCK));
    q = b.box(q, v3d(1.5, -h / 2, -1.0), v3d(2.2, h / 2 + 0.4, 0.5), {front, rightside, leftside, top}, tex(TX_ROCK));
    q = b.box(q, v3d(-1.5, h / 2, -1.0), v3d(1.5, h / 2 + 0.2, 0.6), {front, top}, tex(TX_LAVACRUST));
    b.quad(q, v3d(-2.5, -h / 2, 2.5), v3d(2.5, -h / 2, 2.5), v3d(2.5, -h / 2, 0.2), v3d(-2.5, -h / 2, 0.2), tex(TX_LAVA));
    blobs(b, lavaslot::fall, lavaslot::falllast, v3d(-0.8, h / 2, 0.45), v3d(0.4, -h / 8, 0), 5);
    blobs(b, lavaslot::fall2, lavaslot::fall2last, v3d(0.8, h / 2 - h / 16, 0.45), v3d(-0.45, -h / 8, 0), 5);
}

void football(modelbuilder& b)
{
    // A rugby-style ball: an eight-sided spindle along z.
    int q = b.prism(0, v3d(0, 0, -0.45), v3d(0, 0, 0), 0.05, 0.3, 8, tex(TX_FOOTBALL));
    b.prism(q, v3d(0, 0, 0), v3d(0, 0, 0.45), 0.3, 0.05, 8, tex(TX_FOOTBALL));
}

void pointer(modelbuilder& b)
{
    // A big arrow pointing down at the spot, seen from every side.
    int q = b.prism(0, v3d(0, 2.6, 0), v3d(0, 1.4, 0), 0.2, 0.2, 4, tex(TX_REDPLASTIC), true);
    b.prism(q, v3d(0, 1.4, 0), v3d(0, 0.4, 0), 0.55, 0.01, 4, tex(TX_REDPLASTIC, rgb(255, 200, 200)), true);
}

void flag(modelbuilder& b)
{
    // The pole, then the cloth in the team-coloured slots so it takes the team's colour.
    b.prism(slot::head, v3d(0, -2.2, 0), v3d(0, 2.4, 0), 0.06, 0.05, 6, tex(TX_CHROME), true);
    b.box(slot::head + 10, v3d(-0.12, 2.4, -0.12), v3d(0.12, 2.6, 0.12), tex(TX_GOLD));
    int q = slot::rightleg;
    const int strips = 5;
    for(int i = 0; i < strips; ++i)
    {
        double x0 = 0.06 + 1.9 * i / strips, x1 = 0.06 + 1.9 * (i + 1) / strips;
        double z0 = 0.15 * std::sin(i * tau / 4), z1 = 0.15 * std::sin((i + 1) * tau / 4);
        b.panel(q, v3d(x0, 1.0, z0), v3d(x1, 1.0, z1), v3d(x1, 2.3, z1), v3d(x0, 2.3, z0), tex(TX_TEAMCLOTH));
        q += 2;
    }
    // The emblem in the middle, both sides.
    b.panel(slot::decals, v3d(0.55, 1.25, 0.17), v3d(1.35, 1.25, 0.0), v3d(1.35, 2.05, 0.0), v3d(0.55, 2.05, 0.17),
            tex(TX_EMBLEM));
}

} // namespace

std::vector<startermodel> scenery_models()
{
    return {
        {"stopsgn1", [](modelbuilder& b) { sign(b, TX_STOPSIGN, 2.4, 25, 8); }},
        {"bikesign", [](modelbuilder& b) { sign(b, TX_BIKESIGN, 2.6); }},
        {"sl35sign", [](modelbuilder& b) { sign(b, TX_SPEEDSIGN, 2.8); }},
        {"stopsign", [](modelbuilder& b) { sign(b, TX_STOPSIGN, 2.6); }},
        {"stopsgn2", [](modelbuilder& b) {
             int q = sign(b, TX_STOPSIGN, 2.6);
             // Full of holes, and a second plate below.
             b.quad(q, v3d(-0.5, 0.6, 0.095), v3d(0.5, 0.6, 0.095), v3d(0.5, 1.6, 0.095), v3d(-0.5, 1.6, 0.095), tex(TX_SPLAT));
             b.quad(q + 1, v3d(-0.7, -0.4, 0.08), v3d(0.7, -0.4, 0.08), v3d(0.7, 0.3, 0.08), v3d(-0.7, 0.3, 0.08), tex(TX_WARNING));
             b.quad(q + 2, v3d(0.7, -0.4, 0.07), v3d(-0.7, -0.4, 0.07), v3d(-0.7, 0.3, 0.07), v3d(0.7, 0.3, 0.07), tex(TX_SIGNBACK));
         }},
        {"fighter", fighter},
        {"movastat", movastat},
        {"lavarivr", lavarivr},
        {"lavafall", lavafall},
        {"football", football},
        {"pointer", pointer},
        {"flag", flag},
    };
}
