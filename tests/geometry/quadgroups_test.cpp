// quadgroups_test.cpp: the transforms that place models, and quads of many models gathered by
// texture: what each group holds, in which order, and which ranges a frame draws.
#include "geometry/quadgroups.h"

#include "core/texturenumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

void expectpoint(v3dpoint p, float x, float y, float z, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-5) << what;
    EXPECT_NEAR(p.y, y, 1e-5) << what;
    EXPECT_NEAR(p.z, z, 1e-5) << what;
}

// A unit square at depth z with texture `texture` and colour (r, 0.5, 0.25).
v3dquad square(float z, int texture, float r = 1, bool masked = false)
{
    v3dquad q;
    q.used = true;
    const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for(int c = 0; c < 4; ++c)
    {
        q.points[c] = v3d(corner[c][0], corner[c][1], z);
        q.texcoords[c][0] = int(corner[c][0]);
        q.texcoords[c][1] = int(corner[c][1]);
    }
    q.texture = texture;
    q.r = r;
    q.g = 0.5f;
    q.b = 0.25f;
    q.masked = masked;
    return q;
}

} // namespace

TEST(transforms, placement_moves_turns_tilts_and_enlarges_like_the_model_transform)
{
    const v3dpoint p = v3d(1, 2, 3);
    struct placementcase
    {
        const char* what;
        float x, y, z, angy, angx;
        double scale;
        v3dpoint want;
    };
    const placementcase cases[] = {
        {"moved", 10, 20, 30, 0, 0, 1.0, v3d(11, 22, 33)},
        {"turned a quarter about Y: x goes to -z", 0, 0, 0, 90, 0, 1.0, v3d(3, 2, -1)},
        {"tilted a quarter about X: y goes to z", 0, 0, 0, 0, 90, 1.0, v3d(1, -3, 2)},
        {"tilted, then turned, then moved", 5, 0, 0, 90, 90, 1.0, v3d(5 + 2, -3, -1)},
        {"enlarged above 1", 0, 0, 0, 0, 0, 50.0, v3d(50, 100, 150)},
        {"never shrunk", 0, 0, 0, 0, 0, 0.5, v3d(1, 2, 3)},
    };
    for(const placementcase& c : cases)
        expectpoint(transform_point(placement_matrix(c.x, c.y, c.z, c.angy, c.angx, c.scale), p), c.want.x, c.want.y,
                    c.want.z, c.what);
    // Products apply the right-hand factor first.
    expectpoint(transform_point(translation_matrix(1, 0, 0) * scale_matrix(2), p), 3, 4, 6, "scaled, then moved");
}

// A group's runs: the owner and the depth of each quad's first corner.
std::vector<std::pair<int, std::vector<float>>> runsof(const quadgroups& g, size_t group)
{
    std::vector<std::pair<int, std::vector<float>>> runs;
    for(const quadgroups::ownerspan& o : g.groups()[group].owners)
    {
        runs.push_back({o.owner, {}});
        for(int v = o.vertices.first; v < o.vertices.first + o.vertices.count; v += 4)
            runs.back().second.push_back(g.vertices()[size_t(v)].z);
    }
    return runs;
}

