// filewatch.cpp: looking at the files an editor shows for changes on disk.
#include "shell/filewatch.h"

// Paces the looks at the disk and, at each one, compares every given file's stamp with the one
// remembered for its kind and slot.
bool filewatch::due(double now)
{
    // A clock set back (a test's) starts the period again.
    if(looked && now >= last && now - last < period) return false;
    looked = true;
    last = now;
    return true;
}

std::vector<watchedfile> filewatch::changed(const std::vector<watchedfile>& files)
{
    std::map<std::pair<int, int>, entry> now;
    std::vector<watchedfile> found;
    for(const watchedfile& f : files)
    {
        std::pair<int, int> key{f.kind, f.slot};
        auto was = entries.find(key);
        entry e{f.path, f.read, f.read};
        // Otherwise seen starts as the read stamp, so a difference already on disk is reported at
        // this very look.
        if(was != entries.end() && was->second.path == f.path && was->second.read == f.read) e = was->second;
        filestamp ondisk = stamp_file(f.path);
        if(ondisk != e.seen)
        {
            e.seen = ondisk;
            // With the read stamp unchanged, stamps A, B, C, C give: nothing, reported, held back,
            // reported.
            if(e.justsaid) e.waiting = true;
            else
            {
                found.push_back(f);
                e.justsaid = true;
            }
        }
        else if(e.waiting)
        {
            found.push_back(f);
            e.waiting = false;
            e.justsaid = true;
        }
        else e.justsaid = false;
        now[key] = e;
    }
    // Only files given this time are in the new map, which forgets the rest.
    entries.swap(now);
    return found;
}
