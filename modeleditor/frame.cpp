// frame.cpp: the model editor in its window: the whole frame in order and the file name prompt of
// the view.
#include "modeleditor/modeleditor.h"

#include "core/prompt.h"
#include "core/timing.h"

#include <GL/gl.h>

void modelframe(modeleditor& ed)
{
    drawscene(ed);
    drawhud(ed);
    presentframe();
    advancetiming();
    modelinput(ed);
    run_globaltimer();
    ed.status.advance(fofs);
}

std::string promptname(const std::string& prompt)
{
    glLoadIdentity();
    return GLtextin(prompt, "", -9.0f, 0.0f, 255, 255, 255, 0.1f);
}
