// ground.cpp: earth, grass, sand, rock, water, ice, snow and lava.
#include "content/painters/painters.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest-point cells on a wrapping grid: for each texel the distance to the nearest and second
// nearest point and the nearest point's id.
struct cellinfo
{
    double d1, d2;
    // Index of the wrapped cell, so a cell cut by the texture's edge has the same id on both
    // sides.
    int id;
};

cellinfo cells(int x, int y, int n, uint32_t seed)
{
    // The grid has n by n cells with one point in each. The texel's own cell and its eight
    // neighbours are searched, since the nearest point may lie across a cell border.
    double cw = double(N) / n;
    int cx = int(x / cw), cy = int(y / cw);
    cellinfo best{1e9, 1e9, 0};
    for(int dy = -1; dy <= 1; ++dy)
        for(int dx = -1; dx <= 1; ++dx)
        {
            int gx = cx + dx, gy = cy + dy;
            // The remainder of a negative number is negative in C++, hence the second step: with n
            // = 5, gx = -1 becomes -1, then 4. The hash uses the wrapped cell while the position
            // below uses the unwrapped one, so points continue across the edge and the pattern
            // tiles.
            int wx = ((gx % n) + n) % n, wy = ((gy % n) + n) % n;
            // Points keep to the middle 70 percent of their cell, from 0.15 to 0.85, so two of
            // them can't coincide. The other seed makes y independent of x.
            double px = (gx + 0.15 + 0.7 * latticevalue(wx, wy, seed)) * cw;
            double py = (gy + 0.15 + 0.7 * latticevalue(wx, wy, seed + 99)) * cw;
            double d = std::hypot(x + 0.5 - px, y + 0.5 - py);
            if(d < best.d1)
            {
                // The old nearest distance must move to second place before it is overwritten.
                best.d2 = best.d1;
                best.d1 = d;
                best.id = wy * n + wx;
            }
            else if(d < best.d2)
                best.d2 = d;
        }
    return best;
}

// Grass blades over a ground colour.
void blades(canvas& c, colour dark, colour light, uint32_t seed, int blades = 900)
{
    ground(c, shade(dark, 0.8), dark, 8, seed, 0.05);
    rng r(seed + 3);
    for(int i = 0; i < blades; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        double len = 3 + r.unit() * 5, lean = (r.unit() - 0.5) * 3;
        // The blade runs from its root up to y - len, because rows count downwards. Later blades
        // cover earlier ones.
        c.line(x, y, x + lean, y - len, mixc(dark, light, r.unit()));
    }
    c.mottle(0.12, 4, seed + 4);
}

} // namespace

// Rounded stones in darker gaps.
void stones(canvas& c, colour stone, colour gap, int n, uint32_t seed, double varyamount)
{
    c.eachtexel([&](int x, int y) {
        cellinfo ci = cells(x, y, n, seed);
        // The difference is 0 on the border between two cells and grows towards a cell's point, so
        // a threshold on it draws gaps that follow the borders.
        double edge = ci.d2 - ci.d1;
        // The brightness factor depends on the cell id alone, so a stone has one tone. A
        // varyamount of 0.15 gives factors from 0.85 to 1.15.
        double f = 1 + varyamount * (latticevalue(ci.id, 3, seed) * 2 - 1);
        // Just inside the gap, at edge = 2, the second factor is about 0.93; it climbs to 1.10 at
        // 6 and stays there. This darkens the rim and makes the stone look rounded.
        return edge < 2.0 ? gap : shade(stone, f * (0.85 + 0.25 * std::min(1.0, edge / 6.0)));
    });
    c.mottle(0.1, 16, seed + 5);
    c.grain(0.07, seed + 6);
}

// Ground of two colours with speckles.
void ground(canvas& c, colour a, colour b, int cells_, uint32_t seed, double speck)
{
    c.noisefill(a, b, cells_, 4, seed, 1.6);
    c.grain(speck, seed + 1);
}

namespace paint {

void grass(canvas& c, uint32_t s, rng&) { blades(c, rgbc(60, 120, 40), rgbc(130, 190, 70), s); }

void dirt(canvas& c, uint32_t s, rng& r)
{
    ground(c, rgbc(110, 80, 55), rgbc(140, 105, 70), 8, s);
    for(int i = 0; i < 60; ++i)
    {
        // A dark disc shifted down and right goes on first, so a sliver of it shows as the
        // pebble's shadow.
        double x = r.unit() * N, y = r.unit() * N, rr = 1 + r.unit() * 2;
        c.disc(x + 0.7, y + 0.7, rr, rgbc(80, 60, 45));
        c.disc(x, y, rr, rgbc(150, 130, 110));
    }
}

void sand(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
        // Ripples repeat every 16 rows, so whole ripples fit when N is a multiple of 16. The noise
        // shifts them by up to 30 rows, which bends the otherwise straight lines.
        double rip = std::sin((y + n * 30) * tau / 16);
        return shade(rgbc(220, 195, 140), 0.94 + 0.05 * rip + 0.08 * (n - 0.5));
    });
    c.grain(0.08, s);
}

