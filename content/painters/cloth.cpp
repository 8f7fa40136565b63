// cloth.cpp: cloth, leather, fur, skin, hair and faces.
#include "content/painters/painters.h"

#include <cmath>

namespace {

// A fine cloth weave in one colour.
void weave(canvas& c, colour base, uint32_t seed, double depth = 0.1)
{
    c.eachtexel([&](int x, int y) {
        // Squares of two by two texels alternate between the thread on top and the thread beneath.
        bool over = ((x / 2) + (y / 2)) & 1;
        // Raised squares are lightened and sunken ones darkened, with only 0.3 of the effect on
        // odd columns or odd rows, which rounds the threads. With depth 0.1 the factors are 1.1
        // and 1.03 against 0.9 and 0.97.
        return shade(base, over ? 1 + depth * ((x & 1) ? 0.3 : 1) : 1 - depth * ((y & 1) ? 0.3 : 1));
    });
    c.mottle(0.06, 8, seed);
    c.grain(0.03, seed + 1);
}

void skin(canvas& c, colour tone, uint32_t s)
{
    c.fill(tone);
    c.mottle(0.05, 4, s);
    c.grain(0.02, s);
}

void hair(canvas& c, colour h, uint32_t s)
{
    c.eachtexel([&](int x, int y) {
        // The noise is sampled four times more slowly down the image than across it, which draws
        // it out into upright strands.
        return shade(h, 0.75 + 0.5 * tilenoise(x / double(N), y / double(N) * 0.25, 32, s));
    });
    c.grain(0.05, s);
}

// A cloth weave strewn with golden stars.
void starweave(canvas& c, colour base, uint32_t s)
{
    weave(c, base, s, 0.06);
    // Three rows of three stars, 42 apart, with the middle row shifted 20 to the right. Star 3,
    // the first of that row, is centred on (30, 62).
    for(int i = 0; i < 9; ++i)
        c.polygon(starpoints(10 + (i % 3) * 42 + (i / 3 % 2) * 20, 20 + (i / 3) * 42, 9, 4), rgbc(240, 220, 90));
}

// A face: skin, eyes, brows, nose and mouth; hair over the top quarter when hair is given.
struct facestyle
{
    // skin and hair must stay the first two members in this order: the painters below fill them by
    // position and set the rest by name.
    colour skin;
    colour hair;
    // Without hair the brows are drawn in the line colour instead of a darkened hair colour.
    bool hashair = true;
    colour iris = rgbc(70, 110, 160);
    // Also changes the mouth, which is then drawn thicker and in the colour of lips. Without
    // lashes that colour is not used.
    bool lashes = false;
    colour lips = rgbc(170, 80, 80);
    // Drawn in the hair colour, with a mouth of its own in place of the curved one.
    bool beard = false;
    // Replaces the eyes entirely, so iris, brows and lashes have no effect with it.
    bool shades = false;
    bool ink = false; // drawn in ink on paper
};

void face(canvas& c, const facestyle& f, uint32_t seed)
{
    // The face is painted in layers, each covering what lies beneath, so the order of the steps
    // matters from here on.
    c.fill(f.skin);
    c.mottle(0.05, 4, seed);
    colour line = f.ink ? rgbc(30, 30, 40) : shade(f.skin, 0.55);
    if(f.hashair)
    {
        c.rect(0, 0, N - 1, 22, f.hair);
        // A fringe of triangles eight texels wide hangs from the hair band at row 22 down to row
        // 32.
        for(int x = 0; x < N; x += 8) c.polygon({double(x), 22, x + 8.0, 22, x + 4.0, 32}, f.hair);
        c.mottle(0.0, 4, seed);
    }
    if(f.shades)
    {
        c.rect(18, 46, 110, 52, rgbc(25, 25, 30));
        c.ellipse(40, 56, 20, 13, rgbc(20, 20, 28));
        c.ellipse(88, 56, 20, 13, rgbc(20, 20, 28));
        c.line(30, 50, 40, 48, rgbc(140, 150, 180), 2);
        c.line(78, 50, 88, 48, rgbc(140, 150, 180), 2);
    }
    else
    {
        for(int side = 0; side < 2; ++side)
        {
            // The eyes sit 22 either side of the middle column, 64.
            double ex = side ? 86 : 42;
            c.ellipse(ex, 56, 13, 9, f.ink ? rgbc(250, 250, 245) : rgbc(245, 245, 240));
            c.disc(ex, 57, 6, f.iris);
            // White, iris, pupil and highlight go on from largest to smallest, as each would hide
            // the one before if drawn later. The highlight is set up and to the left in both eyes.
            c.disc(ex, 57, 3, rgbc(15, 15, 20));
            c.disc(ex - 2, 55, 1.5, rgbc(255, 255, 255));
            c.line(ex - 14, 42, ex + 12, 40 - (side ? 0 : 2), f.hashair ? shade(f.hair, 0.8) : line, 3);
            if(f.lashes)
                for(int k = -2; k <= 2; ++k) c.line(ex + k * 5, 47, ex + k * 6, 43, rgbc(20, 20, 20), 1.5);
            if(f.ink) c.ring(ex, 56, 12, 13.5, line);
        }
    }
    // Nose and mouth.
    c.line(64, 60, 60, 80, line, 2);
    c.line(60, 80, 67, 81, line, 2);
    if(f.beard)
    {
        // Starts at row 84, just below the nose, which ends at 81. The mouth is laid over it
        // afterwards.
        c.polygon({20, 84, 108, 84, 96, 122, 64, 128, 32, 122}, f.hair);
        c.ellipse(64, 98, 16, 6, shade(f.skin, 0.5));
        c.ellipse(64, 96, 14, 3, rgbc(180, 90, 90));
    }
    else
    {
        for(int i = 0; i <= 20; ++i)
        {
            double a = i / 20.0;
            // Half a sine wave laid out as 21 overlapping discs. The ends stay at row 98 and the
            // middle drops to 105; rows count downwards, so the corners turn up in a smile.
            double x = 44 + 40 * a, y = 98 + std::sin(a * tau / 2) * 7;
            c.disc(x, y, f.lashes ? 3.2 : 2.0, f.lashes ? f.lips : shade(f.skin, 0.5));
        }
    }
    // Ink drawings skip the grain and so keep their flat paper and sharp lines.
    if(!f.ink) c.grain(0.03, seed + 9);
}

} // namespace

