// labeldraw.h: text placed in the scene gathered into one array of glyph triangles, drawn with one
// texture in one draw instead of a draw for every glyph.
#pragma once

#include "geometry/math3d.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct FONT;

// Labels of one textured font. Each distinct text and colour is given to AllegroGL once, in
// feedback mode, which hands back the glyph triangles it sends instead of drawing them; a label is
// then those triangles placed in world coordinates, the same glyphs in the same place.
class labelbatch
{
public:
    explicit labelbatch(const FONT* f);
    ~labelbatch();
    labelbatch(const labelbatch&) = delete;
    labelbatch& operator=(const labelbatch&) = delete;

    // False when the font cannot be gathered (it is not one textured font of one texture):
    // worldtext draws its labels one by one instead.
    bool usable() const { return texture != 0; }
    // Queues what worldtext(font, x, y, z, r, g, b, text) draws in the model-view transform of
    // the camera followed by `place`.
    void add(const mat4& place, float x, float y, float z, int r, int g, int b, const std::string& text);
    // Draws everything queued, in the current model-view matrix (the camera's), as worldtext draws
    // (alpha-tested, depth-tested), and empties the queue. Leaves the font texture bound.
    void draw();

    struct vertex
    {
        float s, t;
        float r, g, b, a;
        float x, y, z;
    };

private:
    const FONT* font;
    unsigned int texture = 0;
    std::map<std::tuple<int, int, int, std::string>, std::vector<vertex>> glyphs; // at the origin
    std::vector<vertex> queued;
    const std::vector<vertex>& capture(int r, int g, int b, const std::string& text);
};
