// math3d_test.cpp: the vector and angle math.
#include "geometry/math3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const float twopi = float(2 * pi);

void expectpoint(v3dpoint p, float x, float y, float z)
{
    // The tolerance is needed because the float cosine of a quarter turn is not exactly 0.
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}
} // namespace

TEST(math3d, angle_normalisation)
{
    // Results lie above 0 and up to and including a full turn, so 0 and minus one turn both give a
    // full turn, while 370 degrees gives 10.
    struct anglecase { float in; float want; };
    const anglecase radians[] = {{0, twopi}, {float(-pi), float(pi)}, {7.0f, float(7.0 - 2 * pi)}, {1.0f, 1.0f},
                                 {float(-2 * pi), twopi}};
    for(const auto& c : radians) EXPECT_NEAR(adjustangle(c.in), c.want, 1e-5) << c.in;
    const anglecase degrees[] = {{-90, 270}, {0, 360}, {370, 10}, {359, 359}, {-360, 360}};
    // The tolerance is wider than for radians because neighbouring floats near 360 are already
    // about 3e-5 apart.
    for(const auto& c : degrees) EXPECT_NEAR(adjustangleDEG(c.in), c.want, 1e-3) << c.in;
}

TEST(math3d, angle_comparison)
{
    // The sign is 1 when the shorter way from the first angle to the second is upwards. Equal
    // angles give -1, never 0, so callers cannot use the sign to detect equality.
    EXPECT_EQ(anglesign(1.0f, 1.0f), -1.0f); // adjustangle(0) is a full turn
    EXPECT_EQ(anglesign(0, 0.5f), 1.0f);
    EXPECT_EQ(anglesign(0, -0.5f), -1.0f);
    EXPECT_EQ(anglesignDEG(10, 20), 1.0f);
    EXPECT_EQ(anglesignDEG(20, 10), -1.0f);
    // The difference is taken the short way through zero: 0.2 here, not almost a full turn. Half a
    // turn is the largest result.
    EXPECT_NEAR(angledifference(0.1f, twopi - 0.1f), 0.2f, 1e-5);
    EXPECT_NEAR(angledifferenceDEG(350, 10), 20, 1e-3);
    EXPECT_NEAR(angledifference(1.0f, float(1.0 + pi)), pi, 1e-5);
}

TEST(math3d, distances_and_extremes)
{
    // Height is left out: the x and z differences 3 and 4 give 5 although y differs by 12.
    EXPECT_FLOAT_EQ(v2ddist(v3d(0, 5, 0), v3d(3, -7, 4)), 5);
    EXPECT_FLOAT_EQ(vmag(v3d(2, 3, 6)), 7);
    EXPECT_FLOAT_EQ(v2dmag(3, 4), 5);
    v3dcamera cam;
    cam.x = 1;
    cam.y = 2;
    cam.z = 3;
    cam.angy = 45;
    EXPECT_FLOAT_EQ(vdist(v3d(1, 2, 8), cam), 5);
    // The weight applies to the height difference: 10 * 0.5 = 5.
    EXPECT_FLOAT_EQ(vdistw(v3d(1, 12, 3), cam, 0.5), 5);
    // No expected extreme sits in corner 0, so a function that looked only at the first corner
    // would fail.
    v3dpoint quad[4] = {v3d(0, 1, 2), v3d(-3, 4, 0), v3d(5, -2, 1), v3d(1, 1, 9)};
    EXPECT_EQ(minx(quad), -3);
    EXPECT_EQ(maxy(quad), 4);
    EXPECT_EQ(maxz(quad), 9);
    EXPECT_EQ(miny(quad), -2);
    expectpoint(avgpoint(quad), 0.75f, 1.0f, 3.0f);
    EXPECT_EQ(max4(1, 7, -2, 3), 7);
    EXPECT_EQ(kvl::fabs(-2.5f), 2.5f);
    EXPECT_EQ(iabs(-4), 4);
}

