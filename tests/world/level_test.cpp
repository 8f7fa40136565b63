// level_test.cpp: stamping cubes, spawns, navigation points and objects into the level record, and
// what happens when its tables are full.
#include "world/level.h"

#include "geometry/modelfile.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Each test gets its own empty gamemap, so slots filled in one test never count in another.
// setweapons() runs first because makeobject looks up item models that the tests below expect by
// number.
class level : public ::testing::Test
{
protected:
    std::unique_ptr<gamemap> map = std::make_unique<gamemap>();
    void SetUp() override { setweapons(); }

    // Walks the whole table instead of stopping at the first free slot, so quads behind a hole
    // still count. Comparing the total before and after a refused stamp shows that nothing was
    // left behind.
    int usedquads() const
    {
        int n = 0;
        for(const v3dquad& q : map->mapquads) n += q.used;
        return n;
    }
    // A barrier has no used flag: a negative type marks the slot as free, and type 0 is already a
    // barrier in use.
    int usedbarriers() const
    {
        int n = 0;
        for(const mapbarrier& b : map->barriers) n += b.type >= 0;
        return n;
    }
};

// Every face of the default cube has a texture and a barrier, so in an empty map face f lands in
// quad f and in barrier f. That is why one index serves both tables here.
TEST_F(level, stamping_the_default_cube)
{
    v3dcube cube = default_cube();
    outcome r = map->stamp_cube(v3d(0, 0, 0), cube);
    ASSERT_TRUE(r) << r.reason;
    // Expected barrier type by face: face 2 gives type 1, face 4 gives type 3, the others the
    // plain type 0.
    const int types[6] = {0, 0, 1, 0, 3, 0};
    for(int f = 0; f < 6; ++f)
    {
        const v3dquad& q = map->mapquads[f];
        EXPECT_TRUE(q.used);
        EXPECT_EQ(q.texture, 0);
        EXPECT_TRUE(q.farcoloronly);
        EXPECT_FALSE(q.masked);
        EXPECT_FLOAT_EQ(q.r, 1);
        EXPECT_EQ(q.texcoords[1][1], 1);
        EXPECT_EQ(map->barriers[f].type, types[f]);
    }
    // Six faces fill slots 0 to 5 and no more, so the next slot of each table must still be free.
    EXPECT_FALSE(map->mapquads[6].used);
    EXPECT_LT(map->barriers[6].type, 0);
    // Quad 0 is flipped, its barrier is not.
    expect_point(map->mapquads[0].points[0], 10, 10, 0);
    // The flip changes the order of the corners and not their positions: quad 0 runs from (10, 10,
    // 0) over (10, 0, 0) and (0, 0, 0) to (0, 10, 0), while its barrier starts at (0, 0, 0) and
    // has (10, 10, 0) as corner 2.
    expect_point(map->mapquads[0].points[1], 10, 0, 0);
    expect_point(map->mapquads[0].points[2], 0, 0, 0);
    expect_point(map->mapquads[0].points[3], 0, 10, 0);
    expect_point(map->barriers[0].corners[0], 0, 0, 0);
    expect_point(map->barriers[0].corners[2], 10, 10, 0);
    expect_point(map->mapquads[4].points[0], 10, 10, 0); // the top, face 4, unflipped
}

// Texture and barrier of a face are switched off separately with -1, but a barrier is only made
// for a face that has a texture. The first cube fills slots 0 to 5 of both tables, so the second
// one's entries start at 6 and the two tables then drift apart.
TEST_F(level, faces_without_texture_or_barrier)
{
    v3dcube cube = default_cube();
    map->stamp_cube(v3d(0, 0, 0), cube);
    cube.barrier[2] = -1;
    cube.texture[5] = -1;
    cube.barrier[5] = 1; // belongs to an untextured face, so it makes nothing
    cube.texture[1] = 36; // a masked texture
    ASSERT_TRUE(map->stamp_cube(v3d(20, 0, 0), cube));
    // 6 + 5 = 11 quads, as face 5 of the second cube has no texture. 6 + 4 = 10 barriers: face 2
    // has type -1, and face 5's type 1 is dropped along with its quad.
    EXPECT_EQ(usedquads(), 11);
    EXPECT_EQ(usedbarriers(), 10);
    EXPECT_TRUE(map->mapquads[7].masked);
    expect_point(map->mapquads[6].points[2], 20, 0, 0); // flipped face 0 at the new position
    EXPECT_EQ(map->barriers[8].type, 0); // face 3 follows face 1 directly: face 2 made no barrier
}

