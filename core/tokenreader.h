// tokenreader.h: reading a file's values from its text held in memory, knowing where each value
// stands and what the reader was reading.
//
// A format's reader takes one field after another with read_int, read_flag, read_float and
// read_string, naming each field ("x", "texture") and opening a scope for each entry it walks
// into (scope("quad", 1203), scope("corner", 3)). Nothing but a few stores is spent on names
// while a file reads well; when it ends early the reader can say where and in what it stopped:
// "quad 1203, corner 3, y" at line 1204, column 57. An observer, when one is set, sees every
// field with its characters and position: the file checker learns from it what the format's own
// readers took, without a second parser.
#pragma once

#include "core/outcome.h"
#include "core/tokens.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One level of what a reader is inside: a named entry and its number, or -1 for an entry with
// no number ("sky box").
struct readstep
{
    const char* what = "";
    int index = -1;
};

enum class fieldkind : char
{
    integer,
    flag,
    decimal,
    text,
};

// A field as the reader took it.
struct fieldread
{
    fieldkind kind = fieldkind::integer;
    std::string_view token;  // its characters, separator and a "\r" before "\n" left out
    size_t offset = 0;       // where its first character stands in the text
    bool cut = false;        // it filled the reader's limit without reaching a separator
    int intvalue = 0;        // the value read (integer and flag fields)
    float floatvalue = 0.0f; // the value read (decimal fields)
    const readstep* path = nullptr; // the entries the field belongs to, outermost first
    int depth = 0;
    const char* field = "";

    // Why the token is not a value of its field, or "" when it is one: "\"1x\" is not a whole
    // number", "an empty value where a number is needed", "\"inf\" is not a finite number",
    // "\"1234567890\" is too long for its field (at most 9 characters); the rest is read as the
    // next value". The value read from such a token means nothing.
    std::string fault() const;
};

class tokenreader;

// Sees each field that a reader takes, after it was stored.
class fieldobserver
{
public:
    virtual ~fieldobserver() = default;
    virtual void field(const tokenreader& reader, const fieldread& f) = 0;
};

class tokenreader
{
public:
    static constexpr int maxdepth = 4;

    // Reads `text`, which must stay alive and unchanged while the reader is used.
    explicit tokenreader(std::string_view text, fieldobserver* observer = nullptr);

    // Each reads one field into v and returns true, or returns false and leaves v alone when no
    // character is left, noting the field as the place where reading stopped.
    bool read_int(int& v, const char* field) { return readinteger(v, fieldkind::integer, field); }
    // True exactly when the integer read is 1.
    bool read_flag(bool& v, const char* field)
    {
        int value = 0;
        if(!readinteger(value, fieldkind::flag, field)) return false;
        v = value == 1;
        return true;
    }
    bool read_float(float& v, const char* field)
    {
        if(at_end()) return ending(field);
        bool cut;
        std::string_view token = take(token_limit_float, cut);
        v = parse_float(token);
        if(observer) notify(fieldkind::decimal, token, cut, 0, v, field);
        return true;
    }
    bool read_string(std::string& v, const char* field);

    // True when no character is left to read.
    bool at_end() const { return next == end; }
    // How many characters have been read.
    size_t consumed() const { return size_t(next - begin); }
    std::string_view text() const { return std::string_view(begin, size_t(end - begin)); }

    // Entries the reader walks into; a scope lasts until it goes out of C++ scope.
    class scope
    {
    public:
        scope(tokenreader& r, const char* what, int index = -1) : reader(r)
        {
            if(reader.depth < maxdepth) reader.path[reader.depth] = readstep{what, index};
            ++reader.depth;
        }
        ~scope() { --reader.depth; }
        scope(const scope&) = delete;
        scope& operator=(const scope&) = delete;

    private:
        tokenreader& reader;
    };

    // Where reading stopped early: set by the first field that found no character left.
    bool stopped() const { return stop.happened; }
    size_t stop_offset() const { return stop.offset; }
    // What was being read there, such as "quad 1203, corner 3, y".
    std::string stop_description() const;
    // "the file ends early, in quad 1203, corner 3, y": why a reader that stopped early failed.
    std::string stop_reason() const;
    // The line and column of a place in the text; the first call indexes the lines.
    textposition position(size_t offset) const;
    // A field's place as "quad 1203, corner 3, y".
    static std::string describe(const readstep* path, int depth, const char* field);

private:
    const char* begin;
    const char* next;
    const char* end;
    fieldobserver* observer;
    readstep path[maxdepth];
    int depth = 0;
    struct
    {
        bool happened = false;
        size_t offset = 0;
        readstep path[maxdepth];
        int depth = 0;
        const char* field = "";
    } stop;
    mutable std::vector<size_t> linestarts;

    // Takes the next token of at most `limit` characters, separator included: the same token as
    // the stream readers take. A "," or "\n" ends it and is consumed; a "\r" right before the "\n"
    // is dropped.
    std::string_view take(int limit, bool& cut)
    {
        const char* start = next;
        const char* last = end - start > limit ? start + limit : end;
        const char* p = start;
        while(p != last && *p != ',' && *p != '\n') ++p;
        std::string_view token(start, size_t(p - start));
        if(p == last)
        {
            cut = p != end;
            next = p;
            return token;
        }
        cut = false;
        if(*p == '\n' && !token.empty() && token.back() == '\r') token.remove_suffix(1);
        next = p + 1;
        return token;
    }
    bool readinteger(int& v, fieldkind kind, const char* field)
    {
        if(at_end()) return ending(field);
        bool cut;
        std::string_view token = take(token_limit_int, cut);
        v = parse_int(token);
        if(observer) notify(kind, token, cut, v, 0.0f, field);
        return true;
    }
    bool ending(const char* field);
    void notify(fieldkind kind, std::string_view token, bool cut, int i, float f, const char* field) const;
};
