// metal.cpp: plates, crates, doors, pipes, machines and polished metal.
#include "content/painters/painters.h"

#include <algorithm>
#include <cmath>

namespace {

// Three stacked discs make the rivet look raised: a dark one shifted down and right as shadow, the
// body, then a small bright one at the upper left. The order matters, since each covers part of
// the one before.
void rivet(canvas& c, double x, double y, colour base)
{
    c.disc(x + 0.6, y + 0.6, 2.4, shade(base, 0.5));
    c.disc(x, y, 2.2, shade(base, 1.15));
    c.disc(x - 0.6, y - 0.6, 0.9, shade(base, 1.45));
}

void brushed(canvas& c, colour base, uint32_t seed, double streaks = 0.08)
{
    c.eachtexel([&](int x, int y) {
        // The y coordinate is stretched 16 and 64 times while x is not, so the noise changes
        // quickly down the texture and slowly across it, which gives horizontal streaks. The two
        // layers weigh half each.
        double n = tilenoise(x / double(N), y / double(N) * 16, 2, seed) * 0.5 +
                   tilenoise(x / double(N), y / double(N) * 64, 4, seed + 1) * 0.5;
        double m = tilefbm(x / double(N), y / double(N), 4, 3, seed + 2);
        // The streak noise is centred on zero before scaling, so `streaks` is the swing around the
        // base colour. With n at 1, m at 0.5 and the default 0.08, the factor is 1.08.
        return shade(base, 1 + streaks * (n * 2 - 1) + 0.08 * (m - 0.5));
    });
}

// Polished metal with broad diagonal highlights.
void polished(canvas& c, colour base, uint32_t s)
{
    c.eachtexel([&](int x, int y) {
        // The sine is moved into 0 to 1, so the factor runs from 0.7 to 1.2 before the noise is
        // added. At x = 0 and y = N / 4 the sine is 1 and gives the brightest band.
        double k = std::sin((x * 0.6 + y) * tau / N) * 0.5 + 0.5;
        double n2 = tilefbm(x / double(N), y / double(N), 4, 3, s);
        return shade(base, 0.7 + 0.5 * k + 0.15 * (n2 - 0.5));
    });
}

// Brushed wall panels with a lit strip and a vent.
void techpanel(canvas& c, colour base, colour strip, uint32_t s)
{
    brushed(c, base, s, 0.04);
    // One wide panel fills the upper half and two square ones share the lower half. The strip and
    // the vent are painted over them afterwards.
    c.bevel(0, 0, N - 1, 63, 1.25, 0.65, 3);
    c.bevel(0, 64, 63, N - 1, 1.25, 0.65, 3);
    c.bevel(64, 64, N - 1, N - 1, 1.25, 0.65, 3);
    c.rect(16, 28, 112, 34, strip);
    c.rect(86, 80, 110, 110, shade(base, 0.6));
    // Five slats, starting at rows 84, 89, 94, 99 and 104, stay inside the vent's dark rectangle,
    // which spans 80 to 110.
    for(int y = 84; y < 108; y += 5) c.rect(88, y, 108, y + 1, shade(base, 1.3));
}

} // namespace

namespace paint {

void metalcrate(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(110, 120, 125), s);
    c.frame(0, 0, N - 1, N - 1, rgbc(70, 78, 82), 10);
    c.bevel(0, 0, N - 1, N - 1, 1.3, 0.6, 3);
    // Six bars start at x = 24 and step by 16, the last at 104. Their ends at 14 and N - 15 keep
    // clear of the frame, which is 10 thick.
    for(int x = 24; x < 110; x += 16) c.rect(x, 14, x + 6, N - 15, rgbc(95, 104, 108));
    for(double x : {5.0, 122.0})
        for(double y : {5.0, 122.0}) rivet(c, x, y, rgbc(110, 118, 122));
}

void treadplate(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(150, 152, 155), s, 0.05);
    for(int y = 0; y < N; y += 16)
        for(int x = 0; x < N; x += 16)
        {
            // x and y are multiples of 16, so the division is exact and the lowest bit alternates
            // like a chessboard. Tile (16, 0) gives 1 and flips; (16, 16) gives 2 and does not.
            bool flip = ((x + y) / 16) & 1;
            double cx = x + 8, cy = y + 8;
            double dx = flip ? 4 : -4;
            // The dark line is the same stroke moved one texel right and down. It has to come
            // before the light one, or it would cover the raised bar instead of edging it.
            c.line(cx - dx + 1, cy - 4 + 1, cx + dx + 1, cy + 4 + 1, rgbc(90, 92, 95), 3);
            c.line(cx - dx, cy - 4, cx + dx, cy + 4, rgbc(195, 197, 200), 3);
        }
}

