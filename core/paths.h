// paths.h: stored paths, the form the formats name files in, and their form on the host.
#pragma once

#include <string>

// Stored paths use the backslash of the formats ("models\cgun.mdl"); the host opens them with '/'.
std::string host_path(const std::string& path);
// The file name without its folders, in the host's form ("cgun.mdl" of "models\cgun.mdl").
std::string base_name(const std::string& path);
// The file name's extension with its dot (".map"), or "" when it has none (a leading dot, as in
// ".hidden", starts no extension).
std::string name_extension(const std::string& path);
// A path that stays inside the working folder: relative, no ".." component, not empty, no NUL.
bool is_inside_working_folder(const std::string& path);
