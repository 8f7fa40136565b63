// history.h: undo and redo. The history watches the tables of an editor's record entry by entry;
// after the commands of a frame it compares each entry with its shadow (the entry as of the last
// step) and records the entries that differ as one step, under the name the command gave itself.
//
// A command records a change by naming itself, nothing more:
//
//     ed.shell.changes.name("stamp cube");          // one step for what this frame changes
//     ed.shell.changes.namedrag("move face", KEY_X); // one step for as long as X stays held
//
// and a change made by a command that named nothing is still recorded, as "edit".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class history;

// One table of the record: `count` entries read with `get` and written with `set`. `same` compares
// what is kept of an entry (not, say, the animation clocks drawing advances every frame).
// `restored` runs after undo or redo put an entry back, for what follows from its value (a texture
// set to make again, a roster model to reload). A table of the document (what its file holds)
// makes the document unsaved when it changes; the others (the edit cube, say) are only undone.
class watchedtable
{
public:
    virtual ~watchedtable() = default;
    virtual size_t count() const = 0;
    bool document = true;
    // A table that follows the others (what is selected, say): its changes join a step only when
    // another table changed in the same frame, so choosing alone makes no step, while undo puts it
    // back with the changes it went with.
    bool follows = false;

    // Moves whenever an entry of the table changes: a frame's change, undo, redo, a reset of the
    // history. What follows the table (its drawing, what is found from it) looks at it again only
    // when this moved. The history counts it here, or in the record's own number where the record
    // keeps one (the level's revisions).
    std::uint64_t* revision = &ownrevision;

    // What the history asks of a table.
    class change;
    virtual bool changed(size_t i) const = 0;
    virtual std::unique_ptr<change> take(size_t i) = 0; // the shadow's value; the shadow takes the record's
    virtual void resetshadow() = 0;
    virtual void resetshadowentry(size_t i) = 0;

private:
    std::uint64_t ownrevision = 1;
};

class watchedtable::change
{
public:
    virtual ~change() = default;
    // Exchanges the value kept here with the record's (and the shadow's): undoes or redoes it.
    virtual void exchange() = 0;
    virtual size_t bytes() const = 0;
    size_t index = 0;
};

template<typename T>
class tableof : public watchedtable
{
public:
    std::function<T(size_t)> get;
    std::function<void(size_t, const T&)> set;
    std::function<bool(const T&, const T&)> same;
    std::function<void(size_t)> restored;
    std::vector<T> shadow;

    size_t count() const override { return shadow.size(); }

private:
    struct valuechange : change
    {
        tableof* table = nullptr;
        T value;
        void exchange() override
        {
            T now = table->get(index);
            table->set(index, value);
            table->shadow[index] = value;
            value = std::move(now);
            if(table->restored) table->restored(index);
        }
        // The value and the step's two pointers to it (heap strings aside).
        size_t bytes() const override { return sizeof(valuechange) + 2 * sizeof(void*); }
    };

public:
    bool changed(size_t i) const override { return !same(get(i), shadow[i]); }
    std::unique_ptr<change> take(size_t i) override
    {
        auto c = std::make_unique<valuechange>();
        c->table = this;
        c->index = i;
        c->value = std::move(shadow[i]);
        shadow[i] = get(i);
        return c;
    }
    void resetshadowentry(size_t i) override { shadow[i] = get(i); }
    void resetshadow() override
    {
        for(size_t i = 0; i < shadow.size(); ++i) shadow[i] = get(i);
    }
};

class history
{
public:
    static const size_t defaultmaxsteps = 1000;
    static const size_t defaultmaxbytes = size_t(64) << 20;
    size_t maxsteps = defaultmaxsteps;  // the oldest steps go beyond these two
    size_t maxbytes = defaultmaxbytes;

