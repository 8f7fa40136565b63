// figuredraw.h: drawing a character figure in the level and from its own eyes.
#pragma once

#include "geometry/math3d.h"
#include "world/figure.h"

// Both advance the figure's clocks by fofs. Nothing is drawn while its body is below 0.
void draw_me(tesker& t, v3dcamera cam, double fofs);
// The figure as seen from its own eyes: without the head, feet, legs and body.
void draw_me_special(tesker& t, v3dcamera cam, double fofs);
