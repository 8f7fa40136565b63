// textures.cpp: the 173 procedural textures of a texture set, painted from the texture map.
#include "content/canvas.h"
#include "content/content.h"
#include "content/rng.h"
#include "content/shapes.h"
#include "content/texturemap.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const int N = canvas::size;
const double tau = 6.28318530717958647692;

uint32_t seedof(int n, int salt = 0) { return uint32_t(n) * 2654435761u + uint32_t(salt) * 40503u + 17u; }

colour vary(colour c, rng& r, double amount)
{
    double f = 1 + amount * (r.unit() * 2 - 1);
    return shade(c, f);
}

// --- building blocks -------------------------------------------------------------------------

void wraprect(canvas& c, int x0, int y0, int x1, int y1, colour col)
{
    for(int y = y0; y <= y1; ++y)
        for(int x = x0; x <= x1; ++x) c.set(x, y, col);
}

void wrapbevel(canvas& c, int x0, int y0, int x1, int y1, double light, double dark, int width)
{
    for(int i = 0; i < width; ++i)
    {
        for(int x = x0 + i; x <= x1 - i; ++x)
        {
            c.set(x, y0 + i, shade(c.get(x, y0 + i), light));
            c.set(x, y1 - i, shade(c.get(x, y1 - i), dark));
        }
        for(int y = y0 + i + 1; y < y1 - i; ++y)
        {
            c.set(x0 + i, y, shade(c.get(x0 + i, y), light));
            c.set(x1 - i, y, shade(c.get(x1 - i, y), dark));
        }
    }
}

// Rows of bricks or blocks in mortar; every other row is offset by half a brick when staggered.
void bricks(canvas& c, colour brick, colour mortar, int rows, int cols, uint32_t seed, double vary_ = 0.15,
            int gap = 2, bool stagger = true, double rough = 0.12)
{
    rng r(seed);
    c.noisefill(shade(mortar, 0.85), shade(mortar, 1.1), 16, 3, seed + 1);
    int h = N / rows, w = N / cols;
    for(int row = 0; row < rows; ++row)
    {
        int off = (stagger && (row & 1)) ? w / 2 : 0;
        for(int col = 0; col < cols; ++col)
        {
            colour b = vary(brick, r, vary_);
            int x0 = col * w + off + gap / 2, y0 = row * h + gap / 2;
            int x1 = x0 + w - gap - 1, y1 = y0 + h - gap - 1;
            wraprect(c, x0, y0, x1, y1, b);
            wrapbevel(c, x0, y0, x1, y1, 1.12, 0.8, 1);
        }
    }
    c.mottle(rough, 8, seed + 2);
    c.grain(0.06, seed + 3);
}

// Nearest-point cells on a wrapping grid: for each texel the distance to the nearest and second
// nearest point and the nearest point's id.
struct cellinfo
{
    double d1, d2;
    int id;
};

cellinfo cells(int x, int y, int n, uint32_t seed)
{
    double cw = double(N) / n;
    int cx = int(x / cw), cy = int(y / cw);
    cellinfo best{1e9, 1e9, 0};
    for(int dy = -1; dy <= 1; ++dy)
        for(int dx = -1; dx <= 1; ++dx)
        {
            int gx = cx + dx, gy = cy + dy;
            int wx = ((gx % n) + n) % n, wy = ((gy % n) + n) % n;
            double px = (gx + 0.15 + 0.7 * latticevalue(wx, wy, seed)) * cw;
            double py = (gy + 0.15 + 0.7 * latticevalue(wx, wy, seed + 99)) * cw;
            double d = std::hypot(x + 0.5 - px, y + 0.5 - py);
            if(d < best.d1)
            {
                best.d2 = best.d1;
                best.d1 = d;
                best.id = wy * n + wx;
            }
            else if(d < best.d2)
                best.d2 = d;
        }
    return best;
}

// Rounded stones in darker gaps.
void stones(canvas& c, colour stone, colour gap, int n, uint32_t seed, double varyamount = 0.2)
{
    for(int y = 0; y < N; ++y)
        for(int x = 0; x < N; ++x)
        {
            cellinfo ci = cells(x, y, n, seed);
            double edge = ci.d2 - ci.d1;
            double f = 1 + varyamount * (latticevalue(ci.id, 3, seed) * 2 - 1);
            colour s = shade(stone, f * (0.85 + 0.25 * std::min(1.0, edge / 6.0)));
            c.set(x, y, edge < 2.0 ? gap : s);
        }
    c.mottle(0.1, 16, seed + 5);
    c.grain(0.07, seed + 6);
}

