// fuzzinput.h: what the fuzz targets share: the input as a stream, and stopping on a broken promise.
#pragma once

#include "core/tokens.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

// Reads libFuzzer's buffer in place, so an overrun past the input shows as a sanitizer report.
class inputbuf : public std::streambuf
{
public:
    inputbuf(const uint8_t* data, size_t size)
    {
        char* p = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(p, p, p + size);
    }
    // How many characters the readers have taken so far.
    size_t consumed() const { return size_t(gptr() - eback()); }
};

// The input as a format's reader sees a file read into memory: libFuzzer's buffer in place.
inline std::string_view inputtext(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A reader that stops early does so only at the end of its input, and says what it was reading.
#define FUZZ_REQUIRE_STOP(complete, reader)                                                        \
    FUZZ_REQUIRE((complete) || ((reader).at_end() && (reader).stopped() &&                          \
                               !(reader).stop_description().empty()),                               \
                 "the reader stops early only at the end of the input, and says where")

// The input as the stream readers see a file opened in binary mode.
struct inputstream
{
    inputbuf buf;
    std::istream in;
    inputstream(const uint8_t* data, size_t size) : buf(data, size), in(&buf) {}
};

// A property that every input must keep; a broken one is a finding, like a sanitizer report.
#define FUZZ_REQUIRE(cond, what)                                                                   \
    do                                                                                             \
    {                                                                                              \
        if(!(cond))                                                                                \
        {                                                                                          \
            std::fprintf(stderr, "fuzz finding: %s (%s) at %s:%d\n", what, #cond, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while(0)

// An input that starts with a section letter 'A' + n is read after `openings[n]`, a canned start
// that fills the earlier sections with empty entries, so that short inputs reach the later
// sections too. Any other input (every real file starts with a digit or '-') is read as it is.
struct sectionedinput
{
    std::string text;
    inputstream stream;

    sectionedinput(const uint8_t* data, size_t size, const std::string* openings, int count)
        : text(choose(data, size, openings, count)), stream(reinterpret_cast<const uint8_t*>(text.data()), text.size())
    {
    }

    static std::string choose(const uint8_t* data, size_t size, const std::string* openings, int count)
    {
        const char* chars = reinterpret_cast<const char*>(data);
        if(size > 0 && data[0] >= 'A' && data[0] < 'A' + count)
            return openings[data[0] - 'A'] + std::string(chars + 1, size - 1);
        return std::string(chars, size);
    }
};

// `count` copies of a run of empty values, such as "0," for free entries.
inline std::string repeated(const std::string& run, int count)
{
    std::string s;
    for(int i = 0; i < count; ++i) s += run;
    return s;
}
