// tokenreader_test.cpp: the reader of text in memory: the same tokens as the stream readers, the
// places of fields, where reading stopped and the observer.
#include "core/tokenreader.h"

#include "core/tokens.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Reads `text` with both readers, kind by kind ('i', 'f', 's' taking turns as `kinds` says), and
// expects the same values and the same characters consumed after every token.
void samereading(const std::string& text, const std::string& kinds)
{
    SCOPED_TRACE(text);
    std::istringstream stream(text);
    tokenreader memory(text);
    for(size_t turn = 0; !f_at_end(stream); ++turn)
    {
        ASSERT_FALSE(memory.at_end());
        char kind = kinds[turn % kinds.size()];
        if(kind == 'i')
        {
            int v = 0;
            ASSERT_TRUE(memory.read_int(v, "i"));
            EXPECT_EQ(v, f_int_get(stream));
        }
        else if(kind == 'f')
        {
            float v = 0;
            ASSERT_TRUE(memory.read_float(v, "f"));
            EXPECT_EQ(v, f_float_get(stream));
        }
        else
        {
            std::string v;
            ASSERT_TRUE(memory.read_string(v, "s"));
            EXPECT_EQ(v, f_str_get(stream));
        }
        EXPECT_EQ(memory.consumed(), size_t(stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in)));
    }
    EXPECT_TRUE(memory.at_end());
}

TEST(tokenreader, takes_the_tokens_the_stream_readers_take)
{
    samereading("5,-12\n,7.25\nname with space,\r\n3\r\n", "iiifssi");
    samereading("999999999912,4,", "i");                     // cut at ten characters
    samereading("123456789,5,", "i");                        // nine digits and the separator fill it
    samereading(std::string(120, 'a') + ",x,", "s");         // cut at a hundred
    samereading("1.5\r,2\r\r\n\r\n,", "s");                 // only a "\r" right before "\n" goes
    samereading("0.1,1e-05,-3.5E2,12345678901234567890123456789012,", "f");
    samereading("-,--5,1-2,+7,0000000012,-0000000001,9", "i"); // the right-to-left rule, no separator at the end
    samereading("1,2.5,abc,3,4.25,def", "ifs");
}

TEST(tokenreader, a_field_at_the_end_is_left_alone_and_the_place_is_noted)
{
    std::string text = "1,2\n3,";
    tokenreader in(text);
    int a = 0, b = 0, c = 0, d = 77;
    {
        tokenreader::scope quad(in, "quad", 1203);
        tokenreader::scope corner(in, "corner", 3);
        EXPECT_TRUE(in.read_int(a, "x") && in.read_int(b, "y") && in.read_int(c, "z"));
        EXPECT_FALSE(in.stopped());
        EXPECT_FALSE(in.read_int(d, "s"));
    }
    EXPECT_EQ(d, 77);
    EXPECT_TRUE(in.stopped());
    EXPECT_EQ(in.stop_description(), "quad 1203, corner 3, s");
    EXPECT_EQ(in.stop_offset(), text.size());
    textposition at = in.position(in.stop_offset());
    EXPECT_EQ(at.line, 2);
    EXPECT_EQ(at.column, 3);
    // The first stop is kept: later fields that find nothing do not move it.
    tokenreader::scope other(in, "sky box");
    EXPECT_FALSE(in.read_int(d, "flag"));
    EXPECT_EQ(in.stop_description(), "quad 1203, corner 3, s");
}

TEST(tokenreader, positions_count_lines_and_bytes)
{
    tokenreader in("ab,c\n\nde\r\nf");
    struct place { size_t offset; int line, column; };
    for(place p : {place{0, 1, 1}, place{3, 1, 4}, place{4, 1, 5}, place{5, 2, 1}, place{6, 3, 1},
                   place{9, 3, 4}, place{10, 4, 1}, place{11, 4, 2}, place{999, 4, 2}})
    {
        textposition at = in.position(p.offset);
        EXPECT_EQ(at.line, p.line) << p.offset;
        EXPECT_EQ(at.column, p.column) << p.offset;
    }
}

