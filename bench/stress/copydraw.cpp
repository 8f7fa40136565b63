// copydraw.cpp: the level drawn with every object copied from the roster first.
#include "bench/stress/copydraw.h"

#include "geometry/animdraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "world/leveldraw.h"

#include <algorithm>
#include <memory>

void draw_level_copying(gamemap& map, const v3dcamera& cam, double fofs, int sel)
{
    // The level without its quads and objects (the sky box), then its quads one by one, the
    // selected one flashing, then the objects in slot order.
    int model[numofobjects];
    for(int i = 0; i < numofobjects; ++i)
    {
        model[i] = map.objects[i].model;
        map.objects[i].model = -1;
    }
    auto quads = std::make_unique<v3dquad[]>(numofmapquads);
    std::copy(map.mapquads, map.mapquads + numofmapquads, quads.get());
    for(v3dquad& q : map.mapquads) q.used = false;
    draw_me2(map, cam, fofs, -1, -1);
    std::copy(quads.get(), quads.get() + numofmapquads, map.mapquads);
    for(int i = 0; i < numofobjects; ++i) map.objects[i].model = model[i];
    apply_camera(cam);
    for(int i = 0; i < numofmapquads; ++i)
        if(map.mapquads[i].used) draw_v3dquad(map.mapquads[i], i == sel, true);
    v3dcamera eye = cam;
    for(gameobject& o : map.objects)
    {
        if(!object_drawn(o, cam)) continue;
        if(o.kind == kindlightning)
        {
            draw_lightning(o, eye);
            continue;
        }
        v3dmodel m = models[o.model];
        m.x = o.pos.x;
        m.y = o.pos.y;
        m.z = o.pos.z;
        m.angy = float(o.angy);
        m.angx = float(o.angx);
        draw_animated_model(m, cam, o.anitime, float(fofs), -1, 1.0, false, object_team(o));
    }
}