// Boards running up and down with wood grain, dark seams and nails.
void planks(canvas& c, colour wood, int count, uint32_t seed, bool nails = true)
{
    rng r(seed);
    int w = N / count;
    for(int b = 0; b < count; ++b)
    {
        colour bw = vary(wood, r, 0.12);
        double phase = r.unit() * 10;
        for(int y = 0; y < N; ++y)
            for(int x = b * w; x < (b + 1) * w; ++x)
            {
                double n = tilefbm(x / double(N), y / double(N), 4, 3, seed + b);
                double grain = std::sin((x - b * w) * 0.9 + n * 9 + phase + std::sin(y * tau / N) * 1.5);
                c.set(x, y, shade(bw, 0.88 + 0.12 * grain + 0.1 * (n - 0.5)));
            }
        for(int y = 0; y < N; ++y)
        {
            c.set(b * w, y, shade(bw, 0.45));
            c.set(b * w + w - 1, y, shade(bw, 0.7));
        }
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

// Square tiles with grout; checkered tiles alternate between a and b.
void tiles(canvas& c, colour a, colour b, int n, colour grout, uint32_t seed, bool checker, int gap = 2)
{
    rng r(seed);
    int w = N / n;
    c.fill(grout);
    for(int ty = 0; ty < n; ++ty)
        for(int tx = 0; tx < n; ++tx)
        {
            colour t = checker ? (((tx + ty) & 1) ? b : a) : mixc(a, b, r.unit());
            t = vary(t, r, 0.05);
            int x0 = tx * w + gap / 2, y0 = ty * w + gap / 2;
            c.rect(x0, y0, x0 + w - gap - 1, y0 + w - gap - 1, t);
            c.bevel(x0, y0, x0 + w - gap - 1, y0 + w - gap - 1, 1.1, 0.88, 1);
        }
    c.mottle(0.05, 8, seed + 1);
    c.grain(0.03, seed + 2);
}

void rivet(canvas& c, double x, double y, colour base)
{
    c.disc(x + 0.6, y + 0.6, 2.4, shade(base, 0.5));
    c.disc(x, y, 2.2, shade(base, 1.15));
    c.disc(x - 0.6, y - 0.6, 0.9, shade(base, 1.45));
}

void brushed(canvas& c, colour base, uint32_t seed, double streaks = 0.08)
{
    for(int y = 0; y < N; ++y)
        for(int x = 0; x < N; ++x)
        {
            double n = tilenoise(x / double(N), y / double(N) * 16, 2, seed) * 0.5 +
                       tilenoise(x / double(N), y / double(N) * 64, 4, seed + 1) * 0.5;
            double m = tilefbm(x / double(N), y / double(N), 4, 3, seed + 2);
            c.set(x, y, shade(base, 1 + streaks * (n * 2 - 1) + 0.08 * (m - 0.5)));
        }
}

// Ground of two colours with speckles.
void ground(canvas& c, colour a, colour b, int cells_, uint32_t seed, double speck = 0.12)
{
    c.noisefill(a, b, cells_, 4, seed, 1.6);
    c.grain(speck, seed + 1);
}

// Grass blades over a ground colour.
void grass(canvas& c, colour dark, colour light, uint32_t seed, int blades = 900)
{
    ground(c, shade(dark, 0.8), dark, 8, seed, 0.05);
    rng r(seed + 3);
    for(int i = 0; i < blades; ++i)
    {
        double x = r.unit() * N, y = r.unit() * N;
        double len = 3 + r.unit() * 5, lean = (r.unit() - 0.5) * 3;
        c.line(x, y, x + lean, y - len, mixc(dark, light, r.unit()));
    }
    c.mottle(0.12, 4, seed + 4);
}

// A fine cloth weave in one colour.
void weave(canvas& c, colour base, uint32_t seed, double depth = 0.1)
{
    for(int y = 0; y < N; ++y)
        for(int x = 0; x < N; ++x)
        {
            bool over = ((x / 2) + (y / 2)) & 1;
            double f = over ? 1 + depth * ((x & 1) ? 0.3 : 1) : 1 - depth * ((y & 1) ? 0.3 : 1);
            c.set(x, y, shade(base, f));
        }
    c.mottle(0.06, 8, seed);
    c.grain(0.03, seed + 1);
}

void fillmask(canvas& c) { c.fill(maskcolour); }

// A five-pointed star.
std::vector<double> starpoints(double cx, double cy, double r0, double r1, double turn = 0)
{
    std::vector<double> p;
    for(int i = 0; i < 10; ++i)
    {
        double a = turn - tau / 4 + i * tau / 10;
        double r = (i & 1) ? r1 : r0;
        p.push_back(cx + std::cos(a) * r);
        p.push_back(cy + std::sin(a) * r);
    }
    return p;
}

// A face: skin, eyes, brows, nose and mouth; hair over the top quarter when hair is given.
struct facestyle
{
    colour skin;
    colour hair;
    bool hashair = true;
    colour iris = rgbc(70, 110, 160);
    bool lashes = false;
    colour lips = rgbc(170, 80, 80);
    bool beard = false;
    bool shades = false;
    bool ink = false; // drawn in ink on paper
};

void face(canvas& c, const facestyle& f, uint32_t seed)
{
    c.fill(f.skin);
    c.mottle(0.05, 4, seed);
    colour line = f.ink ? rgbc(30, 30, 40) : shade(f.skin, 0.55);
    if(f.hashair)
    {
        c.rect(0, 0, N - 1, 22, f.hair);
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
            double ex = side ? 86 : 42;
            c.ellipse(ex, 56, 13, 9, f.ink ? rgbc(250, 250, 245) : rgbc(245, 245, 240));
            c.disc(ex, 57, 6, f.iris);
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
        c.polygon({20, 84, 108, 84, 96, 122, 64, 128, 32, 122}, f.hair);
        c.ellipse(64, 98, 16, 6, shade(f.skin, 0.5));
        c.ellipse(64, 96, 14, 3, rgbc(180, 90, 90));
    }
    else
    {
        for(int i = 0; i <= 20; ++i)
        {
            double a = i / 20.0;
            double x = 44 + 40 * a, y = 98 + std::sin(a * tau / 2) * 7;
            c.disc(x, y, f.lashes ? 3.2 : 2.0, f.lashes ? f.lips : shade(f.skin, 0.5));
        }
    }
    if(!f.ink) c.grain(0.03, seed + 9);
}

// A round icon of a power-up on a coloured disc over a dark square.
void iconbase(canvas& c, colour disc, uint32_t seed)
{
    c.noisefill(rgbc(30, 30, 40), rgbc(50, 50, 65), 8, 3, seed);
    c.disc(64, 64, 58, shade(disc, 0.55));
    c.disc(64, 64, 54, disc);
    c.disc(58, 56, 36, shade(disc, 1.12));
    c.ring(64, 64, 54, 58, rgbc(240, 240, 240));
}

// A glowing zigzag running down the texture, for the lightning bolt and energy.
void zigzag(canvas& c, double x, uint32_t seed, colour glow, colour core, double width)
{
    rng r(seed);
    double px = x, py = -2;
    while(py < N + 2)
    {
        double nx = x + (r.unit() - 0.5) * 44, ny = py + 8 + r.unit() * 10;
        c.line(px, py, nx, ny, glow, width + 6);
        px = nx;
        py = ny;
    }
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

// A vertical sky gradient from `top` at the top row to `bottom` at the bottom row, with clouds.
void sky(canvas& c, colour top, colour bottom, colour cloud, double clouds, uint32_t seed)
{
    for(int y = 0; y < N; ++y)
        for(int x = 0; x < N; ++x)
        {
            colour s = mixc(top, bottom, y / double(N - 1));
            double n = tilefbm(x / double(N), y / double(N), 4, 4, seed);
            double k = std::max(0.0, (n - (1 - clouds)) / clouds);
            c.set(x, y, mixc(s, cloud, std::min(1.0, k * 1.8)));
        }
}

void stars(canvas& c, int count, uint32_t seed)
{
    rng r(seed);
    for(int i = 0; i < count; ++i)
    {
        int x = r.below(N), y = r.below(N);
        double b = 120 + r.unit() * 135;
        c.set(x, y, rgbc(b, b, b * 0.95 + 10));
        if(r.unit() < 0.08)
        {
            c.set(x + 1, y, rgbc(b * 0.6, b * 0.6, b * 0.7));
            c.set(x, y + 1, rgbc(b * 0.6, b * 0.6, b * 0.7));
        }
    }
}

// --- the texture map ---------------------------------------------------------------------------

void paint(int n, canvas& c)
{
    uint32_t s = seedof(n);
    rng r(s);
    switch(n)
    {
    case TX_STONEBLOCKS: bricks(c, rgbc(150, 146, 138), rgbc(95, 92, 88), 4, 2, s, 0.12, 3, true, 0.18); break;
    case TX_REDBRICK: bricks(c, rgbc(165, 72, 52), rgbc(185, 178, 165), 8, 4, s, 0.15); break;
    case TX_DARKBRICK: bricks(c, rgbc(88, 60, 55), rgbc(60, 58, 56), 8, 4, s, 0.2); break;
    case TX_CONCRETE:
        c.noisefill(rgbc(140, 140, 136), rgbc(170, 170, 165), 8, 5, s, 1.2);
        c.grain(0.08, s);
        for(int i = 0; i < 40; ++i) c.disc(r.unit() * N, r.unit() * N, 0.8 + r.unit(), rgbc(110, 110, 108));
        break;
    case TX_CONCRETEPANELS:
        c.noisefill(rgbc(150, 150, 150), rgbc(178, 176, 172), 8, 4, s);
        c.grain(0.05, s);
        c.frame(0, 0, N - 1, N - 1, rgbc(100, 100, 100), 2);
        c.line(0, 63, N, 63, rgbc(110, 110, 110), 2);
        for(double x : {14.0, 114.0})
            for(double y : {14.0, 50.0, 78.0, 114.0}) c.ring(x, y, 2, 4, rgbc(120, 120, 118));
        break;
    case TX_COBBLES: stones(c, rgbc(130, 125, 118), rgbc(60, 56, 50), 5, s); break;
    case TX_SANDSTONE: bricks(c, rgbc(200, 170, 120), rgbc(160, 135, 95), 4, 2, s, 0.08, 2, true, 0.2); break;
    case TX_MARBLE:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double t = tilefbm(x / double(N), y / double(N), 4, 5, s);
                double v = std::fabs(std::sin((x + y) * tau / N + t * 12));
                c.set(x, y, mixc(rgbc(235, 232, 228), rgbc(150, 150, 160), std::pow(1 - v, 6)));
            }
        c.frame(0, 0, N - 1, N - 1, rgbc(200, 198, 195));
        break;
    case TX_PLANKS: planks(c, rgbc(170, 120, 70), 4, s); break;
    case TX_DARKPLANKS: planks(c, rgbc(95, 62, 38), 4, s); break;
    case TX_CRATE:
        planks(c, rgbc(185, 140, 80), 4, s, false);
        c.frame(0, 0, N - 1, N - 1, rgbc(120, 85, 45), 12);
        c.bevel(0, 0, N - 1, N - 1, 1.2, 0.7, 3);
        c.bevel(12, 12, N - 13, N - 13, 0.7, 1.2, 2);
        c.line(12, 14, N - 14, N - 12, rgbc(135, 95, 50), 11);
        for(double x : {6.0, 121.0})
            for(double y : {6.0, 121.0}) c.disc(x, y, 2, rgbc(70, 70, 70));
        c.grain(0.05, s);
        break;
    case TX_METALCRATE:
        brushed(c, rgbc(110, 120, 125), s);
        c.frame(0, 0, N - 1, N - 1, rgbc(70, 78, 82), 10);
        c.bevel(0, 0, N - 1, N - 1, 1.3, 0.6, 3);
        for(int x = 24; x < 110; x += 16) c.rect(x, 14, x + 6, N - 15, rgbc(95, 104, 108));
        for(double x : {5.0, 122.0})
            for(double y : {5.0, 122.0}) rivet(c, x, y, rgbc(110, 118, 122));
        break;
    case TX_TREADPLATE:
        brushed(c, rgbc(150, 152, 155), s, 0.05);
        for(int y = 0; y < N; y += 16)
            for(int x = 0; x < N; x += 16)
            {
                bool flip = ((x + y) / 16) & 1;
                double cx = x + 8, cy = y + 8;
                double dx = flip ? 4 : -4;
                c.line(cx - dx + 1, cy - 4 + 1, cx + dx + 1, cy + 4 + 1, rgbc(90, 92, 95), 3);
                c.line(cx - dx, cy - 4, cx + dx, cy + 4, rgbc(195, 197, 200), 3);
            }
        break;
    case TX_RIVETPLATE:
        brushed(c, rgbc(120, 128, 135), s);
        c.frame(0, 0, N - 1, N - 1, rgbc(80, 85, 90), 2);
        c.line(0, 64, N, 64, rgbc(80, 85, 90), 2);
        for(int x = 8; x < N; x += 16)
            for(double y : {6.0, 58.0, 70.0, 122.0}) rivet(c, x, y, rgbc(120, 128, 135));
        break;
    case TX_RUST:
        brushed(c, rgbc(120, 110, 100), s);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double k = tilefbm(x / double(N), y / double(N), 4, 5, s + 3);
                if(k > 0.48) c.set(x, y, mixc(c.get(x, y), rgbc(140, 70, 30), std::min(1.0, (k - 0.48) * 6)));
            }
        c.grain(0.1, s);
        break;
    case TX_CORRUGATED:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
                c.set(x, y, shade(rgbc(150, 158, 160), 0.8 + 0.3 * std::sin(x * tau / 16)));
        c.mottle(0.1, 4, s);
        c.grain(0.04, s);
        break;
    case TX_CHECKERTILES: tiles(c, rgbc(235, 235, 230), rgbc(40, 40, 45), 4, rgbc(120, 120, 120), s, true); break;
    case TX_BLUETILES: tiles(c, rgbc(110, 160, 210), rgbc(140, 190, 230), 8, rgbc(225, 225, 220), s, false); break;
    case TX_TERRACOTTA: tiles(c, rgbc(185, 95, 60), rgbc(160, 80, 50), 4, rgbc(150, 130, 110), s, false, 3); break;
    case TX_GRASS: grass(c, rgbc(60, 120, 40), rgbc(130, 190, 70), s); break;
    case TX_DIRT:
        ground(c, rgbc(110, 80, 55), rgbc(140, 105, 70), 8, s);
        for(int i = 0; i < 60; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N, rr = 1 + r.unit() * 2;
            c.disc(x + 0.7, y + 0.7, rr, rgbc(80, 60, 45));
            c.disc(x, y, rr, rgbc(150, 130, 110));
        }
        break;
    case TX_SAND:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
                double rip = std::sin((y + n * 30) * tau / 16);
                c.set(x, y, shade(rgbc(220, 195, 140), 0.94 + 0.05 * rip + 0.08 * (n - 0.5)));
            }
        c.grain(0.08, s);
        break;
    case TX_GRAVEL:
        c.fill(rgbc(80, 78, 75));
        for(int i = 0; i < 700; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N, rr = 1.5 + r.unit() * 2.5;
            colour g = vary(rgbc(140, 136, 130), r, 0.3);
            c.disc(x + 0.8, y + 0.8, rr, shade(g, 0.5));
            c.disc(x, y, rr, g);
            c.disc(x - rr * 0.3, y - rr * 0.3, rr * 0.4, shade(g, 1.25));
        }
        break;
    case TX_WATER:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n = tilefbm(x / double(N), y / double(N), 4, 4, s);
                double w = std::sin((x + n * 40) * tau / 32) * std::sin((y + n * 30) * tau / 32);
                c.set(x, y, mixc(rgbc(20, 70, 130), rgbc(80, 150, 200), 0.4 + 0.4 * w + 0.3 * (n - 0.5)));
            }
        break;
    case TX_LAVA:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                cellinfo ci = cells(x, y, 5, s);
                double edge = ci.d2 - ci.d1;
                double glow = std::exp(-edge / 3.0);
                double n = tilefbm(x / double(N), y / double(N), 8, 3, s + 1);
                colour crust = shade(rgbc(70, 25, 15), 0.8 + 0.4 * n);
                colour hot = mixc(rgbc(255, 90, 0), rgbc(255, 230, 80), glow);
                c.set(x, y, mixc(crust, hot, std::min(1.0, glow * 1.3)));
            }
        break;
    case TX_TEAMCLOTH: weave(c, rgbc(222, 222, 222), s, 0.09); break;
    case TX_SKINLIGHT: c.fill(rgbc(235, 195, 160)); c.mottle(0.05, 4, s); c.grain(0.02, s); break;
    case TX_SKINMEDIUM: c.fill(rgbc(200, 150, 105)); c.mottle(0.05, 4, s); c.grain(0.02, s); break;
    case TX_SKINDARK: c.fill(rgbc(120, 80, 55)); c.mottle(0.05, 4, s); c.grain(0.02, s); break;
    case TX_FACEMAN: face(c, facestyle{rgbc(235, 195, 160), rgbc(100, 65, 35)}, s); break;
    case TX_FACEWOMAN:
    {
        facestyle f{rgbc(240, 200, 170), rgbc(200, 150, 60)};
        f.lashes = true;
        f.iris = rgbc(60, 140, 90);
        face(c, f, s);
        break;
    }
    case TX_FACEDARK: face(c, facestyle{rgbc(120, 80, 55), rgbc(25, 20, 20)}, s); break;
    case TX_FACEPAPER:
    {
        facestyle f{rgbc(245, 245, 238), rgbc(0, 0, 0)};
        f.hashair = false;
        f.ink = true;
        f.iris = rgbc(40, 60, 160);
        face(c, f, s);
        break;
    }
    case TX_DENIM:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
                c.set(x, y, shade(rgbc(60, 90, 150), ((x + y) % 4 < 2) ? 1.08 : 0.9));
        c.mottle(0.12, 8, s);
        c.grain(0.06, s);
        break;
    case TX_REDCLOTH: weave(c, rgbc(180, 40, 40), s); break;
    case TX_GREENCLOTH: weave(c, rgbc(60, 130, 60), s); break;
    case TX_FENCE:
        fillmask(c);
        for(int k = -N; k < 2 * N; k += 16)
        {
            c.line(k, 0, k + N, N, rgbc(150, 155, 160), 2.2);
            c.line(k + N, 0, k, N, rgbc(175, 180, 185), 2.2);
        }
        break;
    case TX_LEATHER:
        c.noisefill(rgbc(110, 65, 35), rgbc(140, 90, 50), 16, 4, s, 1.4);
        c.grain(0.1, s);
        c.frame(4, 4, N - 5, N - 5, rgbc(80, 45, 25));
        for(int x = 8; x < N - 8; x += 6) c.rect(x, 8, x + 2, 8, rgbc(200, 180, 140));
        break;
    case TX_HAIRBROWN:
    case TX_HAIRBLOND:
    case TX_HAIRBLACK:
    {
        colour h = n == TX_HAIRBROWN ? rgbc(100, 65, 35) : n == TX_HAIRBLOND ? rgbc(225, 190, 110) : rgbc(35, 30, 30);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double k = tilenoise(x / double(N), y / double(N) * 0.25, 32, s);
                c.set(x, y, shade(h, 0.75 + 0.5 * k));
            }
        c.grain(0.05, s);
        break;
    }
    case TX_NEWSPAPER:
        c.fill(rgbc(225, 222, 210));
        c.rect(6, 6, N - 7, 20, rgbc(40, 40, 40));
        c.text("DAILY NEWS", 64, 9, 1, rgbc(225, 222, 210), true);
        c.rect(70, 28, N - 7, 70, rgbc(150, 150, 150));
        c.line(74, 64, 95, 40, rgbc(90, 90, 90), 3);
        c.line(95, 40, 118, 62, rgbc(90, 90, 90), 3);
        for(int col = 0; col < 2; ++col)
            for(int y = 28; y < N - 6; y += 5)
            {
                if(col == 1 && y < 74) continue;
                int x0 = col ? 70 : 6, x1 = col ? N - 7 : 64;
                c.rect(x0, y, x1 - r.below(12), y + 1, rgbc(90, 90, 90));
            }
        c.grain(0.04, s);
        break;
    case TX_FOLIAGE:
        fillmask(c);
        for(int i = 0; i < 260; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N, a = r.unit() * tau;
            colour g = mixc(rgbc(30, 90, 25), rgbc(110, 170, 60), r.unit());
            double dx = std::cos(a) * 6, dy = std::sin(a) * 6;
            c.polygon({x - dx, y - dy, x - dy * 0.45, y + dx * 0.45, x + dx, y + dy, x + dy * 0.45, y - dx * 0.45}, g);
        }
        break;
    case TX_PAPER:
        c.fill(rgbc(245, 245, 240));
        for(int y = 12; y < N; y += 9) c.rect(0, y, N - 1, y, rgbc(170, 195, 230));
        c.rect(18, 0, 18, N - 1, rgbc(230, 120, 120));
        c.grain(0.02, s);
        break;
    case TX_CARDBOARD:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
                c.set(x, y, shade(rgbc(190, 150, 100), 0.97 + 0.03 * std::sin(x * tau / 6)));
        c.mottle(0.08, 8, s);
        c.rect(0, 54, N - 1, 74, rgbc(205, 170, 110));
        c.bevel(0, 54, N - 1, 74, 1.08, 0.9, 1);
        c.text("THIS SIDE UP", 64, 100, 1, rgbc(90, 60, 40), true);
        c.polygon({56, 96, 64, 84, 72, 96}, rgbc(90, 60, 40));
        c.grain(0.04, s);
        break;
    case TX_CHEESE:
        c.noisefill(rgbc(240, 195, 60), rgbc(250, 215, 90), 8, 3, s);
        for(int i = 0; i < 14; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N, rr = 3 + r.unit() * 8;
            c.disc(x, y, rr, rgbc(205, 150, 35));
            c.disc(x + rr * 0.2, y + rr * 0.2, rr * 0.8, rgbc(185, 130, 25));
        }
        c.grain(0.03, s);
        break;
    case TX_GRATE:
        fillmask(c);
        for(int k = 0; k < N; k += 16)
        {
            c.rect(k, 0, k + 3, N - 1, rgbc(90, 95, 100));
            c.rect(0, k, N - 1, k + 3, rgbc(110, 115, 120));
            c.rect(k, 0, k, N - 1, rgbc(140, 145, 150));
            c.rect(0, k, N - 1, k, rgbc(150, 155, 160));
        }
        break;
    case TX_RAILING:
        fillmask(c);
        c.rect(0, 4, N - 1, 11, rgbc(50, 50, 55));
        c.rect(0, N - 12, N - 1, N - 5, rgbc(50, 50, 55));
        for(int x = 6; x < N; x += 16)
        {
            c.rect(x, 0, x + 4, N - 1, rgbc(45, 45, 50));
            c.rect(x + 1, 0, x + 1, N - 1, rgbc(95, 95, 105));
        }
        break;
    case TX_IVY:
        fillmask(c);
        for(int v = 0; v < 5; ++v)
        {
            double x = 12 + v * 26 + r.unit() * 6;
            for(int y = 0; y < N; y += 2)
            {
                double xx = x + std::sin((y + v * 40) * tau / N * 2) * 8;
                c.disc(xx, y, 1.2, rgbc(80, 60, 30));
                if(y % 10 == 0)
                {
                    double side = ((y / 10) & 1) ? 6 : -6;
                    c.ellipse(xx + side, y, 5, 3.5, mixc(rgbc(30, 100, 30), rgbc(90, 160, 60), r.unit()));
                }
            }
        }
        break;
    case TX_STARDECAL:
        fillmask(c);
        c.polygon(starpoints(64, 68, 62, 26), rgbc(240, 240, 235));
        for(int i = 0; i < 5; ++i)
        {
            double a = -tau / 4 + i * tau / 5;
            c.line(64, 68, 64 + std::cos(a) * 58, 68 + std::sin(a) * 58, rgbc(180, 180, 200), 1.5);
        }
        break;
    case TX_LATTICE:
        fillmask(c);
        for(int k = -N; k < 2 * N; k += 32)
        {
            c.line(k, 0, k + N, N, rgbc(150, 110, 65), 6);
            c.line(k + N, 0, k, N, rgbc(170, 125, 75), 6);
        }
        break;
    case TX_BARK:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n = tilenoise(x / double(N), y / double(N), 16, s) * 0.6 +
                           tilenoise(x / double(N) , y / double(N), 4, s + 1) * 0.4;
                double ridge = std::fabs(std::sin((x + n * 20) * tau / 16));
                c.set(x, y, shade(rgbc(100, 75, 50), 0.55 + 0.6 * ridge));
            }
        c.grain(0.06, s);
        break;
    case TX_LOGEND:
        c.fill(rgbc(100, 75, 50));
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double d = std::hypot(x - 64.0, y - 64.0);
                double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
                if(d < 60) c.set(x, y, shade(rgbc(210, 170, 115), 0.85 + 0.15 * std::sin((d + n * 6) * 1.2)));
            }
        c.ring(64, 64, 56, 61, rgbc(90, 65, 40));
        c.line(64, 64, 100, 80, rgbc(120, 85, 55), 1.5);
        break;
    case TX_GRASSTUFTS:
    case TX_TALLGRASS:
    {
        fillmask(c);
        bool tall = n == TX_TALLGRASS;
        for(int i = 0; i < (tall ? 140 : 90); ++i)
        {
            double x = r.unit() * N, h = (tall ? 70 : 40) + r.unit() * (tall ? 55 : 40);
            double lean = (r.unit() - 0.5) * 30;
            colour g = tall ? mixc(rgbc(120, 140, 50), rgbc(200, 200, 100), r.unit())
                            : mixc(rgbc(40, 110, 30), rgbc(120, 190, 70), r.unit());
            c.polygon({x - 2, double(N), x + 2, double(N), x + lean, N - h}, g);
        }
        break;
    }
    case TX_FLOWERS:
        fillmask(c);
        for(int i = 0; i < 12; ++i)
        {
            double x = 8 + r.unit() * 112, y = 20 + r.unit() * 60;
            c.line(x, y, x + (r.unit() - 0.5) * 10, N, rgbc(50, 120, 40), 2);
            colour petal = i % 3 == 0 ? rgbc(230, 60, 70) : i % 3 == 1 ? rgbc(250, 220, 60) : rgbc(200, 120, 230);
            for(int k = 0; k < 5; ++k)
                c.disc(x + std::cos(k * tau / 5) * 5, y + std::sin(k * tau / 5) * 5, 4, petal);
            c.disc(x, y, 3, rgbc(250, 200, 50));
        }
        break;
    case TX_KELP:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n = tilefbm(x / double(N), y / double(N), 4, 3, s);
                double band = std::sin((x + std::sin(y * tau / N * 2) * 10) * tau / 32);
                c.set(x, y, shade(rgbc(50, 110, 60), 0.8 + 0.2 * band + 0.3 * (n - 0.5)));
            }
        c.grain(0.04, s);
        break;
    case TX_CAMO:
        c.fill(rgbc(110, 120, 70));
        for(int layer = 0; layer < 3; ++layer)
        {
            colour col = layer == 0 ? rgbc(70, 85, 45) : layer == 1 ? rgbc(120, 95, 60) : rgbc(40, 40, 30);
            for(int y = 0; y < N; ++y)
                for(int x = 0; x < N; ++x)
                    if(tilefbm(x / double(N), y / double(N), 4, 3, s + layer * 31) > 0.58) c.set(x, y, col);
        }
        c.grain(0.05, s);
        break;
    case TX_ROBE:
    case TX_STARCLOTH:
    {
        weave(c, n == TX_ROBE ? rgbc(90, 50, 140) : rgbc(40, 50, 120), s, 0.06);
        for(int i = 0; i < 9; ++i)
            c.polygon(starpoints(10 + (i % 3) * 42 + (i / 3 % 2) * 20, 20 + (i / 3) * 42, 9, 4), rgbc(240, 220, 90));
        break;
    }
    case TX_PINSTRIPE:
        weave(c, rgbc(45, 45, 55), s, 0.05);
        for(int x = 4; x < N; x += 12) c.rect(x, 0, x, N - 1, rgbc(140, 140, 150));
        break;
    case TX_PLAID:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                bool bx = (x % 32) < 10, by = (y % 32) < 10, thin = (x % 32) == 20 || (y % 32) == 20;
                colour col = rgbc(170, 40, 40);
                if(bx && by) col = rgbc(40, 30, 50);
                else if(bx || by) col = rgbc(100, 35, 45);
                if(thin) col = rgbc(220, 200, 90);
                c.set(x, y, col);
            }
        c.grain(0.05, s);
        break;
    case TX_STRIPES:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, (y / 16) % 2 ? rgbc(240, 240, 235) : rgbc(40, 90, 170));
        c.mottle(0.05, 4, s);
        break;
    case TX_ICE:
        c.noisefill(rgbc(170, 210, 235), rgbc(225, 240, 250), 4, 5, s, 1.3);
        for(int i = 0; i < 8; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N;
            c.line(x, y, x + (r.unit() - 0.5) * 60, y + (r.unit() - 0.5) * 60, rgbc(240, 250, 255));
        }
        break;
    case TX_COBWEB:
    case TX_CRACKS:
    {
        fillmask(c);
        if(n == TX_COBWEB)
        {
            for(int k = 0; k < 8; ++k)
                c.line(0, 0, std::cos(k * tau / 32) * 180, std::sin(k * tau / 32) * 180, rgbc(225, 225, 230), 1.2);
            for(double rad = 14; rad < 180; rad += 14)
                for(int k = 0; k < 7; ++k)
                {
                    double a0 = k * tau / 32, a1 = (k + 1) * tau / 32;
                    c.line(std::cos(a0) * rad, std::sin(a0) * rad, std::cos(a1) * (rad + 3), std::sin(a1) * (rad + 3),
                           rgbc(210, 210, 220), 1.2);
                }
        }
        else
        {
            for(int k = 0; k < 6; ++k)
            {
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
        break;
    }
    case TX_SNOW:
        c.noisefill(rgbc(225, 230, 240), rgbc(250, 252, 255), 8, 4, s);
        c.grain(0.04, s);
        break;
    case TX_SPLAT:
        fillmask(c);
        for(int i = 0; i < 5; ++i)
        {
            double x = 20 + r.unit() * 88, y = 20 + r.unit() * 88;
            c.disc(x, y, 7, rgbc(60, 55, 50));
            c.disc(x, y, 4, rgbc(20, 18, 16));
            for(int k = 0; k < 6; ++k)
            {
                double a = r.unit() * tau;
                c.line(x, y, x + std::cos(a) * 11, y + std::sin(a) * 11, rgbc(70, 65, 60), 1.5);
            }
        }
        break;
    case TX_WHITEPAINT: c.fill(rgbc(250, 250, 250)); break;
    case TX_ROPENET:
        fillmask(c);
        for(int k = 0; k < N; k += 21)
        {
            c.line(k + 10, 0, k + 10, N, rgbc(190, 160, 110), 3);
            c.line(0, k + 10, N, k + 10, rgbc(170, 140, 95), 3);
        }
        for(int y = 10; y < N; y += 21)
            for(int x = 10; x < N; x += 21) c.disc(x, y, 3.5, rgbc(150, 120, 80));
        break;
    case TX_HAZARD:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, ((x + y) / 22) % 2 ? rgbc(30, 30, 30) : rgbc(240, 200, 30));
        c.mottle(0.1, 8, s);
        c.grain(0.05, s);
        break;
    case TX_CONTROLPANEL:
        brushed(c, rgbc(80, 88, 95), s);
        c.rect(10, 10, 70, 50, rgbc(20, 40, 30));
        for(int y = 16; y < 46; y += 6) c.rect(14, y, 14 + r.below(50), y + 2, rgbc(80, 220, 120));
        for(int i = 0; i < 8; ++i)
        {
            colour lamp = i % 3 == 0 ? rgbc(230, 50, 40) : i % 3 == 1 ? rgbc(240, 200, 40) : rgbc(60, 200, 80);
            c.disc(86 + (i % 2) * 20, 16 + (i / 2) * 10, 3.5, lamp);
        }
        for(int i = 0; i < 12; ++i)
        {
            int x = 10 + (i % 6) * 19, y = 66 + (i / 6) * 26;
            c.rect(x, y, x + 14, y + 18, rgbc(160, 165, 170));
            c.bevel(x, y, x + 14, y + 18, 1.3, 0.6, 2);
        }
        c.bevel(0, 0, N - 1, N - 1, 1.2, 0.6, 2);
        break;
    case TX_WINDOW:
        fillmask(c);
        c.frame(0, 0, N - 1, N - 1, rgbc(230, 230, 225), 10);
        c.rect(59, 0, 68, N - 1, rgbc(230, 230, 225));
        c.rect(0, 59, N - 1, 68, rgbc(230, 230, 225));
        c.bevel(0, 0, N - 1, N - 1, 1.05, 0.7, 2);
        break;
    case TX_WOODDOOR:
        planks(c, rgbc(140, 95, 55), 3, s, false);
        for(int py : {10, 70})
        {
            c.bevel(14, py, 113, py + 48, 0.75, 1.2, 3);
        }
        c.disc(100, 66, 5, rgbc(200, 170, 60));
        c.disc(99, 65, 2, rgbc(250, 230, 140));
        break;
    case TX_METALDOOR:
        brushed(c, rgbc(130, 135, 140), s);
        c.frame(0, 0, N - 1, N - 1, rgbc(80, 82, 85), 4);
        c.bevel(12, 12, 115, 115, 1.25, 0.6, 3);
        c.rect(96, 56, 106, 76, rgbc(60, 60, 65));
        c.rect(30, 24, 97, 36, rgbc(200, 200, 60));
        c.text("AUTHORISED", 64, 27, 1, rgbc(30, 30, 30), true);
        break;
    case TX_ROOFTILES:
        c.fill(rgbc(110, 40, 30));
        for(int row = 0; row < 8; ++row)
            for(int col = 0; col < 8; ++col)
            {
                double x = col * 16 + (row & 1) * 8 + 8, y = row * 16;
                colour t = vary(rgbc(170, 70, 45), r, 0.12);
                for(int yy = 0; yy < 16; ++yy)
                    for(int xx = -8; xx < 8; ++xx)
                    {
                        double d = std::hypot(xx, yy - 4.0);
                        if(yy < 4 || d < 8) c.set(int(x) + xx, int(y) + yy, shade(t, 0.75 + 0.3 * (yy / 16.0)));
                    }
            }
        c.grain(0.05, s);
        break;
    case TX_THATCH:
        c.fill(rgbc(150, 120, 60));
        for(int i = 0; i < 1200; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N;
            c.line(x, y, x + (r.unit() - 0.5) * 4, y + 10 + r.unit() * 10, mixc(rgbc(130, 100, 45), rgbc(220, 190, 110), r.unit()));
        }
        break;
    case TX_CARPET:
        c.noisefill(rgbc(150, 30, 35), rgbc(175, 45, 45), 32, 2, s);
        c.frame(8, 8, N - 9, N - 9, rgbc(220, 180, 70), 3);
        c.grain(0.1, s);
        break;
    case TX_EYES:
        fillmask(c);
        for(double ex : {36.0, 92.0})
        {
            c.ellipse(ex, 64, 22, 26, rgbc(20, 20, 20));
            c.ellipse(ex, 64, 19, 23, rgbc(250, 250, 250));
            c.disc(ex + 4, 68, 10, rgbc(60, 120, 200));
            c.disc(ex + 4, 68, 5, rgbc(10, 10, 10));
            c.disc(ex + 1, 64, 3, rgbc(255, 255, 255));
        }
        break;
    case TX_MOUTH:
        fillmask(c);
        c.ellipse(64, 58, 52, 34, rgbc(60, 15, 20));
        c.rect(8, 16, 120, 56, maskcolour);
        c.rect(30, 58, 98, 66, rgbc(250, 250, 245));
        c.ellipse(64, 84, 22, 6, rgbc(220, 90, 100));
        break;
    case TX_GOLD:
    case TX_CHROME:
    {
        colour base = n == TX_GOLD ? rgbc(220, 175, 60) : rgbc(190, 195, 205);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double k = std::sin((x * 0.6 + y) * tau / N) * 0.5 + 0.5;
                double n2 = tilefbm(x / double(N), y / double(N), 4, 3, s);
                c.set(x, y, shade(base, 0.7 + 0.5 * k + 0.15 * (n2 - 0.5)));
            }
        break;
    }
    case TX_BLOODSPLAT:
        fillmask(c);
        c.disc(64, 64, 26, rgbc(140, 10, 15));
        for(int i = 0; i < 30; ++i)
        {
            double a = r.unit() * tau, d = 20 + r.unit() * 40;
            c.line(64, 64, 64 + std::cos(a) * d, 64 + std::sin(a) * d, rgbc(150, 15, 20), 3 + r.unit() * 4);
            c.disc(64 + std::cos(a) * (d + 4), 64 + std::sin(a) * (d + 4), 2 + r.unit() * 3, rgbc(120, 5, 10));
        }
        break;
    case TX_SCORCH:
        fillmask(c);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double d = std::hypot(x - 64.0, y - 64.0) / 60.0;
                double n2 = tilefbm(x / double(N), y / double(N), 8, 3, s);
                double k = 1 - d + (n2 - 0.5) * 0.8;
                if(k > 0.15) c.set(x, y, shade(rgbc(40, 35, 30), 1.3 - std::min(1.0, k)));
            }
        break;
    case TX_FIRE:
    case TX_EXPLOSION:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n2 = tilefbm(x / double(N), y / double(N), 4, 5, s);
                double k = n == TX_FIRE ? n2 * 0.7 + (y / double(N)) * 0.5 : n2 * 1.2;
                k = std::max(0.0, std::min(1.0, (k - 0.2) * 1.6));
                colour col = k < 0.5 ? mixc(rgbc(140, 20, 0), rgbc(255, 120, 0), k * 2)
                                     : mixc(rgbc(255, 120, 0), rgbc(255, 240, 150), (k - 0.5) * 2);
                c.set(x, y, col);
            }
        break;
    case TX_ENERGY:
        c.noisefill(rgbc(10, 30, 90), rgbc(40, 90, 200), 4, 4, s, 1.5);
        for(int i = 0; i < 3; ++i) zigzag(c, 20 + i * 44, s + i, rgbc(90, 160, 255), rgbc(230, 245, 255), 2);
        break;
    case TX_BLOOD: c.noisefill(rgbc(110, 5, 10), rgbc(170, 20, 25), 8, 4, s, 1.4); break;
    case TX_RUBBER:
        c.noisefill(rgbc(30, 30, 32), rgbc(45, 45, 48), 16, 3, s);
        for(int y = 0; y < N; y += 8) c.rect(0, y, N - 1, y + 1, rgbc(20, 20, 22));
        break;
    case TX_REDPLASTIC:
    case TX_BLUEPLASTIC:
    case TX_YELLOWPLASTIC:
    case TX_GREENPLASTIC:
    {
        colour base = n == TX_REDPLASTIC ? rgbc(210, 40, 40) : n == TX_BLUEPLASTIC ? rgbc(40, 90, 210)
                    : n == TX_YELLOWPLASTIC ? rgbc(240, 200, 40) : rgbc(50, 170, 70);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double d = std::hypot(x - 40.0, y - 40.0) / 120.0;
                c.set(x, y, shade(base, 1.2 - 0.4 * d));
            }
        c.grain(0.01, s);
        break;
    }
    case TX_GLASS:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double k = std::fmod((x + y) / 40.0, 1.0) < 0.15 ? 1.25 : 1.0;
                c.set(x, y, shade(mixc(rgbc(120, 170, 200), rgbc(170, 210, 230), y / 128.0), k));
            }
        c.frame(0, 0, N - 1, N - 1, rgbc(90, 100, 110), 3);
        break;
    case TX_MIRROR:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
                c.set(x, y, shade(rgbc(200, 210, 220), 0.75 + 0.35 * std::sin((x - y) * tau / 180)));
        break;
    case TX_SWISSCHEESE:
        c.noisefill(rgbc(245, 205, 80), rgbc(250, 220, 110), 8, 3, s);
        for(int i = 0; i < 12; ++i)
        {
            double x = 8 + r.unit() * 112, y = 8 + r.unit() * 112, rr = 5 + r.unit() * 9;
            c.disc(x, y, rr + 2, rgbc(215, 165, 50));
            c.disc(x, y, rr, maskcolour);
        }
        break;
    case TX_WALLPAPER:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, (x / 8) % 2 ? rgbc(215, 205, 170) : rgbc(195, 185, 150));
        c.rect(0, 100, N - 1, 104, rgbc(130, 90, 60));
        c.grain(0.03, s);
        break;
    case TX_FLORALPAPER:
        c.fill(rgbc(200, 215, 190));
        for(int y = 0; y < 4; ++y)
            for(int x = 0; x < 4; ++x)
            {
                double cx = x * 32 + (y & 1) * 16 + 8, cy = y * 32 + 16;
                for(int k = 0; k < 6; ++k)
                    c.disc(cx + std::cos(k * tau / 6) * 5, cy + std::sin(k * tau / 6) * 5, 3.5, rgbc(200, 110, 130));
                c.disc(cx, cy, 3, rgbc(240, 210, 110));
            }
        c.grain(0.03, s);
        break;
    case TX_CEILING:
        tiles(c, rgbc(225, 225, 220), rgbc(215, 215, 210), 2, rgbc(160, 160, 160), s, false, 4);
        for(int i = 0; i < 300; ++i) c.set(r.below(N), r.below(N), rgbc(170, 170, 165));
        break;
    case TX_ASPHALT:
    case TX_ROADLINE:
        c.noisefill(rgbc(55, 55, 58), rgbc(75, 75, 78), 16, 3, s);
        c.grain(0.18, s);
        if(n == TX_ROADLINE)
        {
            c.rect(58, 0, 69, 60, rgbc(235, 200, 40));
            c.mottle(0.08, 8, s + 1);
        }
        break;
    case TX_SIDEWALK:
        tiles(c, rgbc(180, 178, 170), rgbc(165, 163, 155), 2, rgbc(110, 108, 104), s, false, 3);
        c.grain(0.08, s);
        break;
    case TX_MANHOLE:
        c.noisefill(rgbc(55, 55, 58), rgbc(75, 75, 78), 16, 3, s);
        c.grain(0.15, s);
        c.disc(64, 64, 56, rgbc(60, 60, 62));
        c.disc(64, 64, 52, rgbc(85, 85, 88));
        for(int k = -44; k <= 44; k += 11) c.rect(64 + k - 2, 20, 64 + k + 2, 108, rgbc(70, 70, 72));
        c.ring(64, 64, 50, 53, rgbc(50, 50, 52));
        break;
    case TX_PIPES:
        c.fill(rgbc(60, 60, 65));
        for(int p = 0; p < 4; ++p)
        {
            colour pc = p % 2 ? rgbc(150, 60, 40) : rgbc(90, 110, 120);
            for(int x = 0; x < N; ++x)
                for(int y = p * 32 + 4; y < p * 32 + 28; ++y)
                {
                    double k = std::sin((y - p * 32 - 4) / 24.0 * tau / 2);
                    c.set(x, y, shade(pc, 0.4 + 0.8 * k));
                }
            c.rect(40 + p * 10, p * 32 + 2, 46 + p * 10, p * 32 + 29, shade(pc, 0.8));
        }
        break;
    case TX_VENT:
        brushed(c, rgbc(140, 145, 150), s);
        for(int y = 12; y < 116; y += 10)
        {
            c.rect(12, y, 115, y + 5, rgbc(30, 30, 35));
            c.rect(12, y + 5, 115, y + 6, rgbc(190, 195, 200));
        }
        for(double x : {6.0, 121.0})
            for(double y : {6.0, 121.0}) rivet(c, x, y, rgbc(140, 145, 150));
        break;
    case TX_CIRCUIT:
        c.fill(rgbc(20, 90, 45));
        for(int i = 0; i < 40; ++i)
        {
            double x = r.below(16) * 8, y = r.below(16) * 8;
            double x2 = x + (r.below(2) ? r.below(6) * 8 : 0), y2 = x2 == x ? y + r.below(6) * 8 : y;
            c.line(x, y, x2, y2, rgbc(200, 170, 80), 2);
            c.disc(x2, y2, 2.5, rgbc(220, 200, 120));
        }
        for(int i = 0; i < 4; ++i)
        {
            int x = 10 + r.below(90), y = 10 + r.below(90);
            c.rect(x, y, x + 22, y + 14, rgbc(25, 25, 28));
            for(int k = x + 2; k < x + 22; k += 4)
            {
                c.rect(k, y - 3, k + 1, y - 1, rgbc(200, 200, 200));
                c.rect(k, y + 15, k + 1, y + 17, rgbc(200, 200, 200));
            }
        }
        break;
    case TX_SCREEN:
        c.fill(rgbc(15, 25, 30));
        for(int y = 10; y < 118; y += 9) c.rect(10, y, 10 + r.below(100), y + 4, rgbc(60, 230, 120));
        for(int y = 0; y < N; y += 2) c.blendrect(0, y, N - 1, y, rgbc(0, 0, 0), 0.3);
        c.frame(0, 0, N - 1, N - 1, rgbc(50, 50, 55), 4);
        break;
    case TX_BOOKSHELF:
        planks(c, rgbc(110, 75, 45), 1, s, false);
        for(int shelf = 0; shelf < 3; ++shelf)
        {
            int y0 = shelf * 43 + 4, y1 = y0 + 34;
            int x = 4;
            while(x < N - 8)
            {
                int w = 5 + r.below(7), top = y0 + r.below(8);
                colour book = vary(r.below(3) == 0 ? rgbc(150, 40, 40) : r.below(2) ? rgbc(40, 70, 130) : rgbc(50, 110, 60), r, 0.3);
                c.rect(x, top, x + w - 1, y1, book);
                c.rect(x, top + 6, x + w - 1, top + 7, rgbc(220, 200, 120));
                x += w + 1;
            }
            c.rect(0, y1 + 1, N - 1, y1 + 6, rgbc(80, 55, 30));
        }
        break;
    case TX_MOSSYSTONE:
        bricks(c, rgbc(120, 122, 115), rgbc(80, 82, 78), 4, 2, s, 0.15, 3);
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double k = tilefbm(x / double(N), y / double(N), 4, 4, s + 8) + y / 400.0;
                if(k > 0.58) c.set(x, y, mixc(c.get(x, y), rgbc(70, 120, 40), std::min(1.0, (k - 0.58) * 5)));
            }
        break;
    case TX_MOSS: ground(c, rgbc(50, 90, 30), rgbc(100, 140, 50), 16, s, 0.15); break;
    case TX_MUD:
        ground(c, rgbc(70, 50, 35), rgbc(100, 75, 50), 8, s, 0.05);
        for(int i = 0; i < 10; ++i) c.ellipse(r.unit() * N, r.unit() * N, 6 + r.unit() * 8, 3 + r.unit() * 3, rgbc(60, 45, 30));
        break;
    case TX_ROCK: stones(c, rgbc(125, 118, 110), rgbc(70, 65, 60), 3, s, 0.15); c.mottle(0.2, 4, s + 9); break;
    case TX_GRANITE:
        c.noisefill(rgbc(150, 140, 140), rgbc(180, 170, 165), 8, 3, s);
        for(int i = 0; i < 1400; ++i)
            c.set(r.below(N), r.below(N), r.below(3) ? rgbc(60, 55, 55) : rgbc(230, 220, 215));
        break;
    case TX_OBSIDIAN:
        c.noisefill(rgbc(20, 18, 28), rgbc(45, 40, 60), 4, 5, s, 1.5);
        for(int i = 0; i < 10; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N;
            c.line(x, y, x + 20, y + 8, rgbc(90, 85, 120), 1);
        }
        break;
    case TX_LADDER:
        fillmask(c);
        for(int x : {10, 110}) { c.rect(x, 0, x + 8, N - 1, rgbc(150, 105, 60)); c.rect(x, 0, x + 1, N - 1, rgbc(190, 140, 90)); }
        for(int y = 8; y < N; y += 32) { c.rect(18, y, 109, y + 6, rgbc(140, 95, 55)); c.rect(18, y, 109, y, rgbc(185, 135, 85)); }
        break;
    case TX_FUR:
        c.fill(rgbc(120, 90, 60));
        for(int i = 0; i < 1500; ++i)
        {
            double x = r.unit() * N, y = r.unit() * N;
            c.line(x, y, x + (r.unit() - 0.5) * 3, y + 6, mixc(rgbc(80, 55, 35), rgbc(190, 150, 110), r.unit()));
        }
        break;
    case TX_SCALES:
        c.fill(rgbc(30, 80, 40));
        for(int row = 0; row < 12; ++row)
            for(int col = 0; col < 9; ++col)
            {
                double x = col * 16 + (row & 1) * 8, y = row * 12 - 4;
                c.ellipse(x, y + 1, 9, 10, rgbc(20, 60, 30));
                c.ellipse(x, y, 8, 9, shade(rgbc(60, 140, 70), 0.85 + 0.3 * r.unit()));
                c.ellipse(x - 2, y - 3, 3, 3, rgbc(120, 190, 110));
            }
        break;
    case TX_FACEBEARD:
    {
        facestyle f{rgbc(225, 180, 145), rgbc(120, 70, 40)};
        f.beard = true;
        f.iris = rgbc(90, 70, 40);
        face(c, f, s);
        break;
    }
    case TX_FACEBOX:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, shade(rgbc(190, 150, 100), 0.97 + 0.03 * std::sin(x * tau / 6)));
        c.mottle(0.08, 8, s);
        c.rect(26, 40, 50, 62, rgbc(30, 25, 20));
        c.rect(78, 40, 102, 62, rgbc(30, 25, 20));
        c.polygon({30, 88, 98, 88, 86, 104, 42, 104}, rgbc(30, 25, 20));
        c.line(20, 30, 52, 34, rgbc(60, 45, 30), 3);
        c.line(76, 34, 108, 30, rgbc(60, 45, 30), 3);
        break;
    case TX_FACEALIEN:
    {
        c.fill(rgbc(130, 200, 110));
        c.mottle(0.08, 4, s);
        c.ellipse(40, 58, 20, 13, rgbc(10, 10, 15));
        c.ellipse(88, 58, 20, 13, rgbc(10, 10, 15));
        c.disc(34, 54, 4, rgbc(200, 220, 255));
        c.disc(82, 54, 4, rgbc(200, 220, 255));
        c.line(54, 100, 74, 100, rgbc(50, 90, 50), 2);
        break;
    }
    case TX_FACESHADES:
    {
        facestyle f{rgbc(205, 160, 120), rgbc(230, 200, 90)};
        f.shades = true;
        face(c, f, s);
        break;
    }
    case TX_POLKADOTS:
        c.fill(rgbc(200, 50, 90));
        for(int y = 0; y < 8; ++y)
            for(int x = 0; x < 8; ++x) c.disc(x * 16 + (y & 1) * 8 + 4, y * 16 + 8, 4.5, rgbc(250, 245, 240));
        c.grain(0.03, s);
        break;

    // Level editor only.
    case TX_SKYSIDE:
        sky(c, rgbc(70, 130, 210), rgbc(190, 215, 240), rgbc(250, 250, 252), 0.45, s);
        for(int x = 0; x < N; ++x)
        {
            double h = 18 + 10 * tilenoise(x / double(N), 0.5, 4, s + 3) + 6 * tilenoise(x / double(N), 0.3, 12, s + 4);
            for(int y = N - int(h); y < N; ++y) c.set(x, y, shade(rgbc(90, 120, 110), 0.8 + 0.3 * (y - (N - h)) / h));
        }
        break;
    case TX_SKYTOP: sky(c, rgbc(70, 130, 210), rgbc(70, 130, 210), rgbc(250, 250, 252), 0.4, s); break;
    case TX_SKYBOTTOM: ground(c, rgbc(70, 95, 60), rgbc(100, 120, 75), 8, s, 0.04); break;
    case TX_SUNSETSIDE:
        sky(c, rgbc(60, 40, 110), rgbc(250, 150, 70), rgbc(250, 120, 110), 0.35, s);
        c.disc(64, 112, 16, rgbc(255, 220, 140));
        for(int x = 0; x < N; ++x)
        {
            double h = 12 + 8 * tilenoise(x / double(N), 0.5, 5, s + 3);
            for(int y = N - int(h); y < N; ++y) c.set(x, y, rgbc(50, 30, 60));
        }
        break;
    case TX_SUNSETTOP: sky(c, rgbc(60, 40, 110), rgbc(60, 40, 110), rgbc(150, 90, 140), 0.35, s); break;
    case TX_LIGHTNING:
        fillmask(c);
        zigzag(c, 64, s, rgbc(150, 190, 255), rgbc(255, 255, 255), 4);
        break;
    case TX_NIGHTSKY:
        sky(c, rgbc(5, 8, 25), rgbc(20, 30, 70), rgbc(40, 45, 80), 0.3, s);
        stars(c, 220, s);
        break;
    case TX_CLOUDS:
        fillmask(c);
        for(int i = 0; i < 14; ++i)
        {
            double x = 20 + r.unit() * 88, y = 50 + r.unit() * 30, rr = 12 + r.unit() * 14;
            c.disc(x, y + 3, rr, rgbc(200, 205, 215));
            c.disc(x, y, rr, rgbc(250, 250, 252));
        }
        break;
    case TX_TREE:
        fillmask(c);
        c.rect(56, 70, 72, N - 1, rgbc(100, 70, 40));
        for(int i = 0; i < 40; ++i)
        {
            double a = r.unit() * tau, d = r.unit() * 34;
            c.disc(64 + std::cos(a) * d, 46 + std::sin(a) * d * 0.8, 12 + r.unit() * 6,
                   mixc(rgbc(30, 90, 30), rgbc(90, 160, 60), r.unit()));
        }
        break;
    case TX_ROADBARRIER:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, ((x + y) / 32) % 2 ? rgbc(220, 30, 30) : rgbc(245, 245, 245));
        c.mottle(0.06, 4, s);
        break;
    case TX_SPEEDSIGN:
        c.fill(rgbc(245, 245, 245));
        c.grain(0.03, s);
        c.frame(6, 6, N - 7, N - 7, rgbc(20, 20, 20), 3);
        c.text("SPEED", 64, 14, 2, rgbc(20, 20, 20), true);
        c.text("LIMIT", 64, 34, 2, rgbc(20, 20, 20), true);
        c.text("35", 64, 58, 7, rgbc(20, 20, 20), true);
        break;
    case TX_SIGNBACK:
        brushed(c, rgbc(150, 155, 160), s);
        c.frame(0, 0, N - 1, N - 1, rgbc(120, 125, 130), 3);
        c.rect(56, 0, 71, N - 1, rgbc(110, 112, 115));
        rivet(c, 64, 20, rgbc(140, 140, 145));
        rivet(c, 64, 108, rgbc(140, 140, 145));
        break;
    case TX_HEALTH:
        c.fill(rgbc(245, 245, 245));
        c.rect(48, 16, 80, 112, rgbc(210, 30, 30));
        c.rect(16, 48, 112, 80, rgbc(210, 30, 30));
        c.frame(0, 0, N - 1, N - 1, rgbc(200, 200, 200), 4);
        c.grain(0.02, s);
        break;
    case TX_ICONNODODGE:
        iconbase(c, rgbc(120, 80, 200), s);
        c.disc(64, 36, 9, rgbc(250, 250, 250));
        c.rect(58, 46, 70, 80, rgbc(250, 250, 250));
        c.line(60, 80, 50, 102, rgbc(250, 250, 250), 6);
        c.line(68, 80, 78, 102, rgbc(250, 250, 250), 6);
        c.ring(64, 64, 40, 47, rgbc(220, 30, 30));
        c.line(36, 36, 92, 92, rgbc(220, 30, 30), 7);
        break;
    case TX_ICONINFAMMO:
        iconbase(c, rgbc(230, 130, 30), s);
        c.ring(44, 64, 11, 19, rgbc(250, 250, 250));
        c.ring(84, 64, 11, 19, rgbc(250, 250, 250));
        break;
    case TX_ICONINVULN:
        iconbase(c, rgbc(40, 110, 220), s);
        c.polygon({34, 30, 94, 30, 94, 66, 64, 104, 34, 66}, rgbc(250, 250, 250));
        c.polygon({42, 37, 86, 37, 86, 64, 64, 92, 42, 64}, rgbc(200, 170, 60));
        break;
    case TX_ICONSPEED:
        iconbase(c, rgbc(40, 170, 70), s);
        for(int k = 0; k < 2; ++k)
            c.polygon({30.0 + k * 30, 30, 54.0 + k * 30, 64, 30.0 + k * 30, 98, 42.0 + k * 30, 98, 66.0 + k * 30, 64,
                       42.0 + k * 30, 30},
                      rgbc(250, 250, 250));
        break;
    case TX_ICONJUMP:
        iconbase(c, rgbc(30, 170, 190), s);
        c.polygon({64, 22, 96, 58, 76, 58, 76, 82, 52, 82, 52, 58, 32, 58}, rgbc(250, 250, 250));
        for(int k = 0; k < 3; ++k) c.line(44, 88 + k * 7, 84, 92 + k * 7, rgbc(250, 250, 250), 3);
        break;
    case TX_ICONMEGADAM:
        iconbase(c, rgbc(200, 40, 40), s);
        c.polygon(starpoints(64, 66, 46, 20), rgbc(255, 220, 60));
        c.polygon(starpoints(64, 66, 26, 12, 0.3), rgbc(255, 255, 255));
        break;
    case TX_FOOTBALL:
        c.noisefill(rgbc(130, 70, 35), rgbc(150, 85, 45), 16, 3, s);
        c.grain(0.08, s);
        c.rect(60, 24, 67, 104, rgbc(245, 245, 240));
        for(int y = 30; y < 100; y += 10) c.rect(50, y, 77, y + 3, rgbc(245, 245, 240));
        break;
    case TX_ROCKETBODY:
        c.fill(rgbc(235, 235, 235));
        c.rect(0, 0, N - 1, 18, rgbc(200, 40, 40));
        c.rect(0, 100, N - 1, N - 1, rgbc(200, 40, 40));
        c.text("KVL", 64, 50, 3, rgbc(40, 40, 40), true);
        c.mottle(0.04, 4, s);
        break;
    case TX_FIGHTERGREY:
        c.noisefill(rgbc(120, 128, 135), rgbc(150, 158, 165), 4, 3, s, 2.0);
        for(int y = 0; y < N; y += 32) c.rect(0, y, N - 1, y, rgbc(90, 95, 100));
        for(int x = 0; x < N; x += 43) c.rect(x, 0, x, N - 1, rgbc(90, 95, 100));
        for(int x = 4; x < N; x += 8) c.set(x, 4, rgbc(80, 80, 85));
        break;
    case TX_PICKETFENCE:
        fillmask(c);
        c.rect(0, 30, N - 1, 40, rgbc(225, 225, 215));
        c.rect(0, 96, N - 1, 106, rgbc(225, 225, 215));
        for(int x = 2; x < N; x += 21)
        {
            c.rect(x, 14, x + 14, N - 1, rgbc(240, 240, 232));
            c.polygon({double(x), 14, x + 7.0, 2, x + 14.0, 14}, rgbc(240, 240, 232));
            c.rect(x + 13, 14, x + 14, N - 1, rgbc(190, 190, 180));
        }
        break;
    case TX_BARBEDWIRE:
        fillmask(c);
        for(int w = 0; w < 3; ++w)
        {
            double y = 24 + w * 40;
            c.line(0, y, N, y, rgbc(120, 120, 125), 2);
            for(int x = 8; x < N; x += 24)
            {
                c.line(x - 4, y - 4, x + 4, y + 4, rgbc(150, 150, 155), 1.5);
                c.line(x - 4, y + 4, x + 4, y - 4, rgbc(150, 150, 155), 1.5);
            }
        }
        break;
    case TX_BUSH:
        fillmask(c);
        for(int i = 0; i < 220; ++i)
        {
            double a = r.unit() * tau, d = std::sqrt(r.unit()) * 56;
            c.disc(64 + std::cos(a) * d, 68 + std::sin(a) * d * 0.9, 5 + r.unit() * 4,
                   mixc(rgbc(25, 80, 25), rgbc(90, 150, 50), r.unit()));
        }
        break;
    case TX_PALM:
        fillmask(c);
        for(int k = 0; k < 7; ++k)
        {
            double a = k * tau / 7 + 0.2;
            double dx = std::cos(a), dy = std::sin(a);
            double ex = 64 + dx * 62, ey = 64 + dy * 62, mx = 64 + dx * 34, my = 64 + dy * 34;
            colour g = mixc(rgbc(40, 110, 35), rgbc(100, 170, 60), k / 7.0);
            c.polygon({64, 64, mx - dy * 13, my + dx * 13, ex, ey, mx + dy * 13, my - dx * 13}, g);
            c.line(64, 64, ex, ey, shade(g, 0.6), 2);
            for(int i = 1; i < 7; ++i)
            {
                double x = 64 + dx * i * 8, y = 64 + dy * i * 8;
                c.line(x - dy * 10, y + dx * 10, x + dy * 10, y - dx * 10, maskcolour, 1);
            }
        }
        break;
    case TX_EMBLEM:
        fillmask(c);
        c.disc(64, 64, 60, rgbc(250, 250, 250));
        c.disc(64, 64, 52, rgbc(30, 30, 35));
        c.polygon(starpoints(64, 68, 46, 18), rgbc(250, 250, 250));
        break;
    case TX_GRAFFITI:
        fillmask(c);
        c.text("KVL", 64, 30, 5, rgbc(30, 30, 30), true);
        c.text("KVL", 61, 27, 5, rgbc(240, 80, 160), true);
        c.text("RULES", 64, 80, 3, rgbc(60, 200, 230), true);
        for(int i = 0; i < 30; ++i) c.disc(20 + r.unit() * 88, 100 + r.unit() * 20, 1.2, rgbc(240, 80, 160));
        break;
    case TX_BIKESIGN:
        fillmask(c);
        c.disc(64, 64, 63, rgbc(250, 250, 250));
        c.disc(64, 64, 58, rgbc(30, 80, 190));
        c.ring(40, 78, 13, 17, rgbc(250, 250, 250));
        c.ring(88, 78, 13, 17, rgbc(250, 250, 250));
        c.line(40, 78, 58, 54, rgbc(250, 250, 250), 4);
        c.line(58, 54, 88, 78, rgbc(250, 250, 250), 4);
        c.line(58, 54, 64, 78, rgbc(250, 250, 250), 4);
        c.line(40, 78, 64, 78, rgbc(250, 250, 250), 4);
        c.line(80, 46, 88, 78, rgbc(250, 250, 250), 4);
        c.line(74, 46, 86, 46, rgbc(250, 250, 250), 4);
        c.line(52, 50, 62, 50, rgbc(250, 250, 250), 4);
        break;
    case TX_TARGET:
        fillmask(c);
        for(int k = 0; k < 6; ++k) c.disc(64, 64, 62 - k * 10.5, k % 2 ? rgbc(250, 250, 250) : rgbc(210, 30, 30));
        break;
    case TX_STOPSIGN:
    {
        fillmask(c);
        std::vector<double> oct, inner;
        for(int k = 0; k < 8; ++k)
        {
            double a = tau / 16 + k * tau / 8;
            oct.push_back(64 + std::cos(a) * 68);
            oct.push_back(64 + std::sin(a) * 68);
            inner.push_back(64 + std::cos(a) * 60);
            inner.push_back(64 + std::sin(a) * 60);
        }
        c.polygon(oct, rgbc(250, 250, 250));
        c.polygon(inner, rgbc(200, 25, 30));
        c.text("STOP", 64, 48, 4, rgbc(250, 250, 250), true);
        break;
    }
    case TX_CHAIN:
        fillmask(c);
        for(int y = 0; y < N; y += 32)
        {
            c.ring(64, y + 8, 7, 11, rgbc(150, 150, 155));
            c.ring(64, y + 24, 7, 11, rgbc(120, 120, 125));
            c.ellipse(64, y + 16, 3, 12, rgbc(140, 140, 145));
        }
        break;
    case TX_GATE:
        fillmask(c);
        c.rect(0, 20, N - 1, 26, rgbc(40, 40, 45));
        c.rect(0, N - 16, N - 1, N - 10, rgbc(40, 40, 45));
        for(int x = 8; x < N; x += 16)
        {
            c.rect(x - 2, 10, x + 2, N - 1, rgbc(40, 40, 45));
            c.polygon({x - 5.0, 12, x + 0.0, 0, x + 5.0, 12}, rgbc(200, 170, 60));
        }
        for(int x = 16; x < N; x += 32) c.ring(x, 60, 8, 11, rgbc(40, 40, 45));
        break;
    case TX_TRELLIS:
        fillmask(c);
        for(int k = 0; k < N; k += 16)
        {
            c.rect(k, 0, k + 3, N - 1, rgbc(235, 235, 230));
            c.rect(0, k, N - 1, k + 3, rgbc(220, 220, 215));
        }
        break;
    case TX_SMOKE:
        fillmask(c);
        for(int i = 0; i < 30; ++i)
        {
            double a = r.unit() * tau, d = std::sqrt(r.unit()) * 40;
            double g = 90 + r.unit() * 70;
            c.disc(64 + std::cos(a) * d, 64 + std::sin(a) * d, 14 + r.unit() * 10, rgbc(g, g, g + 5));
        }
        break;
    case TX_SPARKLE:
        fillmask(c);
        c.polygon({64, 0, 72, 56, 128, 64, 72, 72, 64, 128, 56, 72, 0, 64, 56, 56}, rgbc(255, 250, 190));
        c.polygon({64, 30, 68, 60, 98, 64, 68, 68, 64, 98, 60, 68, 30, 64, 60, 60}, rgbc(255, 255, 255));
        break;
    case TX_LAVACRUST: stones(c, rgbc(60, 35, 30), rgbc(255, 110, 20), 4, s, 0.25); break;
    case TX_LAVAFLOW:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n2 = tilefbm(x / double(N), y / double(N) * 0.25, 8, 4, s);
                double k = std::sin((x + n2 * 50) * tau / 32) * 0.5 + 0.5;
                c.set(x, y, mixc(rgbc(230, 60, 0), rgbc(255, 220, 70), k * n2 * 1.5));
            }
        break;
    case TX_MAGMA: c.noisefill(rgbc(60, 10, 5), rgbc(170, 40, 10), 8, 5, s, 1.6); break;
    case TX_FLOORGRID:
        brushed(c, rgbc(90, 95, 100), s);
        for(int k = 0; k < N; k += 16)
        {
            c.rect(k, 0, k + 1, N - 1, rgbc(50, 52, 55));
            c.rect(0, k, N - 1, k + 1, rgbc(50, 52, 55));
            c.rect(k + 2, 0, k + 2, N - 1, rgbc(140, 145, 150));
        }
        break;
    case TX_TECHBLUE:
    case TX_TECHLIGHT:
    {
        colour base = n == TX_TECHBLUE ? rgbc(50, 70, 110) : rgbc(190, 195, 200);
        brushed(c, base, s, 0.04);
        c.bevel(0, 0, N - 1, 63, 1.25, 0.65, 3);
        c.bevel(0, 64, 63, N - 1, 1.25, 0.65, 3);
        c.bevel(64, 64, N - 1, N - 1, 1.25, 0.65, 3);
        c.rect(16, 28, 112, 34, n == TX_TECHBLUE ? rgbc(90, 200, 255) : rgbc(255, 160, 40));
        c.rect(86, 80, 110, 110, shade(base, 0.6));
        for(int y = 84; y < 108; y += 5) c.rect(88, y, 108, y + 1, shade(base, 1.3));
        break;
    }
    case TX_WARNING:
        c.fill(rgbc(240, 200, 30));
        c.polygon({64, 10, 120, 112, 8, 112}, rgbc(20, 20, 20));
        c.polygon({64, 26, 106, 104, 22, 104}, rgbc(240, 200, 30));
        c.rect(59, 44, 69, 80, rgbc(20, 20, 20));
        c.rect(59, 88, 69, 97, rgbc(20, 20, 20));
        break;
    case TX_EXITSIGN:
        c.fill(rgbc(20, 150, 60));
        c.frame(4, 4, N - 5, N - 5, rgbc(240, 250, 240), 3);
        c.text("EXIT", 64, 30, 4, rgbc(240, 255, 240), true);
        c.polygon({30, 90, 60, 74, 60, 84, 98, 84, 98, 96, 60, 96, 60, 106}, rgbc(240, 255, 240));
        break;
    case TX_POSTER:
        sky(c, rgbc(30, 20, 60), rgbc(200, 60, 80), rgbc(250, 200, 120), 0.3, s);
        c.text("KVL3", 66, 18, 4, rgbc(20, 10, 30), true);
        c.text("KVL3", 64, 16, 4, rgbc(255, 230, 80), true);
        c.text("ARENA", 64, 96, 3, rgbc(255, 255, 255), true);
        c.frame(0, 0, N - 1, N - 1, rgbc(250, 250, 250), 3);
        break;
    case TX_SCOREBOARD:
        c.fill(rgbc(15, 15, 20));
        for(int y = 0; y < N; y += 8)
            for(int x = 0; x < N; x += 8)
                c.disc(x + 4, y + 4, 2.5, ((x / 8 + y / 8 * 3) % 7 < 3) ? rgbc(255, 170, 40) : rgbc(50, 35, 20));
        break;
    case TX_NUKEGLOW:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x)
            {
                double n2 = tilefbm(x / double(N), y / double(N), 4, 4, s);
                c.set(x, y, mixc(rgbc(255, 240, 160), rgbc(240, 110, 30), n2 * 1.3));
            }
        break;
    case TX_STATUESTONE:
        c.noisefill(rgbc(150, 150, 145), rgbc(190, 188, 180), 8, 5, s, 1.2);
        c.grain(0.06, s);
        break;
    case TX_PAPERPLANE:
        fillmask(c);
        c.polygon({64, 4, 120, 120, 64, 96, 8, 120}, rgbc(245, 245, 240));
        c.polygon({64, 4, 64, 96, 8, 120}, rgbc(215, 215, 210));
        c.line(64, 4, 64, 96, rgbc(170, 170, 175), 1.5);
        break;
    case TX_TESTGRID:
        for(int y = 0; y < N; ++y)
            for(int x = 0; x < N; ++x) c.set(x, y, ((x / 16) + (y / 16)) % 2 ? rgbc(200, 200, 200) : rgbc(120, 120, 120));
        c.text("KVL3", 64, 58, 2, rgbc(30, 30, 30), true);
        break;
    case TX_POINTER:
        fillmask(c);
        c.polygon({64, 4, 116, 64, 82, 64, 82, 124, 46, 124, 46, 64, 12, 64}, rgbc(20, 20, 20));
        c.polygon({64, 14, 104, 58, 76, 58, 76, 118, 52, 118, 52, 58, 24, 58}, rgbc(250, 210, 40));
        break;
    default: c.fill(rgbc(128, 128, 128)); break;
    }
}

