// shaping_test.cpp: the nearest corner, the quads of a box, free slots and the part transforms.
#include "geometry/shaping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

v3dquad quadat(std::array<v3dpoint, 4> corners)
{
    v3dquad q;
    q.used = true;
    std::copy(corners.begin(), corners.end(), q.points);
    return q;
}

v3dpoint centre(const v3dquad& q) { return avgpoint(q.points); }

// The side the corners run counter-clockwise on.
v3dpoint facing(const v3dquad& q)
{
    return crossproduct(pdifference(q.points[1], q.points[0]), pdifference(q.points[2], q.points[0]));
}

double dot(v3dpoint a, v3dpoint b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

void expectnear(v3dpoint got, v3dpoint want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-5) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5) << what;
}

} // namespace

TEST(shaping, nearest_corner_of_the_used_quads)
{
    v3dmodel m;
    m.quads[3] = quadat({v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0)});
    m.quads[9] = quadat({v3d(5, 5, 5), v3d(6, 5, 5), v3d(6, 6, 5), v3d(2, 1, 0.5)});
    m.quads[4] = quadat({v3d(0.9f, 0.9f, 0), v3d(0.9f, 0.9f, 0), v3d(0.9f, 0.9f, 0), v3d(0.9f, 0.9f, 0)});
    m.quads[4].used = false; // nearer, but not in use

    struct nearcase
    {
        v3dpoint at;
        int quad, corner;
    };
    const nearcase cases[] = {
        {v3d(0.8f, 0.9f, 0.1f), 3, 2},   // (1, 1, 0)
        {v3d(-3, -3, -3), 3, 0},         // far away: still a corner
        {v3d(1.6f, 0.9f, 0.4f), 9, 3},   // the odd corner of quad 9
        {v3d(5.4f, 5.1f, 5), 9, 0},
        {v3d(0.5f, 0, 0), 3, 0},         // halfway between corners 0 and 1: the first wins
    };
    for(const nearcase& c : cases)
    {
        cornerref r = nearest_corner(m, c.at);
        EXPECT_EQ(r.quad, c.quad) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_EQ(r.corner, c.corner) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    // Quads left out (the ones being moved): the nearest of the others.
    EXPECT_EQ(nearest_corner(m, v3d(0.8f, 0.9f, 0), 0, 5).quad, 9);
    EXPECT_EQ(nearest_corner(m, v3d(0.8f, 0.9f, 0), 0, 199).quad, -1);
    EXPECT_EQ(nearest_corner(v3dmodel(), v3d(0, 0, 0)).quad, -1) << "an empty model has no corner";
}

TEST(shaping, box_faces_outwards_upright_with_the_look_given)
{
    v3dquad look;
    look.texture = 17;
    look.r = look.g = look.b = 1;
    look.farcoloronly = true;
    // Opposite corners given either way round make the same box.
    for(bool swapped : {false, true})
    {
        v3dpoint a = v3d(-1, 0, 0.5), b = v3d(1, 2, -0.5);
        std::vector<v3dquad> box = swapped ? box_quads(b, a, v3d(0, 0, 9), false, look) : box_quads(a, b, v3d(0, 0, 9), false, look);
        ASSERT_EQ(box.size(), 6u);
        const v3dpoint outward[6] = {v3d(0, 0, 1), v3d(0, 0, -1), v3d(-1, 0, 0), v3d(1, 0, 0), v3d(0, 1, 0), v3d(0, -1, 0)};
        for(int k = 0; k < 6; ++k)
        {
            const v3dquad& q = box[size_t(k)];
            EXPECT_TRUE(q.used);
            EXPECT_EQ(q.texture, 17);
            EXPECT_TRUE(q.farcoloronly);
            // Counter-clockwise seen from outside, the face's middle on its side of the box.
            v3dpoint n = facing(q);
            EXPECT_GT(dot(n, outward[k]), 0) << k;
            EXPECT_NEAR(dot(pdifference(centre(q), v3d(0, 1, 0)), outward[k]),
                        std::fabs(dot(v3d(1, 1, 0.5), outward[k])), 1e-6) << k;
            // Every corner is a corner of the box.
            for(const v3dpoint& p : q.points)
            {
                EXPECT_TRUE(p.x == -1 || p.x == 1) << k;
                EXPECT_TRUE(p.y == 0 || p.y == 2) << k;
                EXPECT_TRUE(p.z == 0.5f || p.z == -0.5f) << k;
            }
            const int st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for(int c = 0; c < 4; ++c)
            {
                EXPECT_EQ(q.texcoords[c][0], st[c][0]);
                EXPECT_EQ(q.texcoords[c][1], st[c][1]);
            }
            // On the four sides the picture stands upright: its bottom edge (corners 1 to 2) lies low.
            if(k < 4)
            {
                EXPECT_EQ(q.points[0].y, 0);
                EXPECT_EQ(q.points[1].y, 0);
                EXPECT_EQ(q.points[2].y, 2);
            }
        }
    }
}

