// masked.cpp: see-through foliage, fences, grates, nets, ladders and window frames.
#include "content/painters/painters.h"

#include <cmath>

namespace {

// Blades of grass rising from the bottom row, short and green or tall and dry.
void tufts(canvas& c, rng& r, bool tall)
{
    fillmask(c);
    for(int i = 0; i < (tall ? 140 : 90); ++i)
    {
        // Short blades are 40 to 80 texels high and tall ones 70 to 125, so on a 128-texel canvas
        // even the tallest tip stays below the top row.
        double x = r.unit() * N, h = (tall ? 70 : 40) + r.unit() * (tall ? 55 : 40);
        double lean = (r.unit() - 0.5) * 30;
        colour g = tall ? mixc(rgbc(120, 140, 50), rgbc(200, 200, 100), r.unit())
                        : mixc(rgbc(40, 110, 30), rgbc(120, 190, 70), r.unit());
        // A blade is a triangle 4 texels wide at the bottom, with its tip moved sideways by up to
        // 15.
        c.polygon({x - 2, double(N), x + 2, double(N), x + lean, N - h}, g);
    }
}

} // namespace

namespace paint {

void fence(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    // Diagonals start at -N because a line entering at the top left of the canvas can't reach the
    // lower left corner. With N = 128, the line from k = -64 crosses the left edge at row 64 and
    // fills that part. The step must divide N for the mesh to join up when repeated.
    for(int k = -N; k < 2 * N; k += 16)
    {
        c.line(k, 0, k + N, N, rgbc(150, 155, 160), 2.2);
        c.line(k + N, 0, k, N, rgbc(175, 180, 185), 2.2);
    }
}

void foliage(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 260; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N, a = r.unit() * tau;
        colour g = mixc(rgbc(30, 90, 25), rgbc(110, 170, 60), r.unit());
        // The vector dx, dy is half the leaf's length. Swapping its parts and negating one turns
        // it by 90 degrees, and 0.45 of that is half the width, so a leaf is 12 long and 5.4 wide.
        double dx = std::cos(a) * 6, dy = std::sin(a) * 6;
        c.polygon({x - dx, y - dy, x - dy * 0.45, y + dx * 0.45, x + dx, y + dy, x + dy * 0.45, y - dx * 0.45}, g);
    }
}

void grate(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int k = 0; k < N; k += 16)
    {
        // Bars are 4 texels wide and leave holes of 12. The one-texel highlights follow after both
        // bars, otherwise the crossing bars would cover them.
        c.rect(k, 0, k + 3, N - 1, rgbc(90, 95, 100));
        c.rect(0, k, N - 1, k + 3, rgbc(110, 115, 120));
        c.rect(k, 0, k, N - 1, rgbc(140, 145, 150));
        c.rect(0, k, N - 1, k, rgbc(150, 155, 160));
    }
}

void railing(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.rect(0, 4, N - 1, 11, rgbc(50, 50, 55));
    c.rect(0, N - 12, N - 1, N - 5, rgbc(50, 50, 55));
    for(int x = 6; x < N; x += 16)
    {
        // Posts are drawn after the two rails and so pass in front of them.
        c.rect(x, 0, x + 4, N - 1, rgbc(45, 45, 50));
        c.rect(x + 1, 0, x + 1, N - 1, rgbc(95, 95, 105));
    }
}

void ivy(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int v = 0; v < 5; ++v)
    {
        double x = 12 + v * 26 + r.unit() * 6;
        for(int y = 0; y < N; y += 2)
        {
            // The stem swings through two whole cycles over the height, so its top and bottom line
            // up when the texture repeats. The v * 40 term puts the five stems out of step.
            double xx = x + std::sin((y + v * 40) * tau / N * 2) * 8;
            c.disc(xx, y, 1.2, rgbc(80, 60, 30));
            // As y goes up in twos, this holds at every fifth step. The parity of y / 10 switches
            // sides: the leaf at row 0 sits on the left, the one at row 10 on the right.
            if(y % 10 == 0)
            {
                double side = ((y / 10) & 1) ? 6 : -6;
                c.ellipse(xx + side, y, 5, 3.5, mixc(rgbc(30, 100, 30), rgbc(90, 160, 60), r.unit()));
            }
        }
    }
}

