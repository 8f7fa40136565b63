// tokens.cpp: the token readers, the number parsers, the number writer and small helpers.
#include "core/tokens.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

const int intlimit = token_limit_int;
const int floatlimit = token_limit_float;
const int strlimit = token_limit_string;

// A token's characters, read into the caller's buffer of at least strlimit characters.
struct tokenbuffer
{
    char chars[strlimit];
    int length = 0;
    std::string_view view() const { return std::string_view(chars, size_t(length)); }
};

// Reads one token of at most `limit` characters, separator included.
void readtoken(std::istream& in, int limit, tokenbuffer& token)
{
    token.length = 0;
    std::streambuf* sb = in.rdbuf();
    if(!sb) return;
    for(int count = 0; count < limit; ++count)
    {
        int c;
        // A read error (a folder opened as a file, a failing disk) ends the stream like its end.
        try { c = sb->sbumpc(); }
        catch(...) { c = std::char_traits<char>::eof(); in.setstate(std::ios::badbit); }
        if(c == std::char_traits<char>::eof())
        {
            in.setstate(std::ios::eofbit);
            break;
        }
        if(c == '\n')
        {
            if(token.length > 0 && token.chars[token.length - 1] == '\r') --token.length;
            break;
        }
        if(c == ',') break;
        token.chars[token.length++] = char(c);
    }
}

bool hasexponent(std::string_view s)
{
    return s.find_first_of("eE") != std::string_view::npos;
}

// The powers of ten of the parsers, made once: a token's digits are weighed by these, so the table
// saves a pow() per character. Whole powers are 10^p truncated; float powers 10^e rounded to float.
class powertable
{
public:
    powertable()
    {
        for(int p = 0; p <= lastwhole; ++p) whole[p] = std::trunc(std::pow(10.0, p));
        for(int e = firstfloat; e <= lastfloat; ++e) floats[e - firstfloat] = tofloat(std::pow(10.0, e));
    }
    double wholepower(int p) const { return p <= lastwhole ? whole[p] : std::trunc(std::pow(10.0, p)); }
    float floatpower(int e) const
    {
        return e >= firstfloat && e <= lastfloat ? floats[e - firstfloat] : tofloat(std::pow(10.0, e));
    }

private:
    static const int lastwhole = 22, firstfloat = -50, lastfloat = 50;
    // Past the float range a power is infinite, as the conversion gives it, without the undefined cast.
    static float tofloat(double v) { return v > FLT_MAX ? HUGE_VALF : float(v); }
    double whole[lastwhole + 1];
    float floats[lastfloat - firstfloat + 1];
};

const powertable& powersof10()
{
    static const powertable table;
    return table;
}

float clamptofloat(double v)
{
    if(v > FLT_MAX) return FLT_MAX;
    if(v < -FLT_MAX) return -FLT_MAX;
    return float(v);
}

} // namespace

int f_int_get(std::istream& in)
{
    tokenbuffer token;
    readtoken(in, intlimit, token);
    return parse_int(token.view());
}

float f_float_get(std::istream& in)
{
    tokenbuffer token;
    readtoken(in, floatlimit, token);
    return parse_float(token.view());
}

std::string f_str_get(std::istream& in)
{
    tokenbuffer token;
    readtoken(in, strlimit, token);
    return std::string(token.view());
}

bool f_at_end(std::istream& in)
{
    std::streambuf* sb = in.rdbuf();
    if(!sb || in.bad()) return true;
    try { return sb->sgetc() == std::char_traits<char>::eof(); }
    catch(...)
    {
        in.setstate(std::ios::badbit);
        return true;
    }
}

int str_to_int(const std::string& s) { return parse_int(s); }
float str_to_float(const std::string& s) { return parse_float(s); }

namespace {

// The value of a token of one to seven digits after an optional '-', in `v`; false for any other
// token. Such a number is exact in int and in float alike, so every rule of reading gives it.
inline bool short_whole(std::string_view s, int& v)
{
    const char* p = s.data();
    const char* last = p + s.size();
    bool negative = p != last && *p == '-';
    if(negative) ++p;
    if(p == last || last - p > 7) return false;
    int value = 0;
    for(; p != last; ++p)
    {
        unsigned digit = unsigned(*p - '0');
        if(digit > 9) return false;
        value = value * 10 + int(digit);
    }
    v = negative ? -value : value;
    return true;
}

} // namespace

