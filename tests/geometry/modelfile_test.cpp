// modelfile_test.cpp: the model file's exact text, its flags, round trips and damaged files.
#include "geometry/modelfile.h"

#include "core/tokens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "tests/support/records.h"

namespace {

// A model whose floats all have short exact decimal forms, with quads in and out of use.
v3dmodel fixture()
{
    v3dmodel m;
    clear_model(m);
    // Since 7 shares no factor with 2, 3 or 5, the flags vary independently: quad 14 is only used,
    // quad 21 only masked, quad 35 only far-colour-only, and quad 7 has none of them.
    for(int i = 0; i < numofmodelquads; i += 7)
    {
        v3dquad& q = m.quads[i];
        q.used = i % 2 == 0; // unused quads keep their fields through the file too
        for(int c = 0; c < 4; ++c)
        {
            // Steps of a half and a quarter are exact in binary and short in decimal, for example
            // -5.5, -1.75, 101 for corner 1 of quad 7.
            q.points[c] = v3d(1.5 * c - i, -0.25 * i, 100 + c);
            q.texcoords[c][0] = c % 2;
            q.texcoords[c][1] = c / 2;
        }
        q.texture = i;
        q.r = 0.5f;
        q.g = 0.125f;
        q.b = 1;
        q.masked = i % 3 == 0;
        q.farcoloronly = i % 5 == 0;
    }
    m.x = 12.25f;
    m.y = -3;
    m.z = 0.75f;
    m.angy = 270;
    m.angx = -45.5f;
    return m;
}

void expect_same(const v3dmodel& a, const v3dmodel& b)
{
    // Every quad is compared, used or not, and with exact equality, because the fixture's values
    // lose nothing in the text.
    for(int i = 0; i < numofmodelquads; ++i)
    {
        const v3dquad &p = a.quads[i], &q = b.quads[i];
        SCOPED_TRACE("quad " + std::to_string(i));
        EXPECT_EQ(p.used, q.used);
        for(int c = 0; c < 4; ++c)
        {
            EXPECT_EQ(p.points[c].x, q.points[c].x);
            EXPECT_EQ(p.points[c].y, q.points[c].y);
            EXPECT_EQ(p.points[c].z, q.points[c].z);
            EXPECT_EQ(p.texcoords[c][0], q.texcoords[c][0]);
            EXPECT_EQ(p.texcoords[c][1], q.texcoords[c][1]);
        }
        EXPECT_EQ(p.texture, q.texture);
        EXPECT_EQ(p.r, q.r);
        EXPECT_EQ(p.g, q.g);
        EXPECT_EQ(p.b, q.b);
        EXPECT_EQ(p.masked, q.masked);
        EXPECT_EQ(p.farcoloronly, q.farcoloronly);
    }
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.angy, b.angy);
    EXPECT_EQ(a.angx, b.angx);
}

} // namespace

TEST(modelfile, cleared_model_text)
{
    // Starting from a filled model shows that clear_model resets old values and does not rely on a
    // fresh object.
    v3dmodel m = fixture();
    clear_model(m);
    // Each line holds 27 values: five for each of four corners, then used, texture, masked,
    // farcoloronly and the three colours. A cleared texture is -1, not 0, since 0 is a number a
    // quad can hold.
    std::string quadline = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,0,0,0,0,0\n";
    std::string want;
    for(int i = 0; i < numofmodelquads; ++i) want += quadline;
    want += "0,0,0,0,0\n";
    EXPECT_EQ(modeltext(m), want);
}

TEST(modelfile, quad_line_order)
{
    v3dmodel m;
    v3dquad& q = m.quads[0];
    q.used = true;
    q.points[0] = v3d(1, 2, 3);
    q.texcoords[0][0] = 1;
    // A third is written as 0.333333, six significant digits, so such a value does not come back
    // bit for bit. The round-trip tests therefore avoid it.
    q.points[3] = v3d(-12.25, 0.5, 1.0 / 3);
    q.texcoords[3][1] = 1;
    q.texture = 42;
    q.farcoloronly = true;
    q.r = 0.25f;
    q.b = 1;
    m.angx = 90;
    std::string text = modeltext(m);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "1,2,3,1,0,0,0,0,0,0,0,0,0,0,0,-12.25,0.5,0.333333,0,1,1,42,0,1,0.25,0,1\n");
    // The search starts before the final newline. Otherwise it would find that newline and leave
    // an empty string instead of the placement line, where angx comes last.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "0,0,0,0,90\n");
}

