// textures.h: the texture table AllTex, the masked-texture table and the texture-set loader.
#pragma once

#include <string>

const int numoftextures = 500;      // slots of AllTex; slot 499 is never filled (plain colour)
const int numofmaskflags = 200;     // entries of mmaskedtext
const int texturesetsize = 173;     // bitmap objects 0..172 of a texture set
const int plaintexture = 499;

extern unsigned int AllTex[numoftextures]; // OpenGL texture names
extern const int mmaskedtext[numofmaskflags];

// The texture numbers that a texture-set load makes masked: the mmaskedtext entries and the few numbers
// past 139 that textures.cpp names.
bool texture_set_masked(int i);
// mmaskedtext[i] for i inside the table, false outside it.
bool texture_masked(int i);
// A texture number that indexes AllTex (0..499).
inline bool texture_in_table(int i) { return i >= 0 && i < numoftextures; }

// Loads objects 0..count-1 of the Allegro datafile `file` into AllTex[0..count-1]: masked textures
// where texture_set_masked says so, plain ones otherwise. A file that is not a datafile, or holds
// fewer than `count` bitmaps, leaves AllTex unchanged and returns false with the reason in `error`.
// Texture objects that a load replaces are released. Needs a current OpenGL context.
bool load_texture_objects(const std::string& file, int count, std::string* error = nullptr);

// Loads a whole texture set (objects 0..172); failures go to stderr and leave AllTex unchanged.
void load_alternate_texture_set(const std::string& file);