bool emissive(int n)
{
    switch(n)
    {
    case TX_LAVA: case TX_FIRE: case TX_EXPLOSION: case TX_ENERGY: case TX_SCREEN: case TX_CONTROLPANEL:
    case TX_LIGHTNING: case TX_LAVACRUST: case TX_LAVAFLOW: case TX_MAGMA: case TX_EXITSIGN: case TX_SCOREBOARD:
    case TX_NUKEGLOW: case TX_SPARKLE: case TX_TEAMCLOTH: case TX_WHITEPAINT:
        return true;
    default:
        return n >= TX_HEALTH && n <= TX_ICONMEGADAM;
    }
}

// The night set: moonlit, blue and dark, with night skies and glowing lights left bright.
void nightgrade(int n, canvas& c)
{
    uint32_t s = seedof(n, 1);
    switch(n)
    {
    case TX_SKYSIDE:
    case TX_SUNSETSIDE:
        sky(c, rgbc(4, 6, 20), rgbc(25, 35, 80), rgbc(35, 40, 75), 0.3, s);
        stars(c, 160, s);
        if(n == TX_SKYSIDE)
        {
            c.disc(92, 34, 12, rgbc(240, 240, 220));
            c.disc(97, 31, 10, rgbc(10, 14, 34));
        }
        for(int x = 0; x < N; ++x)
        {
            double h = 18 + 10 * tilenoise(x / double(N), 0.5, 4, s + 3);
            for(int y = N - int(h); y < N; ++y) c.set(x, y, rgbc(12, 16, 28));
            // Lit windows far away.
            if(x % 9 == 3) c.set(x, N - int(h) + 5, rgbc(255, 220, 120));
        }
        return;
    case TX_SKYTOP:
    case TX_SUNSETTOP:
        sky(c, rgbc(4, 6, 20), rgbc(8, 12, 32), rgbc(25, 30, 60), 0.25, s);
        stars(c, 260, s);
        return;
    case TX_SKYBOTTOM: c.fill(rgbc(10, 14, 22)); c.grain(0.2, s); return;
    default: break;
    }
    if(emissive(n)) return;
    c.multiply(colour{0.42, 0.48, 0.68});
}

} // namespace

