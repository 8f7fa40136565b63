// animdraw.cpp: drawing a model posed by its running animations, in its team colours.
#include "geometry/animdraw.h"

#include "geometry/modeldraw.h"

void draw_animated_model(const v3dmodel& m, const v3dcamera& cam, float* clocks, float dt, int selquad,
                         double scale, bool selected, int team, posingstyle style)
{
    v3dmodel scratch = m;
    pose_model(scratch, clocks, dt, style);
    if(style == posingstyle::modeleditor)
    {
        draw_model(scratch, cam, selquad, scale, fardrawing::never);
        return;
    }
    paint_team(scratch, team);
    if(selected) draw_model_selected(scratch, cam, scale);
    else draw_model(scratch, cam, selquad, scale);
}
