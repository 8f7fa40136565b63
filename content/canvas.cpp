// canvas.cpp: the painting helpers over Allegro's memory bitmaps and primitives.
#include "content/canvas.h"

#include "content/rng.h"

#include <allegro.h>
#include <algorithm>
#include <cmath>

namespace {

// Paints into one square 24-bit Allegro bitmap, keeping colours as doubles while they are mixed
// and cutting them to bytes only on writing. Effects such as grain, mottle and multiply pass a
// lambda to eachtexel, which writes through set, so they wrap at the edges. rect, frame, polygon
// and text hand the drawing to Allegro, which clips there instead. Effects that test ismask leave
// pure magenta as it is, so transparent areas survive them.
int clampbyte(double v) { return std::max(0, std::min(255, int(std::lround(v)))); }

// Overbright channels are cut here: 200 shaded by 1.5 is 300 and is stored as 255, so later
// darkening starts from 255.
int pack(colour c) { return makecol24(clampbyte(c.r), clampbyte(c.g), clampbyte(c.b)); }

} // namespace

colour mixc(colour a, colour b, double t)
{
    return colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

colour shade(colour c, double f) { return colour{c.r * f, c.g * f, c.b * f}; }

// A new Allegro bitmap is not cleared, hence the fill; the depth is fixed at 24 to suit the 24-bit
// pixel calls below.
canvas::canvas() : bmp(create_bitmap_ex(24, size, size)) { fill(colour{}); }

canvas::~canvas() { destroy_bitmap(bmp); }

colour canvas::get(int x, int y) const
{
    // % keeps the sign, so size is added once more: -1 stays -1, then becomes 127. _getpixel24
    // does not clip, so an unwrapped coordinate would read outside the bitmap.
    x = ((x % size) + size) % size;
    y = ((y % size) + size) % size;
    int p = _getpixel24(bmp, x, y);
    return colour{double(getr24(p)), double(getg24(p)), double(getb24(p))};
}

void canvas::set(int x, int y, colour c)
{
    x = ((x % size) + size) % size;
    y = ((y % size) + size) % size;
    _putpixel24(bmp, x, y, pack(c));
}

bool canvas::ismask(int x, int y) const
{
    colour c = get(x, y);
    return c.r == 255 && c.g == 0 && c.b == 255;
}

void canvas::fill(colour c) { clear_to_color(bmp, pack(c)); }

void canvas::noisefill(colour a, colour b, int cells, int octaves, uint32_t seed, double contrast)
{
    eachtexel([&](int x, int y) {
        double n = tilefbm(x / double(size), y / double(size), cells, octaves, seed);
        // Contrast stretches the noise about its middle: with contrast 2, 0.7 becomes 0.9, while
        // 0.9 becomes 1.3 and is held at 1.
        n = std::max(0.0, std::min(1.0, 0.5 + (n - 0.5) * contrast));
        return mixc(a, b, n);
    });
}

void canvas::grain(double amount, uint32_t seed)
{
    rng r(seed);
    eachtexel([&](int x, int y) {
        double f = 1 + amount * (r.unit() * 2 - 1); // drawn for mask texels too, so the grain stays put
        return ismask(x, y) ? get(x, y) : shade(get(x, y), f);
    });
}

void canvas::mottle(double amount, int cells, uint32_t seed)
{
    eachtexel([&](int x, int y) {
        if(ismask(x, y)) return get(x, y);
        double n = tilefbm(x / double(size), y / double(size), cells, 3, seed);
        return shade(get(x, y), 1 + amount * (n * 2 - 1));
    });
}

void canvas::rect(int x0, int y0, int x1, int y1, colour c) { rectfill(bmp, x0, y0, x1, y1, pack(c)); }

void canvas::blendrect(int x0, int y0, int x1, int y1, colour c, double t)
{
    eachtexel(x0, y0, x1, y1, [&](int x, int y) { return ismask(x, y) ? get(x, y) : mixc(get(x, y), c, t); });
}

void canvas::frame(int x0, int y0, int x1, int y1, colour c, int width)
{
    for(int i = 0; i < width; ++i) ::rect(bmp, x0 + i, y0 + i, x1 - i, y1 - i, pack(c));
}

void canvas::bevel(int x0, int y0, int x1, int y1, double light, double dark, int width)
{
    for(int i = 0; i < width; ++i)
    {
        for(int x = x0 + i; x <= x1 - i; ++x)
        {
            set(x, y0 + i, shade(get(x, y0 + i), light));
            set(x, y1 - i, shade(get(x, y1 - i), dark));
        }
        // Starts one row in and stops one short because the rows above already took the corners;
        // otherwise those would be shaded twice.
        for(int y = y0 + i + 1; y < y1 - i; ++y)
        {
            set(x0 + i, y, shade(get(x0 + i, y), light));
            set(x1 - i, y, shade(get(x1 - i, y), dark));
        }
    }
}

void canvas::disc(double cx, double cy, double r, colour c) { ellipse(cx, cy, r, r, c); }

void canvas::ellipse(double cx, double cy, double rx, double ry, colour c)
{
    int p = pack(c);
    for(int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for(int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x)
        {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if(dx * dx + dy * dy <= 1.0) _putpixel24(bmp, ((x % size) + size) % size, ((y % size) + size) % size, p);
        }
}

void canvas::ring(double cx, double cy, double r0, double r1, colour c)
{
    eachtexel(int(std::floor(cx - r1)), int(std::floor(cy - r1)), int(std::ceil(cx + r1)), int(std::ceil(cy + r1)),
              [&](int x, int y) {
                  double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                  return d >= r0 && d <= r1 ? c : get(x, y);
              });
}

void canvas::line(double x0, double y0, double x1, double y1, colour c, double width)
{
    double len = std::hypot(x1 - x0, y1 - y0);
    // Two steps per texel of length leave no gaps. The minimum of 1 keeps t from dividing by zero
    // when both ends coincide.
    int steps = std::max(1, int(len * 2));
    for(int i = 0; i <= steps; ++i)
    {
        double t = i / double(steps);
        double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        // A disc of radius 0.5 centred on a texel corner reaches no texel centre and would draw
        // nothing, so thin lines set texels directly.
        if(width <= 1.0) set(int(std::floor(x)), int(std::floor(y)), c);
        else disc(x, y, width / 2, c);
    }
}

void canvas::polygon(const std::vector<double>& xy, colour c)
{
    std::vector<int> pts;
    for(double v : xy) pts.push_back(int(std::lround(v)));
    ::polygon(bmp, int(pts.size() / 2), pts.data(), pack(c));
}

void canvas::text(const std::string& s, int x, int y, int scale, colour c, bool centred)
{
    int w = text_length(font, s.c_str()), h = text_height(font);
    BITMAP* t = create_bitmap_ex(24, w, h);
    // Glyphs are drawn over the mask colour so that the masked stretch copies only the letters;
    // text in the mask colour itself would vanish.
    clear_to_color(t, pack(maskcolour));
    textout_ex(t, font, s.c_str(), 0, 0, pack(c), -1);
    if(centred) x -= w * scale / 2;
    masked_stretch_blit(t, bmp, 0, 0, w, h, x, y, w * scale, h * scale);
    destroy_bitmap(t);
}

void canvas::multiply(colour f)
{
    eachtexel([&](int x, int y) {
        colour c = get(x, y);
        // Scaling magenta would make it an ordinary opaque colour: a factor of 0.8 gives 204, 0,
        // 204.
        return ismask(x, y) ? c : colour{c.r * f.r, c.g * f.g, c.b * f.b};
    });
}

void canvas::brighten(double f) { multiply(colour{f, f, f}); }

void canvas::copy(const canvas& other) { blit(other.bmp, bmp, 0, 0, 0, 0, size, size); }

bool canvas::save(const std::string& path) const
{
    PALETTE pal;
    get_palette(pal);
    return save_bitmap(path.c_str(), bmp, pal) == 0;
}
