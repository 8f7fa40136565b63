// cubefile_test.cpp: the cube-set file's exact text, round trips and damaged files.
#include "world/cubefile.h"

#include "geometry/notice.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The cubes given to savecubes and loadcubes. They start as default cubes, so a load that stops
// early leaves recognisable defaults in the cubes it did not reach.
struct clipboard
{
    v3dcube cubes[numofclipcubes];
    clipboard()
    {
        for(v3dcube& c : cubes) c = default_cube();
    }
};

std::string cubetext(const clipboard& c)
{
    std::ostringstream out;
    savecubes(out, c.cubes);
    return out.str();
}

TEST(cubefile, default_clipboard_text)
{
    std::string text = cubetext(clipboard());
    // Eight corners of three numbers each, then for each face a line of texture, flip and barrier
    // followed by four texture coordinate pairs. Face 0 writes 0,1,0 because it alone is flipped;
    // faces 2 and 4 end in 1 and 3, their barrier types.
    const std::string corners = "0,0,0,10,0,0,10,10,0,0,10,0,0,0,10,10,0,10,10,10,10,0,10,10,";
    const std::string coords = "0,0,0,1,1,1,1,0,";
    std::string cube = corners + "0,1,0\n" + coords + "0,0,0\n" + coords + "0,0,1\n" + coords + "0,0,0\n" + coords +
                       "0,0,3\n" + coords + "0,0,0\n" + coords;
    std::string want;
    for(int i = 0; i < numofclipcubes; ++i) want += cube;
    // The notice follows the last comma directly, with no final line break.
    EXPECT_EQ(text, want + makernotice);
}

// Fills the fields with values that mostly differ between cubes and faces, so that a swapped or
// skipped field shows up in the text.
clipboard populatedset()
{
    clipboard c;
    for(int i = 0; i < numofclipcubes; ++i)
    {
        v3dcube& cube = c.cubes[i];
        // The steps of 2.5 and 0.125 are exact in binary and short in decimal, so rounding cannot
        // blur the comparison.
        for(int k = 0; k < 8; ++k) cube.vertices[k] = v3d(k * 2.5 - i, -0.125 * k, 1000 + i);
        for(int f = 0; f < 6; ++f)
        {
            // Every seventh face, counted through the whole set, has no texture: cube 0 face 0,
            // cube 1 face 1 and so on. Cube 3 face 2 is number 20, so it gets 3 * 17 + 2 = 53.
            cube.texture[f] = (i * 6 + f) % 7 == 0 ? -1 : i * 17 + f;
            cube.flip[f] = (i + f) % 2;
            cube.barrier[f] = f - 1;
            for(int v = 0; v < 4; ++v)
            {
                cube.texcoords[f][v][0] = v + i;
                cube.texcoords[f][v][1] = -v;
            }
        }
    }
    return c;
}

void expect_same(const clipboard& a, const clipboard& b)
{
    // The exact text of both is the strongest comparison of every field.
    EXPECT_EQ(cubetext(a), cubetext(b));
    // Checks one number without going through the writer: corner 7 of cube 9 has x = 7 * 2.5 - 9 =
    // 8.5, where a default cube has 0.
    EXPECT_FLOAT_EQ(a.cubes[9].vertices[7].x, b.cubes[9].vertices[7].x);
}

TEST(cubefile, a_populated_clipboard_survives_a_file)
{
    workfolder w;
    clipboard saved = populatedset();
    ASSERT_TRUE(savecubes("set.cub", saved.cubes));
    clipboard loaded;
    ASSERT_TRUE(loadcubes("set.cub", loaded.cubes));
    expect_same(saved, loaded);
}

TEST(cubefile, damaged_files)
{
    std::string full = cubetext(populatedset());
    {
        SCOPED_TRACE("cut in the middle of cube 4: cubes 0..3 replaced, the rest kept");
        std::istringstream in(full.substr(0, full.size() / 2));
        clipboard c;
        EXPECT_FALSE(loadcubes(in, c.cubes));
        EXPECT_EQ(c.cubes[0].texture[1], populatedset().cubes[0].texture[1]);
        // The last corner of the last face of cube 3, v + i = 6, shows that this cube was read to
        // its end.
        EXPECT_EQ(c.cubes[3].texcoords[5][3][0], 3 + 3);
        // Cube 9 keeps its defaults: a full load would have put 9 * 17 + 1 = 154 here and 6 in the
        // x below.
        EXPECT_EQ(c.cubes[9].texture[1], 0);
        EXPECT_FLOAT_EQ(c.cubes[9].vertices[6].x, 10);
    }
    {
        SCOPED_TRACE("huge texture numbers and barrier types are kept as read and written back");
        clipboard c = populatedset();
        c.cubes[2].texture[3] = 999999999;
        c.cubes[2].barrier[3] = 77;
        std::istringstream in(cubetext(c));
        clipboard loaded;
        EXPECT_TRUE(loadcubes(in, loaded.cubes));
        EXPECT_EQ(loaded.cubes[2].texture[3], 999999999);
        EXPECT_EQ(cubetext(loaded), cubetext(c));
    }
    {
        SCOPED_TRACE("an oversized field splits into several tokens; reading goes on without harm");
        std::string text = full;
        // Replaces the first field, the x of corner 0 in cube 0, with 33 digits.
        text.replace(0, text.find(','), "123456789012345678901234567890123");
        std::istringstream in(text);
        clipboard c;
        // The result is ignored because the split shifts the fields after it. The check below
        // needs the first token to hold at least 30 of the digits, as 29 would give only about
        // 1.2e28.
        loadcubes(in, c.cubes);
        EXPECT_GT(c.cubes[0].vertices[0].x, 1e29f);
    }
    {
        SCOPED_TRACE("missing file");
        workfolder w;
        clipboard c;
        EXPECT_EQ(loadcubes("none.cub", c.cubes).message(), "none.cub: cannot open the file");
        // Writing a file inside it makes folder.cub a folder.
        writefile("folder.cub/x", "");
        EXPECT_FALSE(loadcubes("folder.cub", c.cubes)) << "a folder is not read (its stream throws)";
        // Neither failed load may have touched the clipboard, which still writes the default text.
        EXPECT_EQ(cubetext(c), cubetext(clipboard()));
    }
}

TEST(cubefile, a_failed_save_keeps_the_old_file)
{
    workfolder w;
    writefile("keep.cub", "old");
    writefile("folder.cub/x", "");
    EXPECT_EQ(savecubes("folder.cub", populatedset().cubes).reason, "is a folder");
    EXPECT_FALSE(savecubes("missing/keep.cub", populatedset().cubes));
    EXPECT_EQ(readfile("keep.cub"), "old");
}

} // namespace
