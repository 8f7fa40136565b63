// palette.h: the textures of a datafile as kvl3tool needs them: each texture's average colour for
// drawing, and a texture as a PNG file for other 3D programs. No display is needed.
#pragma once

#include "core/outcome.h"
#include "geometry/model.h"
#include "geometry/texturedata.h"

#include <cairo.h>

#include <memory>
#include <string>

struct rgb
{
    double r = 0, g = 0, b = 0;
};

// A cairo writer that appends to the std::string `text` points to: pictures are made in memory
// and then saved whole.
cairo_status_t append_to_string(void* text, const unsigned char* bytes, unsigned int length);

// The average colour of texture i of a datafile (0..count-1), the mask colour left out.
rgb texture_average(const texturedata& data, int i);
// Texture i as the bytes of a PNG file; a masked texture's mask colour becomes transparent.
outcome texture_png(const texturedata& data, int i, std::string& bytes);

// The colours kvl3tool fills quads with: the average colour of each texture, or a neutral grey
// for every texture when no datafile could be read.
class texturepalette
{
public:
    // Reads the averages from a datafile; fails when it cannot be read (the palette then stays
    // neutral).
    outcome load(const std::string& path);
    bool neutral() const { return count == 0; }
    const std::string& source() const { return from; }
    // The colour of texture t; grey for a texture the datafile does not hold.
    rgb texture(int t) const;
    // A quad as it looks near by: its texture's colour tinted by the quad colour, the texture
    // alone for a far-colour-only quad, the quad colour alone without a texture.
    rgb quad(const v3dquad& q) const;

private:
    static constexpr int most = 500;
    rgb averages[most];
    int count = 0;
    std::string from;
};

// Where kvl3tool looks for the main textures: the file given with --textures, or maintext.dat in
// the root folder. Returns a palette and says on `note` what it used, or why it fell back.
texturepalette find_palette(const std::string& texturesoption, const std::string& rootdir, std::string& note);
