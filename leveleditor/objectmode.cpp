// objectmode.cpp: object mode: choosing, turning and placing the object template.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "core/timing.h"

#include <allegro.h>
#include <algorithm>

namespace {

// Number n of the object keys: 0..9 on the main keys, 10 and 11 on keypad 0 and 1.
const int objectkeys[] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5,
                          KEY_6, KEY_7, KEY_8, KEY_9, KEY_0_PAD, KEY_1_PAD};
const int numofobjectkeys = sizeof objectkeys / sizeof objectkeys[0];
const int healthamount = 25;
const int powerupamount = 15;
// Alt with keys 0..10 chooses health and the ten power-ups.
const int lastaltitemkey = lastpowerupitem - healthitem;

// The preview starts the animation that a placed item of this kind plays.
void startpreview(gameobject& o, int running, int stopped)
{
    o.anitime[stopped] = 0;
    o.anitime[running] = float(fofs);
}

void choose(gameobject& o, int n)
{
    if(shiftheld())
    {
        startpreview(o, ANI_ROTATE, ANI_POWERUP);
        o.subtype = n + firstammoitem;
        o.amount = theweapons[n].ammo / 2;
    }
    else if(altheld() && n <= lastaltitemkey)
    {
        startpreview(o, ANI_ROTATE, ANI_POWERUP);
        o.subtype = n + healthitem;
        o.amount = n == 0 ? healthamount : powerupamount;
    }
    else if(altheld())
    {
        set_as_default(o);
        return;
    }
    else
    {
        startpreview(o, ANI_POWERUP, ANI_ROTATE);
        o.subtype = n;
        o.amount = theweapons[n].ammo / 2;
    }
    o.kind = kinditem;
    // The preview shows the model that a placed item of this subtype gets.
    o.model = item_model(o.subtype, o.model);
}

} // namespace

std::string modelfilename(const gamemap& map, int slot)
{
    const std::string& path = map.custommodelfiles[slot];
    return path.substr(path.find_last_of("\\/") + 1);
}

std::vector<browserentry> modelentries(const gamemap& map)
{
    std::vector<browserentry> entries;
    for(int i = 0; i < numofmodels; ++i)
        for(const v3dquad& q : models[i].quads)
            if(q.used)
            {
                entries.push_back(browserentry{i, modelfilename(map, i)});
                break;
            }
    return entries;
}

void settemplatepos(leveleditor& ed)
{
    gameobject& o = ed.objtemplate;
    o.pos = v3d(ed.cursor.x + 5, ed.cursor.y + object_lift(o), ed.cursor.z + 5);
}

void followcursor(leveleditor& ed)
{
    if(ed.editmode == modeobjects) settemplatepos(ed);
}

void objectcommands(leveleditor& ed)
{
    gameobject& o = ed.objtemplate;
    if(std::optional<browserpick> p = takepick(ed.shell, modelpick))
    {
        // The model chosen is what a click places: an item (whose model follows from its kind) gives
        // way to a plain scenery model, turned as the template was.
        bool wasitem = o.kind == kinditem;
        gameobject chosen;
        set_as_default(chosen);
        chosen.angy = o.angy;
        chosen.angx = o.angx;
        chosen.model = std::clamp(p->number, 0, lastmodelindex);
        o = chosen;
        ed.shell.status.show("Model " + std::to_string(o.model) + " (" + modelfilename(*ed.themap, o.model) +
                             ") chosen" + (wasitem ? " in place of the item" : "") + ": a left click places it");
    }
    mousesteps m = gridcursorsteps(ed);
    o.model += m.wheel * int(gridstep * ed.stepfactor);
    // The roster has 200 models; the preview reads models[model].
    o.model = std::clamp(o.model, 0, lastmodelindex);

    if(vkey(KEY_R)) o.angy += objectturnstep;
    if(vkey(KEY_F)) o.angx += objectturnstep;
    if(vkey(KEY_V)) o.angx -= objectturnstep;
    if(vkey(VKEY_MOUSE_LEFT))
    {
        ed.shell.changes.name("place object");
        outcome r = ed.themap->place_object(o);
        if(!r) ed.shell.status.show(r.reason);
    }
    for(int n = 0; n < numofobjectkeys; ++n)
        if(vkey(objectkeys[n])) choose(o, n);
}
