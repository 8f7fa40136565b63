// rng.cpp: lattice hashing and tileable value noise.
#include "content/rng.h"

#include <cmath>

// Each value depends on the arguments alone, so equal calls agree: tilefbm adds up octaves of
// tilenoise, which blends four latticevalue hashes from the corners of the cell around the point.
double latticevalue(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

double tilenoise(double u, double v, int cells, uint32_t seed)
{
    double fx = u * cells, fy = v * cells;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    // The curve is flat at 0 and 1, so neighbouring cells join without a crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int x, int y) {
        // The added cells handle negatives: with 4 cells, -1 wraps to 3.
        x = ((x % cells) + cells) % cells;
        y = ((y % cells) + cells) % cells;
        return latticevalue(x, y, seed);
    };
    double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double tilefbm(double u, double v, int cells, int octaves, uint32_t seed)
{
    double sum = 0, weight = 1, total = 0;
    for(int o = 0; o < octaves; ++o)
    {
        sum += tilenoise(u, v, cells << o, seed + uint32_t(o) * 7919u) * weight;
        total += weight;
        weight *= 0.5;
    }
    // Three octaves weigh 1.75 together; dividing restores 0..1.
    return sum / total;
}
