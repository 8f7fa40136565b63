// texturedata.h: a texture datafile (maintext.dat or a level's texture set) read without a
// display: how many textures it holds, and each as an Allegro bitmap.
#pragma once

#include "core/outcome.h"

#include <string>

struct BITMAP;
struct DATAFILE;

// Open while the record lives.
class texturedata
{
public:
    texturedata() = default;
    ~texturedata();
    texturedata(const texturedata&) = delete;
    texturedata& operator=(const texturedata&) = delete;

    // Fails when the file is missing or not a datafile of bitmaps.
    outcome open(const std::string& path);
    // How many bitmaps lead the file (texture numbers 0 .. count-1).
    int count() const { return bitmaps; }
    // Texture i as stored (truecolour), or nullptr for a number the file does not hold.
    BITMAP* bitmap(int i) const;

private:
    DATAFILE* data = nullptr;
    int bitmaps = 0;
};
