// frame.cpp: the level editor in its window: start-up after the display opens, the whole frame in
// order, and the file name prompt of the view.
#include "leveleditor/leveleditor.h"

#include "core/prompt.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "geometry/model.h"

#include <GL/gl.h>
#include <cstdio>

std::string promptname(const std::string& prompt)
{
    glLoadIdentity();
    return GLtextin(prompt, "", -9.0f, 0.0f, 255, 255, 255, 1.0f);
}

void startleveleditor(leveleditor& ed)
{
    ed.candraw = true;
    ed.askname = promptname;
    ed.loadtextures = load_alternate_texture_set;
    ed.camera = v3dcamera{0, 0, 5, 0, 0};
    for(v3dmodel& m : models) clear_model(m);
    outcome models = ed.themap->load_models();
    if(outcome r = load_animations(); !r)
        std::fprintf(stderr, "kvl3lev_v2: %s; objects are shown without animation\n", r.message().c_str());
    setweapons();
    reseteditingstate(ed);
    if(!models.problems.empty()) ed.status.show("", models.problems);
    glClear(GL_COLOR_BUFFER_BIT);
}

void levelframe(leveleditor& ed)
{
    drawlevel(ed);
    followcursor(ed);
    drawmodeview(ed);
    drawhelp(ed);
    drawstatus(ed);
    presentframe(ed);
    advancetiming(ed);
    readmouse(ed);
    levelinput(ed);
    run_globaltimer();
}
