// main.cpp: the model editor's entry: start-up, then frames until Esc.
#include "core/commandline.h"
#include "core/display.h"
#include "core/timing.h"
#include "modeleditor/modeleditordraw.h"

#include <allegro.h>

namespace {

const programinfo about = {
    "kvl3mod",
    "KVL 3 Model Editor: builds the models of the KVL3 arena shooter, up to 200 textured quads each.\n"
    "\n"
    "Run it in a folder that holds maintext.dat and animations.dat: the kvl3-model launcher starts\n"
    "it in the models/ folder of ~/.local/share/kvl3/work, beside the game's models (in a clone,\n"
    "scripts/run.sh model does the same in ./work/models). Models are saved to and loaded from\n"
    "that folder by name.\n"
    "\n"
    "Hold Space for the keys; the mouse moves the 3D cursor, B places a corner (four make a quad),\n"
    "the arrows turn the camera, X with 1..9, 0, -, = plays an animation; F2/F3 save and load a\n"
    "model, F6 with a key saves a body part, F7 splices a model in; Ctrl+Z and Ctrl+Y undo and redo.\n"
    "Esc quits at once: unsaved work is kept in autosave.mdl, which F3 loads back. FILE, when\n"
    "given, is loaded at start as F3 loads it.\n"};

const char modelhint[] = "Space: keys - F3: load"; // short: left of the cursor readout

} // namespace

// Start-up runs in a fixed order: the command line first, so that a run which ends there opens no
// window, then the libraries, the display and the record, and last the frames.
int main(int argc, char** argv)
{
    std::string file;
    displaychoice display;
    // A status of 0 or more ends the program with that exit code, success included; only a
    // negative one means go on.
    if(int status = handlecommandline(argc, argv, about, &file, &display); status >= 0) return status;
    startlibraries("kvl3mod");
    install_FPS_counter();
    requestglcontext();
    opendisplay("KVL 3 Model Editor", display);

    std::unique_ptr<modeleditor> ed = make_modeleditor();
    startmodeleditor(*ed);
    // The record must be started before this, since startmodeleditor sets the OpenGL state and the
    // shell's hooks and loads the textures.
    if(!file.empty()) opendocument(ed->shell, file);
    startediting(ed->shell, modelhint);
    // The frame lambda borrows ed, which stays alive until runediting has returned its exit
    // status.
    return runediting(ed->shell, [&] { modelframe(*ed); });
}
// Allegro 4 needs this macro after main, because on some platforms it supplies the real entry
// point.
END_OF_MAIN()
