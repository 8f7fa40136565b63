// wood.cpp: boards, bark, doors, shelves, paper, card and wallpaper.
#include "content/painters/painters.h"

#include <cmath>

namespace {

// Boards running up and down with wood grain, dark seams and nails.
void boards(canvas& c, colour wood, int count, uint32_t seed, bool nails = true)
{
    // The boards draw from their own generator in a fixed order: tint, phase, then joint row. An
    // extra draw would change the boards that follow.
    rng r(seed);
    // Four boards on a side of 128 are 32 texels wide.
    int w = N / count;
    for(int b = 0; b < count; ++b)
    {
        colour bw = vary(wood, r, 0.12);
        double phase = r.unit() * 10;
        c.eachtexel(b * w, 0, (b + 1) * w - 1, N - 1, [&](int x, int y) {
            // Adding the board's number to the seed gives neighbours different noise, so the grain
            // does not run on across a seam.
            double n = tilefbm(x / double(N), y / double(N), 4, 3, seed + b);
            // A step of 0.9 radians per column puts grain lines about 7 columns apart. The noise
            // bends them, and the sway makes one full wave over the height, so it meets itself at
            // the top and bottom.
            double grain = std::sin((x - b * w) * 0.9 + n * 9 + phase + std::sin(y * tau / N) * 1.5);
            return shade(bw, 0.88 + 0.12 * grain + 0.1 * (n - 0.5));
        });
        for(int y = 0; y < N; ++y)
        {
            // The dark first column lies beside the previous board's dimmer last column, and
            // together they form the seam.
            c.set(b * w, y, shade(bw, 0.45));
            c.set(b * w + w - 1, y, shade(bw, 0.7));
        }
        // A random row marks where two lengths of board meet, and the nails go in pairs just above
        // and below it.
        int seam = r.below(N);
        for(int x = b * w; x < (b + 1) * w; ++x) c.set(x, seam, shade(bw, 0.5));
        if(nails)
            for(int y : {seam + 4, seam - 5})
            {
                c.disc(b * w + 3.5, y + 0.5, 1.2, rgbc(60, 55, 50));
                c.disc(b * w + w - 3.5, y + 0.5, 1.2, rgbc(60, 55, 50));
            }
    }
    c.grain(0.05, seed + 7);
}

} // namespace

// Corrugated card: fine ribs running up and down.
void card(canvas& c, uint32_t seed)
{
    // Ribs repeat after 6 columns and are faint, with the factor between 0.94 and 1.0.
    c.eachtexel([](int x, int) { return shade(rgbc(190, 150, 100), 0.97 + 0.03 * std::sin(x * tau / 6)); });
    c.mottle(0.08, 8, seed);
}

namespace paint {

void planks(canvas& c, uint32_t s, rng&) { boards(c, rgbc(170, 120, 70), 4, s); }

void darkplanks(canvas& c, uint32_t s, rng&) { boards(c, rgbc(95, 62, 38), 4, s); }

void crate(canvas& c, uint32_t s, rng&)
{
    boards(c, rgbc(185, 140, 80), 4, s, false);
    c.frame(0, 0, N - 1, N - 1, rgbc(120, 85, 45), 12);
    c.bevel(0, 0, N - 1, N - 1, 1.2, 0.7, 3);
    // The two factors are swapped from the outer bevel's, so the inner edge looks sunk where the
    // outer one looks raised.
    c.bevel(12, 12, N - 13, N - 13, 0.7, 1.2, 2);
    // The brace is painted after the frame and boards, running from one inner corner of the frame
    // to the other.
    c.line(12, 14, N - 14, N - 12, rgbc(135, 95, 50), 11);
    for(double x : {6.0, 121.0})
        for(double y : {6.0, 121.0}) c.disc(x, y, 2, rgbc(70, 70, 70));
    c.grain(0.05, s);
}

void newspaper(canvas& c, uint32_t s, rng& r)
{
    c.fill(rgbc(225, 222, 210));
    c.rect(6, 6, N - 7, 20, rgbc(40, 40, 40));
    c.text("DAILY NEWS", 64, 9, 1, rgbc(225, 222, 210), true);
    c.rect(70, 28, N - 7, 70, rgbc(150, 150, 150));
    c.line(74, 64, 95, 40, rgbc(90, 90, 90), 3);
    c.line(95, 40, 118, 62, rgbc(90, 90, 90), 3);
    for(int col = 0; col < 2; ++col)
        for(int y = 28; y < N - 6; y += 5)
        {
            // The right column leaves rows 28 to 73 to the picture, so its first line is at 78.
            // Skipping comes before the random draw, so skipped lines use up no numbers.
            if(col == 1 && y < 74) continue;
            int x0 = col ? 70 : 6, x1 = col ? N - 7 : 64;
            // Up to a dozen texels are taken off the right end, which gives the text a ragged
            // margin.
            c.rect(x0, y, x1 - r.below(12), y + 1, rgbc(90, 90, 90));
        }
    c.grain(0.04, s);
}

void paper(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(245, 245, 240));
    for(int y = 12; y < N; y += 9) c.rect(0, y, N - 1, y, rgbc(170, 195, 230));
    c.rect(18, 0, 18, N - 1, rgbc(230, 120, 120));
    c.grain(0.02, s);
}

