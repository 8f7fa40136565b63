// figuredraw.cpp: drawing a character figure in the level and from its own eyes.
#include "world/figuredraw.h"

#include "geometry/animdraw.h"

void draw_me(tesker& t, v3dcamera cam, double fofs)
{
    if(!t.active()) return;
    v3dmodel m = t.assembled_model(false);
    draw_animated_model(m, cam, t.anitime, float(fofs), -1, 1.0, false, t.drawn_team());
}

void draw_me_special(tesker& t, v3dcamera cam, double fofs)
{
    if(!t.active()) return;
    v3dmodel m = t.assembled_model(true);
    draw_animated_model(m, cam, t.anitime, float(fofs), -1, 1.0, false, -1);
}
