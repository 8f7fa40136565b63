// preview.cpp: starting the game's animations on the model with X and a key.
#include "modeleditor/modeleditor.h"

#include "core/timing.h"

#include <allegro.h>

namespace {

struct previewkey
{
    int code;
    int animation;
};

const previewkey previewkeys[] = {
    {KEY_1, ANI_WALK},     {KEY_2, ANI_SIDEWALK}, {KEY_3, ANI_ARMSWAY},  {KEY_4, ANI_JUMP},
    {KEY_5, ANI_SHOOT},    {KEY_6, ANI_SHOOTL},   {KEY_7, ANI_BLOCK},    {KEY_8, ANI_BLOCKL},
    {KEY_9, ANI_CSATTACK}, {KEY_0, ANI_CSATTACKL}, {KEY_MINUS, ANI_DEATH}, {KEY_EQUALS, ANI_POWERUP},
};

} // namespace

void animationkeys(modeleditor& ed)
{
    if(!key[KEY_X]) return;
    // A held key keeps restarting its animation at the first moment of its clock.
    for(const previewkey& p : previewkeys)
        if(key[p.code]) ed.anitimers[p.animation] = float(fofs);
}