void cardboard(canvas& c, uint32_t s, rng&)
{
    card(c, s);
    c.rect(0, 54, N - 1, 74, rgbc(205, 170, 110));
    c.bevel(0, 54, N - 1, 74, 1.08, 0.9, 1);
    c.text("THIS SIDE UP", 64, 100, 1, rgbc(90, 60, 40), true);
    c.polygon({56, 96, 64, 84, 72, 96}, rgbc(90, 60, 40));
    c.grain(0.04, s);
}

void bark(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        double n = tilenoise(x / double(N), y / double(N), 16, s) * 0.6 +
                   tilenoise(x / double(N), y / double(N), 4, s + 1) * 0.4;
        // Taking the absolute value of the sine turns a 16-column wave into ridges 8 columns apart
        // with sharp dark creases. The factor runs from 0.55 to 1.15, and noise moves the creases
        // sideways so that they wander.
        return shade(rgbc(100, 75, 50), 0.55 + 0.6 * std::fabs(std::sin((x + n * 20) * tau / 16)));
    });
    c.grain(0.06, s);
}

void logend(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(100, 75, 50));
    c.eachtexel([&](int x, int y) {
        double d = std::hypot(x - 64.0, y - 64.0);
        double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
        // Inside radius 60 the rings are about 5 texels apart, bent by the noise. Outside it c.get
        // keeps the bark colour, so the fill must come first.
        return d < 60 ? shade(rgbc(210, 170, 115), 0.85 + 0.15 * std::sin((d + n * 6) * 1.2)) : c.get(x, y);
    });
    // The ring spans radii 56 to 61 and so covers the edge of the cut wood at 60.
    c.ring(64, 64, 56, 61, rgbc(90, 65, 40));
    c.line(64, 64, 100, 80, rgbc(120, 85, 55), 1.5);
}

void wooddoor(canvas& c, uint32_t s, rng&)
{
    boards(c, rgbc(140, 95, 55), 3, s, false);
    // Two panels, at rows 10 to 58 and 70 to 118, use the darker factor first, as the crate's
    // inner bevel does, to look sunk.
    for(int py : {10, 70}) c.bevel(14, py, 113, py + 48, 0.75, 1.2, 3);
    c.disc(100, 66, 5, rgbc(200, 170, 60));
    c.disc(99, 65, 2, rgbc(250, 230, 140));
}

void thatch(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(150, 120, 60));
    for(int i = 0; i < 1200; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        // A straw hangs 10 to 20 texels and leans at most 2 to either side. Later straws cover
        // earlier ones, which builds up the layers.
        c.line(x, y, x + (r.unit() - 0.5) * 4, y + 10 + r.unit() * 10,
               mixc(rgbc(130, 100, 45), rgbc(220, 190, 110), r.unit()));
    }
}

void wallpaper(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([](int x, int) { return (x / 8) % 2 ? rgbc(215, 205, 170) : rgbc(195, 185, 150); });
    c.rect(0, 100, N - 1, 104, rgbc(130, 90, 60));
    c.grain(0.03, s);
}

void floralpaper(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(200, 215, 190));
    for(int y = 0; y < 4; ++y)
        for(int x = 0; x < 4; ++x)
        {
            // Odd rows move by 16, half the spacing, so the flowers are staggered. Flower (1, 1)
            // has its centre at (56, 48).
            double cx = x * 32 + (y & 1) * 16 + 8, cy = y * 32 + 16;
            // Six petals lie 60 degrees apart, 5 texels from the centre. The middle is drawn after
            // them to cover where they meet.
            for(int k = 0; k < 6; ++k)
                c.disc(cx + std::cos(k * tau / 6) * 5, cy + std::sin(k * tau / 6) * 5, 3.5, rgbc(200, 110, 130));
            c.disc(cx, cy, 3, rgbc(240, 210, 110));
        }
    c.grain(0.03, s);
}

void bookshelf(canvas& c, uint32_t s, rng& r)
{
    // A count of 1 makes a single board as wide as the texture, used as the shelf's back.
    boards(c, rgbc(110, 75, 45), 1, s, false);
    for(int shelf = 0; shelf < 3; ++shelf)
    {
        // Shelves are 43 rows apart, so the books stand on rows 38, 81 and 124.
        int y0 = shelf * 43 + 4, y1 = y0 + 34;
        int x = 4;
        while(x < N - 8)
        {
            // The random top makes the heights uneven while the books share one base row. The
            // width is at least 5, so x moves on by 6 or more and the loop ends.
            int w = 5 + r.below(7), top = y0 + r.below(8);
            // The first draw gives red one time in three, and the second splits the rest evenly,
            // so the three colours are equally likely. The second draw is skipped for red.
            colour book = vary(r.below(3) == 0 ? rgbc(150, 40, 40) : r.below(2) ? rgbc(40, 70, 130) : rgbc(50, 110, 60),
                               r, 0.3);
            c.rect(x, top, x + w - 1, y1, book);
            c.rect(x, top + 6, x + w - 1, top + 7, rgbc(220, 200, 120));
            x += w + 1;
        }
        c.rect(0, y1 + 1, N - 1, y1 + 6, rgbc(80, 55, 30));
    }
}

void paperplane(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.polygon({64, 4, 120, 120, 64, 96, 8, 120}, rgbc(245, 245, 240));
    // The left half is painted again in a darker tone along the line x = 64, so the plane looks
    // folded there.
    c.polygon({64, 4, 64, 96, 8, 120}, rgbc(215, 215, 210));
    c.line(64, 4, 64, 96, rgbc(170, 170, 175), 1.5);
}

} // namespace paint
