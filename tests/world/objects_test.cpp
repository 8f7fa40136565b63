// objects_test.cpp: the weapon table, object defaults and effects, which objects are drawn and the
// lightning bolt's quads.
#include "world/objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(objects, weapon_table)
{
    // The rows checked below are the ones setweapons puts into the global table, so it runs before
    // the first read.
    setweapons();
    EXPECT_EQ(theweapons[0].name, "Fists");
    EXPECT_EQ(theweapons[0].weaponmodel, -1);
    EXPECT_EQ(theweapons[8].name, "Sniper Rifle");
    EXPECT_EQ(theweapons[8].ammo / 2, 12);
    EXPECT_EQ(theweapons[10].name, "Double-Bladed Cheese Saber");
    EXPECT_EQ(theweapons[11].ammomodel, 32);
    for(int i = 0; i < numofsetweapons; ++i) EXPECT_EQ(theweapons[i].model2, -1);
    // Row 12 onwards: all zero, so a pick-up of subtype 12..19 shows model 0.
    EXPECT_EQ(theweapons[12].weaponmodel, 0);
    EXPECT_EQ(theweapons[12].ammomodel, 0);
    EXPECT_TRUE(theweapons[12].name.empty());
    EXPECT_EQ(item_model(12, 5), 0);
    // Game values, where the rows differ most.
    const weaponrow& star = theweapons[3];
    EXPECT_EQ(star.projmodel[0], 41);
    EXPECT_EQ(star.projmodel[1], -1);
    EXPECT_EQ(star.modeint3[0], 8);
    // The two modes of this row hold opposite values in modeflag1 and again in modeflag3, so a
    // table with its mode columns swapped fails here.
    EXPECT_TRUE(star.modeflag1[0]);
    EXPECT_FALSE(star.modeflag1[1]);
    EXPECT_FALSE(star.modeflag3[0]);
    EXPECT_TRUE(star.modeflag3[1]);
    EXPECT_TRUE(star.modeflag6[0]);
    EXPECT_EQ(star.modeint4[1], 64);
    EXPECT_EQ(theweapons[2].modeint3[1], 8);
    EXPECT_DOUBLE_EQ(theweapons[2].modedbl4[1], 10);
    EXPECT_DOUBLE_EQ(theweapons[2].modedbl2[1], 1.2);
    EXPECT_EQ(theweapons[5].projmodel[1], 52);
    EXPECT_EQ(theweapons[5].modeint1[0], 2);
    EXPECT_TRUE(theweapons[6].gameflag);
    EXPECT_TRUE(theweapons[6].modeflag4[1]);
    EXPECT_TRUE(theweapons[6].modeflag5[1]);
    EXPECT_FALSE(theweapons[6].modeflag5[0]);
    EXPECT_DOUBLE_EQ(theweapons[9].modedbl4[0], 100);
    EXPECT_EQ(theweapons[8].modeint4[1], -1);
    EXPECT_STREQ(teamcolornames[4], "Purple");
}

TEST(objects, defaults_and_effects)
{
    gameobject o;
    // Dirty two fields first: the zeros checked after set_as_default then show that it overwrites
    // old content, not just that a new object happens to start at zero.
    o.power = 5;
    o.anitime[3] = 2;
    set_as_default(o);
    EXPECT_EQ(o.model, 0);
    EXPECT_EQ(o.extra, -1);
    EXPECT_EQ(o.power, 0);
    EXPECT_EQ(o.anitime[3], 0);

    // Power picks the kind of explosion: 50 gives model 39, timed in ANI_EXPLOSION with a lifetime
    // of 0.5, while 90 further down gives model 37, timed in ANI_NUKE with a lifetime of 1.0. The
    // angle is set here to see it cleared.
    o.power = 50;
    o.angy = 30;
    set_as_explosion(o, 0.2);
    EXPECT_EQ(o.model, 39);
    EXPECT_EQ(o.kind, 3);
    EXPECT_FLOAT_EQ(o.anitime[ANI_EXPLOSION], 0.2f);
    EXPECT_EQ(o.lifetime, 0.5);
    EXPECT_EQ(o.angy, 0);
    // The same object is turned from one effect into the next without a reset, so each setter has
    // to zero the timer the previous effect left behind; otherwise two animations would run at
    // once.
    o.power = 90;
    set_as_explosion(o, 0.3);
    EXPECT_EQ(o.model, 37);
    EXPECT_EQ(o.anitime[ANI_EXPLOSION], 0);
    EXPECT_FLOAT_EQ(o.anitime[ANI_NUKE], 0.3f);
    EXPECT_EQ(o.lifetime, 1.0);
    set_as_blood(o, 0.1);
    EXPECT_EQ(o.model, 38);
    EXPECT_EQ(o.anitime[ANI_NUKE], 0);
    EXPECT_FLOAT_EQ(o.anitime[ANI_BLEED], 0.1f);
    EXPECT_EQ(o.power, 0);
    set_as_lightning(o, 0, v3d(1, 2, 3), v3d(4, 5, 6));
    EXPECT_EQ(o.kind, 4);
    EXPECT_FLOAT_EQ(o.pos2.z, 6);
    EXPECT_EQ(o.lifetime, 0.25);
}

