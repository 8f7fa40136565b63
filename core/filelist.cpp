// filelist.cpp: the files a name prompt lists, matching, completing and choosing among them.
#include "core/filelist.h"

#include "core/input.h"
#include "core/paths.h"

#include <allegro.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The cast keeps bytes above 127 from reaching tolower as negative values, for which its result is
// undefined.
char lower(char c) { return char(std::tolower((unsigned char)c)); }

bool endsin(const std::string& name, const std::string& ending)
{
    // A name that is nothing but the ending does not count, and the subtraction below cannot step
    // in front of the name's first letter.
    if(name.size() <= ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), name.end() - std::ptrdiff_t(ending.size()),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool typeable(const std::string& name) { return std::all_of(name.begin(), name.end(), typeablechar); }

// Whole nanoseconds in one integer, so two changes within the same second can still compare as
// different.
long long nanoseconds(const struct timespec& t) { return (long long)t.tv_sec * 1000000000LL + t.tv_nsec; }

// Where a part of a name begins: at its start, after a full stop or a space, where letters give way
// to digits or digits to letters, and at a capital after a small letter.
bool partstart(const std::string& name, size_t i)
{
    if(i == 0) return true;
    unsigned char a = (unsigned char)name[i - 1], b = (unsigned char)name[i];
    if(a == '.' || a == ' ') return true;
    // In "e1m1" every character starts a part, so "mm" fails there but "em" matches.
    if(std::isalnum(a) && std::isalnum(b) && bool(std::isdigit(a)) != bool(std::isdigit(b))) return true;
    return std::islower(a) && std::isupper(b);
}

std::string hostfolder(const std::string& folder) { return folder.empty() ? std::string(".") : host_path(folder); }

} // namespace

