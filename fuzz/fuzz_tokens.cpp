// fuzz_tokens.cpp: the token readers and number parsers on any bytes, held against the number writer.
#include "core/tokenreader.h"
#include "core/tokens.h"
#include "fuzz/fuzzinput.h"
#include "tests/support/numberrule.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

enum { intreader, floatreader, strreader };
const size_t limits[] = {10, 30, 100}; // characters a reader takes at most, separator included

// The token a reader of `limit` characters finds at `pos`, and where the next token starts.
struct expected
{
    std::string token;
    size_t next;
};

expected expect_token(const uint8_t* data, size_t size, size_t pos, size_t limit)
{
    expected e{std::string(), pos};
    while(e.next < size && e.next - pos < limit)
    {
        char c = char(data[e.next++]);
        if(c == ',') break;
        if(c == '\n')
        {
            if(!e.token.empty() && e.token.back() == '\r') e.token.pop_back();
            break;
        }
        e.token += c;
    }
    return e;
}

// "-" at most once at the front, then digits with at most one full stop: the text writers produce.
bool plaindecimal(const std::string& t, bool point)
{
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    bool digit = false, seenpoint = false;
    for(; i < t.size(); ++i)
    {
        if(t[i] >= '0' && t[i] <= '9') digit = true;
        else if(point && t[i] == '.' && !seenpoint) seenpoint = true;
        else return false;
    }
    return digit;
}

// Scratch streams, reused: building a stream costs more than the checks.
std::ostringstream out;
std::istringstream back;

// Writes one value with `put` and reopens the text for reading.
template<class put> void written(put p)
{
    out.str(std::string());
    p(out);
    back.clear();
    back.str(out.str());
}

void checkint(int v, const std::string& token)
{
    FUZZ_REQUIRE(v == int_by_the_rule(token), "the integer reader follows the format's rule");
    // Every integer the writer puts must come back whole as one token; values the reader's ten
    // characters cannot hold are written at the nearest value that fits.
    written([v](std::ostream& o) { f_int_put(o, v, ','); });
    int got = f_int_get(back);
    FUZZ_REQUIRE(f_at_end(back), "a written integer reads back as one token");
    if(v >= -99999999 && v <= 999999999) FUZZ_REQUIRE(got == v, "a written integer reads back unchanged");
    if(plaindecimal(token, false) && token.size() <= 9)
        FUZZ_REQUIRE(v == std::strtol(token.c_str(), nullptr, 10), "a decimal integer reads as its value");
}

void checkfloat(float v, const std::string& token)
{
    FUZZ_REQUIRE(std::isfinite(v), "the float reader gives finite values");
    if(token.find_first_of("eE") == std::string::npos)
    {
        float rule = float_by_the_rule(token);
        FUZZ_REQUIRE(std::memcmp(&v, &rule, sizeof v) == 0, "the float reader follows the format's rule");
    }
    std::string text = float_text(v);
    FUZZ_REQUIRE(text.size() < limits[floatreader] && text.find_first_of(",\n") == std::string::npos,
                 "a written float is one token within the reader's limit");
    FUZZ_REQUIRE(float_text(str_to_float(text)) == text, "a written float reads back as the same text");
    if(plaindecimal(token, true))
    {
        double want = std::strtod(token.c_str(), nullptr);
        FUZZ_REQUIRE(std::fabs(double(v) - want) <= 1e-5 * std::fabs(want), "a plain decimal reads as its value");
    }
}

void checkstring(const std::string& s)
{
    if(s.size() >= limits[strreader]) return; // no room for its separator: a cut token
    written([&s](std::ostream& o) { f_str_put(o, s, ','); });
    FUZZ_REQUIRE(f_str_get(back) == s && f_at_end(back), "a written string reads back unchanged");
}

// Reads the whole input with one reader, or (reader -1) with the three taking turns as the
// layouts mix them.
void readall(const uint8_t* data, size_t size, int reader)
{
    inputstream s(data, size);
    // The reader of text in memory takes the same tokens as the stream readers.
    tokenreader memory(inputtext(data, size));
    size_t pos = 0;
    for(int turn = 0; !f_at_end(s.in); ++turn)
    {
        FUZZ_REQUIRE(!memory.at_end(), "both readers see the same end");
        int kind = reader >= 0 ? reader : turn % 3;
        expected e = expect_token(data, size, pos, limits[kind]);
        if(kind == intreader)
        {
            int v = f_int_get(s.in);
            FUZZ_REQUIRE(v == str_to_int(e.token), "the integer reader takes its token");
            int m = 1234;
            FUZZ_REQUIRE(memory.read_int(m, "i") && m == v, "both integer readers agree");
            checkint(v, e.token);
        }
        else if(kind == floatreader)
        {
            float v = f_float_get(s.in);
            FUZZ_REQUIRE(v == str_to_float(e.token), "the float reader takes its token");
            float m = 1234;
            FUZZ_REQUIRE(memory.read_float(m, "f") && m == v, "both float readers agree");
            checkfloat(v, e.token);
        }
        else
        {
            std::string v = f_str_get(s.in);
            FUZZ_REQUIRE(v == e.token, "the string reader takes its token");
            std::string m;
            FUZZ_REQUIRE(memory.read_string(m, "s") && m == v, "both string readers agree");
            checkstring(v);
        }
        pos = e.next;
        FUZZ_REQUIRE(s.buf.consumed() == pos, "a reader stops right after its separator or at its limit");
        FUZZ_REQUIRE(memory.consumed() == pos, "both readers stop at the same place");
    }
    FUZZ_REQUIRE(memory.at_end(), "both readers see the same end");
    int unread = 5;
    FUZZ_REQUIRE(!memory.read_int(unread, "end") && unread == 5 && memory.stopped(),
                 "at the end a field is left as it was");
    FUZZ_REQUIRE(pos == size, "the readers take the whole input");
    FUZZ_REQUIRE(f_int_get(s.in) == 0 && f_float_get(s.in) == 0.0f && f_str_get(s.in).empty(),
                 "at the end the readers give 0 or an empty string");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for(int reader = -1; reader <= strreader; ++reader) readall(data, size, reader);
    return 0;
}
