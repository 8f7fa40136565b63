// leveldraw.cpp: drawing the level: sky box, quads, objects and figures; barriers and spawns;
// navigation points; lightning bolts.
#include "world/leveldraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "geometry/posing.h"
#include "geometry/batchdraw.h"
#include "geometry/quadgroups.h"
#include "geometry/cursordraw.h"
#include "geometry/quadsetdraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "world/labeldraw.h"
#include "world/figuredraw.h"
#include "world/level.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Half the arm of the cross that marks a spawn or a navigation point.
const float crossarm = 0.75f;
// A navigation point's number and role letter sit this far beside and above it.
const float labeloffset = 0.15f;
// Navigation point types 1..18 carry a role letter: a type for each role and team.
const char navroles[] = "RAG";
const int lastroletype = (sizeof navroles - 1) * numofteams;

void teamcolour(int team) { glColor3d(teamcolors[team][0], teamcolors[team][1], teamcolors[team][2]); }

// A navigation point's label beside it: dx is -1 (the number) or +1 (the role letter). Labels face
// the eye, and the font, sized for the heads-up view at depth 1, is enlarged by the distance, so a
// label reads the same from any side and distance. Queued in `labels` when it can gather them,
// else drawn at once.
void navlabel(labelbatch& labels, const navpt& n, const v3dcamera& cam, float dx, int r, int g, int b,
              const std::string& text)
{
    float k = std::max(1.0f, vdist(v3d(n.x, n.y, n.z), cam));
    // Near by the label sits 0.15 units off the point; farther away a few pixels off it.
    float off = std::max(0.03f, labeloffset / k);
    const float glyphwidth = 0.03f; // about one character of the heads-up font at depth 1
    float x = dx > 0 ? off : -off - glyphwidth * text.size();
    if(labels.usable())
    {
        mat4 place = translation_matrix(n.x, n.y, n.z) * rotation_y_matrix(-cam.angy) *
                     rotation_x_matrix(-cam.angx) * scale_matrix(k);
        labels.add(place, x, off, 0, r, g, b, text);
        return;
    }
    glPushMatrix();
    glTranslatef(n.x, n.y, n.z);
    glRotatef(-cam.angy, 0, 1, 0);
    glRotatef(-cam.angx, 1, 0, 0);
    glScalef(k, k, k);
    worldtext(comicfont, x, off, 0, r, g, b, text);
    glPopMatrix();
}

// The eye of figure `who`: at its position raised by 0.5, looking along its heading and pitch;
// from its head when it looks through its own eyes, else 5 units behind it.
v3dcamera figureview(const tesker& t)
{
    v3dcamera cam;
    cam.x = t.pos.x;
    cam.y = t.pos.y + 0.5f;
    cam.z = t.pos.z;
    cam.angy = float(180.0 - t.heading);
    cam.angx = float(t.pitch);
    if(t.eyeview > 0) cam.y += t.find_head_disp();
    else
    {
        double h = t.heading * pi / 180.0;
        cam.z = float(cam.z - 5 * std::cos(h));
        cam.x = float(cam.x - 5 * std::sin(h));
    }
    return cam;
}

// True when drawing object o changes its model: a running animation poses it, a team paints it.
bool objectposed(const gameobject& o)
{
    if(object_team(o) >= 0) return true;
    for(int a = 0; a < numofani; ++a)
        if(animation_running(animations[a], o.anitime[a])) return true;
    return false;
}

// What an object's static drawing is made from: its kind and subtype (so its team), its model and
// its placement.
struct objectstand
{
    int kind = 0, subtype = 0, model = -1;
    v3dpoint pos;
    double angy = 0, angx = 0;
    bool operator==(const objectstand& b) const
    {
        return kind == b.kind && subtype == b.subtype && model == b.model && pos.x == b.pos.x && pos.y == b.pos.y &&
               pos.z == b.pos.z && angy == b.angy && angx == b.angx;
    }
};

objectstand standof(const gameobject& o) { return {o.kind, o.subtype, o.model, o.pos, o.angy, o.angx}; }

// Parallel quads of a model closer than this may meet at one depth: a 16-bit depth buffer cannot
// tell apart surfaces about 0.6 units apart at the 200 units objects are drawn to.
const float tiegap = 0.75f;

} // namespace

