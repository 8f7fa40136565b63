// report.cpp: messages in their one form, with the bytes a terminal acts on escaped.
#include "tool/report.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when the bytes there are none
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate).
size_t utf8_length(std::string_view text, size_t i)
{
    unsigned char c = (unsigned char)text[i];
    size_t n = c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if(n <= 1 || i + n > text.size()) return n == 1 ? 1 : 0;
    unsigned char second = (unsigned char)text[i + 1];
    unsigned char low = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
    unsigned char high = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
    if(second < low || second > high) return 0;
    for(size_t k = 2; k < n; ++k)
        if(((unsigned char)text[i + k] & 0xc0) != 0x80) return 0;
    return n;
}

std::string hex_escape(const char* form, unsigned value)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, form, value);
    return buf;
}

// Walks the text: `plain` for a run of bytes shown as they are, `code` for a character to escape
// (a control character, or a byte that is not UTF-8 with `stray` set).
template<class plainfn, class codefn> void walk(std::string_view text, plainfn plain, codefn code)
{
    size_t i = 0;
    while(i < text.size())
    {
        unsigned char c = (unsigned char)text[i];
        size_t n = utf8_length(text, i);
        if(n == 0) code(c, true), ++i;
        else if(c < 0x20 || c == 0x7f) code(c, false), ++i;
        else if(n == 2 && c == 0xc2 && (unsigned char)text[i + 1] < 0xa0)
        {
            code((unsigned char)text[i + 1], false); // U+0080 .. U+009F, the upper control characters
            i += 2;
        }
        else
        {
            plain(text.substr(i, n));
            i += n;
        }
    }
}

} // namespace

std::string terminal_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    walk(text, [&](std::string_view s) { out += s; },
         [&](unsigned c, bool stray) {
             if(stray) out += hex_escape("\\x%02x", c);
             else if(c == '\t') out += "\\t";
             else if(c == '\r') out += "\\r";
             else if(c == '\n') out += "\\n";
             else out += hex_escape(c < 0x80 ? "\\x%02x" : "\\u%04x", c);
         });
    return out;
}

std::string json_string(std::string_view text)
{
    std::string out = "\"";
    walk(text,
         [&](std::string_view s) {
             for(char ch : s)
             {
                 if(ch == '"') out += "\\\"";
                 else if(ch == '\\') out += "\\\\";
                 else out += ch;
             }
         },
         [&](unsigned c, bool) {
             if(c == '\n') out += "\\n";
             else if(c == '\r') out += "\\r";
             else if(c == '\t') out += "\\t";
             else out += hex_escape("\\u%04x", c); // a stray byte as the Latin-1 character it would be
         });
    return out + "\"";
}

void report(std::ostream& out, const std::string& file, textposition at, severity level, const std::string& text,
            bool json)
{
    if(json)
    {
        out << "{\"file\":" << json_string(file);
        if(at.line > 0) out << ",\"line\":" << at.line << ",\"column\":" << at.column;
        out << ",\"severity\":\"" << severity_word(level) << "\",\"message\":" << json_string(text) << "}\n";
        return;
    }
    out << terminal_text(placedtext(file, at, severity_word(level) + std::string(": ") + text)) << "\n";
}

void report(std::ostream& out, const outcome& r, severity level)
{
    if(r.file.empty()) report_run(out, r.reason);
    else report(out, r.file, r.at, level, r.reason);
}

void report_run(std::ostream& out, const std::string& text) { out << terminal_text("kvl3tool: " + text) << "\n"; }
