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

// Writes a file through `write` into a temporary file in the same folder and renames it over
// `path` only when everything was written, so a failed save leaves the old file intact. Returns
// false and sets `error` (when given) to the reason on failure.
bool write_file_atomically(const std::string& path, const std::function<void(std::ostream&)>& write,
                           std::string* error = nullptr);