TEST_F(level, the_edit_cube_shows_the_quads_that_stamping_makes)
{
    // The edit cube is drawn from cube_face_quad; a stamp must store the very same quads.
    v3dcube cube = default_cube();
    // One change for each way in which faces can differ: a masked texture, a face left out, a
    // moved texture coordinate and a toggled flip. With an unchanged default cube, a difference in
    // handling these would go unnoticed.
    cube.texture[1] = 36;
    cube.texture[3] = -1;
    cube.texcoords[2][1][0] = 3;
    cube.flip[4] = 1;
    const v3dpoint pos = v3d(20, -10, 5);
    map->mapquads[0].r = 0.25f; // stale content of a free slot is overwritten
    ASSERT_TRUE(map->stamp_cube(pos, cube));
    // Counts stored quads, not faces. Face 3 makes none, so faces 4 and 5 are found in slots 3 and
    // 4.
    int slot = 0;
    for(int f = 0; f < 6; ++f)
    {
        v3dquad shown = cube_face_quad(pos, cube.vertices, cube.texture, cube.texcoords, cube.flip, f);
        EXPECT_EQ(shown.used, cube.texture[f] >= 0) << f;
        if(!shown.used) continue;
        // Both quads are compared as the text the save functions write, so one string comparison
        // covers every value they put out, corners and surface alike.
        std::ostringstream want, got;
        save_quad_corners(shown, want);
        save_quad_surface(shown, want);
        save_quad_corners(map->mapquads[slot], got);
        save_quad_surface(map->mapquads[slot], got);
        EXPECT_EQ(got.str(), want.str()) << "face " << f;
        EXPECT_TRUE(map->mapquads[slot++].used);
    }
    EXPECT_EQ(usedquads(), 5);
}

// A stamp is all or nothing: a lack of room in either table, quads or barriers, must leave both as
// they were. A half-placed cube would show up in the counts after each refusal.
TEST_F(level, a_stamp_that_does_not_fit_places_nothing)
{
    v3dcube cube = default_cube();
    for(int i = 0; i < numofmapquads - 4; ++i) map->mapquads[i].used = true;
    map->mapquads[1].used = false; // five free slots, not all at the end
    outcome r = map->stamp_cube(v3d(0, 0, 0), cube);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, "Not stamped: 6 quads needed, 5 free");
    // Five slots were free and five still are; the stamp did not use them up before finding the
    // sixth missing.
    EXPECT_EQ(usedquads(), numofmapquads - 5);
    EXPECT_EQ(usedbarriers(), 0);

    map->mapquads[2].used = false; // six free quads now, but the barriers are full
    for(mapbarrier& b : map->barriers) b.type = 0;
    // One free barrier against the six the default cube asks for, while its six quads would fit
    // exactly.
    map->barriers[499].type = -1;
    r = map->stamp_cube(v3d(0, 0, 0), cube);
    EXPECT_FALSE(r);
    EXPECT_NE(r.reason.find("barriers"), std::string::npos) << r.reason;
    // The quads had room, yet none was taken: the shortage of barriers holds back the quads too.
    EXPECT_EQ(usedquads(), numofmapquads - 6);

    // Only face 5 keeps its barrier, so the need drops from six to one and slot 499 is enough. The
    // six quads fill the holes at 1 and 2 and the last four slots.
    cube.barrier[0] = cube.barrier[1] = cube.barrier[2] = cube.barrier[3] = cube.barrier[4] = -1;
    EXPECT_TRUE(map->stamp_cube(v3d(0, 0, 0), cube)) << "one barrier fits";
    EXPECT_EQ(usedquads(), numofmapquads);
    EXPECT_EQ(map->barriers[499].type, 0);
    // The lowest free slot is taken first, so quad 1 holds face 0, recognised by the second corner
    // of its flipped order.
    expect_point(map->mapquads[1].points[1], 10, 0, 0);
}

// Stamping, spawns and objects come into the level as a paste does: a coordinate whose tenths the
// file cannot keep is refused with the limit's message.
TEST_F(level, entries_beyond_the_coordinate_limit_are_refused)
{
    // The cube's position, 99995, is itself within the limit; its far side, 10 units on, is at
    // 100005. The check must therefore look at the corners and not just at the place given.
    const float far = levelcoordlimit;
    outcome r = map->stamp_cube(v3d(far - 5, 0, 0), default_cube());
    EXPECT_EQ(r.reason, "Not stamped: a coordinate would be 100005, beyond what the level file holds (less than 100000 "
                        "either way)");
    // The limit itself is already refused, on the negative side as well. rfind with position 0
    // tests only whether the message begins with this text.
    r = map->place_spawn(v3d(0, -far, 0));
    EXPECT_EQ(r.reason.rfind("No spawn placed: a coordinate would be -100000,", 0), 0u) << r.reason;
    gameobject o;
    o.kind = kindscenery;
    o.model = 3;
    o.pos = v3d(0, 0, 2 * far);
    EXPECT_EQ(map->place_object(o).reason.rfind("Nothing placed: a coordinate would be 200000,", 0), 0u);
    EXPECT_EQ(usedquads(), 0);
    EXPECT_EQ(usedbarriers(), 0);
    EXPECT_LT(map->objects[0].model, 0);
}

