// leveldraw.h: drawing a lightning bolt; the level's own drawing is the gamemap's draw_ methods.
#pragma once

#include "geometry/math3d.h"
#include "world/objects.h"

// Draws the bolt from o.pos to o.pos2 as two white ribbons seen from both sides.
void draw_lightning(gameobject& o, v3dcamera& cam);

// How draw_me2 draws the level's objects: grouped by texture (see modelbatch), which gives the
// picture of drawing them one after another at less cost, or one after another, each from a
// posed copy: the reference the grouped form is tested against.
enum class objectdrawing { grouped, inorder };
extern objectdrawing levelobjectdrawing;