folderfiles readfolderfiles(const std::string& folder, const std::string& ending)
{
    folderfiles out;
    std::string host = hostfolder(folder);
    std::string said = folder.empty() ? std::string("the working folder") : host_path(folder);
    DIR* dir = opendir(host.c_str());
    if(!dir)
    {
        if(errno == ENOENT) out.problem = said + " is not there";
        else if(errno == ENOTDIR) out.problem = said + " is not a folder";
        else out.problem = said + " cannot be read (" + std::strerror(errno) + ")";
        return out;
    }
    // Names first, so that only the files of the kind cost a stat.
    while(const dirent* e = readdir(dir))
    {
        std::string name = e->d_name;
        if(name[0] == '.' || !endsin(name, ending) || !typeable(name)) continue;
        struct stat st;
        // Flag 0 follows links, so type and time are those of the file a link leads to. A name
        // deleted since readdir fails here and is skipped.
        if(fstatat(dirfd(dir), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
        out.files.push_back(listedfile{name, nanoseconds(st.st_mtim)});
    }
    closedir(dir);
    return out;
}

long long folderchanged(const std::string& folder)
{
    struct stat st;
    // -1 also works as a stamp: a folder that vanishes or comes back differs from the last stamp
    // and is read again.
    if(stat(hostfolder(folder).c_str(), &st) != 0) return -1;
    return nanoseconds(st.st_mtim);
}

std::vector<listedfile> offeredfiles(std::vector<listedfile> files,
                                     const std::function<bool(const std::string& name)>& refused)
{
    if(refused)
        files.erase(std::remove_if(files.begin(), files.end(), [&](const listedfile& f) { return refused(f.name); }),
                    files.end());
    std::sort(files.begin(), files.end(), [](const listedfile& a, const listedfile& b) {
        // The name settles equal times because std::sort promises no order for equals, and the
        // list would otherwise be free to shuffle between reads.
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return files;
}

// Keeps all possible places of the last letter, not just the first. For "map" in "mars.map", "ma"
// ends at index 1 or 6, and only the second lets "p" follow at 7.
bool namematches(const std::string& name, const std::string& typed)
{
    // reach[j]: the letters typed so far can be found with the last of them at j - 1.
    size_t n = name.size();
    std::vector<char> reach(n + 1, 0), next(n + 1, 0);
    bool first = true;
    for(char c : typed)
    {
        std::fill(next.begin(), next.end(), 0);
        // A part start before this index would put the letter ahead of the one typed before it.
        // The search finds a 1, since a letter without a place has already returned false.
        size_t earliest = first ? 0 : size_t(std::find(reach.begin(), reach.end(), 1) - reach.begin());
        bool found = false;
        for(size_t i = earliest; i < n; ++i)
        {
            if(lower(name[i]) != lower(c)) continue;
            if((!first && reach[i]) || partstart(name, i)) next[i + 1] = found = true;
        }
        if(!found) return false;
        reach.swap(next);
        first = false;
    }
    // Empty text gets here without a pass through the loop, so it matches every name.
    return true;
}

std::vector<std::string> matchingnames(const std::vector<listedfile>& offered, const std::string& typed)
{
    std::vector<std::string> out;
    for(const listedfile& f : offered)
        if(namematches(f.name, typed)) out.push_back(f.name);
    return out;
}

std::string completedname(const std::vector<std::string>& names, const std::string& typed)
{
    if(names.empty()) return typed;
    std::string common = names.front();
    for(const std::string& n : names)
    {
        std::string::size_type k = 0;
        while(k < common.size() && k < n.size() && common[k] == n[k]) ++k;
        common.resize(k);
    }
    // "sam" with "sample.map" and "sample2.map" becomes "sample". "map" with "arena.map" and
    // "base.map" stays, as those share no beginning. The comparison of names minds case.
    return common.size() > typed.size() ? common : typed;
}

void filelist::open(const std::string& text, double now)
{
    lastlook = now;
    // The stamp is taken before the read: a change during the read then shows as a new stamp at a
    // later look instead of being missed.
    stamp = changed ? changed() : -1;
    reread();
    typed(text);
}

void filelist::reread()
{
    found = read ? read() : folderfiles();
    offered = offeredfiles(found.files, refused);
}

void filelist::refresh(double now)
{
    // A clock set back (a test's) starts the period again.
    if(!changed || (now >= lastlook && now - lastlook < filelistlookseconds)) return;
    lastlook = now;
    long long s = changed();
    if(s == stamp) return;
    stamp = s;
    // Kept by name, because the index means nothing once the list is rebuilt.
    std::string name = choice >= 0 ? matching[size_t(choice)] : std::string();
    reread();
    // Filters by what was typed, not by the prompt's text, which may hold the chosen name and
    // would shrink the list to it.
    matching = matchingnames(offered, base);
    auto kept = std::find(matching.begin(), matching.end(), name);
    choice = choice >= 0 && kept != matching.end() ? int(kept - matching.begin()) : -1;
}

void filelist::typed(const std::string& text)
{
    base = text;
    matching = matchingnames(offered, base);
    choice = -1;
}

void filelist::complete(std::string& text)
{
    if(choice >= 0) typed(text); // the chosen name is taken as typed
    std::string done = completedname(matching, base);
    if(done == text) return;
    text = done;
    // Makes the completed text the new filter, so Up returns to it and not to the shorter text.
    typed(text);
}

void filelist::down(std::string& text)
{
    // From -1 this goes to the first name. The size is cast to int because -1 compared with an
    // unsigned size would count as huge.
    if(choice + 1 >= int(matching.size())) return;
    ++choice;
    text = matching[size_t(choice)];
}

void filelist::up(std::string& text)
{
    if(choice < 0) return;
    --choice;
    text = choice >= 0 ? matching[size_t(choice)] : base;
}

void filelist::keys(std::string& text)
{
    // Tab goes first, so a Down in the same call steps through the list as completed.
    if(vkey(KEY_TAB)) complete(text);
    if(vkey(KEY_DOWN)) down(text);
    if(vkey(KEY_UP)) up(text);
}

std::string filelist::emptyline() const
{
    if(!matching.empty()) return std::string();
    // Asked before the next test, since a folder that could not be read also offers nothing.
    if(!found.problem.empty()) return found.problem;
    if(offered.empty()) return "No " + ending + " files " + (folder.empty() ? std::string("here") : "in " + host_path(folder));
    return "No " + ending + " file " + (folder.empty() ? std::string() : "in " + host_path(folder) + " ") + "matches " + base;
}

size_t filelist::firstshown(size_t rows) const
{
    // Also covers -1, which must not reach the unsigned arithmetic below.
    if(rows == 0 || choice < int(rows)) return 0;
    // Puts the chosen name on the last row: with 5 rows and choice 7, rows 3 to 7 show.
    return size_t(choice) - rows + 1;
}