void rivetplate(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(120, 128, 135), s);
    c.frame(0, 0, N - 1, N - 1, rgbc(80, 85, 90), 2);
    c.line(0, 64, N, 64, rgbc(80, 85, 90), 2);
    // Rows 58 and 70 lie 6 texels either side of the seam at 64, and rows 6 and 122 follow the
    // outer edges.
    for(int x = 8; x < N; x += 16)
        for(double y : {6.0, 58.0, 70.0, 122.0}) rivet(c, x, y, rgbc(120, 128, 135));
}

void rust(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(120, 110, 100), s);
    c.eachtexel([&](int x, int y) {
        double k = tilefbm(x / double(N), y / double(N), 4, 5, s + 3);
        // Rust starts where the noise passes 0.48 and is solid from about 0.65. A noise of 0.58
        // mixes in 60 percent. Elsewhere c.get keeps the brushed metal, so that must be painted
        // first.
        return k > 0.48 ? mixc(c.get(x, y), rgbc(140, 70, 30), std::min(1.0, (k - 0.48) * 6)) : c.get(x, y);
    });
    c.grain(0.1, s);
}

void corrugated(canvas& c, uint32_t s, rng&)
{
    // A ridge repeats after 16 columns. Column 4 is the crest at 1.1 and column 12 the trough at
    // 0.5.
    c.eachtexel([](int x, int) { return shade(rgbc(150, 158, 160), 0.8 + 0.3 * std::sin(x * tau / 16)); });
    c.mottle(0.1, 4, s);
    c.grain(0.04, s);
}

void controlpanel(canvas& c, uint32_t s, rng& r)
{
    brushed(c, rgbc(80, 88, 95), s);
    c.rect(10, 10, 70, 50, rgbc(20, 40, 30));
    // Bars share a left edge and have random lengths, like lines of readout. The limit of 50 keeps
    // them short of the display's right edge at 70.
    for(int y = 16; y < 46; y += 6) c.rect(14, y, 14 + r.below(50), y + 2, rgbc(80, 220, 120));
    for(int i = 0; i < 8; ++i)
    {
        colour lamp = i % 3 == 0 ? rgbc(230, 50, 40) : i % 3 == 1 ? rgbc(240, 200, 40) : rgbc(60, 200, 80);
        // The lamps fill two columns and four rows from the index. Lamp 5 goes to x = 106, y = 36,
        // and 5 % 3 = 2 makes it green.
        c.disc(86 + (i % 2) * 20, 16 + (i / 2) * 10, 3.5, lamp);
    }
    for(int i = 0; i < 12; ++i)
    {
        // Twelve keys lie in two rows of six. Key 7 lands at x = 29, y = 92, and the last one ends
        // at x = 119, y = 110.
        int x = 10 + (i % 6) * 19, y = 66 + (i / 6) * 26;
        c.rect(x, y, x + 14, y + 18, rgbc(160, 165, 170));
        c.bevel(x, y, x + 14, y + 18, 1.3, 0.6, 2);
    }
    c.bevel(0, 0, N - 1, N - 1, 1.2, 0.6, 2);
}

void metaldoor(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(130, 135, 140), s);
    c.frame(0, 0, N - 1, N - 1, rgbc(80, 82, 85), 4);
    c.bevel(12, 12, 115, 115, 1.25, 0.6, 3);
    c.rect(96, 56, 106, 76, rgbc(60, 60, 65));
    c.rect(30, 24, 97, 36, rgbc(200, 200, 60));
    c.text("AUTHORISED", 64, 27, 1, rgbc(30, 30, 30), true);
}

void gold(canvas& c, uint32_t s, rng&) { polished(c, rgbc(220, 175, 60), s); }

void chrome(canvas& c, uint32_t s, rng&) { polished(c, rgbc(190, 195, 205), s); }

void pipes(canvas& c, uint32_t, rng&)
{
    c.fill(rgbc(60, 60, 65));
    for(int p = 0; p < 4; ++p)
    {
        colour pc = p % 2 ? rgbc(150, 60, 40) : rgbc(90, 110, 120);
        c.eachtexel(0, p * 32 + 4, N - 1, p * 32 + 27, [&](int, int y) {
            // Half a sine wave over the pipe's rows makes it look round: 0.4 at its top row, 1.2
            // twelve rows down, and about 0.5 at its last row.
            return shade(pc, 0.4 + 0.8 * std::sin((y - p * 32 - 4) / 24.0 * tau / 2));
        });
        // The collar starts two rows above the pipe and ends two rows below it, so it looks
        // thicker. It moves 10 texels right from one pipe to the next.
        c.rect(40 + p * 10, p * 32 + 2, 46 + p * 10, p * 32 + 29, shade(pc, 0.8));
    }
}

