// figure.cpp: assembling a character figure's model, its drawn team and its head offset.
#include "world/figure.h"

#include "geometry/composition.h"
#include "world/objects.h"

double draw_teskerdist = 500;
int modeofplay = 0;
const bool modeofplay_team[numofmodesofplay] = {false, true, false, false, false, false, true, false};

bool team_mode() { return modeofplay >= 0 && modeofplay < numofmodesofplay && modeofplay_team[modeofplay]; }

namespace {

bool inroster(int m) { return m >= 0 && m < numofmodels; }

// The weapon model of a row, or -1 when the row or its model is outside the tables.
int weaponmodelof(int row)
{
    if(row < 0 || row >= numofweapons) return -1;
    int m = theweapons[row].weaponmodel;
    return inroster(m) ? m : -1;
}

// The quads hidden in the view from the figure's own eyes.
const int lasthiddenquad = 79;

} // namespace

v3dmodel tesker::assembled_model(bool fromeyes) const
{
    v3dmodel m;
    if(!inroster(body)) return m;
    m = models[body];
    int w = weaponmodelof(weapon);
    if(w >= 0) splice_models(m, models[w]);
    int w2 = weaponmodelof(weapon2);
    if(w2 >= 0) splice_models_special(m, models[w2]);
    m.x = pos.x;
    m.y = pos.y;
    m.z = pos.z;
    m.angy = float(heading);
    if(fromeyes)
        for(int i = 0; i <= lasthiddenquad; ++i) m.quads[i].used = false;
    return m;
}

int tesker::drawn_team() const { return team_mode() && team >= 0 ? team : -1; }

float tesker::find_head_disp() const
{
    float disp = 0;
    for(int a = 0; a < numofani; ++a)
    {
        const v3danimation& ani = animations[a];
        float t = anitime[a];
        if(ani.length <= 0 || t <= 0) continue;
        for(int p = 0; p < numofaniparts; ++p)
        {
            if(!ani.vertexpart[p][0][0]) continue; // corner 0 of quad 0 stands for the head
            for(int k = 0; k + 1 < akeypoints; ++k)
            {
                float t0 = ani.keytime[p][k], t1 = ani.keytime[p][k + 1];
                // An interval of no length has no slope to interpolate along.
                if(t0 == t1 || t < t0 || t > t1) continue;
                float m0 = ani.keymove[p][k].y, m1 = ani.keymove[p][k + 1].y;
                disp += m0 + (m1 - m0) * (t - t0) / (t1 - t0);
            }
        }
    }
    return disp;
}
