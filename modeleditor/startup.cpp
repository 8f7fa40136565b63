// startup.cpp: the model editor's own OpenGL set-up, its textures and the animation table.
#include "modeleditor/modeleditordraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "shell/browserdraw.h"
#include "shell/shelldraw.h"

#include <allegro.h>
#include <GL/gl.h>

namespace {

const int editortextures = 121; // "maintext.dat" objects 0..120

} // namespace

void startmodeleditor(modeleditor& ed)
{
    glEnable(GL_DEPTH_TEST);
    // 8-bit RGBA storage before the font too: one texture format for the whole run (see
    // allegroGLinit).
    setuptextureformat();
    make_allegro_fnt(160.0f);
    setupview();

    requirestartfile(load_texture_objects("maintext.dat", editortextures));
    clear_all_animations();
    optionalstartfile(ed.shell, load_animations(), "starting with no animations");

    setupdrawingstate();
    ed.shell.candraw = true;
    ed.shell.askname = promptname;
    ed.drawpanel = drawcolorpanel;
    ed.shell.look = texturebrowserlook([](int& px, int& py) {
        px = mouse_x;
        py = mouse_y;
        return true;
    });
    glClear(GL_COLOR_BUFFER_BIT);
}