// A spawn is stored as a barrier of type 2 with all four corners on one point. It competes with
// walls for the same slots: barrier 0 is taken here, so the spawn goes to slot 1.
TEST_F(level, spawns)
{
    map->barriers[0].type = 1;
    outcome r = map->place_spawn(v3d(5, 6.3, 5));
    ASSERT_TRUE(r);
    EXPECT_EQ(map->barriers[1].type, 2);
    for(const v3dpoint& c : map->barriers[1].corners) expect_point(c, 5, 6.3f, 5);

    for(mapbarrier& b : map->barriers) b.type = 0;
    r = map->place_spawn(v3d(1, 1, 1));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, "No spawn placed: 1 barrier needed, 0 free");
    EXPECT_EQ(map->barriers[1].type, 0);
}

TEST_F(level, navigation_points_and_links)
{
    EXPECT_TRUE(map->place_navpt(3, v3d(5, 6.3, 5)));
    EXPECT_EQ(map->navpts[3].type, 0);
    EXPECT_FLOAT_EQ(map->navpts[3].y, 6.3f);
    EXPECT_TRUE(map->connect_navpts(3, 7));
    // Linking the same pair again is accepted and takes a second slot; links are appended without
    // a look at those already there.
    EXPECT_TRUE(map->connect_navpts(3, 7));
    EXPECT_EQ(map->navpts[3].links[0], 7);
    EXPECT_EQ(map->navpts[3].links[1], 7);
    EXPECT_EQ(map->navpts[3].links[2], -1);
    for(int l : map->navpts[7].links) EXPECT_EQ(l, -1) << "links are directed";
    EXPECT_TRUE(map->connect_navpts(5, 5)) << "a point may link to itself, placed or not";

    // Slots 0 and 1 are taken by the two links to 7, so from here slot k receives the link to k
    // until the list is full. The call after the loop finds no slot left.
    for(int k = 2; k < numoflinks; ++k) map->connect_navpts(3, k);
    outcome r = map->connect_navpts(3, 9);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(map->navpts[3].links[9], 9);

    // Placing a point again moves it and drops its links.
    EXPECT_TRUE(map->place_navpt(3, v3d(1, 2, 3)));
    for(int l : map->navpts[3].links) EXPECT_EQ(l, -1);

    // Indices outside the table are refused and write nothing.
    EXPECT_FALSE(map->place_navpt(200, v3d(1, 1, 1)));
    EXPECT_FALSE(map->place_navpt(-1, v3d(1, 1, 1)));
    // Both ends of a link are checked against the table. Point 3 was just placed anew with an
    // empty list, so its slot 0 still shows -1 if the refused calls wrote nothing.
    EXPECT_FALSE(map->connect_navpts(3, 200));
    EXPECT_FALSE(map->connect_navpts(200, 3));
    EXPECT_EQ(map->navpts[3].links[0], -1);
}

// One call of makeobject: `model` is what the caller passes, `wantmodel` what the slot must hold
// afterwards.
struct makecase
{
    const char* what;
    int kind, subtype, model;
    int wantmodel;
    int clock; // the animation started at 0.1, or -1 for none
    // Whether the lava fall clock starts as well, independently of `clock`.
    bool lava;
};

// For kind 1 the subtype decides and the model passed is ignored: health, subtype 40, gives 54
// although 5 is passed. For kind 0 the model passed is used as it is. A wanted 33 is the model the
// test puts in the slot beforehand, left there because subtype 55 has no rule. The last row passes
// 62 for an item, yet neither the model nor the lava clock follows it.
const makecase makecases[] = {
    {"weapon 1", 1, 1, 5, 24, ANI_POWERUP, false},
    {"ammunition of weapon 1", 1, 21, 5, 49, ANI_ROTATE, false},
    {"health", 1, 40, 5, 54, ANI_ROTATE, false},
    {"power-up 5", 1, 45, 5, 84, ANI_ROTATE, false},
    {"power-up 10", 1, 50, 5, 89, ANI_ROTATE, false},
    {"ball", 1, 60, 5, 90, ANI_ROTATE, false},
    {"team flag 63", 1, 63, 5, 92, ANI_ROTATE, false},
    {"flag 67 still shows the flag model", 1, 67, 5, 92, ANI_ROTATE, false},
    {"weapon 12 of an empty row", 1, 12, 5, 0, ANI_POWERUP, false},
    {"subtype 55 has no rule: the slot keeps its model", 1, 55, 5, 33, ANI_ROTATE, false},
    {"fists have no model", 1, 0, 5, -1, ANI_POWERUP, false},
    {"scenery takes the model given", 0, 0, 62, 62, -1, true},
    {"lava fall", 0, 7, 63, 63, -1, true},
    {"an item showing the lava river", 1, 55, 62, 33, ANI_ROTATE, false},
};

