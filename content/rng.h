// rng.h: the generator's own deterministic random numbers and tileable value noise.
#pragma once

#include <cstdint>

// A small fixed-sequence generator (xorshift32): the same seed gives the same numbers on every
// build, which the standard distributions do not promise.
struct rng
{
    uint32_t state;
    explicit rng(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // 0 <= value < 1
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
};

// A hash of a lattice point and a seed to 0..1.
double latticevalue(int x, int y, uint32_t seed);

// Value noise of period `cells` lattice cells across the unit square, so a 128 x 128 texture built
// from it tiles seamlessly; u and v run 0..1. Result 0..1.
double tilenoise(double u, double v, int cells, uint32_t seed);
// Several octaves of tilenoise, each twice as fine; result 0..1.
double tilefbm(double u, double v, int cells, int octaves, uint32_t seed);
