// workfolder.h: a fresh temporary working folder for tests that read and write files.
#pragma once

#include <string>

// Changes into a new empty folder for the life of the object and back afterwards.
class workfolder
{
public:
    workfolder();
    ~workfolder();
    const std::string& path() const { return dir; }

private:
    std::string dir;
    std::string previous;
};

// Writes `text` to `path` (relative to the current folder), creating its folder.
void writefile(const std::string& path, const std::string& text);
std::string readfile(const std::string& path);