void vent(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(140, 145, 150), s);
    for(int y = 12; y < 116; y += 10)
    {
        c.rect(12, y, 115, y + 5, rgbc(30, 30, 35));
        // The light lip starts on the slot's lowest row, so it has to be drawn after the dark
        // slot.
        c.rect(12, y + 5, 115, y + 6, rgbc(190, 195, 200));
    }
    for(double x : {6.0, 121.0})
        for(double y : {6.0, 121.0}) rivet(c, x, y, rgbc(140, 145, 150));
}

void circuit(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(20, 90, 45));
    for(int i = 0; i < 40; ++i)
    {
        double x = r.below(16) * 8, y = r.below(16) * 8;
        // A trace runs across or down, not diagonally. When x2 equals x, through the first draw or
        // a zero length, y2 gets the length instead. From x = 24, a length of 3 steps across ends
        // at x = 48 with y unchanged. If both lengths are zero, just the pad is left.
        double x2 = x + (r.below(2) ? r.below(6) * 8 : 0), y2 = x2 == x ? y + r.below(6) * 8 : y;
        c.line(x, y, x2, y2, rgbc(200, 170, 80), 2);
        c.disc(x2, y2, 2.5, rgbc(220, 200, 120));
    }
    for(int i = 0; i < 4; ++i)
    {
        // The range leaves room for a chip 22 by 14 and for the legs, which reach 3 texels above
        // its top and 17 below that top.
        int x = 10 + r.below(90), y = 10 + r.below(90);
        c.rect(x, y, x + 22, y + 14, rgbc(25, 25, 28));
        for(int k = x + 2; k < x + 22; k += 4)
        {
            c.rect(k, y - 3, k + 1, y - 1, rgbc(200, 200, 200));
            c.rect(k, y + 15, k + 1, y + 17, rgbc(200, 200, 200));
        }
    }
}

void screen(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(15, 25, 30));
    for(int y = 10; y < 118; y += 9) c.rect(10, y, 10 + r.below(100), y + 4, rgbc(60, 230, 120));
    // Darkening alternate rows after the text gives scan lines across both text and background.
    // The frame follows, so it is not dimmed.
    for(int y = 0; y < N; y += 2) c.blendrect(0, y, N - 1, y, rgbc(0, 0, 0), 0.3);
    c.frame(0, 0, N - 1, N - 1, rgbc(50, 50, 55), 4);
}

void signback(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(150, 155, 160), s);
    c.frame(0, 0, N - 1, N - 1, rgbc(120, 125, 130), 3);
    c.rect(56, 0, 71, N - 1, rgbc(110, 112, 115));
    rivet(c, 64, 20, rgbc(140, 140, 145));
    rivet(c, 64, 108, rgbc(140, 140, 145));
}

void rocketbody(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(235, 235, 235));
    c.rect(0, 0, N - 1, 18, rgbc(200, 40, 40));
    c.rect(0, 100, N - 1, N - 1, rgbc(200, 40, 40));
    c.text("KVL", 64, 50, 3, rgbc(40, 40, 40), true);
    // Mottling comes last so that it marks the bands and lettering as well as the white.
    c.mottle(0.04, 4, s);
}

void fightergrey(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(120, 128, 135), rgbc(150, 158, 165), 4, 3, s, 2.0);
    for(int y = 0; y < N; y += 32) c.rect(0, y, N - 1, y, rgbc(90, 95, 100));
    // Lines at columns 0, 43 and 86 split the width into three nearly equal panels.
    for(int x = 0; x < N; x += 43) c.rect(x, 0, x, N - 1, rgbc(90, 95, 100));
    for(int x = 4; x < N; x += 8) c.set(x, 4, rgbc(80, 80, 85));
}

void floorgrid(canvas& c, uint32_t s, rng&)
{
    brushed(c, rgbc(90, 95, 100), s);
    for(int k = 0; k < N; k += 16)
    {
        c.rect(k, 0, k + 1, N - 1, rgbc(50, 52, 55));
        c.rect(0, k, N - 1, k + 1, rgbc(50, 52, 55));
        // A light column right beside the two-texel groove makes the tile edge look raised.
        // Horizontal grooves get no such edge.
        c.rect(k + 2, 0, k + 2, N - 1, rgbc(140, 145, 150));
    }
}

void techblue(canvas& c, uint32_t s, rng&) { techpanel(c, rgbc(50, 70, 110), rgbc(90, 200, 255), s); }

void techlight(canvas& c, uint32_t s, rng&) { techpanel(c, rgbc(190, 195, 200), rgbc(255, 160, 40), s); }

} // namespace paint
