// history.cpp: undo and redo over the watched tables of a record.
#include "shell/history.h"

#include <allegro.h>
#include <algorithm>

namespace {

const char unnamed[] = "edit"; // a change whose command gave no name

} // namespace

void history::name(const std::string& label)
{
    pending = label;
    pendingwhole = false;
    dragkey = -1;
}

void history::namewhole(const std::string& label)
{
    name(label);
    pendingwhole = true;
}

void history::namedrag(const std::string& label, int heldkey)
{
    pending = label;
    pendingwhole = false;
    dragkey = heldkey;
}

bool history::record()
{
    std::string label = pending.empty() ? unnamed : pending;
    int drag = dragkey;
    bool whole = pendingwhole;
    pending.clear();
    pendingwhole = false;
    dragkey = -1;
    // A drag stays open while its key is held and nothing was undone or saved since, whether or not
    // a frame changes anything; its command's changes go into its step.
    bool held = opendrag >= 0 && at == steps.size() && at > 0 && key[opendrag];
    if(!held) opendrag = -1;
    bool extend = held && label == opendraglabel;

    step made;
    step& s = extend ? steps[at - 1] : made;
    // What changed; a following table's change alone makes no step.
    std::vector<std::pair<watchedtable*, size_t>> changed;
    bool any = false;
    for(auto& t : tables)
        for(size_t i = 0; i < t->count(); ++i)
            if(t->changed(i))
            {
                changed.emplace_back(t.get(), i);
                any = any || !t->follows;
            }
    watchedtable* last = nullptr;
    for(auto [t, i] : changed)
    {
        if(t != last) ++*(last = t)->revision; // once per table and frame
        if(!any)
        {
            t->resetshadowentry(i);
            continue;
        }
        bool known = false;
        if(extend) // an entry the drag already holds keeps its value from before the drag
            for(size_t c = 0; c < s.changes.size() && !known; ++c)
                known = s.tables[c] == t && s.changes[c]->index == i;
        if(known)
        {
            t->resetshadowentry(i);
            continue;
        }
        s.changes.push_back(t->take(i));
        s.tables.push_back(t);
        s.document = s.document || t->document;
        s.bytes += s.changes.back()->bytes();
        if(extend) totalbytes += s.changes.back()->bytes();
    }
    if(!any || extend) return any;

    // A new step: the undone ones are dropped.
    while(steps.size() > at)
    {
        totalbytes -= steps.back().bytes;
        steps.pop_back();
    }
    made.id = nextid++;
    made.label = label;
    made.whole = whole;
    totalbytes += made.bytes;
    steps.push_back(std::move(made));
    at = steps.size();
    opendrag = drag;
    opendraglabel = label;
    bound();
    return true;
}

bool history::recordoutside(const std::string& label)
{
    std::vector<step> redo;
    for(size_t k = at; k < steps.size(); ++k)
    {
        totalbytes -= steps[k].bytes;
        redo.push_back(std::move(steps[k]));
    }
    steps.resize(at);
    std::string commands = pending;
    bool commandswhole = pendingwhole;
    int commandsdrag = dragkey;
    name(label);
    opendrag = -1;
    bool any = record();
    opendrag = -1; // the user's next change is a step of its own
    pending = commands;
    pendingwhole = commandswhole;
    dragkey = commandsdrag;
    for(step& s : redo)
    {
        totalbytes += s.bytes;
        steps.push_back(std::move(s));
    }
    bound();
    return any;
}

std::vector<std::string> history::unsavedsteps() const
{
    std::vector<std::string> labels;
    long saved = position(savedid);
    if(saved < 0) labels.push_back("changes no longer kept");
    if(saved > long(at))
        for(size_t k = size_t(saved); k-- > at;)
        {
            if(steps[k].document) labels.push_back("undo of " + steps[k].label);
        }
    for(size_t k = saved < 0 ? 0 : size_t(saved); k < at; ++k)
        if(steps[k].document) labels.push_back(steps[k].label);
    return labels;
}

bool history::holds(std::uint64_t earlier) const
{
    long from = position(earlier);
    if(from < 0 || size_t(from) > at) return false;
    for(size_t k = size_t(from); k < at; ++k)
        if(steps[k].whole) return false;
    return true;
}

std::uint64_t history::documentrevision() const
{
    std::uint64_t sum = 0;
    for(const auto& t : tables)
        if(t->document) sum += *t->revision;
    return sum;
}

void history::moved(const step& s)
{
    watchedtable* last = nullptr;
    for(watchedtable* t : s.tables)
        if(t != last) ++*(last = t)->revision;
}

void history::bound()
{
    size_t drop = 0;
    size_t bytesleft = totalbytes;
    // Only done steps go (the oldest first), and the last one done stays.
    while(drop + 1 < at && (steps.size() - drop > maxsteps || bytesleft > maxbytes))
        bytesleft -= steps[drop++].bytes;
    if(drop == 0) return;
    baseid = steps[drop - 1].id;
    steps.erase(steps.begin(), steps.begin() + long(drop));
    at -= drop;
    totalbytes = bytesleft;
}

std::string history::undo()
{
    opendrag = -1;
    if(at == 0) return std::string();
    step& s = steps[--at];
    for(size_t c = s.changes.size(); c-- > 0;) s.changes[c]->exchange();
    moved(s);
    return s.label;
}

std::string history::redo()
{
    opendrag = -1;
    if(at == steps.size()) return std::string();
    step& s = steps[at++];
    for(auto& c : s.changes) c->exchange();
    moved(s);
    return s.label;
}

void history::reset()
{
    steps.clear();
    at = 0;
    totalbytes = 0;
    opendrag = -1;
    pending.clear();
    pendingwhole = false;
    dragkey = -1;
    baseid = savedid = nextid++;
    for(auto& t : tables)
    {
        t->resetshadow();
        ++*t->revision;
    }
}

void history::marksaved()
{
    savedid = currentid();
    opendrag = -1; // the drag's next change is unsaved work: a step of its own
}

long history::position(std::uint64_t id) const
{
    if(id == baseid) return 0;
    for(size_t k = 0; k < steps.size(); ++k)
        if(steps[k].id == id) return long(k + 1);
    return -1;
}

bool history::unsaved() const
{
    long saved = position(savedid);
    if(saved < 0) return true;
    size_t from = std::min(size_t(saved), at), to = std::max(size_t(saved), at);
    for(size_t k = from; k < to; ++k)
        if(steps[k].document) return true;
    return false;
}
