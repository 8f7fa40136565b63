// main.cpp: the level editor's entry: start-up, then frames until Esc.
#include "core/display.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "leveleditor/leveleditor.h"

#include <allegro.h>

int main()
{
    screenwin = false;
    startlibraries("kvl3lev_v2");
    std::unique_ptr<leveleditor> ed = make_leveleditor();
    install_FPS_counter();
    requestglcontext();
    opendisplay(leveleditortitle);
    ed->windowed = screenwin; // set when the full screen could not be had
    allegroGLinit();
    clear_all_animations();
    make_allegro_fnt(16.0f);
    startleveleditor(*ed);

    while(!key[KEY_ESC]) levelframe(*ed);
    return 0;
}
END_OF_MAIN()