// The level as drawing keeps it between frames. Its quads are gathered by texture in a vertex
// buffer that follows them (quadsetdrawing). Objects that nothing poses or paints are static: their
// quads, placed in world coordinates and gathered by texture near and far, live in two vertex
// buffers made again only when an object, or a roster model that one of them shows, changes. Posed
// objects are gathered anew each frame.
struct leveldrawcache
{
    quadsetdrawing levelquads{tiegap};
    objectstand stands[numofobjects];
    bool instatic[numofobjects] = {};
    std::vector<int> usedmodels;                        // roster slots the objects show
    std::vector<std::unique_ptr<v3dmodel>> modelcopies; // those models as they were then
    std::vector<quadties> ties{size_t(numofmodels)};    // of each model an object shows
    bool made = false;
    quadgroups nearstatic, farstatic, moving;
    quadbuffer nearbuffer, farbuffer, movingbuffer;
    std::vector<bool> drawnnear, drawnfar;
    std::vector<std::vector<quadgroups::span>> runs;
    std::unique_ptr<v3dmodel> posed = std::make_unique<v3dmodel>();
    // The navigation points' labels, in the font they were made for.
    std::unique_ptr<labelbatch> labels;
    const FONT* labelfont = nullptr;
    // Objects drawn one by one after the gathered ones (slot, posed copy), and lightning bolts.
    std::vector<std::pair<int, std::unique_ptr<v3dmodel>>> onebyone;

    std::uint64_t objectsrevision = 0; // of the objects the buffers were made from

    bool uptodate(const gamemap& map)
    {
        if(!made) return false;
        std::uint64_t now = map.revisions.objects;
        if(now == 0 || now != objectsrevision)
        {
            for(int i = 0; i < numofobjects; ++i)
                if(!(stands[i] == standof(map.objects[i]))) return false;
            objectsrevision = now;
        }
        for(size_t i = 0; i < usedmodels.size(); ++i)
            if(std::memcmp(modelcopies[i].get(), &models[usedmodels[i]], sizeof(v3dmodel)) != 0) return false;
        return true;
    }

    void makestatic(const gamemap& map)
    {
        nearstatic.clear();
        farstatic.clear();
        usedmodels.clear();
        modelcopies.clear();
        bool used[numofmodels] = {};
        for(const gameobject& o : map.objects)
            if(shows_model(o)) used[o.model] = true;
        for(int i = 0; i < numofmodels; ++i)
            ties[size_t(i)] = used[i] ? find_ties(models[i].quads, numofmodelquads, tiegap) : quadties();
        for(int i = 0; i < numofobjects; ++i)
        {
            const gameobject& o = map.objects[i];
            stands[i] = standof(o);
            instatic[i] = false;
            if(!shows_model(o) || objectposed(o)) continue;
            const v3dmodel& m = models[o.model];
            const quadties* t = &ties[size_t(o.model)];
            mat4 place = object_matrix(o);
            if(!nearstatic.add(i, m.quads, numofmodelquads, place, false, t)) continue;
            farstatic.add(i, m.quads, numofmodelquads, place, true, t);
            instatic[i] = true;
        }
        for(int i = 0; i < numofmodels; ++i)
            if(used[i])
            {
                usedmodels.push_back(i);
                modelcopies.push_back(std::make_unique<v3dmodel>());
                std::memcpy(static_cast<void*>(modelcopies.back().get()), &models[i], sizeof(v3dmodel));
            }
        nearstatic.finish();
        farstatic.finish();
        nearbuffer.upload(nearstatic, true);
        farbuffer.upload(farstatic, true);
        objectsrevision = map.revisions.objects;
        made = true;
    }
};

namespace {

leveldrawcache& cacheof(gamemap& map)
{
    if(!map.drawing.cache) map.drawing.cache = std::make_shared<leveldrawcache>();
    return *map.drawing.cache;
}

// The state drawing a model's quads one by one leaves: the last quad's texture and colour, the
// texture coordinates of the last quad that sends them, the model's placement.
struct leftstate
{
    bool known = false;
    quadlook look;
    bool texcoords = false;
    int s = 0, t = 0;
    const gameobject* object = nullptr;

