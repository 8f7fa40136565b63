// animation_test.cpp: "animations.dat" layout, round trips, flags and damaged files.
#include "geometry/animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// Saves the global animation table to text and loads it back, checking the exact layout, the
// values and what a damaged or missing file leaves behind. A fixture fills three animations with
// patterned values, a snapshot keeps a copy, and after clearing and loading the whole table is
// compared with that copy. Every test works on the same global table, so each one fills or clears
// it before relying on its contents.
std::string tabletext()
{
    std::ostringstream out;
    save_animations(out);
    return out.str();
}

std::vector<std::string> lines(const std::string& text)
{
    // getline drops the line breaks, and a break at the very end of the text adds no empty last
    // line.
    std::vector<std::string> out;
    std::istringstream in(text);
    for(std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int count(const std::string& s, char c) { return int(std::count(s.begin(), s.end(), c)); }

// A table whose floats all have short exact decimal forms.
void fill_fixture()
{
    // Clearing first leaves every animation except 0, 7 and 49 empty, whatever an earlier test
    // loaded.
    clear_all_animations();
    for(int n : {0, 7, 49})
    {
        v3danimation& a = animations[n];
        for(int p = 0; p < numofaniparts; ++p)
        {
            for(int k = 0; k < akeypoints; ++k)
            {
                // Steps of a half are exact in binary and short in decimal, so the loaded floats
                // can be compared with ==. Key 3 of animation 7 gets 8.5.
                a.keytime[p][k] = 0.5f * k + n;
                a.keymove[p][k] = v3d(1.25 * p - 2.5, 3, 0.125 * k);
                a.keyrotx[p][k] = 0.25f * p;
                a.keyroty[p][k] = -1.5f;
                a.keyrotz[p][k] = 3;
                a.keyscale[p][k] = k % 2 ? 1.5f : 0;
                a.keypivot[p][k] = v3d(p, -k, 100);
            }
            // The pattern moves with part and animation, so a flag read into the wrong place
            // shows. In animation 49, part 0, quad 0, corner 2 is set because 2 + 49 = 51 divides
            // by 3.
            for(int q = 0; q < numofmodelquads; ++q)
                for(int c = 0; c < 4; ++c) a.vertexpart[p][q][c] = (q * 4 + c + p + n) % 3 == 0;
        }
        // The lengths 7.5, 14.5 and 56.5 differ, which lets the tests find an animation's length
        // line by searching the text.
        a.length = 7.5f + n;
        a.loop = n != 7;
        a.aniflags[n] = true;
        a.aniflags[3] = true;
    }
}

std::vector<v3danimation> snapshot() { return std::vector<v3danimation>(animations, animations + numofani); }

void expect_table(const std::vector<v3danimation>& want)
{
    for(int n = 0; n < numofani; ++n)
    {
        const v3danimation &a = want[n], &b = animations[n];
        SCOPED_TRACE("animation " + std::to_string(n));
        for(int p = 0; p < numofaniparts; ++p)
        {
            for(int k = 0; k < akeypoints; ++k)
            {
                EXPECT_EQ(a.keytime[p][k], b.keytime[p][k]);
                EXPECT_EQ(a.keymove[p][k].x, b.keymove[p][k].x);
                EXPECT_EQ(a.keymove[p][k].y, b.keymove[p][k].y);
                EXPECT_EQ(a.keymove[p][k].z, b.keymove[p][k].z);
                EXPECT_EQ(a.keyrotx[p][k], b.keyrotx[p][k]);
                EXPECT_EQ(a.keyroty[p][k], b.keyroty[p][k]);
                EXPECT_EQ(a.keyrotz[p][k], b.keyrotz[p][k]);
                EXPECT_EQ(a.keyscale[p][k], b.keyscale[p][k]);
                EXPECT_EQ(a.keypivot[p][k].x, b.keypivot[p][k].x);
                EXPECT_EQ(a.keypivot[p][k].y, b.keypivot[p][k].y);
                EXPECT_EQ(a.keypivot[p][k].z, b.keypivot[p][k].z);
            }
            // ASSERT leaves this function at the first wrong flag, so a shifted table does not
            // report thousands of them.
            for(int q = 0; q < numofmodelquads; ++q)
                for(int c = 0; c < 4; ++c) ASSERT_EQ(a.vertexpart[p][q][c], b.vertexpart[p][q][c]);
        }
        for(int f = 0; f < numofani; ++f) EXPECT_EQ(a.aniflags[f], b.aniflags[f]);
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.loop, b.loop);
    }
}

} // namespace

