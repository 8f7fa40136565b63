// files.h: files of the formats on the host file system, reading files whole and replacing them
// atomically.
#pragma once

#include "core/outcome.h"
#include "core/paths.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class tokenreader;

// A regular file of that (stored) name exists.
bool file_exists(const std::string& path);
// The working folder, for messages.
std::string working_folder();

// The folder under which the paths that files name (models, sky boxes, texture sets) are found:
// the working folder for the editors, --root for kvl3tool.
struct rootfolder
{
    std::string dir = ".";

    // The host path of a stored path ("models\cgun.mdl"), or false when the stored path is
    // absolute or climbs out with "..": the confinement the editors apply.
    bool locate(const std::string& stored, std::string& host) const;
};

// What a file is on disk, to tell whether it changed since it was read or written: which file it
// is (device and inode), its size and its modification time. Taken with one stat, never by
// reading the file.
struct filestamp
{
    bool exists = false;  // something is there
    bool regular = false; // a regular file
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0; // nanoseconds
    bool operator==(const filestamp& o) const
    {
        return exists == o.exists && regular == o.regular && device == o.device && inode == o.inode &&
               size == o.size && modified == o.modified;
    }
    bool operator!=(const filestamp& o) const { return !(*this == o); }
};
// The stamp of the regular file at `path` (stored form, links followed); not `exists` when there is
// none.
filestamp stamp_file(const std::string& path);

// A folder of that (stored) name exists.
bool folder_exists(const std::string& path);

// Which file a name holds now, the name itself (a link is not followed): a file replaced by a save,
// removed, or changed in place has another stamp. `exists` is false when there is nothing of that
// name.
filestamp file_identity(const std::string& path);
// The two names lead to one file (links followed); for names of no file, the same name ("./a.map"
// and "a.map").
bool same_file(const std::string& a, const std::string& b);

// Why no save may replace `path`: the files an editor starts from (font.dat, maintext.dat and
// animations.dat in the working folder, files or links, and whatever they lead to) and the texture
// sets under textures/. Says what the file is ("maintext.dat is the editor's texture file"); empty
// when the name is free to save to.
std::string save_forbidden_reason(const std::string& path);

// Saves a file the way people's editors do. The text from `write` goes into a temporary file in the
// target's folder and is renamed over the target only when all of it reached the disk, so a failed
// save leaves the old file byte for byte. The saved file keeps the mode (and, where allowed, the
// owner) of the file it replaces; a file without its owner's write permission is read-only and is
// not replaced ("read-only"), for root too; a name that is a symbolic link saves to the link's
// target and keeps the link. With `backup` given, the previous version, if any, is first kept as
// NAME.bak (one generation), written with the same care: when the save fails, NAME.bak is as it
// was too; `backup` then names the copy (empty when there was no previous version). Where NAME.bak
// is something no file can replace (a folder), the file is saved without a backup and `nobackup`
// says why ("x.map.bak is a folder").
outcome replace_file(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string* backup = nullptr, std::string* nobackup = nullptr);

// Writes a new file under a name nothing holds yet, with the same care as replace_file: the name
// appears only when the whole file is on the disk, and only if no other program took the name
// meanwhile (two editors ending together never write one file). `taken` is set when the name was
// in use (a file, a folder, a link); nothing is written then.
outcome claim_file(const std::string& path, const std::function<void(std::ostream&)>& write, bool& taken);

// No level, model, cube set or animation table comes near this size (the largest real ones are
// under a megabyte): a larger file is refused before it is read.
const long long largestcontentfile = 64ll << 20;

// Saves several files as one, each as replace_file saves it (without backups): every file is
// written to its temporary first, and only when all are written are they renamed over their
// targets, so a full disk leaves every one of them as it was; when a rename fails part-way, the
// files already replaced are put back. Each entry is a name and its bytes.
outcome replace_files(const std::vector<std::pair<std::string, std::string>>& files);

// Reads a whole regular file into `text`; fails with "cannot open the file", "is a folder", "is a
// pipe, not a file" (a device, a socket: they could give bytes for ever), "the file is 300 MiB; a
// content file is at most 64 MiB" or "cannot read the file". `path` may use the stored backslash form.
outcome read_file_text(const std::string& path, std::string& text);
// Whether read_file_text would take the file (a regular file, not too large), without reading
// it: for a file another library reads.
outcome check_content_file(const std::string& path);
// Reads a whole file and runs a format's reader over its text. When the text ends before the
// reader is done, the outcome says where and in what: "the file ends early, in quad 3, corner 1, y"
// at its line and column.
outcome read_file(const std::string& path, const std::function<bool(tokenreader&)>& read);
