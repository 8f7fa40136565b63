// animdraw.h: drawing a model posed by its running animations, in its team colours.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"
#include "geometry/posing.h"

// Draws a posed copy of m (m itself is not changed) and advances clocks (numofani entries) by dt.
// selquad and scale go to draw_model; selected draws the figure flashing; team 0..5 paints the
// team-coloured quads. The model editor's style ignores selected and team and never draws far.
void draw_animated_model(const v3dmodel& m, const v3dcamera& cam, float* clocks, float dt, int selquad,
                         double scale, bool selected, int team, posingstyle style = posingstyle::game);
