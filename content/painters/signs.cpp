// signs.cpp: signs, icons, emblems, posters and markings.
#include "content/painters/painters.h"

#include <cmath>

namespace {

// A round icon of a power-up on a coloured disc over a dark square.
void iconbase(canvas& c, colour disc, uint32_t seed)
{
    // The noise fill covers the canvas, so callers draw their symbol after this call.
    c.noisefill(rgbc(30, 30, 40), rgbc(50, 50, 65), 8, 3, seed);
    c.disc(64, 64, 58, shade(disc, 0.55));
    c.disc(64, 64, 54, disc);
    // The highlight is moved 10 texels towards the upper left. With its radius of 36 it reaches 46
    // from the icon's centre, well inside the face of radius 54.
    c.disc(58, 56, 36, shade(disc, 1.12));
    c.ring(64, 64, 54, 58, rgbc(240, 240, 240));
}

} // namespace

// A five-pointed star.
std::vector<double> starpoints(double cx, double cy, double r0, double r1, double turn)
{
    // The result holds 20 numbers, an x and a y for each of ten corners, in the flat form that
    // canvas polygons take here.
    std::vector<double> p;
    for(int i = 0; i < 10; ++i)
    {
        // Rows grow downwards, so starting at minus a quarter turn points the first corner
        // straight up. Corners are 36 degrees apart and `turn` adds radians. For centre (64, 68)
        // and radii 62 and 26, the first is (64, 6) and the second about (79.3, 47).
        double a = turn - tau / 4 + i * tau / 10;
        double r = (i & 1) ? r1 : r0;
        p.push_back(cx + std::cos(a) * r);
        p.push_back(cy + std::sin(a) * r);
    }
    return p;
}

namespace paint {

void stardecal(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.polygon(starpoints(64, 68, 62, 26), rgbc(240, 240, 235));
    for(int i = 0; i < 5; ++i)
    {
        // These angles match the star's outer corners, so the creases run towards its tips. A
        // length of 58 stops them 4 texels short of the radius of 62.
        double a = -tau / 4 + i * tau / 5;
        c.line(64, 68, 64 + std::cos(a) * 58, 68 + std::sin(a) * 58, rgbc(180, 180, 200), 1.5);
    }
}

void hazard(canvas& c, uint32_t s, rng&)
{
    // Whole-number division of x + y gives diagonal stripes, 22 texels wide along a row. A sum of
    // 21 is yellow and 22 is dark.
    c.eachtexel([](int x, int y) { return ((x + y) / 22) % 2 ? rgbc(30, 30, 30) : rgbc(240, 200, 30); });
    c.mottle(0.1, 8, s);
    c.grain(0.05, s);
}

void roadbarrier(canvas& c, uint32_t s, rng&)
{
    // A red and white pair takes 64 texels along a row or column, so the stripes meet again at the
    // edges of a side of 128.
    c.eachtexel([](int x, int y) { return ((x + y) / 32) % 2 ? rgbc(220, 30, 30) : rgbc(245, 245, 245); });
    c.mottle(0.06, 4, s);
}

void speedsign(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(245, 245, 245));
    // The grain is applied before the frame and lettering, which therefore stay flat.
    c.grain(0.03, s);
    c.frame(6, 6, N - 7, N - 7, rgbc(20, 20, 20), 3);
    c.text("SPEED", 64, 14, 2, rgbc(20, 20, 20), true);
    c.text("LIMIT", 64, 34, 2, rgbc(20, 20, 20), true);
    c.text("35", 64, 58, 7, rgbc(20, 20, 20), true);
}

void health(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(245, 245, 245));
    c.rect(48, 16, 80, 112, rgbc(210, 30, 30));
    c.rect(16, 48, 112, 80, rgbc(210, 30, 30));
    c.frame(0, 0, N - 1, N - 1, rgbc(200, 200, 200), 4);
    c.grain(0.02, s);
}

void iconnododge(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(120, 80, 200), s);
    c.disc(64, 36, 9, rgbc(250, 250, 250));
    c.rect(58, 46, 70, 80, rgbc(250, 250, 250));
    c.line(60, 80, 50, 102, rgbc(250, 250, 250), 6);
    c.line(68, 80, 78, 102, rgbc(250, 250, 250), 6);
    // The ring and bar come after the figure so that they cross it out. The bar's ends are about
    // 39.6 from the centre, meeting the ring's inner radius of 40.
    c.ring(64, 64, 40, 47, rgbc(220, 30, 30));
    c.line(36, 36, 92, 92, rgbc(220, 30, 30), 7);
}

