// filewatch.cpp: looking at the files an editor shows for changes on disk.
#include "shell/filewatch.h"

bool filewatch::due(double now)
{
    // A clock set back (a test's) starts the period again.
    if(looked && now >= last && now - last < period) return false;
    looked = true;
    last = now;
    return true;
}

std::vector<std::string> filewatch::changed(const std::vector<watchedfile>& files)
{
    std::map<std::string, entry> now;
    std::vector<std::string> keys;
    for(const watchedfile& f : files)
    {
        auto was = entries.find(f.key);
        entry e{f.path, f.read, f.read};
        if(was != entries.end() && was->second.path == f.path && was->second.read == f.read) e = was->second;
        filestamp ondisk = stamp_file(f.path);
        if(ondisk != e.seen)
        {
            keys.push_back(f.key);
            e.seen = ondisk;
        }
        now[f.key] = e;
    }
    entries.swap(now);
    return keys;
}