int parse_int(std::string_view s)
{
    // The common tokens, a few digits, and then digits after an optional '-' read by the library:
    // the same value as the general rule below, saturated when it leaves the int range.
    const char* first = s.data();
    const char* last = first + s.size();
    if(s.size() == 1 && unsigned(*first - '0') < 10) return *first - '0';
    if(int v = 0; short_whole(s, v)) return v;
    if(first != last && (*first != '-' || s.size() > 1))
    {
        int whole = 0;
        auto [ptr, ec] = std::from_chars(first, last, whole);
        if(ptr == last)
        {
            if(ec == std::errc()) return whole;
            if(ec == std::errc::result_out_of_range) return *first == '-' ? INT_MIN : INT_MAX;
        }
    }
    // Gathered in double and saturated, so an oversized field gives a large number, never overflow.
    const powertable& powers = powersof10();
    double result = 0;
    int p = 0;
    for(auto it = s.rbegin(); it != s.rend(); ++it, ++p)
    {
        if(*it == '-') result = -result;
        else result += double((unsigned char)*it - 48) * powers.wholepower(p);
    }
    if(std::isnan(result)) return 0;
    if(result >= double(INT_MAX)) return INT_MAX;
    if(result <= double(INT_MIN)) return INT_MIN;
    return int(result);
}