TEST(objects, which_objects_are_drawn)
{
    v3dcamera cam;
    gameobject o;
    set_as_default(o);
    // The object's distance from the default camera is its z here. The limit is exclusive: 199.9
    // is drawn, 200 is not.
    o.pos = v3d(0, 0, -199.9);
    EXPECT_TRUE(object_drawn(o, cam));
    o.pos = v3d(0, 0, -200);
    EXPECT_FALSE(object_drawn(o, cam)) << "exactly draw_objdist away";
    o.pos = v3d(0, 0, -10);
    o.respawntimer = 3;
    EXPECT_FALSE(object_drawn(o, cam)) << "waiting to respawn";
    // The respawn timer is still 3 from the step before, so this subtype is exempt from the
    // respawn check.
    o.subtype = 60;
    EXPECT_TRUE(object_drawn(o, cam)) << "the ball stays visible";
    o.model = 200;
    EXPECT_FALSE(object_drawn(o, cam)) << "a model outside the roster is skipped";
    o.kind = kindlightning;
    EXPECT_TRUE(object_drawn(o, cam)) << "a bolt uses no model";
    // A bolt skips the roster check that model 200 failed, but a negative model still marks the
    // object as unused, whatever its kind.
    o.model = -1;
    EXPECT_FALSE(object_drawn(o, cam));

    o.kind = kinditem;
    o.subtype = 63;
    EXPECT_EQ(object_team(o), 2);
    o.subtype = 67;
    EXPECT_EQ(object_team(o), -1);
    // Subtype 63 gave team 2 as an item; with nothing but the kind changed it gives -1, so the
    // kind is tested as well as the subtype.
    o.kind = kindscenery;
    o.subtype = 63;
    EXPECT_EQ(object_team(o), -1);
}

TEST(objects, lightning_quads)
{
    gameobject o;
    set_as_lightning(o, 0, v3d(0, 0, 0), v3d(0, 0, 10));
    v3dquad q[4];
    lightning_quads(o, q);
    for(const v3dquad& quad : q)
    {
        EXPECT_TRUE(quad.used);
        EXPECT_EQ(quad.texture, 126);
        EXPECT_TRUE(quad.masked);
        EXPECT_TRUE(quad.farcoloronly);
    }
    // Along z: the first ribbon spreads across x, the second across y, each also turned round.
    EXPECT_FLOAT_EQ(q[0].points[0].x, -0.1f);
    // The ribbon reaches 0.1 to either side of the line between the two ends, which makes it 0.2
    // wide.
    EXPECT_FLOAT_EQ(q[0].points[1].x, 0.1f);
    EXPECT_FLOAT_EQ(q[0].points[2].z, 10);
    EXPECT_FLOAT_EQ(q[1].points[0].x, 0.1f);
    EXPECT_FLOAT_EQ(q[2].points[0].y, 0.1f);
    EXPECT_FLOAT_EQ(q[3].points[3].y, -0.1f);
    EXPECT_EQ(q[0].texcoords[2][1], 1);

    // A vertical bolt: no length across the ground to divide by.
    set_as_lightning(o, 0, v3d(3, 0, 3), v3d(3, 20, 3));
    lightning_quads(o, q);
    // A division by that zero length would give infinite or NaN corners, which isfinite catches.
    for(const v3dquad& quad : q)
        for(const v3dpoint& p : quad.points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The difference is signed: point 0 lies at the larger x here, the reverse of the first ribbon
    // of the bolt along z.
    EXPECT_NEAR(q[0].points[0].x - q[0].points[1].x, 0.2f, 1e-5) << "still a visible ribbon";
}

} // namespace