void iconinfammo(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(230, 130, 30), s);
    // The rings' centres are 40 apart and their outer radius is 19, so a gap of 2 texels separates
    // them.
    c.ring(44, 64, 11, 19, rgbc(250, 250, 250));
    c.ring(84, 64, 11, 19, rgbc(250, 250, 250));
}

void iconinvuln(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(40, 110, 220), s);
    c.polygon({34, 30, 94, 30, 94, 66, 64, 104, 34, 66}, rgbc(250, 250, 250));
    // The smaller shield is painted inside the white one, which leaves a white border around it.
    c.polygon({42, 37, 86, 37, 86, 64, 64, 92, 42, 64}, rgbc(200, 170, 60));
}

void iconspeed(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(40, 170, 70), s);
    // The second chevron is 30 texels to the right of the first. Writing 30.0 makes the computed
    // corners doubles, because a braced list of doubles refuses an int that is not a constant.
    for(int k = 0; k < 2; ++k)
        c.polygon({30.0 + k * 30, 30, 54.0 + k * 30, 64, 30.0 + k * 30, 98, 42.0 + k * 30, 98, 66.0 + k * 30, 64,
                   42.0 + k * 30, 30},
                  rgbc(250, 250, 250));
}

void iconjump(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(30, 170, 190), s);
    c.polygon({64, 22, 96, 58, 76, 58, 76, 82, 52, 82, 52, 58, 32, 58}, rgbc(250, 250, 250));
    for(int k = 0; k < 3; ++k) c.line(44, 88 + k * 7, 84, 92 + k * 7, rgbc(250, 250, 250), 3);
}

void iconmegadam(canvas& c, uint32_t s, rng&)
{
    iconbase(c, rgbc(200, 40, 40), s);
    c.polygon(starpoints(64, 66, 46, 20), rgbc(255, 220, 60));
    // The turn of 0.3 radians is about 17 degrees, near half the 36 degrees between a tip and a
    // notch, so the small star's points do not line up with the large one's.
    c.polygon(starpoints(64, 66, 26, 12, 0.3), rgbc(255, 255, 255));
}

void emblem(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.disc(64, 64, 60, rgbc(250, 250, 250));
    c.disc(64, 64, 52, rgbc(30, 30, 35));
    // The star's centre is 4 texels below the disc's because its top tip reaches 46 up while the
    // lower tips reach about 37 down.
    c.polygon(starpoints(64, 68, 46, 18), rgbc(250, 250, 250));
}

void graffiti(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    c.text("KVL", 64, 30, 5, rgbc(30, 30, 30), true);
    // The pink word is drawn 3 texels up and left of the dark one, which then shows as a drop
    // shadow.
    c.text("KVL", 61, 27, 5, rgbc(240, 80, 160), true);
    c.text("RULES", 64, 80, 3, rgbc(60, 200, 230), true);
    for(int i = 0; i < 30; ++i) c.disc(20 + r.unit() * 88, 100 + r.unit() * 20, 1.2, rgbc(240, 80, 160));
}

void bikesign(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.disc(64, 64, 63, rgbc(250, 250, 250));
    c.disc(64, 64, 58, rgbc(30, 80, 190));
    c.ring(40, 78, 13, 17, rgbc(250, 250, 250));
    c.ring(88, 78, 13, 17, rgbc(250, 250, 250));
    // The frame lines end on the wheel centres, (40, 78) and (88, 78), so moving a wheel means
    // moving these ends too.
    c.line(40, 78, 58, 54, rgbc(250, 250, 250), 4);
    c.line(58, 54, 88, 78, rgbc(250, 250, 250), 4);
    c.line(58, 54, 64, 78, rgbc(250, 250, 250), 4);
    c.line(40, 78, 64, 78, rgbc(250, 250, 250), 4);
    c.line(80, 46, 88, 78, rgbc(250, 250, 250), 4);
    c.line(74, 46, 86, 46, rgbc(250, 250, 250), 4);
    c.line(52, 50, 62, 50, rgbc(250, 250, 250), 4);
}

