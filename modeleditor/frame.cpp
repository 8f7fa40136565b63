// frame.cpp: the model editor in its window: the whole frame in order.
#include "modeleditor/modeleditor.h"

#include "core/timing.h"

void modelframe(modeleditor& ed)
{
    drawscene(ed);
    drawhud(ed);
    drawoverlay(ed.shell);
    presentframe(ed.shell);
    advancetiming(ed.shell);
    if(shellinput(ed.shell)) modelinput(ed);
    run_globaltimer();
}