TEST(modelfile, round_trip_field_by_field)
{
    v3dmodel m = fixture();
    std::istringstream in(modeltext(m));
    v3dmodel back;
    EXPECT_TRUE(load_model(back, in));
    expect_same(m, back);
    EXPECT_TRUE(f_at_end(in)); // the reader takes exactly the model's values
}

TEST(modelfile, flags_are_set_only_by_1)
{
    v3dmodel m;
    std::string text = modeltext(m);
    // Quad 0: used, masked and farcoloronly written as 2, -1 and 1.
    text.replace(0, text.find('\n'), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,7,-1,1,0,0,0");
    std::istringstream in(text);
    v3dmodel back;
    // Unexpected flag values do not fail the load. They read as false, so 2 and -1 are not taken
    // as "nonzero means true".
    EXPECT_TRUE(load_model(back, in));
    EXPECT_FALSE(back.quads[0].used);
    EXPECT_FALSE(back.quads[0].masked);
    EXPECT_TRUE(back.quads[0].farcoloronly);
    EXPECT_EQ(back.quads[0].texture, 7);
}

TEST(modelfile, carriage_returns_are_accepted)
{
    v3dmodel m = fixture();
    std::string text = modeltext(m), crlf;
    // Only the line ends grow, so every value must come out the same, including the last one on
    // each line, which now has a carriage return behind it.
    for(char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::istringstream in(crlf);
    v3dmodel back;
    EXPECT_TRUE(load_model(back, in));
    expect_same(m, back);
}

TEST(modelfile, truncated_text_leaves_the_rest_cleared)
{
    v3dmodel m = fixture();
    std::string text = modeltext(m);
    // Cut inside quad 7's line, right after its first corner's x.
    std::string::size_type cut = 0;
    // Seven newlines passed leaves cut at the start of the eighth line, which is quad 7. The next
    // step keeps "-7," and drops the rest.
    for(int line = 0; line < 7; ++line) cut = text.find('\n', cut) + 1;
    cut = text.find(',', cut) + 1;
    std::istringstream in(text.substr(0, cut));
    // The target starts out full, so the zeros below prove that loading clears old contents first:
    // quad 14 was in use with texture 14, and angy was 270.
    v3dmodel back = fixture();
    EXPECT_FALSE(load_model(back, in));
    EXPECT_TRUE(back.quads[0].used); // read before the cut
    EXPECT_EQ(back.quads[7].points[0].x, m.quads[7].points[0].x);
    EXPECT_EQ(back.quads[7].points[0].y, 0);
    EXPECT_FALSE(back.quads[14].used);
    EXPECT_EQ(back.quads[14].texture, -1);
    EXPECT_EQ(back.angy, 0);
}

TEST(modelfile, files_save_atomically_and_load)
{
    // mkdtemp writes the unique name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/kvlmodelXXXXXX";
    std::string dir = mkdtemp(name);
    std::string path = dir + "/models\\figure.mdl";
    v3dmodel m = fixture(), back;

    // The stored backslash form names a file in a folder that does not exist yet: the save fails.
    EXPECT_FALSE(save_model_file(path, m).reason.empty());
    // With the folder in place the same path now saves, so the backslash was taken as a folder
    // separator. Had it been part of the file name, the first save would have succeeded.
    ASSERT_EQ(system(("mkdir " + dir + "/models").c_str()), 0);
    ASSERT_TRUE(save_model_file(path, m));
    EXPECT_TRUE(load_model_file(path, back));
    expect_same(m, back);

    // Refilled so that the cleared quad below can only come from the failed load.
    back = fixture();
    EXPECT_FALSE(load_model_file(dir + "/missing.mdl", back).reason.empty());
    EXPECT_FALSE(back.quads[0].used); // a missing file leaves the model cleared

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir + "/short.mdl") << "1,2,3\n";
    EXPECT_EQ(load_model_file(dir + "/short.mdl", back).message(),
              dir + "/short.mdl:2:1: the file ends early, in quad 0, corner 0, s");
    EXPECT_EQ(back.quads[0].points[0].z, 3);
    EXPECT_EQ(system(("rm -rf " + dir).c_str()), 0);
}
