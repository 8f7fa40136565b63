// check.cpp: the checker: the fields the reader takes, their places, what the reader says of
// their tokens, and the report in the order of the text.
#include "core/check.h"

#include "core/tokens.h"

#include <algorithm>
#include <cstring>

namespace {

// After this many syntax errors the rest of a file is usually shifted: they are not listed.
const int mostsyntaxerrors = 20;

} // namespace

// Any level other than error and warning comes out as "note", so a severity added to the enum
// needs its own case here.
const char* severity_word(severity s)
{
    return s == severity::error ? "error" : s == severity::warning ? "warning" : "note";
}

std::string summary_counts(const checkreport& r)
{
    std::string s = counted(r.errors, "error", "errors") + ", " + counted(r.warnings, "warning", "warnings");
    if(r.notes) s += ", " + counted(r.notes, "note", "notes");
    return s;
}

// Syntax is checked before the keptfield filter, so a bad token is reported even in a field that
// is not kept for later lookups. The step and field names are stored as pointers, so their texts
// must outlive this checker.
void checker::field(const tokenreader&, const fieldread& f)
{
    syntax(f);
    if(keptfield && std::strcmp(f.field, keptfield) != 0) return;
    // Only the last stored path is compared: a run of fields under one path shares one readpath,
    // and a path that comes back after another is stored anew.
    if(paths.empty() || !samepath(paths.back(), f))
    {
        readpath p;
        p.depth = f.depth;
        std::copy(f.path, f.path + f.depth, p.steps);
        // A new top entry begins where the first step changes. places.size() is the index its
        // first field gets in the push below, so this must come before that push. emplace keeps
        // the first run when the same name and index turn up again.
        if(f.depth > 0 && (paths.empty() || !sameentry(paths.back(), p)))
            entries.emplace(std::make_pair(std::string(p.steps[0].what), p.steps[0].index), places.size());
        paths.push_back(p);
    }
    places.push_back(fieldplace{f.offset, unsigned(paths.size() - 1), f.field});
}

// Jumps to the entry's first kept field through the map, then scans forward to the end of that
// entry's run. An empty path finds nothing, so fields outside every entry cannot be looked up, nor
// can fields that keptfield filtered out.
size_t checker::at(std::initializer_list<readstep> path, const char* field) const
{
    if(path.size() == 0) return npos;
    auto e = entries.find(std::make_pair(std::string(path.begin()->what), path.begin()->index));
    if(e == entries.end()) return npos;
    const readpath& entry = paths[places[e->second].path];
    for(size_t k = e->second; k < places.size(); ++k)
    {
        const readpath& p = paths[places[k].path];
        if(!sameentry(p, entry)) break;
        // The depth test also keeps the step comparison below within the steps that were filled
        // in.
        if(p.depth != int(path.size()) || std::strcmp(places[k].field, field) != 0) continue;
        bool same = true;
        int d = 0;
        for(const readstep& s : path)
        {
            same = same && std::strcmp(p.steps[d].what, s.what) == 0 && p.steps[d].index == s.index;
            ++d;
        }
        if(same) return places[k].offset;
    }
    return npos;
}

void checker::say(size_t offset, severity level, const std::string& t, const float* place)
{
    // Lets a check pass the result of at() straight on: a field that was not reached gives no
    // message.
    if(offset == npos) return;
    checkmessage m;
    m.offset = offset;
    m.level = level;
    m.text = t;
    if(place)
    {
        m.placed = true;
        std::copy(place, place + 3, m.place);
    }
    report.messages.push_back(m);
}

bool checker::sameentry(const readpath& a, const readpath& b)
{
    return a.depth > 0 && b.depth > 0 && a.steps[0].index == b.steps[0].index &&
           std::strcmp(a.steps[0].what, b.steps[0].what) == 0;
}

// Names are compared by address here, unlike in sameentry. Equal texts at two addresses merely
// cost one more readpath, since at() compares the characters.
bool checker::samepath(const readpath& a, const fieldread& f)
{
    if(a.depth != f.depth) return false;
    for(int d = 0; d < f.depth; ++d)
        if(a.steps[d].what != f.path[d].what || a.steps[d].index != f.path[d].index) return false;
    return true;
}

void checker::syntaxerror(const fieldread& f, const std::string& what)
{
    // Counting goes on past the limit, so the equality below holds once: the 20th error is listed
    // with the closing note, and the 21st and later ones are dropped.
    if(++syntaxerrors > mostsyntaxerrors) return;
    error(f.offset, tokenreader::describe(f.path, f.depth, f.field) + ": " + what);
    if(syntaxerrors == mostsyntaxerrors) note(f.offset, "further syntax errors in this file are not listed");
}

// What the reader says of a field's token, and a flag that is read as off.
void checker::syntax(const fieldread& f)
{
    std::string fault = f.fault();
    if(!fault.empty())
    {
        syntaxerror(f, fault);
        // Only the first cut is remembered, and it is recorded even when the error itself was over
        // the limit.
        if(f.cut && shifted == npos)
        {
            shifted = f.offset;
            note(f.offset, "every value after this one is read one place off: later messages are left out");
        }
    }
    else if(f.kind == fieldkind::flag && f.intvalue != 0 && f.intvalue != 1)
        warning(f.offset, tokenreader::describe(f.path, f.depth, f.field) + ": flag \"" + std::string(f.token) +
                              "\" is read as 0 (only 1 is on)");
}

// To be called once, after reading and all checks: a second call would add the stop message and
// the counts again.
checkreport checker::finish(const tokenreader& reader)
{
    // Added before the erasing below, so a stop that lies after a cut token is left out too. The
    // cut's own error and note stand exactly at shifted and stay.
    if(reader.stopped()) error(reader.stop_offset(), reader.stop_reason());
    // After a cut token every field holds its neighbour's value: what is said of them misleads.
    if(shifted != npos)
        report.messages.erase(std::remove_if(report.messages.begin(), report.messages.end(),
                                             [&](const checkmessage& m) { return m.offset > shifted; }),
                              report.messages.end());
    for(checkmessage& m : report.messages)
    {
        textposition p = reader.position(m.offset);
        m.line = p.line;
        m.column = p.column;
        // The entry whose field stands at the message's place: the places lie in the order of the text.
        auto f = std::lower_bound(places.begin(), places.end(), m.offset,
                                  [](const fieldplace& a, size_t offset) { return a.offset < offset; });
        // A message that stands at no kept field keeps an empty entry and index -1.
        if(f != places.end() && f->offset == m.offset && paths[f->path].depth > 0)
        {
            m.entry = paths[f->path].steps[0].what;
            m.index = paths[f->path].steps[0].index;
        }
    }
    // Stable, so that messages at one offset stay in the order found, such as a cut token's error
    // before its note.
    std::stable_sort(report.messages.begin(), report.messages.end(),
                     [](const checkmessage& a, const checkmessage& b) { return a.offset < b.offset; });
    // Counted after the erasing, so the totals match the messages listed.
    for(const checkmessage& m : report.messages)
    {
        if(m.level == severity::error) ++report.errors;
        else if(m.level == severity::warning) ++report.warnings;
        else ++report.notes;
    }
    return report;
}
