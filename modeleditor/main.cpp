// main.cpp: the model editor's entry: start-up, then frames until Esc.
#include "core/display.h"
#include "core/timing.h"
#include "modeleditor/modeleditor.h"

#include <allegro.h>

int main()
{
    startlibraries("kvl3mod");
    install_FPS_counter();
    requestglcontext();
    screenwin = true;
    screenx = 800;
    screeny = 600;
    opendisplay("KVL 3 Model Editor");

    std::unique_ptr<modeleditor> ed = make_modeleditor();
    startmodeleditor(*ed);
    while(!key[KEY_ESC]) modelframe(*ed);
    return 0;
}
END_OF_MAIN()
