// filelist.h: the files a name prompt lists under its line while it is open: a folder's files of
// the prompt's kind that match what was typed, newest first; the longest common part Tab puts in;
// the name Up and Down choose.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct listedfile
{
    std::string name;       // in its folder, as the prompt takes it
    long long modified = 0; // nanoseconds since the epoch
};

// What a folder holds for a prompt: its files of the kind, or why none could be listed.
struct folderfiles
{
    std::vector<listedfile> files;
    std::string problem; // "models/ is not there", "models/ cannot be read (Permission denied)"; empty when read
};

// The files of `folder` (stored form; empty for the working folder) whose names end in `ending`
// (in any case) and that the prompt can type whole: regular files, and links that lead to one
// (listed with the time of the file they lead to). Folders, links to folders, broken links and
// hidden names (a leading full stop) are left out. One read of the folder and one stat for each
// name of the kind.
folderfiles readfolderfiles(const std::string& folder, const std::string& ending);
// When `folder` last gained, lost or renamed a file (its modification time, nanoseconds); -1 when
// it cannot be looked at.
long long folderchanged(const std::string& folder);

// The pure part, over names and their times:
// The files a prompt offers: newest first (equal times by name), without those `refused` names
// (for a saving prompt, the names its save would refuse); every file when `refused` is empty.
std::vector<listedfile> offeredfiles(std::vector<listedfile> files,
                                     const std::function<bool(const std::string& name)>& refused);
// Whether `typed` matches the name: its letters are found in the name in their order, in any case,
// each one right after the one before or at the start of a part of the name (its start, after a
// full stop or a space, where letters and digits meet, a capital after a small letter). "sam",
// "Sample.m" and "sm" match "sample.map"; "ple" and "smaple" do not.
bool namematches(const std::string& name, const std::string& typed);
// The offered names that match `typed`, in the offered order.
std::vector<std::string> matchingnames(const std::vector<listedfile>& offered, const std::string& typed);
// What Tab makes of `typed`: the longest beginning that all `names` (those typed matches) share,
// when it is longer than typed (one name: the whole name); otherwise typed as it is.
std::string completedname(const std::vector<std::string>& names, const std::string& typed);

// A prompt's list while the prompt is open. What the user types filters it; Tab puts in the longest
// common part of the names that match; Down and Up step through them, the chosen name becoming the
// prompt's text, and Up from the first name goes back to what was typed. The folder is read when
// the list opens and again only when it changed (looked at once a second at most).
class filelist
{
public:
    std::function<folderfiles()> read;                    // the folder's files of the kind
    std::function<long long()> changed;                   // when the folder last changed, or none
    std::function<bool(const std::string& name)> refused; // names not offered, or none
    std::string ending; // ".map": for what the list says when it is empty
    std::string folder; // "models\\", or empty for the working folder

    // Reads the folder and filters by the prompt's starting text.
    void open(const std::string& text, double now);
    // Once a second at most: reads the folder again when it changed, keeping the chosen name.
    void refresh(double now);
    // The prompt's text changed by typing or Backspace: the list follows it, nothing is chosen.
    void typed(const std::string& text);
    // Tab, Up and Down on the prompt's text.
    void keys(std::string& text);
    void complete(std::string& text);
    void down(std::string& text);
    void up(std::string& text);

    const std::vector<std::string>& matches() const { return matching; }
    int chosen() const { return choice; } // index into matches(), -1: the typed text
    // What the list shows in place of names when none match: why the folder could not be read,
    // "No .mdl files in models/", "No .map file matches smaple"; empty while names match.
    std::string emptyline() const;
    // The first of `rows` rows to show so that the chosen name is among them.
    size_t firstshown(size_t rows) const;

private:
    void reread();
    folderfiles found;
    std::vector<listedfile> offered;
    std::vector<std::string> matching;
    std::string base;   // what the user typed: the list's filter
    int choice = -1;
    long long stamp = -1;
    double lastlook = 0;
};

const double filelistlookseconds = 1; // how often an open prompt looks whether its folder changed
