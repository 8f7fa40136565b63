// cubedraw_gl_test.cpp: the edit cube's faces, outlines and barrier crosses, read back from a window.
#include "world/cubedraw.h"

#include "core/textures.h"
#include "core/timing.h"
#include "world/cubes.h"
#include "tests/world/glpixels.h"

#include <gtest/gtest.h>

namespace {

// The default cube at (-5, -5, -20) seen from the origin: its near face (face 1, z = -10) spans
// pixels 200..600 across and 150..450 down; its far face (face 0, z = -20) 300..500 and 225..375.
class cubedraw : public ::testing::Test
{
protected:
    v3dcube cube = default_cube();
    v3dcamera cam;
    void SetUp() override
    {
        if(!open_test_window()) GTEST_SKIP() << "no display";
        clear_frame();
        globaltimer = 0.3; // flashing quads show their own colour
    }
    void draw(int selface)
    {
        draw_cube(v3d(-5, -5, -20), cube.vertices, cube.texture, cube.barrier, selface, cube.flip, cube.texcoords,
                  cam);
    }
};

TEST_F(cubedraw, outlines_only_when_no_face_has_a_texture)
{
    for(int& t : cube.texture) t = -1;
    draw(0);
    EXPECT_TRUE(colour_near(300, 300, 2, isred)) << "the selected far face";
    EXPECT_TRUE(colour_near(400, 225, 2, isred));
    EXPECT_TRUE(colour_near(200, 300, 2, isgreen)) << "the near face";
    EXPECT_TRUE(colour_near(250, 187, 2, isgreen)) << "an edge of a side face";
    EXPECT_TRUE(isblack(pixel_at(400, 300))) << "no quad, no cross";
    EXPECT_TRUE(isblack(pixel_at(350, 250)));
    save_frame("cubedraw_outlines.ppm");

    clear_frame();
    draw(6);
    EXPECT_FALSE(colour_near(300, 300, 2, isred)) << "face 6 selects nothing";
    EXPECT_TRUE(colour_near(300, 300, 2, isgreen));
}

TEST_F(cubedraw, barrier_crosses_lie_on_their_faces)
{
    // Only the near face, textured: its wall cross shows whole over the quad; the far face is gone.
    for(int f = 0; f < 6; ++f)
        if(f != 1) cube.texture[f] = -1;
    cube.texture[1] = plaintexture;
    draw(0);
    for(int d : {-120, -60, 60, 120})
    {
        EXPECT_TRUE(colour_near(400 + d, 300 + d * 3 / 4, 1, isyellow)) << d;
        EXPECT_TRUE(colour_near(400 + d, 300 - d * 3 / 4, 1, isyellow)) << d;
    }
    EXPECT_TRUE(iswhite(pixel_at(250, 200))) << "the quad between the lines";
    EXPECT_FALSE(colour_near(300, 300, 2, isred)) << "the far outline is hidden behind the near face";

    const struct
    {
        int type;
        bool (*colour)(rgb);
    } crosses[] = {{1, ismagenta}, {3, iscyan}};
    for(const auto& c : crosses)
    {
        clear_frame();
        cube.barrier[1] = c.type;
        draw(0);
        EXPECT_TRUE(colour_near(460, 345, 1, c.colour)) << c.type;
    }
    clear_frame();
    cube.barrier[1] = -1;
    draw(0);
    EXPECT_TRUE(iswhite(pixel_at(460, 345))) << "no barrier, no cross";
}

} // namespace