void target(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    // Discs go from largest to smallest, since a later one covers the middle of the last. The
    // radii are 62, 51.5, 41, 30.5, 20 and 9.5, with red on even k, so the centre is white.
    for(int k = 0; k < 6; ++k) c.disc(64, 64, 62 - k * 10.5, k % 2 ? rgbc(250, 250, 250) : rgbc(210, 30, 30));
}

void stopsign(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    std::vector<double> oct, inner;
    for(int k = 0; k < 8; ++k)
    {
        // Starting a sixteenth of a turn round gives flat edges at the top and bottom. Those edges
        // lie about 62.8 from the centre, so a corner radius of 68 still fits a half side of 64.
        double a = tau / 16 + k * tau / 8;
        oct.push_back(64 + std::cos(a) * 68);
        oct.push_back(64 + std::sin(a) * 68);
        inner.push_back(64 + std::cos(a) * 60);
        inner.push_back(64 + std::sin(a) * 60);
    }
    c.polygon(oct, rgbc(250, 250, 250));
    c.polygon(inner, rgbc(200, 25, 30));
    c.text("STOP", 64, 48, 4, rgbc(250, 250, 250), true);
}

void warning(canvas& c, uint32_t, rng&)
{
    c.fill(rgbc(240, 200, 30));
    c.polygon({64, 10, 120, 112, 8, 112}, rgbc(20, 20, 20));
    // The yellow triangle restores the background colour inside the black one, leaving just a
    // black border for the mark to stand in.
    c.polygon({64, 26, 106, 104, 22, 104}, rgbc(240, 200, 30));
    c.rect(59, 44, 69, 80, rgbc(20, 20, 20));
    c.rect(59, 88, 69, 97, rgbc(20, 20, 20));
}

void exitsign(canvas& c, uint32_t, rng&)
{
    c.fill(rgbc(20, 150, 60));
    c.frame(4, 4, N - 5, N - 5, rgbc(240, 250, 240), 3);
    c.text("EXIT", 64, 30, 4, rgbc(240, 255, 240), true);
    c.polygon({30, 90, 60, 74, 60, 84, 98, 84, 98, 96, 60, 96, 60, 106}, rgbc(240, 255, 240));
}

void poster(canvas& c, uint32_t s, rng&)
{
    // The sky covers the whole canvas, so it precedes the title, whose dark copy is 2 texels right
    // and down as a shadow.
    sky(c, rgbc(30, 20, 60), rgbc(200, 60, 80), rgbc(250, 200, 120), 0.3, s);
    c.text("KVL3", 66, 18, 4, rgbc(20, 10, 30), true);
    c.text("KVL3", 64, 16, 4, rgbc(255, 230, 80), true);
    c.text("ARENA", 64, 96, 3, rgbc(255, 255, 255), true);
    c.frame(0, 0, N - 1, N - 1, rgbc(250, 250, 250), 3);
}

void scoreboard(canvas& c, uint32_t, rng&)
{
    c.fill(rgbc(15, 15, 20));
    // Three columns in seven are lit, and the pattern shifts by 3 from row to row. In row 1,
    // column 0 gives 3 and is dark, while column 4 gives 7 % 7 = 0 and is lit.
    for(int y = 0; y < N; y += 8)
        for(int x = 0; x < N; x += 8)
            c.disc(x + 4, y + 4, 2.5, ((x / 8 + y / 8 * 3) % 7 < 3) ? rgbc(255, 170, 40) : rgbc(50, 35, 20));
}

void testgrid(canvas& c, uint32_t, rng&)
{
    c.eachtexel([](int x, int y) { return ((x / 16) + (y / 16)) % 2 ? rgbc(200, 200, 200) : rgbc(120, 120, 120); });
    c.text("KVL3", 64, 58, 2, rgbc(30, 30, 30), true);
}

void pointer(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.polygon({64, 4, 116, 64, 82, 64, 82, 124, 46, 124, 46, 64, 12, 64}, rgbc(20, 20, 20));
    // The same arrow, drawn smaller in yellow, leaves the black one showing as an outline.
    c.polygon({64, 14, 104, 58, 76, 58, 76, 118, 52, 118, 52, 58, 24, 58}, rgbc(250, 210, 40));
}

} // namespace paint