void gravel(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(80, 78, 75));
    for(int i = 0; i < 700; ++i)
    {
        // Order matters here: shadow, stone, then highlight. The highlight reaches about 0.82 of
        // the radius from the centre, so it stays inside its stone.
        double x = r.unit() * N, y = r.unit() * N, rr = 1.5 + r.unit() * 2.5;
        colour g = vary(rgbc(140, 136, 130), r, 0.3);
        c.disc(x + 0.8, y + 0.8, rr, shade(g, 0.5));
        c.disc(x, y, rr, g);
        c.disc(x - rr * 0.3, y - rr * 0.3, rr * 0.4, shade(g, 1.25));
    }
}

void water(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        double n = tilefbm(x / double(N), y / double(N), 4, 4, s);
        // Multiplying a sine across by a sine down gives separate swells 32 texels apart instead
        // of long bands. With n at 0.5 the colour weight runs from 0 in a trough to 0.8 on a
        // crest.
        double w = std::sin((x + n * 40) * tau / 32) * std::sin((y + n * 30) * tau / 32);
        return mixc(rgbc(20, 70, 130), rgbc(80, 150, 200), 0.4 + 0.4 * w + 0.3 * (n - 0.5));
    });
}

void lava(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        cellinfo ci = cells(x, y, 5, s);
        // The glow is 1 on a cell border and falls off quickly: a difference of 3 leaves 0.37 and
        // one of 9 leaves 0.05. The cells therefore read as dark plates with glowing cracks.
        double glow = std::exp(-(ci.d2 - ci.d1) / 3.0);
        double n = tilefbm(x / double(N), y / double(N), 8, 3, s + 1);
        colour crust = shade(rgbc(70, 25, 15), 0.8 + 0.4 * n);
        colour hot = mixc(rgbc(255, 90, 0), rgbc(255, 230, 80), glow);
        // The factor 1.3 with its cap makes a narrow strip along the crack fully hot before the
        // fade begins.
        return mixc(crust, hot, std::min(1.0, glow * 1.3));
    });
}

void kelp(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
        // Upright bands 32 texels wide sway 10 texels to either side. The sway makes two whole
        // cycles over the height, so the bands meet at the top and bottom edges.
        double band = std::sin((x + std::sin(y * tau / N * 2) * 10) * tau / 32);
        return shade(rgbc(50, 110, 60), 0.8 + 0.2 * band + 0.3 * (n - 0.5));
    });
    c.grain(0.04, s);
}

void ice(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(170, 210, 235), rgbc(225, 240, 250), 4, 5, s, 1.3);
    for(int i = 0; i < 8; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        c.line(x, y, x + (r.unit() - 0.5) * 60, y + (r.unit() - 0.5) * 60, rgbc(240, 250, 255));
    }
}

void snow(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(225, 230, 240), rgbc(250, 252, 255), 8, 4, s);
    c.grain(0.04, s);
}

void moss(canvas& c, uint32_t s, rng&) { ground(c, rgbc(50, 90, 30), rgbc(100, 140, 50), 16, s, 0.15); }

void mud(canvas& c, uint32_t s, rng& r)
{
    ground(c, rgbc(70, 50, 35), rgbc(100, 75, 50), 8, s, 0.05);
    for(int i = 0; i < 10; ++i)
        c.ellipse(r.unit() * N, r.unit() * N, 6 + r.unit() * 8, 3 + r.unit() * 3, rgbc(60, 45, 30));
}

void rock(canvas& c, uint32_t s, rng&)
{
    // Three cells a side make very large stones, and the extra mottle afterwards breaks up their
    // flat faces.
    stones(c, rgbc(125, 118, 110), rgbc(70, 65, 60), 3, s, 0.15);
    c.mottle(0.2, 4, s + 9);
}

void granite(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(150, 140, 140), rgbc(180, 170, 165), 8, 3, s);
    // Two specks in three are dark, the others pale.
    for(int i = 0; i < 1400; ++i)
        c.set(r.below(N), r.below(N), r.below(3) ? rgbc(60, 55, 55) : rgbc(230, 220, 215));
}

void obsidian(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(20, 18, 28), rgbc(45, 40, 60), 4, 5, s, 1.5);
    for(int i = 0; i < 10; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        // The streaks share one slope, which reads as light on parallel fractures.
        c.line(x, y, x + 20, y + 8, rgbc(90, 85, 120), 1);
    }
}

// The gap colour is the bright one here, so the joints between the stones glow.
void lavacrust(canvas& c, uint32_t s, rng&) { stones(c, rgbc(60, 35, 30), rgbc(255, 110, 20), 4, s, 0.25); }

void lavaflow(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        // Scaling y by a quarter stretches the noise fourfold down the texture, which makes the
        // streaks look as if they flow.
        double n2 = tilefbm(x / double(N), y / double(N) * 0.25, 8, 4, s);
        double k = std::sin((x + n2 * 50) * tau / 32) * 0.5 + 0.5;
        return mixc(rgbc(230, 60, 0), rgbc(255, 220, 70), k * n2 * 1.5);
    });
}

void magma(canvas& c, uint32_t s, rng&) { c.noisefill(rgbc(60, 10, 5), rgbc(170, 40, 10), 8, 5, s, 1.6); }

} // namespace paint