    void follow(const v3dmodel& m, bool far, const gameobject& o)
    {
        for(const v3dquad& q : m.quads)
        {
            if(!q.used) continue;
            look = quad_look(q, far, false);
            if(look.texcoords)
            {
                texcoords = true;
                s = q.texcoords[3][0];
                t = q.texcoords[3][1];
            }
        }
        object = &o;
        known = true;
    }

    void restore(const v3dcamera& cam) const
    {
        bind_texture(look.slot);
        glColor3f(look.r, look.g, look.b);
        if(texcoords) glTexCoord2i(s, t);
        apply_model_transform(cam, object->pos.x, object->pos.y, object->pos.z, float(object->angy),
                              float(object->angx), 1.0);
    }
};

// Draws the objects of the map: the static ones from their buffers and the posed ones gathered for
// this frame, a draw for each texture; then lightning bolts and the objects whose quads take what
// the quads before them left, one by one in slot order. Posing advances the clocks of what is
// drawn, in slot order. Leaves the texture binding, colour, texture coordinates and model-view
// matrix as drawing every object in turn leaves them.
void draw_objects(gamemap& map, const v3dcamera& cam, double fofs)
{
    leveldrawcache& c = cacheof(map);
    if(!c.uptodate(map)) c.makestatic(map);
    c.drawnnear.assign(numofobjects, false);
    c.drawnfar.assign(numofobjects, false);
    c.moving.clear();
    c.onebyone.clear();
    leftstate left;
    for(int i = 0; i < numofobjects; ++i)
    {
        gameobject& o = map.objects[i];
        if(!object_drawn(o, cam)) continue;
        if(!shows_model(o))
        {
            c.onebyone.emplace_back(i, nullptr);
            left.known = false;
            continue;
        }
        bool far = placement_is_far(o.pos.x, o.pos.y, o.pos.z, cam);
        if(c.instatic[i] && !objectposed(o))
        {
            (far ? c.drawnfar : c.drawnnear)[size_t(i)] = true;
            left.follow(models[o.model], far, o);
            continue;
        }
        v3dmodel& m = *c.posed;
        m = models[o.model];
        pose_model(m, o.anitime, float(fofs), posingstyle::game);
        paint_team(m, object_team(o));
        if(c.moving.add(i, m.quads, numofmodelquads, object_matrix(o), far, &c.ties[size_t(o.model)]))
        {
            left.follow(m, far, o);
            continue;
        }
        c.onebyone.emplace_back(i, std::make_unique<v3dmodel>(m));
        left.known = false;
    }
    c.moving.finish();

    apply_camera(cam);
    c.nearstatic.select(c.drawnnear, c.runs);
    c.nearbuffer.draw(c.nearstatic, c.runs);
    c.farstatic.select(c.drawnfar, c.runs);
    c.farbuffer.draw(c.farstatic, c.runs);
    if(!c.moving.empty())
    {
        c.movingbuffer.upload(c.moving, false);
        c.movingbuffer.draw(c.moving, numofobjects);
    }
    v3dcamera eye = cam;
    for(const auto& [slot, posed] : c.onebyone)
    {
        gameobject& o = map.objects[slot];
        if(!posed) draw_lightning(o, eye);
        else draw_model_at(*posed, o.pos.x, o.pos.y, o.pos.z, float(o.angy), float(o.angx), cam, -1, 1.0);
    }
    if(left.known) left.restore(cam);
}

} // namespace

void draw_me2(gamemap& m, v3dcamera cam, double fofs, int who, int sel)
{
    bool ownview = who >= 0 && who < numofteskers;
    if(ownview) cam = figureview(m.teskers[who]);

    apply_camera(cam);
    cacheof(m).levelquads.draw(m.mapquads, numofmapquads, sel, m.revisions.quads);
    draw_objects(m, cam, fofs);

    bool fromeyes = ownview && m.teskers[who].eyeview > 0;
    for(int i = 0; i < numofteskers; ++i)
    {
        tesker& t = m.teskers[i];
        if(!t.active() || (fromeyes && i == who)) continue;
        if(vdist(t.pos, cam) < draw_teskerdist) draw_me(t, cam, fofs);
    }
    if(fromeyes) draw_me_special(m.teskers[who], cam, fofs);

    // The sky box comes last: it writes its depth like the rest, so each pixel still shows the
    // nearer of the sky and the level, but the sky is only textured where nothing nearer stands.
    // What later drawing finds (texture, colour, texture coordinates, matrix) stays as the level
    // left it.
    if(m.hasskybox)
    {
        v3dcamera centred = cam;
        centred.x = centred.y = centred.z = 0;
        glPushAttrib(GL_CURRENT_BIT | GL_TEXTURE_BIT);
        glPushMatrix();
        draw_model(m.skybox, centred, -1, skyboxscale);
        glPopMatrix();
        glPopAttrib();
    }
}