// Records what it sees.
struct recorder : fieldobserver
{
    struct seen
    {
        std::string where, token;
        size_t offset;
        bool cut;
        fieldkind kind;
        int i;
        float f;
    };
    std::vector<seen> fields;
    void field(const tokenreader&, const fieldread& f) override
    {
        fields.push_back({tokenreader::describe(f.path, f.depth, f.field), std::string(f.token), f.offset, f.cut,
                          f.kind, f.intvalue, f.floatvalue});
    }
};

TEST(tokenreader, the_observer_sees_each_field_as_read)
{
    std::string text = "2,12345678901,0.5\r\nname,";
    recorder r;
    tokenreader in(text, &r);
    tokenreader::scope object(in, "object", 7);
    bool flag = false;
    int model = 0, next = 0;
    float amount = 0;
    std::string name;
    ASSERT_TRUE(in.read_flag(flag, "used") && in.read_int(model, "model") && in.read_int(next, "rest") &&
                in.read_float(amount, "amount") && in.read_string(name, "path"));
    ASSERT_EQ(r.fields.size(), 5u);
    EXPECT_EQ(r.fields[0].where, "object 7, used");
    EXPECT_EQ(r.fields[0].i, 2);
    EXPECT_FALSE(flag);
    EXPECT_EQ(r.fields[0].kind, fieldkind::flag);
    EXPECT_EQ(r.fields[1].token, "1234567890");
    EXPECT_TRUE(r.fields[1].cut);
    EXPECT_EQ(r.fields[1].offset, 2u);
    EXPECT_EQ(r.fields[2].token, "1");
    EXPECT_FALSE(r.fields[2].cut);
    EXPECT_EQ(r.fields[3].token, "0.5");
    EXPECT_EQ(r.fields[3].f, 0.5f);
    EXPECT_EQ(r.fields[4].token, "name");
    EXPECT_EQ(r.fields[4].offset, 19u);
    EXPECT_EQ(r.fields[4].kind, fieldkind::text);
}

// What the reader says of a token that is not a value of its field, which the checker reports as
// it is: the number rules of the parsers, the exponent path included.
TEST(tokenreader, says_why_a_token_is_not_a_number)
{
    struct faultcase
    {
        char kind; // 'i' integer, 'f' decimal, 's' text
        std::string text, fault;
    };
    const faultcase cases[] = {
        {'i', "-12,", ""},
        {'i', "1x,", "\"1x\" is not a whole number"},
        {'i', "1.5,", "\"1.5\" is not a whole number"},
        {'i', "-,", "\"-\" is not a whole number"},
        {'i', ",", "an empty value where a whole number is needed"},
        {'i', "12345678901,", "\"1234567890\" is too long for its field (at most 9 characters); the rest is read as the next value"},
        {'f', "-0.25,", ""},
        {'f', "7,", ""},
        {'f', "1e-05,", ""},
        {'f', "+2.5E3,", ""},
        {'f', "1e-400,", ""}, // too small to tell from 0, which it reads as
        {'f', "1e39,", "\"1e39\" is not a finite number"},
        {'f', "1e999,", "\"1e999\" is not a finite number"},
        {'f', "inf,", "\"inf\" is not a finite number"},
        {'f', "-NaN,", "\"-NaN\" is not a finite number"},
        {'f', "1e,", "\"1e\" is not a number"},
        {'f', "1.2.3,", "\"1.2.3\" is not a number"},
        {'f', "-4x0,", "\"-4x0\" is not a number"},
        {'f', ".,", "\".\" is not a number"},
        {'f', ",", "an empty value where a number is needed"},
        {'s', "any text at all,", ""},
    };
    struct faults : fieldobserver
    {
        std::string said;
        void field(const tokenreader&, const fieldread& f) override { said = f.fault(); }
    };
    for(const faultcase& c : cases)
    {
        faults seen;
        tokenreader in(c.text, &seen);
        int i;
        float f;
        std::string s;
        ASSERT_TRUE(c.kind == 'i' ? in.read_int(i, "x") : c.kind == 'f' ? in.read_float(f, "x") : in.read_string(s, "x"));
        EXPECT_EQ(seen.said, c.fault) << c.text;
    }
}

} // namespace
