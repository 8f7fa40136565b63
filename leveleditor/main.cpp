// main.cpp: the level editor's entry: start-up, then frames until Esc.
#include "core/commandline.h"
#include "core/display.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "leveleditor/leveleditordraw.h"

#include <allegro.h>

namespace {

// Starts the level editor and runs it. The command line is dealt with first, since it can end the
// program, then the libraries, the display and the OpenGL set-up follow in that order. Only after
// that is the editor's state started, the file from the command line opened and the frame loop
// entered.
const programinfo about = {
    "kvl3lev_v2",
    "KVL3 Level Editor (Ver 2.0): builds the levels of the KVL3 arena shooter.\n"
    "\n"
    "Run it in a working folder that holds font.dat, maintext.dat, animations.dat, models/ and\n"
    "textures/: the kvl3-level launcher prepares one in ~/.local/share/kvl3/work and starts it\n"
    "there (in a clone, scripts/run.sh does the same in ./work). Levels and cube sets are saved\n"
    "to and loaded from that folder by name.\n"
    "\n"
    "Space shows the keys of the current mode; End changes the mode (cubes, objects, navigation\n"
    "points); W/A/S/D/Q/Z fly, the mouse looks around; the right button with the mouse and the\n"
    "wheel moves the grid cursor; Backspace removes what the cursor's cell holds; Ctrl+Z and Ctrl+Y\n"
    "undo and redo; F2/F3 save and load a level. P walks the level as a player would (P or Esc\n"
    "ends the walk). Esc quits at once: unsaved work is kept in autosave.map, which F3 loads\n"
    "back. FILE, when given, is loaded at start as F3 loads it and seen from eye height over its\n"
    "origin; a new level is seen from above, looking down at the grid cursor.\n"};

const char levelhint[] = "Space: keys of this mode - F3: load a level - End: next mode";

} // namespace

int main(int argc, char** argv)
{
    std::string file;
    displaychoice display;
    // A status of 0 or more ends the program here with that exit code, before a window opens; a
    // negative one lets start-up go on.
    if(int status = handlecommandline(argc, argv, about, &file, &display); status >= 0) return status;
    startlibraries("kvl3lev_v2");
    std::unique_ptr<leveleditor> ed = make_leveleditor();
    install_FPS_counter();
    requestglcontext();
    opendisplay(leveleditortitle, display);
    ed->windowed = screenwin;
    // OpenGL calls need a current context, so this comes after the display is opened.
    allegroGLinit();
    clear_all_animations();
    make_allegro_fnt(16.0f);
    startleveleditor(*ed);
    openstartfile(*ed, file);
    startediting(ed->shell, levelhint);

    // The loop calls levelframe through a reference to ed, which lives in main until the loop
    // returns.
    return runediting(ed->shell, [&] { levelframe(*ed); });
}
// Allegro's macro, which has to follow main for its start-up on some platforms.
END_OF_MAIN()
