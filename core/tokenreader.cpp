// tokenreader.cpp: the token reader over text in memory and its positions.
#include "core/tokenreader.h"

#include <algorithm>
#include <cstring>

// The reader holds only pointers into the caller's text, and next moves from begin towards end. A
// read either takes a token, and passes it to the observer if one is set, or finds no character
// left and goes through ending(). Descriptions and line numbers are worked out only on request.
tokenreader::tokenreader(std::string_view text, fieldobserver* observer)
    : begin(text.data()), next(text.data()), end(text.data() + text.size()), observer(observer)
{
}

// Returns false so that a read can return its result directly. Only the first failure is kept, so
// later failing reads cannot replace the place where reading stopped.
bool tokenreader::ending(const char* field)
{
    if(!stop.happened)
    {
        stop.happened = true;
        stop.offset = consumed();
        // depth also counts scopes nested beyond maxdepth, which are not stored. At depth 6 the
        // four outermost entries are copied.
        stop.depth = std::min(depth, maxdepth);
        std::copy(path, path + stop.depth, stop.path);
        stop.field = field;
    }
    return false;
}

void tokenreader::notify(fieldkind kind, std::string_view token, bool cut, int i, float f, const char* field) const
{
    fieldread r;
    r.kind = kind;
    r.token = token;
    r.offset = size_t(token.data() - begin);
    r.cut = cut;
    r.intvalue = i;
    r.floatvalue = f;
    // This is the reader's live array, not a copy: later scopes overwrite it, so an observer must
    // copy what it wants to keep.
    r.path = path;
    r.depth = std::min(depth, maxdepth);
    r.field = field;
    observer->field(*this, r);
}

namespace {

std::string quoted(std::string_view t) { return "\"" + std::string(t) + "\""; }

int field_room(fieldkind kind)
{
    int limit = kind == fieldkind::text      ? token_limit_string
                : kind == fieldkind::decimal ? token_limit_float
                                             : token_limit_int;
    return limit - 1; // the separator takes the last character
}

} // namespace

std::string fieldread::fault() const
{
    // Tested before the number rules, since a cut "1234567890" would pass as a whole number. Text
    // fields can be cut too.
    if(cut)
        return quoted(token) + " is too long for its field (at most " + std::to_string(field_room(kind)) +
               " characters); the rest is read as the next value";
    if(kind == fieldkind::text) return std::string();
    bool whole = kind != fieldkind::decimal;
    switch(whole ? integer_fault(token) : decimal_fault(token))
    {
    case numberfault::none: return std::string();
    case numberfault::empty:
        return whole ? "an empty value where a whole number is needed" : "an empty value where a number is needed";
    case numberfault::notwhole: return quoted(token) + " is not a whole number";
    case numberfault::notanumber: return quoted(token) + " is not a number";
    case numberfault::notfinite: return quoted(token) + " is not a finite number";
    }
    return std::string();
}

bool tokenreader::read_string(std::string& v, const char* field)
{
    if(at_end()) return ending(field);
    bool cut;
    std::string_view token = take(token_limit_string, cut);
    v.assign(token);
    if(observer) notify(fieldkind::text, token, cut, 0, 0.0f, field);
    return true;
}

std::string tokenreader::describe(const readstep* steps, int count, const char* field)
{
    std::string s;
    for(int i = 0; i < count; ++i)
    {
        if(!s.empty()) s += ", ";
        s += steps[i].what;
        if(steps[i].index >= 0) s += " " + std::to_string(steps[i].index);
    }
    if(field && *field)
    {
        if(!s.empty()) s += ", ";
        s += field;
    }
    return s;
}

std::string tokenreader::stop_description() const
{
    return stop.happened ? describe(stop.path, stop.depth, stop.field) : std::string();
}

std::string tokenreader::stop_reason() const { return "the file ends early, in " + stop_description(); }

textposition tokenreader::position(size_t offset) const
{
    if(linestarts.empty())
    {
        linestarts.push_back(0);
        // A "\n" at the very end adds a line start equal to the text's size, and the next search
        // covers zero characters.
        for(const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p)
            linestarts.push_back(size_t(p - begin) + 1);
    }
    offset = std::min(offset, size_t(end - begin));
    auto line = std::upper_bound(linestarts.begin(), linestarts.end(), offset) - 1;
    textposition at;
    at.line = int(line - linestarts.begin()) + 1;
    at.column = int(offset - *line) + 1;
    return at;
}
