// tempfolder.cpp: temporary folders and whole files for tests.
#include "tests/support/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

tempfolder::tempfolder(bool enter)
{
    // mkdtemp overwrites the six X's in place, so after the call `pattern` holds the name of the
    // folder made.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvltest-XXXXXX").string();
    if(!mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code());
    dir = pattern;
    if(!enter) return;
    // Stays empty without `enter`, which tells the destructor there is no folder to go back to.
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

tempfolder::~tempfolder()
{
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing. The working folder is left
    // before it is removed.
    if(!previous.empty()) std::filesystem::current_path(previous, ec);
    std::filesystem::remove_all(dir, ec);
}

workfolder::workfolder() : tempfolder(true)
{
    // Copied into a string before setenv, which may invalidate the pointer; `hadstate` tells an
    // unset variable from an empty one.
    const char* was = std::getenv("XDG_STATE_HOME");
    hadstate = was != nullptr;
    if(was) previousstate = was;
    setenv("XDG_STATE_HOME", state.path().c_str(), 1);
}

workfolder::~workfolder()
{
    if(hadstate) setenv("XDG_STATE_HOME", previousstate.c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
}

int tempfolder::entries() const
{
    // Not recursive: a subfolder counts as one entry, whatever it holds.
    int n = 0;
    for([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

void writefile(const std::string& path, const std::string& text)
{
    std::filesystem::path p(path);
    // A bare name such as "good.map" has no parent to make.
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
