// texturedata.cpp: reading a texture datafile's bitmaps as stored, without a display.
#include "geometry/texturedata.h"

#include "core/files.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>

namespace {

// Allegro with no system driver is enough for datafiles and memory bitmaps; a program that has
// started Allegro itself keeps its own.
void start_allegro()
{
    if(!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
}

} // namespace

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

BITMAP* texturedata::bitmap(int i) const { return i >= 0 && i < bitmaps ? static_cast<BITMAP*>(data[i].dat) : nullptr; }
