// skies.cpp: the sky box textures of the day and night sets, the lightning and the clouds.
#include "content/painters/painters.h"

#include <algorithm>
#include <cmath>

namespace {

void stars(canvas& c, int count, uint32_t seed)
{
    // A generator of its own makes the stars depend on the seed alone, so painters that receive no
    // generator can use it too.
    rng r(seed);
    for(int i = 0; i < count; ++i)
    {
        int x = r.below(N), y = r.below(N);
        double b = 120 + r.unit() * 135;
        // Blue falls more slowly than red and green, so faint stars look cooler. A brightness of
        // 120 gives a blue of 124, and 255 gives about 252.
        c.set(x, y, rgbc(b, b, b * 0.95 + 10));
        if(r.unit() < 0.08)
        {
            c.set(x + 1, y, rgbc(b * 0.6, b * 0.6, b * 0.7));
            c.set(x, y + 1, rgbc(b * 0.6, b * 0.6, b * 0.7));
        }
    }
}

// Hills along the bottom row: column x rises height(x) texels, coloured by hill(x, y, height).
template<class H, class F> void hills(canvas& c, H height, F hill)
{
    for(int x = 0; x < N; ++x)
    {
        double h = height(x);
        // The height is cut to whole rows: 22.7 fills the lowest 22. The callback still gets the
        // uncut height, so it must cut it the same way to find the top row.
        for(int y = N - int(h); y < N; ++y) c.set(x, y, hill(x, y, h));
    }
}

} // namespace

// A vertical sky gradient from `top` at the top row to `bottom` at the bottom row, with clouds.
void sky(canvas& c, colour top, colour bottom, colour cloud, double clouds, uint32_t seed)
{
    c.eachtexel([&](int x, int y) {
        colour s = mixc(top, bottom, y / double(N - 1));
        double n = tilefbm(x / double(N), y / double(N), 4, 4, seed);
        // Noise above 1 - clouds becomes cloud, so a larger `clouds` covers more sky. It must be
        // above zero because it divides. With 0.4 and a noise of 0.8, k is 0.5 and the mix is 0.9.
        double k = std::max(0.0, (n - (1 - clouds)) / clouds);
        return mixc(s, cloud, std::min(1.0, k * 1.8));
    });
}

namespace paint {

void skyside(canvas& c, uint32_t s, rng&)
{
    sky(c, rgbc(70, 130, 210), rgbc(190, 215, 240), rgbc(250, 250, 252), 0.45, s);
    auto height = [&](int x) {
        return 18 + 10 * tilenoise(x / double(N), 0.5, 4, s + 3) + 6 * tilenoise(x / double(N), 0.3, 12, s + 4);
    };
    // The crest gets about 0.8 and the shade rises downwards. For a height of 20, the bottom row
    // gets about 1.085.
    hills(c, height, [](int, int y, double h) { return shade(rgbc(90, 120, 110), 0.8 + 0.3 * (y - (N - h)) / h); });
}

void skytop(canvas& c, uint32_t s, rng&)
{
    // Both ends of the gradient use the colour of skyside's top row, so the two meet without a
    // step, apart from the clouds.
    sky(c, rgbc(70, 130, 210), rgbc(70, 130, 210), rgbc(250, 250, 252), 0.4, s);
}

void skybottom(canvas& c, uint32_t s, rng&) { ground(c, rgbc(70, 95, 60), rgbc(100, 120, 75), 8, s, 0.04); }

void sunsetside(canvas& c, uint32_t s, rng&)
{
    sky(c, rgbc(60, 40, 110), rgbc(250, 150, 70), rgbc(250, 120, 110), 0.35, s);
    // The hills are drawn after the sun and hide its lower part.
    c.disc(64, 112, 16, rgbc(255, 220, 140));
    auto height = [&](int x) { return 12 + 8 * tilenoise(x / double(N), 0.5, 5, s + 3); };
    hills(c, height, [](int, int, double) { return rgbc(50, 30, 60); });
}

void sunsettop(canvas& c, uint32_t s, rng&)
{
    sky(c, rgbc(60, 40, 110), rgbc(60, 40, 110), rgbc(150, 90, 140), 0.35, s);
}

void lightning(canvas& c, uint32_t s, rng&)
{
    fillmask(c);
    zigzag(c, 64, s, rgbc(150, 190, 255), rgbc(255, 255, 255), 4);
}

void nightsky(canvas& c, uint32_t s, rng&)
{
    sky(c, rgbc(5, 8, 25), rgbc(20, 30, 70), rgbc(40, 45, 80), 0.3, s);
    stars(c, 220, s);
}

void clouds(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 14; ++i)
    {
        double x = 20 + r.unit() * 88, y = 50 + r.unit() * 30, rr = 12 + r.unit() * 14;
        // The grey copy sits 3 texels lower and shows as a shaded underside beneath the white
        // disc.
        c.disc(x, y + 3, rr, rgbc(200, 205, 215));
        c.disc(x, y, rr, rgbc(250, 250, 252));
    }
}

void nightside(canvas& c, uint32_t s, bool moon)
{
    sky(c, rgbc(4, 6, 20), rgbc(25, 35, 80), rgbc(35, 40, 75), 0.3, s);
    stars(c, 160, s);
    if(moon)
    {
        c.disc(92, 34, 12, rgbc(240, 240, 220));
        // A disc close to the sky's colour covers the moon's upper right and leaves a crescent. On
        // a side of 128 the gradient at row 31 is about (9, 13, 35), so changing the sky or moving
        // the moon means matching this colour again.
        c.disc(97, 31, 10, rgbc(10, 14, 34));
    }
    // Dark hills with lit windows far away.
    auto height = [&](int x) { return 18 + 10 * tilenoise(x / double(N), 0.5, 4, s + 3); };
    hills(c, height, [](int x, int y, double h) {
        // Windows appear in columns 3, 12, 21 and so on, five rows below the crest. The crest row
        // is found with the same int(h) that hills uses.
        return x % 9 == 3 && y == N - int(h) + 5 ? rgbc(255, 220, 120) : rgbc(12, 16, 28);
    });
}

void nighttop(canvas& c, uint32_t s)
{
    sky(c, rgbc(4, 6, 20), rgbc(8, 12, 32), rgbc(25, 30, 60), 0.25, s);
    stars(c, 260, s);
}

void nightground(canvas& c, uint32_t s)
{
    c.fill(rgbc(10, 14, 22));
    c.grain(0.2, s);
}

} // namespace paint
