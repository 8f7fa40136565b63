// masonry.cpp: stone, brick, concrete, tiles and paving.
#include "content/painters/painters.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of bricks or blocks in mortar; every other row is offset by half a brick when staggered.
void bricks(canvas& c, colour brick, colour mortar, int rows, int cols, uint32_t seed, double vary_ = 0.15,
            int gap = 2, bool stagger = true, double rough = 0.12)
{
    // The generator belongs to this call, so the brick colours depend on the seed alone and repeat
    // from run to run.
    rng r(seed);
    c.noisefill(shade(mortar, 0.85), shade(mortar, 1.1), 16, 3, seed + 1);
    // Integer division: rows and cols should divide N, or a strip of bare mortar remains at the
    // bottom or right. With N = 128, 8 rows and 4 columns give bricks of 16 by 32.
    int h = N / rows, w = N / cols;
    for(int row = 0; row < rows; ++row)
    {
        int off = (stagger && (row & 1)) ? w / 2 : 0;
        for(int col = 0; col < cols; ++col)
        {
            colour b = vary(brick, r, vary_);
            // Half the gap goes before the brick and the rest after it. A width of 32 and a gap of
            // 2 fill texels 1 to 30; a gap of 3 fills 1 to 29, with the odd texel falling on the
            // right.
            int x0 = col * w + off + gap / 2, y0 = row * h + gap / 2;
            int x1 = x0 + w - gap - 1, y1 = y0 + h - gap - 1;
            // The colour was picked once outside the lambda, so the whole brick has one tone. In a
            // staggered row the last brick runs past N, which is why this isn't a plain rect.
            c.eachtexel(x0, y0, x1, y1, [&](int, int) { return b; }); // bricks of the last column wrap
            c.bevel(x0, y0, x1, y1, 1.12, 0.8, 1);
        }
    }
    // Mottle and grain come last so that they run over bricks and mortar alike and tie them
    // together.
    c.mottle(rough, 8, seed + 2);
    c.grain(0.06, seed + 3);
}

// Square tiles with grout; checkered tiles alternate between a and b.
void tiles(canvas& c, colour a, colour b, int n, colour grout, uint32_t seed, bool checker, int gap = 2)
{
    rng r(seed);
    int w = N / n;
    c.fill(grout);
    for(int ty = 0; ty < n; ++ty)
        for(int tx = 0; tx < n; ++tx)
        {
            // A checkerboard takes a where tx + ty is even. It needs an even n to carry on across
            // the edges, since with an odd n two tiles of the same colour would meet there. Other
            // tiles get a random blend of a and b.
            colour t = checker ? (((tx + ty) & 1) ? b : a) : mixc(a, b, r.unit());
            t = vary(t, r, 0.05);
            int x0 = tx * w + gap / 2, y0 = ty * w + gap / 2;
            c.rect(x0, y0, x0 + w - gap - 1, y0 + w - gap - 1, t);
            c.bevel(x0, y0, x0 + w - gap - 1, y0 + w - gap - 1, 1.1, 0.88, 1);
        }
    c.mottle(0.05, 8, seed + 1);
    c.grain(0.03, seed + 2);
}

} // namespace

namespace paint {

void stoneblocks(canvas& c, uint32_t s, rng&)
{
    bricks(c, rgbc(150, 146, 138), rgbc(95, 92, 88), 4, 2, s, 0.12, 3, true, 0.18);
}

void redbrick(canvas& c, uint32_t s, rng&) { bricks(c, rgbc(165, 72, 52), rgbc(185, 178, 165), 8, 4, s, 0.15); }

void darkbrick(canvas& c, uint32_t s, rng&) { bricks(c, rgbc(88, 60, 55), rgbc(60, 58, 56), 8, 4, s, 0.2); }

void concrete(canvas& c, uint32_t s, rng& r)
{
    c.noisefill(rgbc(140, 140, 136), rgbc(170, 170, 165), 8, 5, s, 1.2);
    c.grain(0.08, s);
    for(int i = 0; i < 40; ++i) c.disc(r.unit() * N, r.unit() * N, 0.8 + r.unit(), rgbc(110, 110, 108));
}

void concretepanels(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(150, 150, 150), rgbc(178, 176, 172), 8, 4, s);
    c.grain(0.05, s);
    c.frame(0, 0, N - 1, N - 1, rgbc(100, 100, 100), 2);
    // The groove splits the texture into an upper and a lower panel. The rings at rows 14 and 50,
    // and at 78 and 114, then give each panel four fixings near its corners.
    c.line(0, 63, N, 63, rgbc(110, 110, 110), 2);
    for(double x : {14.0, 114.0})
        for(double y : {14.0, 50.0, 78.0, 114.0}) c.ring(x, y, 2, 4, rgbc(120, 120, 118));
}

void cobbles(canvas& c, uint32_t s, rng&) { stones(c, rgbc(130, 125, 118), rgbc(60, 56, 50), 5, s); }

void sandstone(canvas& c, uint32_t s, rng&)
{
    bricks(c, rgbc(200, 170, 120), rgbc(160, 135, 95), 4, 2, s, 0.08, 2, true, 0.2);
}