namespace paint {

// A neutral grey, equal in red, green and blue, so the cloth brings no hue of its own.
void teamcloth(canvas& c, uint32_t s, rng&) { weave(c, rgbc(222, 222, 222), s, 0.09); }

void skinlight(canvas& c, uint32_t s, rng&) { skin(c, rgbc(235, 195, 160), s); }

void skinmedium(canvas& c, uint32_t s, rng&) { skin(c, rgbc(200, 150, 105), s); }

void skindark(canvas& c, uint32_t s, rng&) { skin(c, rgbc(120, 80, 55), s); }

void faceman(canvas& c, uint32_t s, rng&) { face(c, facestyle{rgbc(235, 195, 160), rgbc(100, 65, 35)}, s); }

void facewoman(canvas& c, uint32_t s, rng&)
{
    facestyle f{rgbc(240, 200, 170), rgbc(200, 150, 60)};
    f.lashes = true;
    f.iris = rgbc(60, 140, 90);
    face(c, f, s);
}

void facedark(canvas& c, uint32_t s, rng&) { face(c, facestyle{rgbc(120, 80, 55), rgbc(25, 20, 20)}, s); }

void facepaper(canvas& c, uint32_t s, rng&)
{
    facestyle f{rgbc(245, 245, 238), rgbc(0, 0, 0)};
    // With no hair and no beard, the hair colour given above is never drawn.
    f.hashair = false;
    f.ink = true;
    f.iris = rgbc(40, 60, 160);
    face(c, f, s);
}

void denim(canvas& c, uint32_t s, rng&)
{
    // Diagonal twill: lines of equal x + y share a shade, two light and then two dark, repeating
    // every four texels.
    c.eachtexel([](int x, int y) { return shade(rgbc(60, 90, 150), ((x + y) % 4 < 2) ? 1.08 : 0.9); });
    c.mottle(0.12, 8, s);
    c.grain(0.06, s);
}

void redcloth(canvas& c, uint32_t s, rng&) { weave(c, rgbc(180, 40, 40), s); }

void greencloth(canvas& c, uint32_t s, rng&) { weave(c, rgbc(60, 130, 60), s); }

void leather(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(110, 65, 35), rgbc(140, 90, 50), 16, 4, s, 1.4);
    c.grain(0.1, s);
    c.frame(4, 4, N - 5, N - 5, rgbc(80, 45, 25));
    // A row of stitches just inside the top edge of the frame, three texels long with gaps of
    // three, since rect includes both its end columns.
    for(int x = 8; x < N - 8; x += 6) c.rect(x, 8, x + 2, 8, rgbc(200, 180, 140));
}

