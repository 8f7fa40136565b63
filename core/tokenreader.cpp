// tokenreader.cpp: the token reader over text in memory, its positions, and reading a file whole.
#include "core/tokenreader.h"

#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

tokenreader::tokenreader(std::string_view text, fieldobserver* observer)
    : begin(text.data()), next(text.data()), end(text.data() + text.size()), observer(observer)
{
}

bool tokenreader::ending(const char* field)
{
    if(!stop.happened)
    {
        stop.happened = true;
        stop.offset = consumed();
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
    r.path = path;
    r.depth = std::min(depth, maxdepth);
    r.field = field;
    observer->field(*this, r);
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

textposition tokenreader::position(size_t offset) const
{
    if(linestarts.empty())
    {
        linestarts.push_back(0);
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

bool read_file_text(const std::string& path, std::string& text, std::string* error)
{
    auto fail = [&](const char* reason) {
        if(error) *error = reason;
        return false;
    };
    text.clear();
    int fd = ::open(host_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if(fd < 0) return fail("cannot open the file");
    struct stat st;
    if(fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "is a folder" : "cannot open the file");
    }
    // The size is a hint: a file that grows or shrinks meanwhile is read to its end all the same.
    text.resize(st.st_size > 0 ? size_t(st.st_size) + 1 : 4096);
    size_t have = 0;
    for(;;)
    {
        if(have == text.size()) text.resize(text.size() * 2);
        ssize_t n = ::read(fd, &text[have], text.size() - have);
        if(n < 0 && errno == EINTR) continue;
        if(n < 0)
        {
            ::close(fd);
            text.clear();
            return fail("cannot read the file");
        }
        if(n == 0) break;
        have += size_t(n);
    }
    ::close(fd);
    text.resize(have);
    return true;
}
