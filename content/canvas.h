// canvas.h: a 128 x 128 truecolour Allegro memory bitmap with the painting helpers of the textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BITMAP;

struct colour
{
    double r = 0, g = 0, b = 0; // 0..255
};

inline colour rgbc(double r, double g, double b) { return colour{r, g, b}; }
colour mixc(colour a, colour b, double t);
colour shade(colour c, double f);
// The mask colour of truecolour Allegro bitmaps: texels of this colour are transparent when the
// texture is made masked.
const colour maskcolour{255, 0, 255};

const double tau = 6.28318530717958647692; // a whole turn, in radians

class canvas
{
public:
    static const int size = 128;
    canvas();
    ~canvas();
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;

    BITMAP* bitmap() const { return bmp; }
    // Coordinates wrap, so patterns that cross an edge tile.
    colour get(int x, int y) const;
    void set(int x, int y, colour c);
    bool ismask(int x, int y) const;

    // Sets each texel of the rectangle x0..x1, y0..y1 (inclusive; coordinates wrap) to
    // texel(x, y), row by row from the top. texel may read the canvas: the texels before (x, y) in
    // that order already hold their new colours, the rest their old ones.
    template<class F> void eachtexel(int x0, int y0, int x1, int y1, F texel)
    {
        for(int y = y0; y <= y1; ++y)
            for(int x = x0; x <= x1; ++x) set(x, y, texel(x, y));
    }
    // The same over the whole canvas.
    template<class F> void eachtexel(F texel) { eachtexel(0, 0, size - 1, size - 1, texel); }

    void fill(colour c);
    // Blends a toward b by fractal noise of `cells` cells per side.
    void noisefill(colour a, colour b, int cells, int octaves, uint32_t seed, double contrast = 1.0);
    // Multiplies each texel by 1 +- amount of per-texel random grain (mask texels untouched).
    void grain(double amount, uint32_t seed);
    // Multiplies each texel by 1 +- amount of smooth noise.
    void mottle(double amount, int cells, uint32_t seed);
    void rect(int x0, int y0, int x1, int y1, colour c);        // filled, inclusive
    void blendrect(int x0, int y0, int x1, int y1, colour c, double t);
    void frame(int x0, int y0, int x1, int y1, colour c, int width = 1);
    // Light top and left edges, dark bottom and right ones: a raised panel.
    void bevel(int x0, int y0, int x1, int y1, double light, double dark, int width = 2);
    void disc(double cx, double cy, double r, colour c);
    void ellipse(double cx, double cy, double rx, double ry, colour c);
    void ring(double cx, double cy, double r0, double r1, colour c);
    void line(double x0, double y0, double x1, double y1, colour c, double width = 1);
    void polygon(const std::vector<double>& xy, colour c); // x0, y0, x1, y1, ...
    // Allegro's 8 x 8 font enlarged `scale` times; centred on cx when centred is set.
    void text(const std::string& s, int x, int y, int scale, colour c, bool centred = false);
    // Multiplies texel colours (mask texels untouched).
    void multiply(colour f);
    void brighten(double f);
    // Copies another canvas.
    void copy(const canvas& other);
    // Writes the bitmap as a 24-bit TGA.
    bool save(const std::string& path) const;

private:
    BITMAP* bmp;
};