TEST(animation, cleared_table_layout)
{
    // Filling before clearing proves that the clear removes real values.
    fill_fixture();
    clear_all_animations();
    std::string text = tabletext();
    std::vector<std::string> all = lines(text);

    // Per animation: six times (15 key lines, the last sharing its line with the 800 flags that
    // run on into the next part's first key), 50 flag lines and the length line.
    const std::string key = "0,0,0,0,0,0,0,0,0,0,0";
    std::string flags;
    // 200 quads of 4 corners make 800 flags, each followed by a comma and none by a line break.
    for(int i = 0; i < 800; ++i) flags += "0,";
    std::vector<std::string> want;
    std::string carry;
    for(int n = 0; n < numofani; ++n)
    {
        for(int p = 0; p < numofaniparts; ++p)
        {
            // carry is empty for part 0 and holds the previous part's flags for the later parts.
            want.push_back(carry + key);
            for(int k = 1; k < akeypoints; ++k) want.push_back(key);
            carry = flags;
        }
        // The last part's flags run on into the first of the 50 flag lines, hence the loop below
        // starts at 1.
        want.push_back(carry + "0");
        carry.clear();
        for(int f = 1; f < numofani; ++f) want.push_back("0");
        want.push_back("0,0");
    }
    want.push_back(makernotice);
    EXPECT_EQ(all, want);
    EXPECT_EQ(text.back(), '\n');

    // 5842 values per animation: every value is followed by exactly one separator.
    std::string body = text.substr(0, text.size() - std::string(makernotice).size() - 1);
    // Each part has 15 keys of 11 values and 800 flags, 965 in all. Six parts make 5790, and 50
    // flags, the length and the loop flag bring it to 5842.
    EXPECT_EQ(count(body, ',') + count(body, '\n'), 5842 * numofani);
    EXPECT_EQ(std::string(makernotice).find_first_of(",\n"), std::string::npos);
}

TEST(animation, round_trip_and_flags)
{
    fill_fixture();
    std::vector<v3danimation> want = snapshot();
    std::string text = tabletext();
    clear_all_animations();
    std::istringstream in(text);
    EXPECT_TRUE(load_animations(in));
    expect_table(want);

    // The first key line of animation 0 shows the value order.
    EXPECT_EQ(text.substr(0, text.find('\n')), "0,-2.5,3,0,0,-1.5,3,0,0,0,100");

    // The loop flag of animation 0 written as 2 reads back false.
    std::string::size_type length0 = text.find("\n7.5,1\n");
    // The leading line break in the search makes 7.5 the first value of its line, so a 7.5 inside
    // a key line cannot match.
    ASSERT_NE(length0, std::string::npos);
    text.replace(length0, 7, "\n7.5,2\n");
    std::istringstream in2(text);
    EXPECT_TRUE(load_animations(in2));
    EXPECT_FALSE(animations[0].loop);
    EXPECT_EQ(animations[0].length, 7.5f);
}

TEST(animation, truncated_or_missing_file_leaves_the_rest_cleared)
{
    fill_fixture();
    std::vector<v3danimation> want = snapshot();
    std::string text = tabletext();
    // Cut after animation 7's length line: 0..7 are whole, 49 is cleared.
    std::string::size_type cut = text.find("\n14.5,0\n") + 8;
    // The searched text is 8 characters long, so the cut falls just after its closing line break.
    std::istringstream in(text.substr(0, cut));
    EXPECT_FALSE(load_animations(in));
    EXPECT_EQ(animations[7].length, 14.5f);
    EXPECT_EQ(animations[7].keypivot[5][14].z, 100);
    EXPECT_EQ(animations[49].length, 0);
    // The fixture had set this flag, so false here shows that loading cleared the old contents.
    EXPECT_FALSE(animations[49].vertexpart[0][0][2]);

    char name[] = "/tmp/kvlaniXXXXXX";
    // mkdtemp writes the unique name into its argument, which is why name is a writable array.
    std::string dir = mkdtemp(name);
    fill_fixture();
    ASSERT_TRUE(save_animations_file(dir + "/animations.dat"));
    clear_all_animations();
    EXPECT_TRUE(load_animations_file(dir + "/animations.dat"));
    expect_table(want);
    EXPECT_FALSE(load_animations_file(dir + "/none.dat"));
    // A failed open also empties the table: this length was 7.5 before the call.
    EXPECT_EQ(animations[0].length, 0);

    // The no-argument forms work on "animations.dat" in the working folder.
    char here[4096];
    ASSERT_TRUE(getcwd(here, sizeof here));
    // The working folder belongs to the whole process, so it is set back below, before the
    // temporary folder is removed.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    EXPECT_TRUE(load_animations());
    expect_table(want);
    // Only animation 7 is emptied, so after saving and loading its length is 0 while animation 49
    // keeps its own.
    clear_one_animation(7);
    EXPECT_TRUE(save_animations());
    EXPECT_TRUE(load_animations());
    EXPECT_EQ(animations[7].length, 0);
    EXPECT_EQ(animations[49].length, want[49].length);
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(system(("rm -rf " + dir).c_str()), 0);
}
