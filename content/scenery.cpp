// scenery.cpp: road signs, the fighter, the statue, the lava river and fall, the ball, the pointer
// and the team flag, each standing on the floor at its origin.
#include "content/figure.h"
#include "content/models.h"
#include "content/texturemap.h"

#include <cmath>

namespace {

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
           tex(face, rgbc(110, 110, 120)));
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
        q = b.box(q, v3d(x - 0.15, -0.35, -1.0), v3d(x + 0.15, 0.2, 1.0), tex(TX_FIGHTERGREY, rgbc(200, 205, 210)));
    }
    // Red, white and blue roundels on the wings.
    for(int side = 0; side < 2; ++side)
    {
        double x = side ? 2.6 : -2.6;
        b.quad(q++, v3d(x - 0.4, 0.01, -2.2), v3d(x + 0.4, 0.01, -2.2), v3d(x + 0.4, 0.01, -1.4), v3d(x - 0.4, 0.01, -1.4),
               tex(TX_TARGET));
    }
    // Landing gear: a nose wheel and two main wheels under the wings, so it stands on the floor.
    const double gear[3][2] = {{0, 2.6}, {-1.4, -1.6}, {1.4, -1.6}};
    for(const auto& g : gear)
    {
        q = b.box(q, v3d(g[0] - 0.06, -1.0, g[1] - 0.06), v3d(g[0] + 0.06, 0, g[1] + 0.06), {front, back, rightside, leftside},
                  tex(TX_CHROME));
        q = b.box(q, v3d(g[0] - 0.1, -1.3, g[1] - 0.3), v3d(g[0] + 0.1, -0.7, g[1] + 0.3), tex(TX_RUBBER));
    }
}

void movastat(modelbuilder& b)
{
    build_character(b, "mova");
    v3dmodel& m = b.model();
    for(int q = 0; q < numofmodelquads; ++q)
        if(m.quads[q].used) b.repaint(q, tex(TX_STATUESTONE, rgbc(230, 230, 225)));
    // Larger than life, on a plinth standing on the floor.
    const float plinth = 2.0f, half = 2.0f;
    float feet = joint::place(v3d(0, joint::groundy, 0)).y;
    b.scale(0, slot::last, v3d(0, feet, 0), 1.2f);
    b.transform(0, slot::last, v3dpoint{}, 0, 0, v3d(0, plinth - feet, 0));
    b.box(slot::weapon, v3d(-half, 0, -half), v3d(half, plinth, half), {front, back, rightside, leftside, top}, tex(TX_MARBLE));
    b.box(slot::weapon + 5, v3d(-half - 0.3, 0, -half - 0.3), v3d(half + 0.3, 0.5, half + 0.3), {front, back, rightside, leftside, top},
          tex(TX_MARBLE, rgbc(200, 200, 205)));
    float z = half + 0.01f;
    b.quad(slot::weapon + 10, v3d(-1.4, 0.7, z), v3d(1.4, 0.7, z), v3d(1.4, 1.7, z), v3d(-1.4, 1.7, z), tex(TX_GOLD));
}

// Lava blobs: small lumps in the lava animation's slots.
void blobs(modelbuilder& b, int first, int last, v3dpoint start, v3dpoint step, int count)
{
    int q = first;
    for(int i = 0; i < count && q + 3 <= last; ++i)
    {
        v3dpoint c = v3d(start.x + step.x * i, start.y + step.y * i, start.z + step.z * i);
        b.box(q, v3d(c.x - 0.2, c.y - 0.12, c.z - 0.2), v3d(c.x + 0.2, c.y + 0.12, c.z + 0.2), {top, front, back, rightside},
              tex(TX_LAVA, rgbc(255, 230, 200)));
        q += 4;
    }
}

// Lava lies a little over the floor it is placed on, so the two never fight for the same depth.
const float lavay = 0.05f;

