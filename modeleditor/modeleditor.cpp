// modeleditor.cpp: the model editor's record, its input steps in order and the frame timing.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "core/timing.h"

#include <algorithm>

std::unique_ptr<modeleditor> make_modeleditor()
{
    auto ed = std::make_unique<modeleditor>();
    clear_model(ed->themodel);
    clear_model(ed->partmodel);
    ed->camera.z = 5;
    return ed;
}

void advancetiming()
{
    FPS_loop();
    fofs = std::min(FPS_to_fofs(), maxfofs);
    clear_vkeybuf();
}

void modelinput(modeleditor& ed)
{
    orbitcamera(ed);
    cursorkeys(ed);
    mousetoggle(ed);
    cameradistance(ed);
    cursordepth(ed);
    mousecursor(ed);
    quadselection(ed);
    texturekeys(ed);
    reversequad(ed);
    applytexture(ed);
    texcoordkeys(ed);
    vertexkeys(ed);
    maskedtoggle(ed);
    nodekeys(ed);
    removequad(ed);
    colorpanel(ed);
    raisemodel(ed);
    filecommands(ed);
    animationkeys(ed);
}