void draw_barriers(const gamemap& m, v3dcamera cam, double, int sel)
{
    apply_camera(cam);
    // Barriers lie on the level's quads: an equal depth passes, so their outlines show whole.
    glDepthFunc(GL_LEQUAL);
    bind_texture(plaintexture);
    for(int i = 0; i < numofbarriers; ++i)
    {
        const mapbarrier& b = m.barriers[i];
        int type = b.type;
        bool quad = type == barrierwall || type == barrierfloor || type == barrierceiling || type == barrierred ||
                    type == barrierplain;
        bool spawn = is_spawn_type(type);
        if(!quad && !spawn) continue;
        if(i == sel) glColor3f(1, 1, 1);
        else if(type == barrierred) glColor3f(1, 0, 0);
        else if(quad) glColor3f(0, 1, 1);
        else if(type == barrierspawn) glColor3f(0.5f, 1, 0.5f);
        else teamcolour(type - barrierteamspawn);
        if(spawn)
        {
            draw_cross(b.corners[0], crossarm);
            continue;
        }
        glBegin(GL_LINES);
        for(int j = 0; j < 4; ++j)
        {
            vertex(b.corners[j]);
            vertex(b.corners[(j + 1) % 4]);
        }
        glEnd();
    }
    glDepthFunc(GL_LESS);
    glColor3f(1, 1, 1);
}

void draw_navpts(gamemap& m, v3dcamera cam, double, int sel)
{
    leveldrawcache& cache = cacheof(m);
    if(!cache.labels || cache.labelfont != comicfont) cache.labels = std::make_unique<labelbatch>(comicfont);
    cache.labelfont = comicfont;
    labelbatch& labels = *cache.labels;
    apply_camera(cam);
    bind_texture(plaintexture);
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = m.navpts[i];
        if(n.type >= 0)
        {
            if(i == sel) glColor3f(1, 1, 1);
            else glColor3f(1, 0, 1);
            draw_cross(v3d(n.x, n.y, n.z), crossarm);
            navlabel(labels, n, cam, -1, 255, 255, 255, std::to_string(i));
            if(n.type >= 1 && n.type <= lastroletype)
            {
                const std::string role(1, navroles[(n.type - 1) / numofteams]);
                const double* c = teamcolors[(n.type - 1) % numofteams];
                navlabel(labels, n, cam, 1, int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), role);
            }
            bind_texture(plaintexture);
        }
        for(int target : n.links)
        {
            // A link to a point outside the table is kept in the record but has nowhere to point.
            if(target < 0 || target >= numofnavpts) continue;
            const navpt& t = m.navpts[target];
            double a = std::atan2(double(t.x) - n.x, double(n.z) - t.z) - pi / 2;
            float bx = float(t.x - std::cos(a)), bz = float(t.z - std::sin(a));
            glColor3f(1, 0.5f, 1);
            glBegin(GL_LINES);
            glVertex3f(n.x, n.y, n.z);
            glVertex3f(t.x, t.y, t.z);
            glVertex3f(t.x, t.y, t.z);
            glVertex3f(bx, t.y - 1, bz);
            glVertex3f(t.x, t.y, t.z);
            glVertex3f(bx, t.y + 1, bz);
            glEnd();
        }
    }
    labels.draw();
    bind_texture(plaintexture);
    glColor3f(1, 1, 1);
}

void draw_lightning(gameobject& o, v3dcamera& cam)
{
    v3dquad quads[4];
    lightning_quads(o, quads);
    apply_camera(cam);
    for(const v3dquad& q : quads) draw_v3dquad(q, false, true);
}
