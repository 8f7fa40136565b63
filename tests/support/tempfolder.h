// tempfolder.h: a fresh temporary folder for tests that read and write files, and reading and
// writing whole files there.
#pragma once

#include <string>

// Made empty for the life of the object and removed with all it holds afterwards. With `enter`,
// the test runs inside it and goes back to the folder it came from at the end.
class tempfolder
{
public:
    explicit tempfolder(bool enter = false);
    ~tempfolder();
    tempfolder(const tempfolder&) = delete;
    tempfolder& operator=(const tempfolder&) = delete;

    const std::string& path() const { return dir; }
    // How many entries it holds: nothing written but what a test expects.
    int entries() const;

private:
    std::string dir;
    std::string previous;
};

// A temporary folder that is the working folder while it lives, with a state folder of its own
// (XDG_STATE_HOME), where the editors keep what the working folder cannot take.
class workfolder : public tempfolder
{
public:
    workfolder();
    ~workfolder();
    const std::string& statepath() const { return state.path(); }

private:
    tempfolder state;
    std::string previousstate;
    bool hadstate = false;
};

// Writes `text` to `path`, making its folder; reads a whole file ("" when there is none).
void writefile(const std::string& path, const std::string& text);
std::string readfile(const std::string& path);
