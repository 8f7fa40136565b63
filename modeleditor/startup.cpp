// startup.cpp: the model editor's own OpenGL set-up, its textures and the animation table.
#include "modeleditor/modeleditor.h"

#include "core/display.h"
#include "core/files.h"
#include "core/textures.h"

#include <allegro.h>
#include <GL/gl.h>
#include <cstdio>

namespace {

const int editortextures = 121; // "maintext.dat" objects 0..120
const char animationsname[] = "animations.dat";

void loadanimationtable()
{
    clear_all_animations();
    if(!file_exists(animationsname))
    {
        std::fprintf(stderr, "%s: %s not found in %s; starting with no animations\n", programname.c_str(),
                     animationsname, working_folder().c_str());
        return;
    }
    if(outcome r = load_animations(); !r)
        std::fprintf(stderr, "%s: %s; the animations not read are empty\n", programname.c_str(), r.message().c_str());
}

} // namespace

void startmodeleditor(modeleditor& ed)
{
    glEnable(GL_DEPTH_TEST);
    make_allegro_fnt(160.0f);
    setupview();
    setuptextureformat();

    if(outcome r = load_texture_objects("maintext.dat", editortextures); !r)
        startupfailure("maintext.dat cannot be used: " + r.reason);
    loadanimationtable();

    setupdrawingstate();
    ed.askname = promptname;
    ed.drawpanel = drawcolorpanel;
    glClear(GL_COLOR_BUFFER_BIT);
}
