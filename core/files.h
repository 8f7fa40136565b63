// files.h: paths of the formats on the host file system, and replacing files atomically.
#pragma once

#include <functional>
#include <ostream>
#include <string>

// Stored paths use the backslash of the formats ("models\cgun.mdl"); the host opens them with '/'.
std::string host_path(const std::string& path);
// A regular file of that (stored) name exists.
bool file_exists(const std::string& path);
// A path that stays inside the working folder: relative, no ".." component, not empty, no NUL.
bool is_inside_working_folder(const std::string& path);
// The working folder, for messages.
std::string working_folder();

// A folder of that (stored) name exists.
bool folder_exists(const std::string& path);

// Why no save may replace `path`: the files an editor starts from (font.dat, maintext.dat and
// animations.dat in the working folder, files or links, and whatever they lead to) and the texture
// sets under textures/. Says what the file is ("maintext.dat is the editor's texture file"); empty
// when the name is free to save to.
std::string save_forbidden_reason(const std::string& path);

// What a save did: `reason` says why it failed; `backup` names the copy of the previous version
// when one was kept.
struct replaceresult
{
    bool ok = false;
    std::string reason;
    std::string backup;
};

// Saves a file the way people's editors do. The text from `write` goes into a temporary file in the
// target's folder and is renamed over the target only when all of it reached the disk, so a failed
// save leaves the old file byte for byte. The saved file keeps the mode (and, where allowed, the
// owner) of the file it replaces; a file without its owner's write permission is read-only and is
// not replaced, for root too; a name that is a symbolic link saves to the link's target and keeps
// the link. With `keepbackup` the previous version, if any, is first kept as NAME.bak (one
// generation), written with the same care: when the save fails, NAME.bak is as it was too.
replaceresult replace_file(const std::string& path, const std::function<void(std::ostream&)>& write,
                           bool keepbackup);
// The same without a backup; false with the reason in `error` (when given) on failure.
bool write_file_atomically(const std::string& path, const std::function<void(std::ostream&)>& write,
                           std::string* error = nullptr);