TEST(quadgroups, groups_by_texture_unmasked_first_in_runs_of_drawing_in_turn)
{
    v3dquad a[5] = {square(0, 7, 0.1f), square(1, 7), square(2, 3), square(3, 7, 0.2f, true), square(4, 7, 0.3f)};
    v3dquad b[2] = {square(5, 7, 0.4f), square(6, 3)};
    quadgroups g;
    // Owners are drawn in the order they were added.
    ASSERT_TRUE(g.add(9, b, 2, mat4{}, false));
    ASSERT_TRUE(g.add(2, a, 5, translation_matrix(0, 0, 10), false));
    g.finish();

    ASSERT_EQ(g.groups().size(), 3u);
    using runs = std::vector<std::pair<int, std::vector<float>>>;
    EXPECT_EQ(g.groups()[0].slot, 3);
    EXPECT_EQ(runsof(g, 0), (runs{{9, {6}}, {2, {12}}}));
    // Owner 2's quads of texture 7 are two runs, parted by quads of other states.
    EXPECT_EQ(g.groups()[1].slot, 7);
    EXPECT_FALSE(g.groups()[1].masked);
    EXPECT_EQ(runsof(g, 1), (runs{{9, {5}}, {2, {10, 11}}, {2, {14}}}));
    EXPECT_TRUE(g.groups()[2].masked);
    EXPECT_EQ(runsof(g, 2), (runs{{2, {13}}}));
    // Corners carry the quad's texture coordinates and tint.
    const groupvertex& corner = g.vertices()[size_t(g.groups()[1].owners[1].vertices.first) + 2];
    EXPECT_EQ(corner.s, 1);
    EXPECT_EQ(corner.t, 1);
    EXPECT_FLOAT_EQ(corner.r, 0.1f);
    EXPECT_FLOAT_EQ(corner.g, 0.5f);
}

TEST(quadgroups, far_quads_are_flat_on_the_plain_slot_and_near_ones_follow_the_quad_rules)
{
    v3dquad tinted[2] = {square(0, 7, 0.6f, true), square(1, 600)};
    tinted[0].farcoloronly = true;
    quadgroups far;
    ASSERT_TRUE(far.add(0, tinted, 1, mat4{}, true));
    far.finish();
    ASSERT_EQ(far.groups().size(), 1u);
    EXPECT_EQ(far.groups()[0].slot, plaintexture);
    EXPECT_FALSE(far.groups()[0].masked);
    EXPECT_FLOAT_EQ(far.vertices()[0].r, 0.6f); // far colour even where near it is untinted

    quadgroups near;
    ASSERT_TRUE(near.add(0, tinted, 1, mat4{}, false));
    near.finish();
    EXPECT_TRUE(near.groups()[0].masked);
    EXPECT_FLOAT_EQ(near.vertices()[0].r, 1.0f); // untinted near by

    // A quad past the table's end keeps the texture coordinates the quad before it left, and one
    // that binds nothing the texture: neither can be drawn apart, and the model is not gathered.
    v3dquad unbound[2] = {square(0, 7), square(1, -1)};
    for(const v3dquad* model : {tinted, unbound})
    {
        quadgroups g;
        EXPECT_FALSE(g.add(0, model, 2, mat4{}, false));
        g.finish();
        EXPECT_TRUE(g.empty());
    }
}

TEST(quadgroups, a_frame_draws_the_runs_of_its_drawn_owners)
{
    quadgroups g;
    v3dquad q[1] = {square(0, 7)};
    for(int owner : {0, 1, 2, 3, 5}) ASSERT_TRUE(g.add(owner, q, 1, mat4{}, false));
    g.finish();
    struct selectcase
    {
        std::vector<bool> drawn;
        std::vector<std::pair<int, int>> runs; // first, count
    };
    const selectcase cases[] = {
        {{true, true, true, true, true, true}, {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}}},
        {{true, true, false, true, false, true}, {{0, 4}, {4, 4}, {12, 4}, {16, 4}}},
        {{false, false, false, false, false, false}, {}},
        {{false, true}, {{4, 4}}}, // owners past the end are not drawn
    };
    std::vector<std::vector<quadgroups::span>> runs;
    for(const selectcase& c : cases)
    {
        g.select(c.drawn, runs);
        ASSERT_EQ(runs.size(), 1u);
        std::vector<std::pair<int, int>> got;
        for(const quadgroups::span& s : runs[0]) got.emplace_back(s.first, s.count);
        EXPECT_EQ(got, c.runs);
    }
}

