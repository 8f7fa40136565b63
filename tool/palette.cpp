// palette.cpp: texture averages and PNG files from an Allegro datafile, without a display.
#include "tool/palette.h"

#include "core/files.h"
#include "core/texturenumbers.h"
#include "geometry/farcolors.h"

#include <allegro.h>
#include <cairo.h>

#include <algorithm>

namespace {

const double neutralgrey = 0.62;

} // namespace

// Cairo hands over a PNG in pieces, so each call adds to the end of the string and the caller must
// clear it beforehand.
cairo_status_t append_to_string(void* text, const unsigned char* bytes, unsigned int length)
{
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

rgb texture_average(const texturedata& data, int i)
{
    int c[3] = {0, 0, 0};
    // Without a bitmap the sums stay 0 and the result is black, not the neutral grey.
    if(BITMAP* bmp = data.bitmap(i)) average_texture_color(bmp, c);
    return rgb{c[0] / 255.0, c[1] / 255.0, c[2] / 255.0};
}

outcome texture_png(const texturedata& data, int i, std::string& bytes)
{
    bytes.clear();
    BITMAP* bmp = data.bitmap(i);
    if(!bmp) return failure("no texture " + std::to_string(i));
    int depth = bitmap_color_depth(bmp);
    bool masked = texture_set_masked(i);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bmp->w, bmp->h);
    cairo_surface_flush(s);
    unsigned char* pixels = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for(int y = 0; y < bmp->h; ++y)
    {
        // The stride counts bytes and may exceed the width times 4, so rows are found by byte
        // offset before the cast. Writing pixels directly also needs the flush before and the
        // mark_dirty after.
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for(int x = 0; x < bmp->w; ++x)
        {
            int c = getpixel(bmp, x, y);
            uint32_t r = uint32_t(getr_depth(depth, c)), g = uint32_t(getg_depth(depth, c)), b = uint32_t(getb_depth(depth, c));
            bool hole = masked && r == 255 && g == 0 && b == 255;
            // ARGB32 holds premultiplied colour, so a fully transparent pixel must be 0 in every
            // channel.
            row[x] = hole ? 0 : 0xff000000u | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_status_t status = cairo_surface_write_to_png_stream(s, append_to_string, &bytes);
    cairo_surface_destroy(s);
    if(status != CAIRO_STATUS_SUCCESS) return failure(cairo_status_to_string(status));
    return outcome();
}

outcome texturepalette::load(const std::string& path)
{
    texturedata data;
    if(outcome r = data.open(path); !r) return r;
    // Textures past the size of averages are left out, and texture() answers grey for them. A
    // failed open returns before count changes.
    count = std::min(data.count(), most);
    for(int i = 0; i < count; ++i) averages[i] = texture_average(data, i);
    from = path;
    return outcome();
}

rgb texturepalette::texture(int t) const
{
    if(t >= 0 && t < count && t != plaintexture) return averages[t];
    return rgb{neutralgrey, neutralgrey, neutralgrey};
}

rgb texturepalette::quad(const v3dquad& q) const
{
    bool textured = q.texture >= 0 && q.texture != plaintexture;
    if(!textured) return rgb{q.r, q.g, q.b};
    // A texture number the palette lacks still counts as textured: its grey is tinted, so a red of
    // 0.5 gives 0.62 * 0.5 = 0.31.
    rgb t = texture(q.texture);
    if(q.farcoloronly) return t;
    return rgb{t.r * q.r, t.g * q.g, t.b * q.b};
}

texturepalette find_palette(const std::string& texturesoption, const std::string& rootdir, std::string& note)
{
    texturepalette p;
    // The option wins over the root folder. A root of "game" gives "game/maintext.dat"; an empty
    // root or "." gives plain "maintext.dat".
    std::string path = !texturesoption.empty() ? texturesoption
                                               : (rootdir.empty() || rootdir == "." ? std::string() : rootdir + "/") +
                                                     "maintext.dat";
    // An empty note tells the caller that the textures were read; on failure p is still returned
    // and draws in grey.
    if(outcome r = p.load(path)) note.clear();
    else note = "textures: " + r.message() + "; quads are drawn in a neutral grey (give --textures FILE)";
    return p;
}
