// picture.cpp: comparing two pictures of the same scene.
#include "bench/stress/picture.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool near(const unsigned char* a, const unsigned char* b, int tolerance)
{
    for(int c = 0; c < 3; ++c)
        if(std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
    return true;
}

} // namespace

// Both pictures must hold at least width * height * 3 bytes. The search runs one way: a detail
// present only in `want` counts just where `got` differs at that place.
picturedifference compare_pictures(const std::vector<unsigned char>& want, const std::vector<unsigned char>& got,
                                   int width, int height, int reach, int tolerance)
{
    picturedifference d;
    auto at = [&](const std::vector<unsigned char>& p, int x, int y) { return &p[(size_t(y) * size_t(width) + size_t(x)) * 3]; };
    for(int y = 0; y < height; ++y)
        for(int x = 0; x < width; ++x)
        {
            const unsigned char* g = at(got, x, y);
            // Tolerance 0 asks for exact equality, so `pixels` also counts differences that the
            // tolerance later forgives.
            if(near(g, at(want, x, y), 0)) continue;
            ++d.pixels;
            bool matched = false;
            // The window includes the pixel's own place: reach 1 tries up to 9 positions, reach 0
            // only that one. The first match ends both loops.
            for(int dy = -reach; dy <= reach && !matched; ++dy)
                for(int dx = -reach; dx <= reach && !matched; ++dx)
                {
                    int wx = x + dx, wy = y + dy;
                    // The bounds come first, so `at` is never asked for a place outside the
                    // picture or wrapped into a neighbouring row.
                    matched = wx >= 0 && wy >= 0 && wx < width && wy < height && near(g, at(want, wx, wy), tolerance);
                }
            if(matched) continue;
            // The old count is tested, so only the first unmatched pixel sets the position.
            if(!d.unmatched++)
            {
                d.firstx = x;
                d.firsty = y;
            }
        }
    return d;
}

int lit_pixels(const std::vector<unsigned char>& rgb)
{
    int n = 0;
    for(size_t i = 0; i + 2 < rgb.size(); i += 3) n += rgb[i] + rgb[i + 1] + rgb[i + 2] > 0;
    return n;
}

bool write_ppm(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if(!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    // PPM wants the top row first, which is the last one stored.
    for(int y = height - 1; y >= 0; --y) std::fwrite(&rgb[size_t(y) * size_t(width) * 3], 1, size_t(width) * 3, f);
    // Closing flushes buffered rows, so a write that fails at this point returns false.
    return std::fclose(f) == 0;
}
