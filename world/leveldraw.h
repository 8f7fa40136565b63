// leveldraw.h: drawing the level: its quads, objects, figures and sky box, its barriers and
// spawns, its navigation points, and lightning bolts.
#pragma once

#include "geometry/math3d.h"
#include "world/level.h"
#include "world/objects.h"

// Drawing into the current OpenGL frame; drawing advances the animation clocks of what it draws.
// `who` is the figure through whose eyes the level is seen (-1 none), `sel` a quad, barrier or
// navigation point to highlight (-1 none). frametime has no effect.
void draw_me2(gamemap& m, v3dcamera cam, double fofs, int who, int sel);
void draw_barriers(const gamemap& m, v3dcamera cam, double frametime, int sel);
void draw_navpts(gamemap& m, v3dcamera cam, double frametime, int sel);

// Draws the bolt from o.pos to o.pos2 as two white ribbons seen from both sides.
void draw_lightning(gameobject& o, v3dcamera& cam);
