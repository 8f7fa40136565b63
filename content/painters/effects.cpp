// effects.cpp: fire, explosions, energy, blood, smoke, sparkles, splats, scorch marks, cracks and cobwebs.
#include "content/painters/painters.h"

#include <algorithm>
#include <cmath>

namespace {

// Flames that rise from the bottom row, or a ball of fire all over.
void flames(canvas& c, uint32_t s, bool rising)
{
    // When rising, the row adds up to 0.5, so the lower rows burn hotter. Noise of 0.5 gives 0.35
    // in the top row, which the next step turns into 0.24, a dark red-orange. Near the bottom it
    // gives about 0.85, which ends at 1, the palest yellow.
    c.eachtexel([&](int x, int y) {
        double n2 = tilefbm(x / double(N), y / double(N), 4, 5, s);
        double k = rising ? n2 * 0.7 + (y / double(N)) * 0.5 : n2 * 1.2;
        k = std::max(0.0, std::min(1.0, (k - 0.2) * 1.6));
        // Two ramps share the same orange at k = 0.5, so there is no visible seam where they meet.
        // The clamp above keeps both weights within 0 to 1.
        return k < 0.5 ? mixc(rgbc(140, 20, 0), rgbc(255, 120, 0), k * 2)
                       : mixc(rgbc(255, 120, 0), rgbc(255, 240, 150), (k - 0.5) * 2);
    });
}

} // namespace

// A glowing zigzag running down the texture, for the lightning bolt and energy.
void zigzag(canvas& c, double x, uint32_t seed, colour glow, colour core, double width)
{
    // The bolt is drawn twice from the same seed: first the whole wide glow, then the thin core on
    // top. Drawing both in one loop would let the glow of a later segment cover the core of the
    // one before.
    rng r(seed);
    double px = x, py = -2;
    while(py < N + 2)
    {
        // The offset is taken from x, not from px, so the bolt stays within 22 texels of its
        // column however many steps it takes. Each step descends at least 8 rows, which ends the
        // loop.
        double nx = x + (r.unit() - 0.5) * 44, ny = py + 8 + r.unit() * 10;
        c.line(px, py, nx, ny, glow, width + 6);
        px = nx;
        py = ny;
    }
    // Restarting the generator replays the same numbers, so the core follows the glow exactly.
    // Both loops must draw the same count of numbers in the same order, or the two paths part.
    r = rng(seed);
    px = x;
    py = -2;
    while(py < N + 2)
    {
        double nx = x + (r.unit() - 0.5) * 44, ny = py + 8 + r.unit() * 10;
        c.line(px, py, nx, ny, core, width);
        px = nx;
        py = ny;
    }
}

namespace paint {

void cobweb(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    // Spokes fan out from the corner at 0, 0 in steps of 11.25 degrees, from 0 to 78.75.
    for(int k = 0; k < 8; ++k)
        c.line(0, 0, std::cos(k * tau / 32) * 180, std::sin(k * tau / 32) * 180, rgbc(225, 225, 230), 1.2);
    for(double rad = 14; rad < 180; rad += 14)
        for(int k = 0; k < 7; ++k)
        {
            // Seven threads link the eight spokes at each radius. A thread ends 3 texels further
            // out than it starts, while the next one starts back at rad, which gives the web its
            // stepped look.
            double a0 = k * tau / 32, a1 = (k + 1) * tau / 32;
            c.line(std::cos(a0) * rad, std::sin(a0) * rad, std::cos(a1) * (rad + 3), std::sin(a1) * (rad + 3),
                   rgbc(210, 210, 220), 1.2);
        }
}

void cracks(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int k = 0; k < 6; ++k)
    {
        // Six cracks start at the centre, 60 degrees apart plus up to one radian of jitter. Eight
        // steps of 8 texels limit a crack to 64, and its width tapers from 3.0 to 0.9.
        double x = 64, y = 64, a = k * tau / 6 + r.unit();
        for(int step = 0; step < 8; ++step)
        {
            double nx = x + std::cos(a) * 8, ny = y + std::sin(a) * 8;
            c.line(x, y, nx, ny, rgbc(30, 28, 25), 3.0 - step * 0.3);
            x = nx;
            y = ny;
            a += (r.unit() - 0.5) * 1.2;
        }
    }
}

