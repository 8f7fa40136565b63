// check.h: checking a file of the game's formats as a compiler checks source: every problem with
// the line and column where it stands, seen field by field as the formats' own readers take the
// text. The checks of each format live with the format (geometry/modelcheck.h, world/levelcheck.h);
// kvl3tool prints what they find, and the level editor lists it.
#pragma once

#include "core/tokenreader.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class severity
{
    error,
    warning,
    note,
};

// "error", "warning", "note".
const char* severity_word(severity s);

struct checkmessage
{
    size_t offset = 0; // where in the text; 0 for the file as a whole
    int line = 1, column = 1;
    severity level = severity::error;
    std::string text;
    // The entry of the file the message is about, as the reader names it ("navigation point", 4;
    // "quad", 12; "texture set", -1), empty when it is about no entry.
    std::string entry;
    int index = -1;
    // A place in the level or model the message points at, when it names one (where a link meets
    // a wall, say).
    bool placed = false;
    float place[3] = {0, 0, 0};
};

struct checkreport
{
    std::vector<checkmessage> messages; // sorted by place, in the order found where places tie
    int errors = 0, warnings = 0, notes = 0;
};

// The summary line's text after the file name: "0 errors, 2 warnings" (", 1 note" when there are notes).
std::string summary_counts(const checkreport& r);

// The checker of one text: it watches the reader (every field, with its place), so that a check
// made after reading can point at the field it is about, and it reports what the reader says of
// each token (not a number, too long, a flag other than 0 or 1).
class checker : public fieldobserver
{
public:
    static const size_t npos = size_t(-1);

    explicit checker(std::string_view text) : text(text) {}

    // Only fields of this name are kept for checks made after reading (all when null).
    const char* keptfield = nullptr;

    void field(const tokenreader&, const fieldread& f) override;

    // The place of a field, or npos when the reader did not reach it.
    size_t at(std::initializer_list<readstep> path, const char* field) const;

    // A message at a place (nothing when the place is npos), optionally pointing at a place in
    // the level or model.
    void say(size_t offset, severity level, const std::string& text, const float* place = nullptr);
    void error(size_t offset, const std::string& t) { say(offset, severity::error, t); }
    void warning(size_t offset, const std::string& t) { say(offset, severity::warning, t); }
    void note(size_t offset, const std::string& t) { say(offset, severity::note, t); }

    // The report, once the reader is done: where it stopped, the messages in the order of the text
    // with their lines, columns and entries, and the counts.
    checkreport finish(const tokenreader& reader);

    std::string_view text;

private:
    // Every field the reader took, with its place. Fields of one entry share their path.
    struct readpath
    {
        readstep steps[tokenreader::maxdepth];
        int depth = 0;
    };
    struct fieldplace
    {
        size_t offset;
        unsigned path; // index into the paths
        const char* field;
    };

    checkreport report;
    std::vector<readpath> paths;
    std::vector<fieldplace> places;
    std::map<std::pair<std::string, int>, size_t> entries; // each top entry's first field
    int syntaxerrors = 0;
    size_t shifted = npos; // the first token cut by its reader's limit

    static bool sameentry(const readpath& a, const readpath& b);
    static bool samepath(const readpath& a, const fieldread& f);
    void syntaxerror(const fieldread& f, const std::string& what);
    void syntax(const fieldread& f);
};
