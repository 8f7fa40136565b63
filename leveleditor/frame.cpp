// frame.cpp: the level editor in its window: start-up after the display opens and the whole frame
// in order.
#include "leveleditor/leveleditordraw.h"

#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "geometry/model.h"
#include "shell/browserdraw.h"
#include "shell/shelldraw.h"

#include <allegro.h>
#include <GL/gl.h>

// Sets up the level editor once, then runs it frame by frame. Start-up installs the callbacks for
// prompts, textures and the pointer, then loads models and animations and resets the editing
// state. Each later frame draws from that state before input changes it.
void startleveleditor(leveleditor& ed)
{
    ed.shell.candraw = true;
    ed.shell.askname = [](const nameprompt& p) {
        std::string name = promptname(p);
        releasepointer(); // the pointer was free while the prompt was open
        return name;
    };
    ed.loadtextures = load_alternate_texture_set;
    bool windowed = ed.windowed;
    if(windowed) ed.pointermovement = [](int& dx, int& dy) { centredpointer(dx, dy); };
    // Captures the flag by value, so the callback does not depend on this function's local; full
    // screen always reports a pointer.
    ed.shell.look = texturebrowserlook([windowed](int& px, int& py) {
        if(windowed) return windowpointer(px, py);
        px = mouse_x;
        py = mouse_y;
        return true;
    });
    ed.drawmodeltile = drawmodeltile;
    ed.camera = newlevelcamera();
    // Must come before load_models, or it would wipe what was just loaded.
    for(v3dmodel& m : models) clear_model(m);
    outcome roster = ed.themap->load_models();
    optionalstartfile(ed.shell, load_animations(), "starting with no animations", roster.problems);
    setweapons();
    reseteditingstate(ed);
    glClear(GL_COLOR_BUFFER_BIT);
}

void levelframe(leveleditor& ed)
{
    // The level goes first; the grid then writes no depth, so it cannot hide the mode's view drawn
    // after it.
    drawlevel(ed);
    followcursor(ed);
    drawgrid(ed);
    drawmodeview(ed);
    drawhelp(ed);
    drawhud(ed);
    drawstatus(ed);
    drawoverlay(ed.shell);
    presentframe(ed.shell);
    advancetiming(ed.shell);
    readmouse(ed);
    // The editor gets input only in frames where shellinput returns true.
    if(shellinput(ed.shell)) levelinput(ed);
    reloadchanged(ed);
    recordframe(ed.shell);
    run_globaltimer();
}