TEST(quadties, quads_that_may_meet_at_one_depth_tie)
{
    // Unit squares facing +z at z = 0 (quad 0) and the quad under test.
    struct tiecase
    {
        const char* what;
        v3dquad other;
        bool ties;
    };
    v3dquad facingback = square(0.5f, 7);
    std::swap(facingback.points[1], facingback.points[3]);
    v3dquad beside = square(0.2f, 7);
    for(v3dpoint& p : beside.points) p.x += 1; // shares an edge only
    v3dquad tilted = square(0.2f, 7);
    tilted.points[2].z = tilted.points[3].z = 0.6f; // about 20 degrees
    v3dquad unused = square(0.1f, 7);
    unused.used = false;
    const tiecase cases[] = {
        {"parallel, 0.5 apart, overlapping", square(0.5f, 3), true},
        {"back to back", facingback, true},
        {"a unit apart", square(1.0f, 7), false},
        {"side by side", beside, false},
        {"tilted", tilted, false},
        {"not in use", unused, false},
    };
    for(const tiecase& c : cases)
    {
        const v3dquad quads[2] = {square(0, 7), c.other};
        EXPECT_EQ(find_ties(quads, 2, 0.75f), (c.ties ? quadties{{0, 1}} : quadties{})) << c.what;
    }
}

// Kept ties follow changed quads as finding them all again would, and say when they changed.
TEST(quadties, kept_ties_follow_changes_like_finding_them_all_again)
{
    std::vector<v3dquad> quads;
    for(int i = 0; i < 12; ++i) quads.push_back(square(float(i % 4) * 0.5f, 7)); // planes 0, 0.5, 1, 1.5
    quadtiekeeper keeper(0.75f);
    keeper.reset(quads.data(), int(quads.size()));
    ASSERT_EQ(keeper.ties(), find_ties(quads.data(), int(quads.size()), 0.75f));
    struct changecase
    {
        const char* what;
        std::vector<int> changed;
        std::function<void(std::vector<v3dquad>&)> change;
        bool tieschange;
    };
    const changecase cases[] = {
        {"a colour", {3}, [](std::vector<v3dquad>& q) { q[3].r = 0.5f; }, false},
        {"a quad moved far away", {5}, [](std::vector<v3dquad>& q) { for(v3dpoint& p : q[5].points) p.z += 50; }, true},
        {"two moved together", {1, 2}, [](std::vector<v3dquad>& q) { for(int i : {1, 2}) for(v3dpoint& p : q[i].points) p.x += 10; }, true},
        {"one taken out of use", {8}, [](std::vector<v3dquad>& q) { q[8].used = false; }, true},
        {"and put back", {8}, [](std::vector<v3dquad>& q) { q[8].used = true; }, true},
        {"every quad in plane 0", {0, 4, 8}, [](std::vector<v3dquad>& q) { for(int i : {0, 4, 8}) q[i].points[0].z += 0.01f; }, false},
    };
    for(const changecase& c : cases)
    {
        c.change(quads);
        EXPECT_EQ(keeper.update(quads.data(), int(quads.size()), c.changed), c.tieschange) << c.what;
        EXPECT_EQ(keeper.ties(), find_ties(quads.data(), int(quads.size()), 0.75f)) << c.what;
    }
}

TEST(quadgroups, the_later_of_two_tied_quads_in_another_state_comes_a_layer_later)
{
    // Quad 2 ties quad 0 (texture 3): drawn by texture it would come first; it goes to a later layer.
    v3dquad q[3] = {square(3, 7), square(20, 5), square(3.2f, 3)};
    quadties ties = find_ties(q, 3, 0.75f);
    ASSERT_EQ(ties, (quadties{{0, 2}}));
    quadgroups g;
    ASSERT_TRUE(g.add(0, q, 3, mat4{}, false, &ties));
    std::vector<int> firstvertex;
    g.finish(&firstvertex);
    ASSERT_EQ(g.groups().size(), 3u);
    EXPECT_EQ(g.groups()[2].slot, 3);
    EXPECT_EQ(g.groups()[2].layer, 1);
    // Where each quad's corners went.
    EXPECT_EQ(firstvertex, (std::vector<int>{4, 0, 8}));
}
