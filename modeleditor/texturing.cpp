// texturing.cpp: texture choice and orientation, the masked flag and the colour panel.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "shell/browser.h"

#include <algorithm>
#include <allegro.h>
#include <utility>

namespace {

// One colour panel key: what it does to the selected quad and the clipboard.
void colorkey(modeleditor& ed, int n)
{
    v3dquad& q = selected(ed);
    float* component[3] = {&q.r, &q.g, &q.b};
    switch(n)
    {
    case 1: case 3: case 5: {
        float& c = *component[(n - 1) / 2];
        c = std::max(0.0f, c - colorstep);
        break;
    }
    case 2: case 4: case 6: {
        float& c = *component[(n - 2) / 2];
        c = std::min(1.0f, c + colorstep);
        break;
    }
    case 7: q.farcoloronly = !q.farcoloronly; break;
    case 8:
        for(int i = 0; i < 3; ++i) ed.colorclipboard[i] = *component[i];
        break;
    case 9:
        for(int i = 0; i < 3; ++i) *component[i] = ed.colorclipboard[i];
        break;
    }
}

} // namespace

void texturekeys(modeleditor& ed)
{
    if(vkey(KEY_TAB))
        opentexturebrowser(ed.shell, lasttexture + 1, ed.selectedtexture,
                           "Textures: a click selects, Shift + click also gives quad " +
                               std::to_string(ed.selectedquad) + " the texture",
                           picktarget{"texture", ed.selectedquad});
    if(std::optional<browserpick> p = takepick(ed.shell, "texture"))
    {
        ed.selectedtexture = std::clamp(p->number, 0, lasttexture);
        std::string said = "Texture " + std::to_string(ed.selectedtexture) + " selected";
        // Shift + click: the quad the browser was opened for takes it, as Q gives it.
        int q = std::clamp(p->target.slot, 0, lastquad);
        if(p->shift)
        {
            ed.themodel.quads[q].texture = ed.selectedtexture;
            ed.shell.changes.name("pick texture");
            said += " and given to quad " + std::to_string(q);
        }
        ed.shell.status.show(said);
    }
    if(vkey(KEY_O) && ed.selectedtexture > 0) --ed.selectedtexture;
    if(vkey(KEY_P) && ed.selectedtexture < lasttexture) ++ed.selectedtexture;
}

void applytexture(modeleditor& ed)
{
    if(key[KEY_Q])
    {
        ed.shell.changes.name("apply texture");
        selected(ed).texture = ed.selectedtexture;
    }
    if(key[KEY_W]) ed.selectedtexture = selected(ed).texture;
}

void texcoordkeys(modeleditor& ed)
{
    int (*tc)[2] = selected(ed).texcoords;
    history& h = ed.shell.changes;
    if(vkey(KEY_H))
    {
        h.name("flip texture across");
        for(int c = 0; c < 4; ++c) tc[c][0] = 1 - tc[c][0];
    }
    if(vkey(KEY_V))
    {
        h.name("flip texture up and down");
        for(int c = 0; c < 4; ++c) tc[c][1] = 1 - tc[c][1];
    }
    if(vkey(KEY_Y) && !undokeys()) // Ctrl+Y is redo
    {
        h.name("rotate texture");
        // Each corner takes the pair of the corner before it; corner 1 that of corner 4.
        std::swap(tc[0], tc[3]);
        std::swap(tc[2], tc[3]);
        std::swap(tc[1], tc[2]);
    }
}

void maskedtoggle(modeleditor& ed)
{
    if(!vkey(KEY_M)) return;
    ed.shell.changes.name("masked");
    selected(ed).masked = !selected(ed).masked;
}

void colorpanel(modeleditor& ed)
{
    if(!key[KEY_U]) return;
    ed.shell.changes.namedrag("colour", KEY_U);
    // The panel is drawn here, in the input phase, and shows in the next presented frame.
    if(ed.drawpanel) ed.drawpanel(ed);
    // Each press acts once however long it is held: the latch holds until every number key is up.
    bool anyheld = false;
    for(int n = 1; n <= 9; ++n)
    {
        if(!key[KEY_0 + n]) continue;
        anyheld = true;
        if(ed.colorkeylatch) continue;
        colorkey(ed, n);
        ed.colorkeylatch = true;
    }
    if(!anyheld) ed.colorkeylatch = false;
}