void hairbrown(canvas& c, uint32_t s, rng&) { hair(c, rgbc(100, 65, 35), s); }

void hairblond(canvas& c, uint32_t s, rng&) { hair(c, rgbc(225, 190, 110), s); }

void hairblack(canvas& c, uint32_t s, rng&) { hair(c, rgbc(35, 30, 30), s); }

void camo(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(110, 120, 70));
    for(int layer = 0; layer < 3; ++layer)
    {
        colour col = layer == 0 ? rgbc(70, 85, 45) : layer == 1 ? rgbc(120, 95, 60) : rgbc(40, 40, 30);
        c.eachtexel([&](int x, int y) {
            // Returning the texel's own colour leaves it as it was, so each layer adds patches
            // only where its noise passes 0.58, and later layers cover earlier ones. A higher
            // threshold gives smaller patches. The seed moves by 31 per layer so that the patches
            // do not coincide.
            return tilefbm(x / double(N), y / double(N), 4, 3, s + layer * 31) > 0.58 ? col : c.get(x, y);
        });
    }
    c.grain(0.05, s);
}

void robe(canvas& c, uint32_t s, rng&) { starweave(c, rgbc(90, 50, 140), s); }

void starcloth(canvas& c, uint32_t s, rng&) { starweave(c, rgbc(40, 50, 120), s); }

void pinstripe(canvas& c, uint32_t s, rng&)
{
    weave(c, rgbc(45, 45, 55), s, 0.05);
    for(int x = 4; x < N; x += 12) c.rect(x, 0, x, N - 1, rgbc(140, 140, 150));
}

void plaid(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([](int x, int y) {
        bool bx = (x % 32) < 10, by = (y % 32) < 10, thin = (x % 32) == 20 || (y % 32) == 20;
        // The order of the tests decides what lies on top: thin yellow lines, then crossings, then
        // single bands, then the ground. Texel (5, 5) is a crossing, (5, 15) a band and (20, 5) a
        // yellow line.
        if(thin) return rgbc(220, 200, 90);
        if(bx && by) return rgbc(40, 30, 50);
        if(bx || by) return rgbc(100, 35, 45);
        return rgbc(170, 40, 40);
    });
    c.grain(0.05, s);
}

void stripes(canvas& c, uint32_t s, rng&)
{
    c.eachtexel([](int, int y) { return (y / 16) % 2 ? rgbc(240, 240, 235) : rgbc(40, 90, 170); });
    c.mottle(0.05, 4, s);
}

void carpet(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(150, 30, 35), rgbc(175, 45, 45), 32, 2, s);
    c.frame(8, 8, N - 9, N - 9, rgbc(220, 180, 70), 3);
    // The grain comes last so that it roughens the border as well as the pile.
    c.grain(0.1, s);
}

void eyes(canvas& c, uint32_t, rng&)
{
    // Everything outside the eyes keeps the mask colour. No mottle or grain follows, as either
    // would alter those texels too.
    fillmask(c);
    for(double ex : {36.0, 92.0})
    {
        c.ellipse(ex, 64, 22, 26, rgbc(20, 20, 20));
        c.ellipse(ex, 64, 19, 23, rgbc(250, 250, 250));
        c.disc(ex + 4, 68, 10, rgbc(60, 120, 200));
        c.disc(ex + 4, 68, 5, rgbc(10, 10, 10));
        c.disc(ex + 1, 64, 3, rgbc(255, 255, 255));
    }
}