TEST(shaping, flat_box_is_one_quad_facing_the_eye_or_both_sides)
{
    v3dquad look;
    struct flatcase
    {
        v3dpoint a, b, eye;
        bool both;
        v3dpoint towards; // the first quad faces this way
        size_t count;
    };
    const flatcase cases[] = {
        {v3d(0, 1, 0), v3d(2, 1, 3), v3d(0, 5, 5), false, v3d(0, 1, 0), 1},   // a floor seen from above
        {v3d(0, 1, 0), v3d(2, 1, 3), v3d(0, -5, 5), false, v3d(0, -1, 0), 1}, // ... from below
        {v3d(0, 0, 2), v3d(1, 1, 2), v3d(0, 0, 5), true, v3d(0, 0, 1), 2},    // both sides, the eye's first
        {v3d(3, 0, 0), v3d(3, 1, 1), v3d(3, 4, 4), false, v3d(1, 0, 0), 1},   // the eye in its plane: +x
        // Steps of 0.05 added up and the same place typed in differ by a rounding: still flat.
        {v3d(0, 0.05f + 0.05f + 0.05f, 0), v3d(1, 0.15f, 1), v3d(0, 5, 0), false, v3d(0, 1, 0), 1},
    };
    for(const flatcase& c : cases)
    {
        std::vector<v3dquad> quads = box_quads(c.a, c.b, c.eye, c.both, look);
        ASSERT_EQ(quads.size(), c.count);
        EXPECT_GT(dot(facing(quads[0]), c.towards), 0);
        if(c.both) { EXPECT_LT(dot(facing(quads[1]), c.towards), 0) << "the back faces the other way"; }
    }
    // A line or a point has no area: no quads.
    EXPECT_TRUE(box_quads(v3d(0, 0, 0), v3d(0, 0, 4), v3d(0, 0, 9), true, look).empty());
    EXPECT_TRUE(box_quads(v3d(1, 1, 1), v3d(1, 1, 1), v3d(0, 0, 9), false, look).empty());
}

TEST(shaping, free_slots_from_the_selected_one_then_from_the_start)
{
    v3dmodel m;
    for(int i : {20, 22, 23}) m.quads[i].used = true;
    EXPECT_EQ(free_slots(m, 20, 25, 20), (std::vector<int>{21, 24, 25}));
    EXPECT_EQ(free_slots(m, 20, 25, 23), (std::vector<int>{24, 25, 21}));
    EXPECT_EQ(free_slots(m, 20, 25, 99), (std::vector<int>{25, 21, 24})) << "a slot past the range starts at its end";
    EXPECT_EQ(free_slots(m, 161, 199, 161).size(), 39u);
}

TEST(shaping, part_steps_turn_and_scale_about_the_pivot)
{
    const double s = std::sin(15 * pi / 180), c = std::cos(15 * pi / 180);
    const v3dpoint pivot = v3d(1, 2, 3);
    struct stepcase
    {
        partstep step;
        v3dpoint in, want;
    };
    // A point one unit from the pivot along each axis, carried by each step.
    const stepcase cases[] = {
        {partstep::left, v3d(2, 2, 3), v3d(1 + c, 2, 3 - s)},   // +x turns towards -z: counter-clockwise from above
        {partstep::left, v3d(1, 2, 4), v3d(1 + s, 2, 3 + c)},
        {partstep::right, v3d(2, 2, 3), v3d(1 + c, 2, 3 + s)},
        {partstep::up, v3d(1, 3, 3), v3d(1, 2 + c, 3 + s)},     // the top towards +z
        {partstep::down, v3d(1, 3, 3), v3d(1, 2 + c, 3 - s)},
        {partstep::left, v3d(1, 5, 3), v3d(1, 5, 3)},           // on the vertical axis: stays
        {partstep::up, v3d(7, 2, 3), v3d(7, 2, 3)},             // on the x axis: stays
        {partstep::smaller, v3d(2, 4, 3), v3d(1.9, 3.8, 3)},
        {partstep::larger, v3d(2, 4, 3), v3d(2.1, 4.2, 3)},
        {partstep::larger, pivot, pivot},
    };
    for(const stepcase& k : cases)
        expectnear(transform_point(part_step(k.step, pivot), k.in), k.want, "step " + std::to_string(int(k.step)));

    // Turns add up: 24 steps left go round once.
    mat4 t;
    for(int i = 0; i < 24; ++i) t = part_step(partstep::left, pivot) * t;
    expectnear(transform_point(t, v3d(4, -1, 0.5f)), v3d(4, -1, 0.5f), "a full turn");
}

TEST(shaping, transform_carries_only_the_used_quads_of_the_range)
{
    v3dmodel m;
    for(int i : {19, 20, 21, 25, 26}) m.quads[i] = quadat({v3d(i, 0, 0), v3d(i, 1, 0), v3d(i, 1, 1), v3d(i, 0, 1)});
    m.quads[22].points[0] = v3d(7, 7, 7); // not in use: stays
    transform_quads(m, 20, 25, translation_matrix(0.5f, 0, -2));
    for(int i : {20, 21, 25}) expectnear(m.quads[i].points[2], v3d(i + 0.5, 1, -1), std::to_string(i));
    for(int i : {19, 26}) expectnear(m.quads[i].points[2], v3d(i, 1, 1), std::to_string(i));
    expectnear(m.quads[22].points[0], v3d(7, 7, 7), "22");
}
