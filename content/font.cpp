// font.cpp: the heads-up font, rendered from Comic Neue with FreeType into Allegro's font-grid image.
#include "content/content.h"

#include <allegro.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cstdio>
#include <vector>

#ifndef KVL_FONT_FILE
#define KVL_FONT_FILE "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
#endif

namespace {

// Grid colours of an 8-bit font image: 0 around the letters, 255 between the boxes, and one glyph
// colour, which makes the grabbed font a mono font that text drawing colours freely.
const int transparentindex = 0;
const int glyphindex = 1;
const int borderindex = 255;
const int firstchar = 32, lastchar = 126;
const int perrow = 16;
// Height of a capital letter in pixels. Drawn at the comic font's scale of 320 on a 600-pixel-high
// view, a glyph shows 300/320 of its height: capitals about 14 pixels, a whole line about 22.
const int capheight = 15;
// Every glyph box keeps a transparent row above and below and a column to its right, so letters
// packed next to each other in the font texture never bleed into each other's quads.
const int padding = 1;
// Coverage above which an antialiased FreeType pixel becomes a glyph pixel.
const int coveragethreshold = 100;

struct glyph
{
    int width = 1, left = 0, top = 0;
    int bw = 0, bh = 0;
    std::vector<unsigned char> pixels; // bw x bh coverage
};

} // namespace

bool write_font_grid(const std::string& folder)
{
    FT_Library lib;
    FT_Face face;
    if(FT_Init_FreeType(&lib) != 0) return false;
    if(FT_New_Face(lib, KVL_FONT_FILE, 0, &face) != 0)
    {
        std::fprintf(stderr, "kvlcontent: cannot open the font %s\n", KVL_FONT_FILE);
        FT_Done_FreeType(lib);
        return false;
    }
    // The pixel size whose capital H is capheight rows tall.
    int pixels = capheight;
    for(; pixels < 4 * capheight; ++pixels)
    {
        FT_Set_Pixel_Sizes(face, 0, pixels);
        if(FT_Load_Char(face, 'H', FT_LOAD_RENDER) == 0 && int(face->glyph->bitmap.rows) >= capheight) break;
    }
    std::vector<glyph> glyphs;
    int above = 0, below = 0; // extents of all glyphs around the baseline
    for(int ch = firstchar; ch <= lastchar; ++ch)
    {
        glyph g;
        if(FT_Load_Char(face, ch, FT_LOAD_RENDER) == 0)
        {
            FT_GlyphSlot s = face->glyph;
            g.left = std::max(0, int(s->bitmap_left));
            g.top = s->bitmap_top; // rows above the baseline
            g.bw = int(s->bitmap.width);
            g.bh = int(s->bitmap.rows);
            for(int y = 0; y < g.bh; ++y)
                for(int x = 0; x < g.bw; ++x) g.pixels.push_back(s->bitmap.buffer[y * s->bitmap.pitch + x]);
            g.width = std::max({1, int((s->advance.x + 32) >> 6), g.left + g.bw}) + padding;
            if(g.bh > 0)
            {
                above = std::max(above, g.top);
                below = std::max(below, g.bh - g.top);
            }
        }
        glyphs.push_back(g);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    const int lineheight = padding + above + below + padding;
    for(glyph& g : glyphs) g.top = padding + above - g.top;

    int rows = (int(glyphs.size()) + perrow - 1) / perrow;
    int width = 1;
    for(int r = 0; r < rows; ++r)
    {
        int w = 1;
        for(int i = r * perrow; i < std::min(int(glyphs.size()), (r + 1) * perrow); ++i) w += glyphs[i].width + 1;
        width = std::max(width, w);
    }
    int height = 1 + rows * (lineheight + 1);
    BITMAP* bmp = create_bitmap_ex(8, width, height);
    clear_to_color(bmp, borderindex);
    for(int i = 0; i < int(glyphs.size()); ++i)
    {
        int r = i / perrow;
        int x0 = 1;
        for(int j = r * perrow; j < i; ++j) x0 += glyphs[j].width + 1;
        int y0 = 1 + r * (lineheight + 1);
        const glyph& g = glyphs[i];
        rectfill(bmp, x0, y0, x0 + g.width - 1, y0 + lineheight - 1, transparentindex);
        for(int y = 0; y < g.bh; ++y)
            for(int x = 0; x < g.bw; ++x)
            {
                int px = g.left + x, py = g.top + y;
                if(px < 0 || px >= g.width - padding || py < padding || py >= lineheight - padding) continue;
                if(g.pixels[y * g.bw + x] >= coveragethreshold) putpixel(bmp, x0 + px, y0 + py, glyphindex);
            }
    }
    PALETTE pal;
    for(int i = 0; i < PAL_SIZE; ++i) pal[i] = RGB{0, 0, 0, 0};
    pal[glyphindex] = RGB{63, 63, 63, 0};
    pal[borderindex] = RGB{63, 63, 0, 0};
    std::string path = folder + "/font_comicfont.bmp";
    bool ok = save_bitmap(path.c_str(), bmp, pal) == 0;
    destroy_bitmap(bmp);
    if(!ok) std::fprintf(stderr, "kvlcontent: cannot write %s\n", path.c_str());
    return ok;
}