void splat(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 5; ++i)
    {
        // Centres stay between 20 and 108, so the rays of length 11 keep clear of the edges of a
        // 128-texel canvas.
        double x = 20 + r.unit() * 88, y = 20 + r.unit() * 88;
        c.disc(x, y, 7, rgbc(60, 55, 50));
        c.disc(x, y, 4, rgbc(20, 18, 16));
        for(int k = 0; k < 6; ++k)
        {
            double a = r.unit() * tau;
            c.line(x, y, x + std::cos(a) * 11, y + std::sin(a) * 11, rgbc(70, 65, 60), 1.5);
        }
    }
}

void bloodsplat(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    c.disc(64, 64, 26, rgbc(140, 10, 15));
    for(int i = 0; i < 30; ++i)
    {
        // Streaks are 20 to 60 long, so the shortest end inside the central pool of radius 26. The
        // drop sits 4 texels past the tip to round it off.
        double a = r.unit() * tau, d = 20 + r.unit() * 40;
        c.line(64, 64, 64 + std::cos(a) * d, 64 + std::sin(a) * d, rgbc(150, 15, 20), 3 + r.unit() * 4);
        c.disc(64 + std::cos(a) * (d + 4), 64 + std::sin(a) * (d + 4), 2 + r.unit() * 3, rgbc(120, 5, 10));
    }
}

void scorch(canvas& c, uint32_t s, rng&)
{
    fillmask(c);
    c.eachtexel([&](int x, int y) {
        // Distance 1 lies 60 texels from the centre, and the noise moves k by up to 0.4 either way
        // to make the rim ragged. With noise at 0.5 the mark ends at d = 0.85, or 51 texels out.
        // The shade factor rises from 0.3 in the middle to almost 1.15 at the rim.
        double d = std::hypot(x - 64.0, y - 64.0) / 60.0;
        double n2 = tilefbm(x / double(N), y / double(N), 8, 3, s);
        double k = 1 - d + (n2 - 0.5) * 0.8;
        return k > 0.15 ? shade(rgbc(40, 35, 30), 1.3 - std::min(1.0, k)) : maskcolour;
    });
}

void fire(canvas& c, uint32_t s, rng&) { flames(c, s, true); }

void explosion(canvas& c, uint32_t s, rng&) { flames(c, s, false); }

void energy(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(10, 30, 90), rgbc(40, 90, 200), 4, 4, s, 1.5);
    // Bolts stand at columns 20, 64 and 108, each with its own seed so that their shapes differ.
    for(int i = 0; i < 3; ++i) zigzag(c, 20 + i * 44, s + i, rgbc(90, 160, 255), rgbc(230, 245, 255), 2);
}

void blood(canvas& c, uint32_t s, rng&) { c.noisefill(rgbc(110, 5, 10), rgbc(170, 20, 25), 8, 4, s, 1.4); }

void smoke(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 30; ++i)
    {
        // The square root spreads the puffs evenly over the circle's area; a plain random distance
        // would crowd them at the centre. The furthest puff reaches 40 + 24 = 64 texels out.
        double a = r.unit() * tau, d = std::sqrt(r.unit()) * 40;
        double g = 90 + r.unit() * 70;
        c.disc(64 + std::cos(a) * d, 64 + std::sin(a) * d, 14 + r.unit() * 10, rgbc(g, g, g + 5));
    }
}

void sparkle(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    // Points alternate between a tip and an inner corner 8 texels off the centre lines. The
    // smaller white star goes on second to form the hot core.
    c.polygon({64, 0, 72, 56, 128, 64, 72, 72, 64, 128, 56, 72, 0, 64, 56, 56}, rgbc(255, 250, 190));
    c.polygon({64, 30, 68, 60, 98, 64, 68, 68, 64, 98, 60, 68, 30, 64, 60, 60}, rgbc(255, 255, 255));
}

void nukeglow(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        return mixc(rgbc(255, 240, 160), rgbc(240, 110, 30), tilefbm(x / double(N), y / double(N), 4, 4, s) * 1.3);
    });
}

} // namespace paint