void marble(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([&](int x, int y) {
        double t = tilefbm(x / double(N), y / double(N), 4, 5, s);
        // The absolute sine is 0 along diagonal lines, and the noise, worth up to 12 radians,
        // bends these into veins.
        double v = std::fabs(std::sin((x + y) * tau / N + t * 12));
        // The sixth power keeps the veins thin: v = 0 gives full vein colour, 0.1 gives 0.53 and
        // 0.5 only 0.016.
        return mixc(rgbc(235, 232, 228), rgbc(150, 150, 160), std::pow(1 - v, 6));
    });
    c.frame(0, 0, N - 1, N - 1, rgbc(200, 198, 195));
}

void checkertiles(canvas& c, uint32_t s, rng&)
{
    tiles(c, rgbc(235, 235, 230), rgbc(40, 40, 45), 4, rgbc(120, 120, 120), s, true);
}

void bluetiles(canvas& c, uint32_t s, rng&)
{
    tiles(c, rgbc(110, 160, 210), rgbc(140, 190, 230), 8, rgbc(225, 225, 220), s, false);
}

void terracotta(canvas& c, uint32_t s, rng&)
{
    tiles(c, rgbc(185, 95, 60), rgbc(160, 80, 50), 4, rgbc(150, 130, 110), s, false, 3);
}

void rooftiles(canvas& c, uint32_t s, rng& r)
{
    c.fill(rgbc(110, 40, 30));
    for(int row = 0; row < 8; ++row)
        for(int col = 0; col < 8; ++col)
        {
            // Odd rows shift by 8, half a tile, so their tiles sit over the joints of the rows
            // next to them.
            double x = col * 16 + (row & 1) * 8 + 8, y = row * 16;
            colour t = vary(rgbc(170, 70, 45), r, 0.12);
            // A tile rounded at its lower end, darker at the top where the row above overlaps it.
            c.eachtexel(int(x) - 8, int(y), int(x) + 7, int(y) + 15, [&](int px, int py) {
                int xx = px - int(x), yy = py - int(y);
                // The top four rows are full width. Below them only a half circle of radius 8
                // remains, which ends at row 11, and the dark backing shows around it.
                bool inside = yy < 4 || std::hypot(xx, yy - 4.0) < 8;
                // Outside the tile's shape the texel gets its present colour back, which leaves
                // the backing or a neighbouring tile unchanged.
                return inside ? shade(t, 0.75 + 0.3 * (yy / 16.0)) : c.get(px, py);
            });
        }
    c.grain(0.05, s);
}

void ceiling(canvas& c, uint32_t s, rng& r)
{
    tiles(c, rgbc(225, 225, 220), rgbc(215, 215, 210), 2, rgbc(160, 160, 160), s, false, 4);
    for(int i = 0; i < 300; ++i) c.set(r.below(N), r.below(N), rgbc(170, 170, 165));
}

void asphalt(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(55, 55, 58), rgbc(75, 75, 78), 16, 3, s);
    c.grain(0.18, s);
}

void roadline(canvas& c, uint32_t s, rng& r)
{
    asphalt(c, s, r);
    // The stripe ends at row 60, so repeating the texture downwards gives a dashed line.
    c.rect(58, 0, 69, 60, rgbc(235, 200, 40));
    c.mottle(0.08, 8, s + 1);
}

void sidewalk(canvas& c, uint32_t s, rng&)
{
    tiles(c, rgbc(180, 178, 170), rgbc(165, 163, 155), 2, rgbc(110, 108, 104), s, false, 3);
    c.grain(0.08, s);
}

void manhole(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(55, 55, 58), rgbc(75, 75, 78), 16, 3, s);
    c.grain(0.15, s);
    c.disc(64, 64, 56, rgbc(60, 60, 62));
    // The second disc is 4 texels smaller, so the first remains visible as a rim. The ring drawn
    // at the end covers the step between them.
    c.disc(64, 64, 52, rgbc(85, 85, 88));
    for(int k = -44; k <= 44; k += 11) c.rect(64 + k - 2, 20, 64 + k + 2, 108, rgbc(70, 70, 72));
    c.ring(64, 64, 50, 53, rgbc(50, 50, 52));
}

void mossystone(canvas& c, uint32_t s, rng&)
{
    bricks(c, rgbc(120, 122, 115), rgbc(80, 82, 78), 4, 2, s, 0.15, 3);
    c.eachtexel([&](int x, int y) {
        // The row adds up to about 0.32 at the bottom, so moss needs noise above 0.58 in the top
        // row but only about 0.26 in the lowest. The seed s + 8 keeps its pattern apart from those
        // that bricks draws with s to s + 3.
        double k = tilefbm(x / double(N), y / double(N), 4, 4, s + 8) + y / 400.0;
        // Moss fades in over the threshold: k = 0.68 blends half and half, and from 0.78 the moss
        // colour covers the stone.
        return k > 0.58 ? mixc(c.get(x, y), rgbc(70, 120, 40), std::min(1.0, (k - 0.58) * 5)) : c.get(x, y);
    });
}

void statuestone(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(150, 150, 145), rgbc(190, 188, 180), 8, 5, s, 1.2);
    c.grain(0.06, s);
}

} // namespace paint