bool write_texture_images(const std::string& folder, textureset set)
{
    for(int n = 0; n < numofstartertextures; ++n)
    {
        canvas c;
        paint(n, c);
        if(set == textureset::night) nightgrade(n, c);
        char name[16];
        std::snprintf(name, sizeof name, "/%03d.tga", n);
        if(!c.save(folder + name))
        {
            std::fprintf(stderr, "kvlcontent: cannot write %s%s\n", folder.c_str(), name);
            return false;
        }
    }
    return true;
}

colour texture_average(int n)
{
    static colour averages[numofstartertextures];
    static bool made = false;
    if(!made)
    {
        for(int t = 0; t < numofstartertextures; ++t)
        {
            canvas c;
            paint(t, c);
            double r = 0, g = 0, b = 0;
            int count = 0;
            for(int y = 0; y < N; ++y)
                for(int x = 0; x < N; ++x)
                    if(!c.ismask(x, y))
                    {
                        colour k = c.get(x, y);
                        r += k.r;
                        g += k.g;
                        b += k.b;
                        ++count;
                    }
            averages[t] = count ? colour{std::floor(r / count), std::floor(g / count), std::floor(b / count)} : colour{};
        }
        made = true;
    }
    return n >= 0 && n < numofstartertextures ? averages[n] : colour{128, 128, 128};
}