namespace {

enum class exponentform
{
    none,     // not a number with an exponent
    number,   // one, in v
    toolarge, // one beyond a double
};

// A token with an exponent ("1e-05", "+2.5E3"), read as C reads it.
exponentform exponent_number(std::string_view s, double& v)
{
    if(!hasexponent(s)) return exponentform::none;
    const char* first = s.data();
    const char* last = first + s.size();
    if(first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if(ptr != last) return exponentform::none;
    if(ec == std::errc() && std::isfinite(v)) return exponentform::number;
    if(ec != std::errc::result_out_of_range) return exponentform::none;
    // Out of range: too small to tell from 0 when the exponent is negative, else too large.
    std::string_view::size_type e = s.find_first_of("eE");
    if(e + 1 < s.size() && s[e + 1] == '-')
    {
        v = 0;
        return exponentform::number;
    }
    return exponentform::toolarge;
}

bool plain_integer(std::string_view t)
{
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    if(i == t.size()) return false;
    for(; i < t.size(); ++i)
        if(t[i] < '0' || t[i] > '9') return false;
    return true;
}

bool plain_decimal(std::string_view t)
{
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for(; i < t.size(); ++i)
    {
        if(t[i] >= '0' && t[i] <= '9') digit = true;
        else if(t[i] == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

bool spelled_nonfinite(std::string_view t)
{
    std::string s;
    for(char c : t)
        if(c != '+' && c != '-') s += char(std::tolower((unsigned char)c));
    return s == "inf" || s == "infinity" || s == "nan";
}

} // namespace

numberfault integer_fault(std::string_view token)
{
    if(token.empty()) return numberfault::empty;
    return plain_integer(token) ? numberfault::none : numberfault::notwhole;
}

numberfault decimal_fault(std::string_view token)
{
    if(plain_decimal(token)) return numberfault::none;
    if(token.empty()) return numberfault::empty;
    if(spelled_nonfinite(token)) return numberfault::notfinite;
    double v = 0;
    switch(exponent_number(token, v))
    {
    case exponentform::number: return std::fabs(v) > FLT_MAX ? numberfault::notfinite : numberfault::none;
    case exponentform::toolarge: return numberfault::notfinite;
    case exponentform::none: break;
    }
    return numberfault::notanumber;
}

float parse_float(std::string_view s)
{
    size_t n = s.size();
    if(n == 1 && unsigned(s[0] - '0') < 10) return float(s[0] - '0');
    // Most tokens of a level are whole numbers of a few digits ("-140"); "-0" is negated zero.
    if(int whole = 0; short_whole(s, whole)) return whole == 0 && s[0] == '-' ? -0.0f : float(whole);
    // One look at the characters: where the last full stop stands, whether a letter of an
    // exponent or a sign past the first character is among them.
    size_t point = std::string_view::npos;
    bool plain = true, exponent = false;
    for(size_t i = 0; i < n; ++i)
    {
        char c = s[i];
        if(unsigned(c - '0') < 10) continue;
        if(c == '.') point = i;
        else
        {
            if(c == 'e' || c == 'E') exponent = true;
            if(c != '-' || i != 0) plain = false;
        }
    }
    if(exponent)
    {
        double v = 0;
        switch(exponent_number(s, v))
        {
        case exponentform::number: return clamptofloat(v);
        case exponentform::toolarge: return 0.0f;
        case exponentform::none: break;
        }
    }
    // A whole number of at most seven digits sums exactly in single precision: its value as the
    // library reads it is the value of the rule below.
    if(plain && point == std::string_view::npos && n <= 8)
    {
        int whole = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + n, whole);
        if(ptr == s.data() + n && ec == std::errc() && whole < 10000000 && whole > -10000000)
            return whole == 0 && s[0] == '-' ? -0.0f : float(whole); // "-0" is negated zero
    }
    // Digit by digit from the last, each weighed by its power of ten in single precision.
    const powertable& powers = powersof10();
    int d = point == std::string_view::npos ? int(n) - 1 : int(point);
    float result = 0.0f;
    int e = d - int(n) + 1;
    for(size_t i = n; i-- > 0;)
    {
        char c = s[i];
        if(c == '.') continue;
        if(c == '-') result = -result;
        else result += float((unsigned char)c - 48) * powers.floatpower(e);
        ++e;
    }
    return result;
}

std::string counted(long n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string float_text(double v)
{
    if(!std::isfinite(v)) return "0";
    char buf[64];
    auto general = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    std::string text(buf, general.ptr);
    if(text.find('e') == std::string::npos) return text;

    // Rewrite d.ddddde±x in plain decimal with the same six significant digits.
    auto sci = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 5);
    std::string s(buf, sci.ptr);
    bool negative = s[0] == '-';
    if(negative) s.erase(0, 1);
    std::string::size_type epos = s.find('e');
    int exponent = std::atoi(s.c_str() + epos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    while(digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string plain;
    if(exponent < 0) plain = "0." + std::string(-exponent - 1, '0') + digits;
    else if(int(digits.size()) <= exponent + 1) plain = digits + std::string(exponent + 1 - digits.size(), '0');
    else plain = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    if(negative) plain = "-" + plain;
    // A float token holds 29 characters; beyond that the exponent form is the readable one.
    return plain.size() < std::string::size_type(floatlimit) ? plain : text;
}

void f_int_put(std::ostream& out, int v, char sep)
{
    // The integer reader takes ten characters with the separator: a longer number would spill into
    // the next value and shift the rest of the file, so it is written at the nearest one that fits.
    v = std::clamp(v, -99999999, 999999999);
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    *r.ptr++ = sep;
    out.write(buf, r.ptr - buf);
}

void f_flag_put(std::ostream& out, bool v, char sep)
{
    char buf[2] = {v ? '1' : '0', sep};
    out.write(buf, 2);
}

void f_float_put(std::ostream& out, double v, char sep)
{
    std::string text = float_text(v);
    text += sep;
    out.write(text.data(), std::streamsize(text.size()));
}

void f_str_put(std::ostream& out, const std::string& s, char sep)
{
    out.write(s.data(), std::streamsize(s.size()));
    out.put(sep);
}

bool compare_str(const std::string& a, const std::string& b) { return a == b; }

bool within_box(int x, int y, int bx, int by, int w, int h)
{
    return bx < x && x < bx + w && by < y && y < by + h;
}

int fix(float f)
{
    double whole = std::trunc(double(f));
    int result = int(whole);
    if(double(f) - whole >= 0.5) ++result;
    return result;
}

float fdist(float x1, float y1, float x2, float y2)
{
    return float(std::sqrt(double(x1 - x2) * (x1 - x2) + double(y1 - y2) * (y1 - y2)));
}

float floatmod(float a, float m)
{
    if(m <= 0.0f) return 0.0f;
    // Same result as stepping by m until a lies in 0 .. m, where a value equal to m stays m.
    if(a > m)
    {
        float r = std::fmod(a, m);
        return r == 0.0f ? m : r;
    }
    if(a < 0.0f)
    {
        float r = std::fmod(a, m);
        return r < 0.0f ? r + m : r;
    }
    return a;
}

std::string left(const std::string& s, int n)
{
    if(n < 0 || std::string::size_type(n) > s.size()) return std::string();
    return s.substr(s.size() - n);
}

std::string right(const std::string& s, int n)
{
    if(n < 0 || std::string::size_type(n) > s.size()) return std::string();
    return s.substr(0, n);
}

std::string torightof(const std::string& s, int n)
{
    if(n < 0 || std::string::size_type(n) > s.size()) return std::string();
    return s.substr(n);
}

std::string del_one(const std::string& s)
{
    return s.empty() ? s : s.substr(0, s.size() - 1);
}

std::string& del_one2(std::string& s)
{
    if(!s.empty()) s.pop_back();
    return s;
}
