// leveldraw.cpp: drawing the level: sky box, quads, objects and figures; barriers and spawns;
// navigation points; lightning bolts.
#include "world/leveldraw.h"

#include "core/display.h"
#include "core/textures.h"
#include "geometry/posing.h"
#include "geometry/batchdraw.h"
#include "geometry/modeldraw.h"
#include "geometry/quaddraw.h"
#include "world/level.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Size of the sky box around the eye.
const double skyboxscale = 50.0;
// Half the arm of the cross that marks a spawn or a navigation point.
const float crossarm = 0.75f;
// A navigation point's number and role letter sit this far beside and above it.
const float labeloffset = 0.15f;
// Navigation point types 1..18 carry a role letter: a type for each role and team.
const char navroles[] = "RAG";
const int lastroletype = (sizeof navroles - 1) * numofteams;

void vertex(const v3dpoint& p) { glVertex3f(p.x, p.y, p.z); }

void cross(float x, float y, float z)
{
    glBegin(GL_LINES);
    glVertex3f(x - crossarm, y, z);
    glVertex3f(x + crossarm, y, z);
    glVertex3f(x, y - crossarm, z);
    glVertex3f(x, y + crossarm, z);
    glVertex3f(x, y, z - crossarm);
    glVertex3f(x, y, z + crossarm);
    glEnd();
}

void teamcolour(int team) { glColor3d(teamcolors[team][0], teamcolors[team][1], teamcolors[team][2]); }

// A navigation point's label beside it: dx is -1 (the number) or +1 (the role letter). Labels face
// the eye, and the font, sized for the heads-up view at depth 1, is enlarged by the distance, so a
// label reads the same from any side and distance.
void navlabel(const navpt& n, const v3dcamera& cam, float dx, int r, int g, int b, const std::string& text)
{
    float k = std::max(1.0f, vdist(v3d(n.x, n.y, n.z), cam));
    glPushMatrix();
    glTranslatef(n.x, n.y, n.z);
    glRotatef(-cam.angy, 0, 1, 0);
    glRotatef(-cam.angx, 1, 0, 0);
    glScalef(k, k, k);
    // Near by the label sits 0.15 units off the point; farther away a few pixels off it.
    float off = std::max(0.03f, labeloffset / k);
    const float glyphwidth = 0.03f; // about one character of the heads-up font at depth 1
    float x = dx > 0 ? off : -off - glyphwidth * text.size();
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

} // namespace

void gamemap::draw_me2(v3dcamera cam, double fofs, int who, int sel)
{
    bool ownview = who >= 0 && who < numofteskers;
    if(ownview) cam = figureview(teskers[who]);

    if(hasskybox)
    {
        v3dcamera centred = cam;
        centred.x = centred.y = centred.z = 0;
        draw_model(skybox, centred, -1, skyboxscale);
    }

    apply_camera(cam);
    for(int i = 0; i < numofmapquads; ++i)
        if(mapquads[i].used) draw_v3dquad(mapquads[i], i == sel, true);

    // Objects that no animation or team colour changes are drawn from the roster model itself;
    // the others from a posed copy, posed (and their clocks advanced) in slot order. The batch
    // groups them by texture where that cannot change the picture.
    static modelbatch batch;
    for(gameobject& o : objects)
    {
        if(!object_drawn(o, cam)) continue;
        if(o.kind == kindlightning)
        {
            batch.draw();
            draw_lightning(o, cam);
            continue;
        }
        modelplacement at{o.pos.x, o.pos.y, o.pos.z, float(o.angy), float(o.angx)};
        if(!objectposed(o))
        {
            batch.add(models[o.model], at, cam, 1.0);
            continue;
        }
        v3dmodel& m = batch.scratch();
        m = models[o.model];
        pose_model(m, o.anitime, float(fofs), posingstyle::game);
        paint_team(m, object_team(o));
        batch.add(m, at, cam, 1.0);
    }
    batch.draw();

    bool fromeyes = ownview && teskers[who].eyeview > 0;
    for(int i = 0; i < numofteskers; ++i)
    {
        tesker& t = teskers[i];
        if(!t.active() || (fromeyes && i == who)) continue;
        if(vdist(t.pos, cam) < draw_teskerdist) t.draw_me(cam, fofs);
    }
    if(fromeyes) teskers[who].draw_me_special(cam, fofs);
}

void gamemap::draw_barriers(v3dcamera cam, double, int sel)
{
    apply_camera(cam);
    // Barriers lie on the level's quads: an equal depth passes, so their outlines show whole.
    glDepthFunc(GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
    for(int i = 0; i < numofbarriers; ++i)
    {
        const mapbarrier& b = barriers[i];
        int type = b.type;
        bool quad = type == barrierwall || type == barrierfloor || type == barrierceiling || type == barrierred ||
                    type == barrierplain;
        bool spawn = type == barrierspawn || (type >= barrierteamspawn && type <= lastbarriertype);
        if(!quad && !spawn) continue;
        if(i == sel) glColor3f(1, 1, 1);
        else if(type == barrierred) glColor3f(1, 0, 0);
        else if(quad) glColor3f(0, 1, 1);
        else if(type == barrierspawn) glColor3f(0.5f, 1, 0.5f);
        else teamcolour(type - barrierteamspawn);
        if(spawn)
        {
            cross(b.corners[0].x, b.corners[0].y, b.corners[0].z);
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

void gamemap::draw_navpts(v3dcamera cam, double, int sel)
{
    apply_camera(cam);
    glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = navpts[i];
        if(n.type >= 0)
        {
            if(i == sel) glColor3f(1, 1, 1);
            else glColor3f(1, 0, 1);
            cross(n.x, n.y, n.z);
            navlabel(n, cam, -1, 255, 255, 255, std::to_string(i));
            if(n.type >= 1 && n.type <= lastroletype)
            {
                const std::string role(1, navroles[(n.type - 1) / numofteams]);
                const double* c = teamcolors[(n.type - 1) % numofteams];
                navlabel(n, cam, 1, int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), role);
            }
            glBindTexture(GL_TEXTURE_2D, AllTex[plaintexture]);
        }
        for(int target : n.links)
        {
            // A link to a point outside the table is kept in the record but has nowhere to point.
            if(target < 0 || target >= numofnavpts) continue;
            const navpt& t = navpts[target];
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
    glColor3f(1, 1, 1);
}

void draw_lightning(gameobject& o, v3dcamera& cam)
{
    v3dquad quads[4];
    lightning_quads(o, quads);
    apply_camera(cam);
    for(const v3dquad& q : quads) draw_v3dquad(q, false, true);
}
