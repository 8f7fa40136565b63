// tokens_test.cpp: the token readers, the number parsers, the number writer and the helpers.
#include "core/tokens.h"
#include "tests/support/numberrule.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <locale>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Checks that values kept as text between commas and line breaks are read and written without
// shifting or changing. Literal streams go through the readers one call at a time, so each
// expected value also depends on the earlier calls having consumed exactly their own tokens. The
// parsers are also compared with a separate rule on generated tokens, and the writers' output is
// fed back to the readers. The remaining tests pin the small helpers at their edge values and the
// end of unreadable input.
TEST(tokens, readers_stop_after_each_separator)
{
    std::istringstream in("5,-12\n,7.25\nname with space,\r\n3\r\n");
    EXPECT_EQ(f_int_get(in), 5);
    // The comma after 5 is already consumed, but nothing beyond it: the next character is the
    // minus sign of -12.
    EXPECT_EQ(in.peek(), '-');
    EXPECT_EQ(f_int_get(in), -12);
    EXPECT_EQ(f_int_get(in), 0); // empty token
    EXPECT_FLOAT_EQ(f_float_get(in), 7.25f);
    EXPECT_EQ(f_str_get(in), "name with space");
    EXPECT_EQ(f_str_get(in), "");  // "\r\n": the carriage return before the line break is dropped
    EXPECT_EQ(f_int_get(in), 3);
    EXPECT_TRUE(f_at_end(in));
    // Reading past the end is allowed and gives 0, 0 and the empty string in turn.
    EXPECT_EQ(f_int_get(in), 0);
    EXPECT_FLOAT_EQ(f_float_get(in), 0.0f);
    EXPECT_EQ(f_str_get(in), "");
}

TEST(tokens, token_at_limit_is_the_characters_read)
{
    // A 12-digit field: the first 10 characters are one token, the other 2 and the separator the next.
    std::istringstream in("999999999912,4,");
    // The first token is 9999999999, above the int maximum, so it reads as 2147483647.
    EXPECT_EQ(f_int_get(in), 2147483647); // saturated, never overflowing
    EXPECT_EQ(f_int_get(in), 12);
    EXPECT_EQ(f_int_get(in), 4);

    std::string longname(120, 'a');
    std::istringstream in2(longname + ",x,");
    // The limit for a string is 100 characters: 120 letters come back as 100 and then 20, and only
    // the second read takes the comma.
    EXPECT_EQ(f_str_get(in2), std::string(100, 'a'));
    EXPECT_EQ(f_str_get(in2), std::string(20, 'a'));
    EXPECT_EQ(f_str_get(in2), "x");

    // A nine-character integer and its separator fill the reader exactly.
    std::istringstream in3("123456789,5,");
    EXPECT_EQ(f_int_get(in3), 123456789);
    EXPECT_EQ(f_int_get(in3), 5);
}

TEST(tokens, parsers)
{
    struct intcase { const char* text; int want; };
    // The int minimum is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    const intcase ints[] = {{"-12", -12}, {"305", 305}, {"0", 0}, {"", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for(const auto& c : ints) EXPECT_EQ(str_to_int(c.text), c.want) << c.text;

    struct floatcase { const char* text; float want; };
    const floatcase floats[] = {{"12.5", 12.5f}, {"-0.25", -0.25f}, {"7", 7.0f}, {"0.1", 0.1f}, {"", 0.0f},
                                {"0.00001", 0.00001f}, {"1250000", 1250000.0f}, {"1e-05", 0.00001f},
                                {"1.25e+06", 1250000.0f}, {"-3.5E2", -350.0f}};
    for(const auto& c : floats) EXPECT_FLOAT_EQ(str_to_float(c.text), c.want) << c.text;
    // EXPECT_FLOAT_EQ accepts a few neighbouring floats, so exact rounding needs its own
    // EXPECT_EQ.
    EXPECT_EQ(str_to_float("0.1"), 0.1f); // the single-precision value nearest 0.1, exactly
    EXPECT_TRUE(std::isfinite(str_to_float("1e999")));
}

TEST(tokens, parsers_read_every_token_without_an_exponent_by_the_rule)
{
    // Files' own tokens, signed zeros, the int range's ends, and tokens no writer makes.
    std::vector<std::string> tokens = {"0", "-0", "-0.0", "7", "-", ".", "", "0.333333", "-12.25", "1234567",
                                       "12345678", "16777217", "-9999999", "2147483648", "-2147483649",
                                       "99999999999999999999", "1-2", "--5", "1.2.3", "-.5", "5.", " 3", "a"};
    // The fixed seed gives the same tokens on every run, so a failure can be repeated.
    std::mt19937 random(26);
    for(int k = 0; k < 200000; ++k)
    {
        std::string s;
        int length = int(random() % 12);
        bool writerlike = random() % 2;
        for(int i = 0; i < length; ++i)
        {
            unsigned r = random() % 40;
            // A writer-like token starts as digits only. Otherwise r below 30 gives a digit, 30 to
            // 33 a minus, 34 to 37 a point, 38 a slash and 39 a space.
            s += r < 30 || writerlike ? char('0' + r % 10) : r < 34 ? '-' : r < 38 ? '.' : " a/"[r % 3];
        }
        if(writerlike && length > 2)
        {
            // The index runs from 1 to the last character, so the point never lands on position 0,
            // where the next line may put the minus sign.
            s[random() % (s.size() - 1) + 1] = '.';
            if(random() % 2) s[0] = '-';
        }
        tokens.push_back(s);
    }
    for(const auto& s : tokens)
    {
        EXPECT_EQ(parse_int(s), int_by_the_rule(s)) << '"' << s << '"';
        float got = parse_float(s), want = float_by_the_rule(s);
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << '"' << s << "\" " << got << " " << want;
    }
}