void mouth(canvas& c, uint32_t, rng&)
{
    fillmask(c);
    c.ellipse(64, 58, 52, 34, rgbc(60, 15, 20));
    // Cuts the ellipse, which spans rows 24 to 92, down to its lower part by painting the mask
    // colour over rows 16 to 56. Teeth and tongue must follow and stay below row 56.
    c.rect(8, 16, 120, 56, maskcolour);
    c.rect(30, 58, 98, 66, rgbc(250, 250, 245));
    c.ellipse(64, 84, 22, 6, rgbc(220, 90, 100));
}

void fur(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(120, 90, 60));
    for(int i = 0; i < 1500; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        // Each hair runs six texels down and leans at most 1.5 to either side, in a random mix of
        // dark and light brown.
        c.line(x, y, x + (r.unit() - 0.5) * 3, y + 6, mixc(rgbc(80, 55, 35), rgbc(190, 150, 110), r.unit()));
    }
}

void scales(canvas& c, uint32_t, rng& r)
{
    c.fill(rgbc(30, 80, 40));
    for(int row = 0; row < 12; ++row)
        for(int col = 0; col < 9; ++col)
        {
            // Odd rows shift by half a scale. Rows are 12 apart but a scale is 18 high, so each
            // row overlaps the one above, and the top row must be drawn first.
            double x = col * 16 + (row & 1) * 8, y = row * 12 - 4;
            c.ellipse(x, y + 1, 9, 10, rgbc(20, 60, 30));
            c.ellipse(x, y, 8, 9, shade(rgbc(60, 140, 70), 0.85 + 0.3 * r.unit()));
            c.ellipse(x - 2, y - 3, 3, 3, rgbc(120, 190, 110));
        }
}

void facebeard(canvas& c, uint32_t s, rng&)
{
    facestyle f{rgbc(225, 180, 145), rgbc(120, 70, 40)};
    f.beard = true;
    f.iris = rgbc(90, 70, 40);
    face(c, f, s);
}

void facebox(canvas& c, uint32_t s, rng&)
{
    card(c, s);
    c.rect(26, 40, 50, 62, rgbc(30, 25, 20));
    c.rect(78, 40, 102, 62, rgbc(30, 25, 20));
    c.polygon({30, 88, 98, 88, 86, 104, 42, 104}, rgbc(30, 25, 20));
    // The brows slope down towards the middle, which gives the box a stern look.
    c.line(20, 30, 52, 34, rgbc(60, 45, 30), 3);
    c.line(76, 34, 108, 30, rgbc(60, 45, 30), 3);
}

void facealien(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(130, 200, 110));
    c.mottle(0.08, 4, s);
    c.ellipse(40, 58, 20, 13, rgbc(10, 10, 15));
    c.ellipse(88, 58, 20, 13, rgbc(10, 10, 15));
    c.disc(34, 54, 4, rgbc(200, 220, 255));
    c.disc(82, 54, 4, rgbc(200, 220, 255));
    c.line(54, 100, 74, 100, rgbc(50, 90, 50), 2);
}

void faceshades(canvas& c, uint32_t s, rng&)
{
    facestyle f{rgbc(205, 160, 120), rgbc(230, 200, 90)};
    // The eyes are not drawn under shades, so no iris colour is set here.
    f.shades = true;
    face(c, f, s);
}

void polkadots(canvas& c, uint32_t s, rng&)
{
    c.fill(rgbc(200, 50, 90));
    for(int y = 0; y < 8; ++y)
        for(int x = 0; x < 8; ++x) c.disc(x * 16 + (y & 1) * 8 + 4, y * 16 + 8, 4.5, rgbc(250, 245, 240));
    c.grain(0.03, s);
}

void football(canvas& c, uint32_t s, rng&)
{
    c.noisefill(rgbc(130, 70, 35), rgbc(150, 85, 45), 16, 3, s);
    c.grain(0.08, s);
    // The lacing goes on after the grain and stays plain: one upright bar, then seven crossbars at
    // rows 30 to 90, each four rows thick.
    c.rect(60, 24, 67, 104, rgbc(245, 245, 240));
    for(int y = 30; y < 100; y += 10) c.rect(50, y, 77, y + 3, rgbc(245, 245, 240));
}

} // namespace paint
