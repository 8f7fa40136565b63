// copydraw.h: the level drawn as it was before its quads and objects were grouped by texture: the
// quads one by one, then each object in turn from a copy of its model, through draw_animated_model.
// The reference for the frame benchmark and for the test that both give the same picture.
#pragma once

#include "geometry/math3d.h"
#include "world/level.h"

// Draws what draw_me2(map, cam, fofs, -1, sel) draws (sky box, quads, objects; no figures): the
// level's quads one by one, each drawn object copied whole from the roster first; advances the
// clocks the same way.
void draw_level_copying(gamemap& map, const v3dcamera& cam, double fofs, int sel = -1);
