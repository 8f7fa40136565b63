// palette.cpp: texture averages and PNG files from an Allegro datafile, without a display.
#include "tool/palette.h"

#include "core/files.h"
#include "core/texturenumbers.h"
#include "geometry/farcolors.h"

#include <allegro.h>
#include <cairo.h>

#include <algorithm>

namespace {

// Allegro with no system driver: enough for datafiles and memory bitmaps.
void start_allegro()
{
    static bool started = false;
    if(started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    started = true;
}

const double neutralgrey = 0.62;

} // namespace

cairo_status_t append_to_string(void* text, const unsigned char* bytes, unsigned int length)
{
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

texturedata::~texturedata()
{
    if(data) unload_datafile(data);
}

outcome texturedata::open(const std::string& path)
{
    auto fail = [&](const std::string& reason) { return failure(reason, path); };
    if(!file_exists(path)) return fail("file not found");
    start_allegro();
    // Keep the truecolour bitmaps as stored.
    int conversion = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    data = load_datafile(host_path(path).c_str());
    set_color_conversion(conversion);
    if(!data) return fail("not an Allegro datafile");
    bitmaps = 0;
    while(data[bitmaps].type == DAT_BITMAP) ++bitmaps;
    if(bitmaps == 0) return fail("holds no bitmaps");
    return outcome();
}

rgb texturedata::average(int i) const
{
    int c[3] = {0, 0, 0};
    if(i >= 0 && i < bitmaps) average_texture_color(static_cast<BITMAP*>(data[i].dat), c);
    return rgb{c[0] / 255.0, c[1] / 255.0, c[2] / 255.0};
}

outcome texturedata::png(int i, std::string& bytes) const
{
    bytes.clear();
    if(i < 0 || i >= bitmaps) return failure("no texture " + std::to_string(i));
    BITMAP* bmp = static_cast<BITMAP*>(data[i].dat);
    int depth = bitmap_color_depth(bmp);
    bool masked = texture_set_masked(i);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bmp->w, bmp->h);
    cairo_surface_flush(s);
    unsigned char* pixels = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for(int y = 0; y < bmp->h; ++y)
    {
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for(int x = 0; x < bmp->w; ++x)
        {
            int c = getpixel(bmp, x, y);
            uint32_t r = uint32_t(getr_depth(depth, c)), g = uint32_t(getg_depth(depth, c)), b = uint32_t(getb_depth(depth, c));
            bool hole = masked && r == 255 && g == 0 && b == 255;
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
    count = std::min(data.count(), most);
    for(int i = 0; i < count; ++i) averages[i] = data.average(i);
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
    rgb t = texture(q.texture);
    if(q.farcoloronly) return t;
    return rgb{t.r * q.r, t.g * q.g, t.b * q.b};
}

texturepalette find_palette(const std::string& texturesoption, const std::string& rootdir, std::string& note)
{
    texturepalette p;
    std::string path = !texturesoption.empty() ? texturesoption
                                               : (rootdir.empty() || rootdir == "." ? std::string() : rootdir + "/") +
                                                     "maintext.dat";
    if(outcome r = p.load(path)) note.clear();
    else note = "textures: " + r.message() + "; quads are drawn in a neutral grey (give --textures FILE)";
    return p;
}
