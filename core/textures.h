// textures.h: the texture table AllTex and the texture-set loaders; texture numbers and which of
// them are masked are in texturenumbers.h.
#pragma once

#include "core/outcome.h"
#include "core/texturenumbers.h"

#include <string>

extern unsigned int AllTex[numoftextures]; // OpenGL texture names

// Loads objects 0..count-1 of the Allegro datafile `file` as the textures of AllTex[0..count-1]:
// masked textures where texture_set_masked says so, plain ones otherwise. Each is made (uploaded
// with its mipmaps) when bind_texture first asks for it, or by make_waiting_textures (the editors
// call it once each frame is shown); until then
// its AllTex entry is 0 and the file's bitmaps are kept. A file that is not a datafile, or holds
// fewer than `count` bitmaps, leaves AllTex unchanged and fails with the reason.
// Texture objects that a load replaces are released. Needs a current OpenGL context.
outcome load_texture_objects(const std::string& file, int count);

// Loads a whole texture set (objects 0..172), as load_texture_objects does.
outcome load_alternate_texture_set(const std::string& file);

// Binds texture slot i (no texture for a slot nothing filled), making it first when it waits.
void bind_texture(int i);
// True when a texture set filled slot i, whether its texture was made yet or not.
bool texture_filled(int i);
// Makes at most `most` of the textures that still wait, in slot order, and keeps the texture
// bound before; returns how many still wait.
int make_waiting_textures(int most);
