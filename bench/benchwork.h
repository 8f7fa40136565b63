// benchwork.h: the benchmarks' working folder: the starter content linked into a fresh folder.
#pragma once

#include <string>

// Makes a new folder under /tmp holding links to the starter content (fonts, textures,
// animations, models) and changes into it; removes it and changes back at the end. The content
// folder is $KVL_CONTENT_DIR, or the build's generated content.
class benchwork
{
public:
    benchwork();
    ~benchwork();
    benchwork(const benchwork&) = delete;
    benchwork& operator=(const benchwork&) = delete;
    // False when the content folder lacks a file the editors need; the reason is on stderr.
    bool ready() const { return ok; }
    const std::string& contentdir() const { return content; }

private:
    std::string dir, previous, content;
    bool ok = false;
};
