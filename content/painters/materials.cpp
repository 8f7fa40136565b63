// materials.cpp: plastic, rubber, glass, mirror, white paint and cheese.
#include "content/painters/painters.h"

#include <cmath>

namespace {

// Glossy plastic lit from the upper left.
void plastic(canvas& c, colour base, uint32_t s)
{
    // The highlight sits at (40, 40), where the factor is 1.2, and it falls by 0.4 for 120 texels
    // of distance. At (127, 127) the distance is about 123, so the factor is about 0.79.
    c.eachtexel([&](int x, int y) { return shade(base, 1.2 - 0.4 * (std::hypot(x - 40.0, y - 40.0) / 120.0)); });
    c.grain(0.01, s);
}

} // namespace

namespace paint {

void cheese(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(240, 195, 60), rgbc(250, 215, 90), 8, 3, s);
    for(int i = 0; i < 14; ++i)
    {
        // The centre can land anywhere on the texture, so a hole may be cut by an edge. A unit()
        // of 0.5 gives a radius of 7.
        double x = r.unit() * N, y = r.unit() * N, rr = 3 + r.unit() * 8;
        c.disc(x, y, rr, rgbc(205, 150, 35));
        // The darker disc moves down and right, leaving a lighter rim at the upper left. A radius
        // of 10 gives a shift of 2 and an inner radius of 8.
        c.disc(x + rr * 0.2, y + rr * 0.2, rr * 0.8, rgbc(185, 130, 25));
    }
    c.grain(0.03, s);
}

void whitepaint(canvas& c, uint32_t, rng&) { c.fill(rgbc(250, 250, 250)); }

void rubber(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(30, 30, 32), rgbc(45, 45, 48), 16, 3, s);
    for(int y = 0; y < N; y += 8) c.rect(0, y, N - 1, y + 1, rgbc(20, 20, 22));
}

void redplastic(canvas& c, uint32_t s, rng&) { plastic(c, rgbc(210, 40, 40), s); }

void blueplastic(canvas& c, uint32_t s, rng&) { plastic(c, rgbc(40, 90, 210), s); }

void yellowplastic(canvas& c, uint32_t s, rng&) { plastic(c, rgbc(240, 200, 40), s); }

void greenplastic(canvas& c, uint32_t s, rng&) { plastic(c, rgbc(50, 170, 70), s); }

void glass(canvas& c, uint32_t, rng&)
{
    c.eachtexel([](int x, int y) {
        // Brightness depends on x + y, so the glints are diagonal and repeat after 40 texels. A
        // sum of 44 leaves 0.1 and is lit; 60 leaves 0.5 and is plain.
        double k = std::fmod((x + y) / 40.0, 1.0) < 0.15 ? 1.25 : 1.0; // glints
        return shade(mixc(rgbc(120, 170, 200), rgbc(170, 210, 230), y / 128.0), k);
    });
    c.frame(0, 0, N - 1, N - 1, rgbc(90, 100, 110), 3);
}

void mirror(canvas& c, uint32_t, rng&)
{
    // The bands follow x - y and swing between 0.40 and 1.10. A difference of 45 is a quarter wave
    // and gives 1.10.
    c.eachtexel([](int x, int y) { return shade(rgbc(200, 210, 220), 0.75 + 0.35 * std::sin((x - y) * tau / 180)); });
}

void swisscheese(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(245, 205, 80), rgbc(250, 220, 110), 8, 3, s);
    for(int i = 0; i < 12; ++i)
    {
        double x = 8 + r.unit() * 112, y = 8 + r.unit() * 112, rr = 5 + r.unit() * 9;
        c.disc(x, y, rr + 2, rgbc(215, 165, 50));
        // The wider disc goes first, so cutting its middle with maskcolour leaves a rim 2 texels
        // wide. A later hole can paint its rim over an earlier cut.
        c.disc(x, y, rr, maskcolour);
    }
}

} // namespace paint
