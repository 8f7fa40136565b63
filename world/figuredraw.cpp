// figuredraw.cpp: drawing a character figure in the level and from its own eyes.
#include "world/figure.h"

#include "geometry/animdraw.h"

void tesker::draw_me(v3dcamera cam, double fofs)
{
    if(!active()) return;
    v3dmodel m = assembled_model(false);
    draw_animated_model(m, cam, anitime, float(fofs), -1, 1.0, false, drawn_team());
}

void tesker::draw_me_special(v3dcamera cam, double fofs)
{
    if(!active()) return;
    v3dmodel m = assembled_model(true);
    draw_animated_model(m, cam, anitime, float(fofs), -1, 1.0, false, -1);
}
