// leveldraw.h: drawing a lightning bolt; the level's own drawing is the gamemap's draw_ methods.
#pragma once

#include "geometry/math3d.h"
#include "world/objects.h"

// Draws the bolt from o.pos to o.pos2 as two white ribbons seen from both sides.
void draw_lightning(gameobject& o, v3dcamera& cam);