TEST(math3d, plane_through_three_corners)
{
    // These corners lie on y = 1 * x + 2 * z + 0, which gives the two slopes and the intercept
    // directly.
    v3dpoint sloped[4] = {v3d(0, 0, 0), v3d(1, 1, 0), v3d(0, 2, 1), v3d(0, 0, 0)};
    EXPECT_FLOAT_EQ(slopex3pt(sloped), 1);
    EXPECT_FLOAT_EQ(slopez3pt(sloped), 2);
    EXPECT_FLOAT_EQ(intercepty3pt(sloped), 0);
    // On the upright plane x = 0, y is no function of x and z. The slopes must come out as 0 and
    // not as a division by zero.
    v3dpoint vertical[4] = {v3d(0, 0, 0), v3d(0, 1, 0), v3d(0, 0, 1), v3d(0, 0, 0)};
    EXPECT_EQ(slopex3pt(vertical), 0);
    EXPECT_EQ(slopez3pt(vertical), 0);
    // Three corners on one line fix no single plane, so this degenerate case gives 0 as well.
    v3dpoint line[4] = {v3d(0, 0, 0), v3d(1, 1, 1), v3d(2, 2, 2), v3d(0, 0, 0)};
    EXPECT_EQ(slopex3pt(line), 0);
}

TEST(math3d, vectors_and_rotations)
{
    // A zero vector has no direction and stays zero, where dividing by its length would give NaN.
    expectpoint(punit(v3d(0, 0, 0)), 0, 0, 0);
    expectpoint(punit(v3d(0, 3, 4)), 0, 0.6f, 0.8f);
    expectpoint(crossproduct(v3d(1, 0, 0), v3d(0, 1, 0)), 0, 0, 1);
    expectpoint(psum(v3d(1, 2, 3), v3d(1, 1, 1)), 2, 3, 4);
    expectpoint(pdifference(v3d(1, 2, 3), v3d(1, 1, 1)), 0, 1, 2);
    expectpoint(scalemult(v3d(1, 2, 3), 2), 2, 4, 6);
    // The signs differ by axis: a positive quarter turn about Y follows the right-hand rule, while
    // those about X and Z turn the opposite way.
    expectpoint(protate_y(v3d(1, 0, 0), pi / 2), 0, 0, -1);
    expectpoint(protate_x(v3d(0, 1, 0), pi / 2), 0, 0, -1);
    expectpoint(protate_z(v3d(1, 0, 0), pi / 2), 0, -1, 0);
    EXPECT_EQ(booltodouble(true), 1.0);
    EXPECT_NEAR(leading_direction(v3d(1, 0, 0), v3d(0, 0, 1), 1), 90, 1e-4);
    EXPECT_TRUE(std::isfinite(leading_direction(v3d(1, 0, 0), v3d(0, 0, 5), 1))); // ratio past 1
    // The first vector has no x or z part, so there is no horizontal direction to work from and
    // the result is 0.
    EXPECT_EQ(leading_direction(v3d(0, 1, 0), v3d(0, 0, 1), 1), 0);
}

TEST(math3d, descent_follows_an_edge_from_the_highest_corner)
{
    v3dpoint flat[4] = {v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 0, 1), v3d(0, 0, 1)};
    expectpoint(descent(flat, 1), 0, 0, 0);
    v3dpoint slope[4] = {v3d(0, 1, 0), v3d(1, 0, 0), v3d(1, 0, 1), v3d(0, 1, 1)};
    // The length is about 0.707, not 1: the share of a unit downward pull that acts along a 45
    // degree slope.
    expectpoint(descent(slope, 1), 0.5f, -0.5f, 0);
    // The edge from the highest corner drops straight down and the other corners coincide, so
    // there is no horizontal run to divide by.
    v3dpoint wall[4] = {v3d(0, 1, 0), v3d(0, 0, 0), v3d(0, 0, 0), v3d(0, 0, 0)};
    v3dpoint d = descent(wall, 2);
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
}
