// texturenumbers.h: texture numbers: the size of the texture table and of a texture set, the
// plain-colour slot, and which numbers are masked. The table itself and the loaders are in
// textures.h, on the drawing side.
#pragma once

const int numoftextures = 500;                 // slots of AllTex
const int plaintexture = numoftextures - 1;    // never filled by a loader: untextured, plain colour
const int numofmaskflags = 200;                // entries of mmaskedtext
const int texturesetsize = 173;                // bitmap objects 0..172 of a texture set

extern const int mmaskedtext[numofmaskflags];

// The texture numbers that a texture-set load makes masked: the mmaskedtext entries and the few numbers
// past 139 that texturenumbers.cpp names.
bool texture_set_masked(int i);
// mmaskedtext[i] for i inside the table, false outside it.
bool texture_masked(int i);
// A texture number that indexes AllTex (0..499).
inline bool texture_in_table(int i) { return i >= 0 && i < numoftextures; }
