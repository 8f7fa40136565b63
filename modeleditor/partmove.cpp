// partmove.cpp: K held: the selected quad's body part (with Shift the whole model) follows the
// cursor, and turns and scales about it.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "geometry/composition.h"
#include "geometry/shaping.h"

#include <allegro.h>

namespace {

struct stepkey
{
    int code;
    partstep step;
};
const stepkey stepkeys[] = {{KEY_LEFT, partstep::left},   {KEY_RIGHT, partstep::right},
                            {KEY_UP, partstep::up},       {KEY_DOWN, partstep::down},
                            {KEY_COMMA, partstep::smaller}, {KEY_STOP, partstep::larger}};

bool samepoints(const v3dquad& a, const v3dquad& b)
{
    for(int c = 0; c < 4; ++c)
        if(!samepoint(a.points[c], b.points[c])) return false;
    return true;
}

// The drag goes on from the quads as they are now and the cursor where it is.
void startover(modeleditor& ed)
{
    partdrag& d = ed.drag;
    const v3dquad* quads = ed.themodel.quads;
    d.base.assign(quads + d.first, quads + d.last + 1);
    d.written = d.base;
    d.anchor = ed.cursor;
    d.turned = mat4();
}

void startdrag(modeleditor& ed)
{
    partdrag& d = ed.drag;
    d = partdrag();
    d.active = true;
    const bodypart& part = slotrange(ed.selectedquad);
    std::string range;
    if(shiftheld())
    {
        d.first = 0;
        d.last = lastquad;
        d.name = "model";
    }
    else
    {
        d.first = part.first;
        d.last = part.last;
        d.name = lowername(part);
        range = " (" + std::to_string(part.first) + "-" + std::to_string(part.last) + ")";
    }
    // Arrows held before K went down were not pressed for the part.
    for(const stepkey& k : stepkeys) vkey(k.code);
    for(int i = d.first; i <= d.last; ++i) d.moving = d.moving || ed.themodel.quads[i].used;
    if(!d.moving)
    {
        ed.shell.status.show("Nothing to move: the " + d.name + range + " has no quads");
        return;
    }
    startover(ed);
    ed.shell.status.show(d.name == "model" ? "Moving the whole model" : "Moving the " + d.name + range);
}

} // namespace

bool partkeysheld() { return key[KEY_K]; }

void partmovekeys(modeleditor& ed)
{
    partdrag& d = ed.drag;
    if(!partkeysheld())
    {
        d = partdrag();
        return;
    }
    if(!d.active) startdrag(ed);
    if(!d.moving) return;
    v3dquad* quads = ed.themodel.quads;
    for(int i = d.first; i <= d.last; ++i)
        if(!samepoints(quads[i], d.written[size_t(i - d.first)]))
        {
            startover(ed); // undone, or reshaped by another command meanwhile
            break;
        }
    for(const stepkey& k : stepkeys)
        if(vkey(k.code)) d.turned = part_step(k.step, d.anchor) * d.turned;
    v3dpoint moved = pdifference(ed.cursor, d.anchor);
    mat4 t = translation_matrix(moved.x, moved.y, moved.z) * d.turned;
    ed.shell.changes.namedrag("move " + d.name, KEY_K);
    for(int i = d.first; i <= d.last; ++i)
    {
        v3dquad& q = quads[i];
        const v3dquad& was = d.base[size_t(i - d.first)];
        if(!q.used) continue;
        for(int c = 0; c < 4; ++c) q.points[c] = transform_point(t, was.points[c]);
        d.written[size_t(i - d.first)] = q;
    }
}