TEST(tokens, floats_are_written_like_percent_g_without_exponents)
{
    struct textcase { double value; const char* want; };
    // Six significant digits are kept and the rest become zeros: 123456789 gives 123457000.
    // 1250000 is written out, while 1e30 keeps its exponent; NaN and infinity become 0.
    const textcase cases[] = {{0, "0"}, {0.5, "0.5"}, {-12.25, "-12.25"}, {1.0 / 3, "0.333333"}, {10, "10"},
                              {100, "100"}, {999999, "999999"}, {0.0001, "0.0001"}, {0.00001, "0.00001"},
                              {1250000, "1250000"}, {-0.000012345678, "-0.0000123457"}, {123456789, "123457000"},
                              {1e-25, "0.0000000000000000000000001"}, {1e30, "1e+30"}, {NAN, "0"}, {INFINITY, "0"}};
    for(const auto& c : cases) EXPECT_EQ(float_text(c.value), c.want) << c.value;

    // Every plain value reads back as the float it was written from.
    const float values[] = {0.1f, -0.25f, 1e-05f, 3.14159f, 1250000.0f, 0.000123f, 65535.5f};
    for(float v : values) EXPECT_FLOAT_EQ(str_to_float(float_text(v)), v) << v;
}

TEST(tokens, integers_too_long_for_a_token_are_written_at_the_nearest_that_fits)
{
    // A ten-digit value read from a damaged file was written back whole and shifted every later value.
    std::ostringstream out;
    const int values[] = {2147483647, -2147483647 - 1, 999999999, -99999999, 1000000000, -100000000};
    for(int v : values) f_int_put(out, v, ',');
    f_int_put(out, 7, '\n');
    std::istringstream in(out.str());
    // Nine characters are the most a written integer may take, sign included, so 2147483647
    // becomes 999999999 and -100000000 becomes -99999999. The final 7 shows that nothing shifted.
    const int want[] = {999999999, -99999999, 999999999, -99999999, 999999999, -99999999, 7};
    for(int w : want) EXPECT_EQ(f_int_get(in), w);
    EXPECT_TRUE(f_at_end(in));
}

TEST(tokens, writers_ignore_the_locale)
{
    // A decimal comma or digit grouping in the process or stream locale would corrupt every file.
    std::locale previous;
    // Constructing a locale that is not installed throws; the test then goes on with the facet
    // below, which needs no installed locale.
    try { std::locale::global(std::locale("de_DE.UTF-8")); } catch(...) {}
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::ostringstream out;
    struct grouping : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The "\3" asks for groups of three digits, so a writer that used the facet would turn
        // 1234567 into 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it, so no delete belongs here.
    out.imbue(std::locale(out.getloc(), new grouping));
    f_float_put(out, 1234.5, ',');
    f_int_put(out, 1234567, ',');
    f_flag_put(out, true, '\n');
    // Both locales are process-wide and are put back before the checks, so later tests do not
    // inherit them.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    EXPECT_EQ(out.str(), "1234.5,1234567,1\n");
    std::istringstream in(out.str());
    EXPECT_FLOAT_EQ(f_float_get(in), 1234.5f);
}

TEST(tokens, helpers)
{
    EXPECT_EQ(fix(2.5f), 3);
    EXPECT_EQ(fix(2.49f), 2);
    // The three results fit adding a half and cutting toward zero: -2.7 + 0.5 = -2.2 gives -2, not
    // -3.
    EXPECT_EQ(fix(-2.7f), -2);
    EXPECT_FLOAT_EQ(floatmod(370, 360), 10);
    EXPECT_FLOAT_EQ(floatmod(-10, 360), 350);
    // An exact multiple gives the divisor itself, not 0; a zero or negative divisor gives 0.
    EXPECT_FLOAT_EQ(floatmod(360, 360), 360);
    EXPECT_FLOAT_EQ(floatmod(720, 360), 360);
    EXPECT_FLOAT_EQ(floatmod(5, -1), 0);
    EXPECT_FLOAT_EQ(floatmod(5, 0), 0);
    // left returns the last characters and right the first ones, so callers must go by these
    // results.
    EXPECT_EQ(left("abcdef", 2), "ef");
    EXPECT_EQ(right("abcdef", 2), "ab");
    EXPECT_EQ(torightof("abcdef", 2), "cdef");
    EXPECT_EQ(left("ab", 3), "");
    EXPECT_EQ(torightof("ab", 3), "");
    EXPECT_EQ(del_one("abc"), "ab");
    EXPECT_EQ(del_one(""), "");
    std::string s = "ab";
    EXPECT_EQ(del_one2(del_one2(del_one2(s))), "");
    EXPECT_TRUE(within_box(5, 5, 0, 0, 10, 10));
    // A point on the box's edge counts as outside.
    EXPECT_FALSE(within_box(0, 5, 0, 0, 10, 10));
    EXPECT_FLOAT_EQ(fdist(0, 0, 3, 4), 5);
    EXPECT_TRUE(compare_str("abc", "abc"));
    EXPECT_FALSE(compare_str("abc", "abcd"));
}

TEST(tokens, a_folder_read_as_a_file_reads_as_an_empty_stream)
{
    // Reading a folder threw out of the readers before; now it ends like an empty file.
    std::ifstream in("/tmp", std::ios::in | std::ios::binary);
    if(!in) GTEST_SKIP() << "this system does not open folders as streams";
    // The end check comes first, so it has to cope with the failing read itself.
    EXPECT_TRUE(f_at_end(in));
    EXPECT_EQ(f_int_get(in), 0);
    EXPECT_EQ(f_str_get(in), "");
}