// The same slot is filled with leftovers before each case, so the test can tell fields that
// makeobject resets from fields it leaves alone.
TEST_F(level, makeobject)
{
    for(const makecase& c : makecases)
    {
        SCOPED_TRACE(c.what);
        gameobject& o = map->objects[4];
        o.model = 33;
        o.extra = 9;
        o.power = 3;
        o.respawntimer = 2;
        o.flag = true;
        o.lifetime = 8;
        // A clock no case starts; it must return to 0, which shows that old animations are stopped
        // before new ones begin.
        o.anitime[ANI_WALK] = 1;
        o.pos2 = v3d(1, 1, 1);
        map->makeobject(4, c.kind, c.subtype, 50, 1.5, 2, 3, 45, c.model, -90);
        EXPECT_EQ(o.model, c.wantmodel);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.subtype, c.subtype);
        EXPECT_EQ(o.amount, 50);
        expect_point(o.pos, 1.5, 2, 3);
        expect_point(o.pos2, 0, 0, 0);
        EXPECT_EQ(o.angy, 45);
        EXPECT_EQ(o.angx, -90);
        EXPECT_FALSE(o.flag);
        EXPECT_EQ(o.lifetime, 0);
        // Not touched.
        EXPECT_EQ(o.extra, 9);
        EXPECT_EQ(o.power, 3);
        EXPECT_EQ(o.respawntimer, 2);
        for(int a = 0; a < numofani; ++a)
        {
            // At most two clocks run. "weapon 1" starts ANI_POWERUP only; "lava fall" has clock
            // -1, which matches no index, so only ANI_LAVAFALL stands at 0.1.
            float want = (a == c.clock || (a == ANI_LAVAFALL && c.lava)) ? 0.1f : 0.0f;
            EXPECT_FLOAT_EQ(o.anitime[a], want) << "clock " << a;
        }
    }
}

TEST_F(level, placing_objects)
{
    gameobject t;
    set_as_default(t);
    t.kind = 1;
    t.subtype = 8;
    t.amount = 7.9;
    t.pos = v3d(5, 0, 5);
    // A slot with a model of 0 or more is in use, so the new object must go to slot 1.
    map->objects[0].model = 3;
    outcome r = map->place_object(t);
    ASSERT_TRUE(r);
    EXPECT_EQ(map->objects[1].model, 28);
    EXPECT_EQ(map->objects[1].amount, 7) << "the template's amount is truncated";

    // Fists resolve to model -1, and a negative model is also the mark of a free slot, so such an
    // object cannot be stored and the call reports failure.
    t.subtype = 0; // fists: the slot stays free
    r = map->place_object(t);
    EXPECT_FALSE(r);
    EXPECT_LT(map->objects[2].model, 0);

    for(gameobject& o : map->objects) o.model = 1;
    t.subtype = 1;
    r = map->place_object(t);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, "Nothing placed: 1 object needed, 0 free");
    for(const gameobject& o : map->objects) EXPECT_EQ(o.model, 1);

    map->makeobject(500, 0, 0, 0, 0, 0, 0, 0, 5, 0); // outside the table: ignored
    map->makeobject(-1, 0, 0, 0, 0, 0, 0, 0, 5, 0);
}

// Empty entries are marked with -1 where 0 would be a real value: texture 0, for one, is what the
// default cube wears.
TEST_F(level, a_fresh_level)
{
    for(const v3dquad& q : map->mapquads)
    {
        EXPECT_FALSE(q.used);
        EXPECT_EQ(q.texture, -1);
    }
    for(const gameobject& o : map->objects) EXPECT_EQ(o.extra, -1);
    for(const tesker& t : map->teskers) EXPECT_EQ(t.body, -1);
    EXPECT_FALSE(map->hasskybox);
    EXPECT_FALSE(map->alttextures);
    for(bool b : map->custommodels) EXPECT_FALSE(b);
}

} // namespace
