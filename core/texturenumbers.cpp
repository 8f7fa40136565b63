// texturenumbers.cpp: the masked-texture table and which texture numbers are masked.
#include "core/texturenumbers.h"

// Answers which texture numbers are masked, from a table plus fixed extra numbers for texture
// sets. The table lists 140 entries; the language sets the remaining 60 to zero.
const int mmaskedtext[numofmaskflags] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0..19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, // 20..39: 36
    0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, // 40..59: 42, 46..50, 53, 54
    0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, // 60..79: 62, 63, 65, 67, 70, 76, 77
    1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, // 80..99: 80, 81, 93
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // 100..119: 112
    0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 120..139: 126, 128, 129
};

bool texture_masked(int i)
{
    return i >= 0 && i < numofmaskflags && mmaskedtext[i] != 0;
}

bool texture_set_masked(int i)
{
    // Number 150 is masked here although texture_masked(150) is false, because its table entry is
    // zero.
    return texture_masked(i) || (i >= 143 && i <= 157) || i == 170 || i == 172;
}
