// framefile.cpp: the frame file.
#include "core/framefile.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>

namespace {

// Open only in runs driven from outside: where the line goes, the frames counted and the clock.
struct framefile
{
    std::string path;
    std::string fresh; // written here first, then renamed over path
    long frames = 0;
    double clock = 0;
};

framefile current;

} // namespace

void openframefile(const std::string& path)
{
    current = framefile{path, path.empty() ? std::string() : path + ".new"};
}

void openframefilefromenvironment()
{
    if(const char* path = std::getenv("KVL_FRAMEFILE"); path && *path) openframefile(path);
}

void writeframefile(double seconds)
{
    if(current.path.empty()) return;
    ++current.frames;
    current.clock += seconds;
    std::string codes;
    for(int code = 1; code < KEY_MAX; ++code)
        if(key[code]) codes += (codes.empty() ? "" : ",") + std::to_string(code);
    char line[KEY_MAX * 4 + 128];
    int n = std::snprintf(line, sizeof line, "frame %ld time %.3f keys %s buttons %d mouse %d %d %d\n",
                          current.frames, current.clock, codes.empty() ? "none" : codes.c_str(), mouse_b,
                          mouse_x, mouse_y, mouse_z);
    // A file that cannot be written leaves the reader waiting: it sees the editor make no progress.
    if(std::FILE* f = std::fopen(current.fresh.c_str(), "w"))
    {
        bool written = std::fwrite(line, 1, size_t(n), f) == size_t(n);
        if(std::fclose(f) == 0 && written) std::rename(current.fresh.c_str(), current.path.c_str());
    }
}