void lavarivr(modelbuilder& b)
{
    const float l = lavaslot::riverlength, y0 = lavay, y1 = 0.45f, w0 = 1.2f, w1 = 1.6f, w2 = 2.6f;
    // The channel: a glowing bed between crusted banks, running along x.
    b.quad(0, v3d(-l, y0, w0), v3d(l, y0, w0), v3d(l, y0, -w0), v3d(-l, y0, -w0), tex(TX_LAVAFLOW));
    b.quad(1, v3d(-l, y0, -w0), v3d(l, y0, -w0), v3d(l, y1, -w1), v3d(-l, y1, -w1), tex(TX_LAVACRUST));
    b.quad(2, v3d(l, y0, w0), v3d(-l, y0, w0), v3d(-l, y1, w1), v3d(l, y1, w1), tex(TX_LAVACRUST));
    b.quad(3, v3d(-l, y1, -w1), v3d(l, y1, -w1), v3d(l, y1, -w2), v3d(-l, y1, -w2), tex(TX_LAVACRUST));
    b.quad(4, v3d(l, y1, w1), v3d(-l, y1, w1), v3d(-l, y1, w2), v3d(l, y1, w2), tex(TX_LAVACRUST));
    // The banks' outer sides and ends, down to the floor.
    b.quad(5, v3d(l, 0, -w2), v3d(-l, 0, -w2), v3d(-l, y1, -w2), v3d(l, y1, -w2), tex(TX_ROCK));
    b.quad(6, v3d(-l, 0, w2), v3d(l, 0, w2), v3d(l, y1, w2), v3d(-l, y1, w2), tex(TX_ROCK));
    b.quad(7, v3d(l, 0, w2), v3d(l, 0, w0), v3d(l, y1, w1), v3d(l, y1, w2), tex(TX_ROCK));
    b.quad(8, v3d(l, 0, -w0), v3d(l, 0, -w2), v3d(l, y1, -w2), v3d(l, y1, -w1), tex(TX_ROCK));
    b.quad(9, v3d(-l, 0, w0), v3d(-l, 0, w2), v3d(-l, y1, w2), v3d(-l, y1, w1), tex(TX_ROCK));
    b.quad(10, v3d(-l, 0, -w2), v3d(-l, 0, -w0), v3d(-l, y1, -w1), v3d(-l, y1, -w2), tex(TX_ROCK));
    // Blobs drift downstream half a river long and start again.
    blobs(b, lavaslot::river, lavaslot::riverlast, v3d(-l, y0 + 0.14, -0.5), v3d(l / 4.0, 0, 0.35), 4);
    blobs(b, lavaslot::river2, lavaslot::river2last, v3d(-l * 0.75, y0 + 0.14, 0.5), v3d(l / 4.0, 0, -0.3), 4);
}

void lavafall(modelbuilder& b)
{
    // A sheet of lava pouring over a rock lip one cube high into a pool; its back goes against a wall.
    const float h = lavaslot::fallheight, w = 1.8f, rock = 2.6f;
    b.quad(0, v3d(-w, lavay, 0.2), v3d(w, lavay, 0.2), v3d(w, h, 0.2), v3d(-w, h, 0.2), tex(TX_LAVAFLOW));
    int q = b.box(1, v3d(-rock, 0, -1.0), v3d(-w, h + 0.4, 0.5), {front, rightside, leftside, top}, tex(TX_ROCK));
    q = b.box(q, v3d(w, 0, -1.0), v3d(rock, h + 0.4, 0.5), {front, rightside, leftside, top}, tex(TX_ROCK));
    q = b.box(q, v3d(-w, h, -1.0), v3d(w, h + 0.2, 0.6), {front, top}, tex(TX_LAVACRUST));
    q = b.box(q, v3d(-rock, 0, -1.0), v3d(rock, h + 0.4, -1.0), {back}, tex(TX_ROCK));
    b.quad(q, v3d(-rock - 0.4, lavay, 3.4), v3d(rock + 0.4, lavay, 3.4), v3d(rock + 0.4, lavay, 0.2), v3d(-rock - 0.4, lavay, 0.2),
           tex(TX_LAVA));
    blobs(b, lavaslot::fall, lavaslot::falllast, v3d(-0.9, h - 0.3, 0.45), v3d(0.45, -h / 8, 0), 5);
    blobs(b, lavaslot::fall2, lavaslot::fall2last, v3d(0.9, h - 0.3 - h / 16, 0.45), v3d(-0.45, -h / 8, 0), 5);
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
    b.prism(q, v3d(0, 1.4, 0), v3d(0, 0.4, 0), 0.55, 0.01, 4, tex(TX_REDPLASTIC, rgbc(255, 200, 200)), true);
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
    // Drawn up round their origin, then enlarged to the figures' scale and stood on the floor.
    const float signsize = 1.7f;
    return {
        {"stopsgn1", standing(signsize, [](modelbuilder& b) { sign(b, TX_STOPSIGN, 2.4, 25, 8); })},
        {"bikesign", standing(signsize, [](modelbuilder& b) { sign(b, TX_BIKESIGN, 2.6); })},
        {"sl35sign", standing(signsize, [](modelbuilder& b) { sign(b, TX_SPEEDSIGN, 2.8); })},
        {"stopsign", standing(signsize, [](modelbuilder& b) { sign(b, TX_STOPSIGN, 2.6); })},
        {"stopsgn2", standing(signsize, [](modelbuilder& b) {
             int q = sign(b, TX_STOPSIGN, 2.6);
             // Full of holes, and a second plate below.
             b.quad(q, v3d(-0.5, 0.6, 0.095), v3d(0.5, 0.6, 0.095), v3d(0.5, 1.6, 0.095), v3d(-0.5, 1.6, 0.095), tex(TX_SPLAT));
             b.quad(q + 1, v3d(-0.7, -0.4, 0.08), v3d(0.7, -0.4, 0.08), v3d(0.7, 0.3, 0.08), v3d(-0.7, 0.3, 0.08), tex(TX_WARNING));
             b.quad(q + 2, v3d(0.7, -0.4, 0.07), v3d(-0.7, -0.4, 0.07), v3d(-0.7, 0.3, 0.07), v3d(0.7, 0.3, 0.07), tex(TX_SIGNBACK));
         })},
        {"fighter", standing(1.5f, fighter)},
        {"movastat", movastat},
        {"lavarivr", lavarivr},
        {"lavafall", lavafall},
        {"football", standing(2.8f, football)},
        {"pointer", standing(2, pointer)},
        {"flag", standing(1.8f, flag)},
    };
}
