// filewatch.h: the files behind what an editor shows, looked at about once a second, so that a
// file changed on disk (by the other editor, say) is read again.
#pragma once

#include "core/files.h"

#include <map>
#include <utility>
#include <string>
#include <vector>

// A file an editor shows something of: what it is to the editor (a kind and a slot in the editor's
// own numbering: roster model 15), the file's (stored) path, and its stamp when it was read (no
// stamp: it was not read, a file appearing there is a change).
struct watchedfile
{
    int kind = 0, slot = 0;
    std::string path;
    filestamp read;
};

// Looks cost one stat per file, never a read. A change is reported once: the file is then taken
// as seen, whether or not the editor could read it again. A file that changes again at the very
// next look (one still being written, or growing) is reported again only once it has stopped
// changing for a look, so that it is read once a change, not at every look.
class filewatch
{
public:
    double period = 1.0; // seconds between looks

    // True when a look is due at `now` (seconds): the first time, and a period after the last.
    bool due(double now);
    // The files whose file differs from what was seen of it. A file new to the watch (by kind and
    // slot), or whose path or read stamp differs from the last look's, is seen as read; files no
    // longer given are forgotten.
    std::vector<watchedfile> changed(const std::vector<watchedfile>& files);

private:
    struct entry
    {
        std::string path;
        filestamp read, seen;
        bool justsaid = false; // its change was reported at the last look
        bool waiting = false;  // it changed again since: reported once it settles
    };
    std::map<std::pair<int, int>, entry> entries;
    double last = 0;
    bool looked = false;
};