void lattice(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    // The same scheme as the wire fence, starting at -N to cover the lower left corner, but with
    // wide slats 32 texels apart.
    for(int k = -N; k < 2 * N; k += 32)
    {
        c.line(k, 0, k + N, N, rgbc(150, 110, 65), 6);
        c.line(k + N, 0, k, N, rgbc(170, 125, 75), 6);
    }
}

void grasstufts(canvas& c, uint32_t, rng& r) { tufts(c, r, false); }

void tallgrass(canvas& c, uint32_t, rng& r) { tufts(c, r, true); }

void flowers(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 12; ++i)
    {
        double x = 8 + r.unit() * 112, y = 20 + r.unit() * 60;
        // The stem goes from the head down to the bottom edge and is drawn first, so the petals
        // hide its upper end.
        c.line(x, y, x + (r.unit() - 0.5) * 10, N, rgbc(50, 120, 40), 2);
        colour petal = i % 3 == 0 ? rgbc(230, 60, 70) : i % 3 == 1 ? rgbc(250, 220, 60) : rgbc(200, 120, 230);
        // Five discs of radius 4 sit 5 texels from the centre. The yellow disc drawn afterwards
        // covers the place where they meet.
        for(int k = 0; k < 5; ++k)
            c.disc(x + std::cos(k * tau / 5) * 5, y + std::sin(k * tau / 5) * 5, 4, petal);
        c.disc(x, y, 3, rgbc(250, 200, 50));
    }
}

void ropenet(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int k = 0; k < N; k += 21)
    {
        c.line(k + 10, 0, k + 10, N, rgbc(190, 160, 110), 3);
        c.line(0, k + 10, N, k + 10, rgbc(170, 140, 95), 3);
    }
    // Knots use the same start of 10 and step of 21 as the ropes, so they land on the crossings.
    // Change the spacing in both loops together.
    for(int y = 10; y < N; y += 21)
        for(int x = 10; x < N; x += 21) c.disc(x, y, 3.5, rgbc(150, 120, 80));
}

void window(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.frame(0, 0, N - 1, N - 1, rgbc(230, 230, 225), 10);
    // The bars cover 59 to 68, ten texels like the frame, centred on a 128-texel canvas. The four
    // panes keep the mask.
    c.rect(59, 0, 68, N - 1, rgbc(230, 230, 225));
    c.rect(0, 59, N - 1, 68, rgbc(230, 230, 225));
    c.bevel(0, 0, N - 1, N - 1, 1.05, 0.7, 2);
}

void ladder(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int x : {10, 110})
    {
        c.rect(x, 0, x + 8, N - 1, rgbc(150, 105, 60));
        c.rect(x, 0, x + 1, N - 1, rgbc(190, 140, 90));
    }
    for(int y = 8; y < N; y += 32)
    {
        // Rungs begin on the last column of the left rail, 18, and stop just before the right rail
        // at 110, so there is no gap at either end.
        c.rect(18, y, 109, y + 6, rgbc(140, 95, 55));
        c.rect(18, y, 109, y, rgbc(185, 135, 85));
    }
}

void tree(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    // The trunk comes before the crown, whose lower leaves then hide its top at row 70.
    c.rect(56, 70, 72, N - 1, rgbc(100, 70, 40));
    for(int i = 0; i < 40; ++i)
    {
        // The distance has no square root, so the clumps gather towards the middle and the crown
        // is densest there.
        double a = r.unit() * tau, d = r.unit() * 34;
        c.disc(64 + std::cos(a) * d, 46 + std::sin(a) * d * 0.8, 12 + r.unit() * 6,
               mixc(rgbc(30, 90, 30), rgbc(90, 160, 60), r.unit()));
    }
}

void picketfence(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.rect(0, 30, N - 1, 40, rgbc(225, 225, 215));
    c.rect(0, 96, N - 1, 106, rgbc(225, 225, 215));
    for(int x = 2; x < N; x += 21)
    {
        // A picket covers 15 of every 21 columns, which leaves gaps of 6. The rails are already
        // drawn, so they show only in these gaps.
        c.rect(x, 14, x + 14, N - 1, rgbc(240, 240, 232));
        c.polygon({double(x), 14, x + 7.0, 2, x + 14.0, 14}, rgbc(240, 240, 232));
        c.rect(x + 13, 14, x + 14, N - 1, rgbc(190, 190, 180));
    }
}

