// workfolder.cpp: temporary working folders for the world tests.
#include "tests/world/workfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

// Runs a test in its own mkdtemp folder by switching the process-wide current directory, which
// relative paths in writefile and readfile then follow, and switches back before that folder is
// deleted.
workfolder::workfolder()
{
    previous = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "kvlworld-XXXXXX").string();
    // mkdtemp fills in the X's of `pattern` in place, so on success `pattern` itself holds the new
    // folder's name.
    dir = mkdtemp(pattern.data()) ? pattern : std::string();
    std::filesystem::current_path(dir);
}

workfolder::~workfolder()
{
    std::filesystem::current_path(previous);
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void writefile(const std::string& path, const std::string& text)
{
    std::filesystem::path p(path);
    if(p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
