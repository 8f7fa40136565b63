// content.h: the writers of the starter content, one per kind, each into an output folder.
#pragma once

#include <string>

// Each writer puts its files under `folder` (made by the caller) and returns false, with the
// reason on stderr, when something could not be written.

// The heads-up font as an 8-bit font-grid image, "font_comicfont.bmp", for Allegro's dat tool.
bool write_font_grid(const std::string& folder);

// The 173 texture images of one texture set as "000.tga" .. "172.tga", for Allegro's dat tool.
enum class textureset { main, night };
bool write_texture_images(const std::string& folder, textureset set);

// "animations.dat": the animation table written with the project's own writer.
bool write_animations(const std::string& folder);

// models/<name>.mdl for the whole roster and the sky boxes.
bool write_models(const std::string& folder);

// "sample.map" and "sample.cub": a sample level (with the sky box of models/skybox.mdl) and cube set,
// written with the level editor's own writers.
bool write_sample_level(const std::string& folder);