    // Watches `count` entries; the shadow is taken now.
    template<typename T>
    tableof<T>& watch(size_t count, std::function<T(size_t)> get, std::function<void(size_t, const T&)> set,
                      std::function<bool(const T&, const T&)> same, bool document = true)
    {
        auto t = std::make_unique<tableof<T>>();
        t->get = std::move(get);
        t->set = std::move(set);
        t->same = std::move(same);
        t->document = document;
        t->shadow.resize(count);
        t->resetshadow();
        tableof<T>& r = *t;
        tables.push_back(std::move(t));
        return r;
    }
    // The same over an array of the record.
    template<typename T>
    tableof<T>& watcharray(T* entries, size_t count, std::function<bool(const T&, const T&)> same, bool document = true)
    {
        return watch<T>(count, [entries](size_t i) { return entries[i]; },
                        [entries](size_t i, const T& v) { entries[i] = v; }, std::move(same), document);
    }

    // What the commands of this frame do, for the step they make ("stamp cube").
    void name(const std::string& label);
    // The same for a change that replaces the whole document (a load): what the document held
    // before is no part of what it holds after.
    void namewhole(const std::string& label);
    // The same for a drag: the changes of every frame go into one step for as long as `heldkey`
    // stays down (an Allegro key code), frames that change nothing included. Undo, redo, a save
    // and another command's change close it.
    void namedrag(const std::string& label, int heldkey);

    // After a frame's commands: the entries that changed become a step, or join the drag's step.
    // The redo steps go when a new step is made. True when something changed.
    bool record();
    // A change that did not come from the user's commands (a file read again because it changed
    // on disk): the entries that differ become a step of its own under `label`, placed at the undo
    // position with the redo steps kept after it; the name this frame's commands gave is left for
    // their own changes, and an open drag is closed. Record the commands' changes first.
    bool recordoutside(const std::string& label);
    // Undo and redo: the step's name, or empty when there is none.
    std::string undo();
    std::string redo();
    bool canundo() const { return at > 0; }
    bool canredo() const { return at < steps.size(); }

    // Forgets every step; the record as it is now is the start (and saved).
    void reset();
    // The document as it is now is what its file holds; an open drag is closed.
    void marksaved();
    // The document differs from what was last saved or loaded.
    bool unsaved() const;
    // The names of the document's steps between what was last saved or loaded and now, in order
    // ("undo of ..." for a step undone since the save).
    std::vector<std::string> unsavedsteps() const;
    // Moves whenever a table of the document changes (the sum of their revisions).
    std::uint64_t documentrevision() const;
    // The state of the record now: the step last done (or the start). Ids are never reused.
    std::uint64_t state() const { return currentid(); }
    // The document now holds what it held in state `earlier`: that state is now, or the steps done
    // since it replaced no whole document (no load). False for a state undone or no longer kept.
    bool holds(std::uint64_t earlier) const;
    // A drag's step is open (its key still held).
    bool dragging() const { return opendrag >= 0; }

    size_t size() const { return steps.size(); }
    size_t bytes() const { return totalbytes; }

private:
    struct step
    {
        std::uint64_t id = 0;
        std::string label;
        std::vector<std::unique_ptr<watchedtable::change>> changes;
        std::vector<watchedtable*> tables; // the table of each change
        bool document = false;
        bool whole = false; // replaced the whole document (a load)
        size_t bytes = 0;
    };
    std::vector<std::unique_ptr<watchedtable>> tables;
    std::vector<step> steps; // steps[0 .. at) are done, the rest undone
    size_t at = 0;
    std::uint64_t nextid = 1;
    std::uint64_t baseid = 0;  // the state before steps[0]
    std::uint64_t savedid = 0; // the state last saved; when it is gone, the document is unsaved
    size_t totalbytes = 0;
    std::string pending;      // the name given this frame
    bool pendingwhole = false; // and it replaces the whole document
    int dragkey = -1;         // the key of the drag given this frame
    int opendrag = -1;        // the key of the drag that steps[at - 1] belongs to, -1 none
    std::string opendraglabel;

    std::uint64_t currentid() const { return at > 0 ? steps[at - 1].id : baseid; }
    long position(std::uint64_t id) const; // steps done in state `id`, -1 when it is gone
    void moved(const step& s);             // the revisions of the tables an undo or redo changed
    void bound();
};
