// frame.cpp: the model editor in its window: the whole frame in order.
#include "modeleditor/modeleditordraw.h"

#include "core/timing.h"
#include "shell/shelldraw.h"

void modelframe(modeleditor& ed)
{
    drawscene(ed);
    drawhud(ed);
    drawoverlay(ed.shell);
    presentframe(ed.shell);
    advancetiming(ed.shell);
    if(shellinput(ed.shell)) modelinput(ed);
    recordframe(ed.shell);
    run_globaltimer();
}
