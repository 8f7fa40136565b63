// convert.h: models to and from the 3D interchange formats, through the Open Asset Import Library.
#pragma once

#include <ostream>
#include <string>

struct convertoptions
{
    std::string input, output;
    std::string textures; // a texture datafile: the used textures are written beside an export as PNG
};

// .mdl -> .obj (+ .mtl), .glb, .gltf or another format the library writes; any file the library
// reads -> .mdl. Messages go to `err`; returns 0, 1 when the input does not convert (nothing is
// written), 2 for a pair of names it cannot tell a direction from.
int convert_command(const convertoptions& options, std::ostream& err);
