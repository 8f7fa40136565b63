// allegrodata.cpp: Allegro without a display for the content tests.
#include "tests/content/allegrodata.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>

// Starts Allegro at most once per process and loads datafiles from the content folder. Colour
// conversion is switched off before load_content_datafile reads anything, so bitmaps keep their
// stored depth.
void start_allegro_without_display()
{
    static bool started = false;
    if(started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_conversion(COLORCONV_NONE);
    started = true;
}

std::string contentpath(const std::string& name) { return std::string(KVL_CONTENT_DIR) + "/" + name; }

DATAFILE* load_content_datafile(const std::string& name)
{
    start_allegro_without_display();
    return load_datafile(contentpath(name).c_str());
}