void barbedwire(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int w = 0; w < 3; ++w)
    {
        // Wires lie at rows 24, 64 and 104, and two short crossed strokes every 24 columns form
        // the barbs.
        double y = 24 + w * 40;
        c.line(0, y, N, y, rgbc(120, 120, 125), 2);
        for(int x = 8; x < N; x += 24)
        {
            c.line(x - 4, y - 4, x + 4, y + 4, rgbc(150, 150, 155), 1.5);
            c.line(x - 4, y + 4, x + 4, y - 4, rgbc(150, 150, 155), 1.5);
        }
    }
}

void bush(canvas& c, uint32_t, rng& r)
{
    fillmask(c);
    for(int i = 0; i < 220; ++i)
    {
        // Here the square root spreads the clumps evenly, so the bush is as dense at its rim as in
        // its middle.
        double a = r.unit() * tau, d = std::sqrt(r.unit()) * 56;
        c.disc(64 + std::cos(a) * d, 68 + std::sin(a) * d * 0.9, 5 + r.unit() * 4,
               mixc(rgbc(25, 80, 25), rgbc(90, 150, 50), r.unit()));
    }
}

void palm(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int k = 0; k < 7; ++k)
    {
        double a = k * tau / 7 + 0.2;
        // The direction dx, dy has length 1, and -dy, dx is at right angles to it. The frond is a
        // kite that is widest 34 texels out, with 13 to each side, and ends in a point at 62.
        double dx = std::cos(a), dy = std::sin(a);
        double ex = 64 + dx * 62, ey = 64 + dy * 62, mx = 64 + dx * 34, my = 64 + dy * 34;
        colour g = mixc(rgbc(40, 110, 35), rgbc(100, 170, 60), k / 7.0);
        c.polygon({64, 64, mx - dy * 13, my + dx * 13, ex, ey, mx + dy * 13, my - dx * 13}, g);
        c.line(64, 64, ex, ey, shade(g, 0.6), 2);
        // Strokes of the mask colour, 8 to 48 texels out, cut the frond into leaflets. They must
        // follow the leaf and its midrib to cut through both. A stroke reaches 10 to each side: at
        // 24 the frond is only about 9 wide and is severed, while at 32 it is about 12 and its
        // edges hold together.
        for(int i = 1; i < 7; ++i)
        {
            double x = 64 + dx * i * 8, y = 64 + dy * i * 8;
            c.line(x - dy * 10, y + dx * 10, x + dy * 10, y - dx * 10, maskcolour, 1);
        }
    }
}

void chain(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int y = 0; y < N; y += 32)
    {
        // Ring centres are 16 apart but the rings reach 11 out, so neighbours overlap. The narrow
        // ellipse between them goes on last and looks like a link seen edge-on.
        c.ring(64, y + 8, 7, 11, rgbc(150, 150, 155));
        c.ring(64, y + 24, 7, 11, rgbc(120, 120, 125));
        c.ellipse(64, y + 16, 3, 12, rgbc(140, 140, 145));
    }
}

void gate(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.rect(0, 20, N - 1, 26, rgbc(40, 40, 45));
    c.rect(0, N - 16, N - 1, N - 10, rgbc(40, 40, 45));
    for(int x = 8; x < N; x += 16)
    {
        c.rect(x - 2, 10, x + 2, N - 1, rgbc(40, 40, 45));
        // Writing x + 0.0 makes the value a double, as braces don't accept an int variable where a
        // double is wanted.
        c.polygon({x - 5.0, 12, x + 0.0, 0, x + 5.0, 12}, rgbc(200, 170, 60));
    }
    // Rings are centred midway between two bars, as 16 is between 8 and 24, and their outer radius
    // of 11 makes them touch both.
    for(int x = 16; x < N; x += 32) c.ring(x, 60, 8, 11, rgbc(40, 40, 45));
}

void trellis(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    for(int k = 0; k < N; k += 16)
    {
        // Upright slats go first, so the slightly darker level ones pass over them at the
        // crossings.
        c.rect(k, 0, k + 3, N - 1, rgbc(235, 235, 230));
        c.rect(0, k, N - 1, k + 3, rgbc(220, 220, 215));
    }
}

} // namespace paint
