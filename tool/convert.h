// convert.h: models and levels to and from the 3D interchange formats, through the Open Asset
// Import Library.
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

struct convertoptions
{
    std::string input, output;
    std::string textures;    // a texture datafile: the used textures are written beside an export as PNG
    std::string root = ".";  // a level's model files and texture set are found under it
    std::set<std::string> with; // a level's extras to export: nav, spawns, barriers
    double scale = 1;        // a level made from a 3D file: its faces enlarged by this ...
    double offset[3] = {0, 0, 0}; // ... then moved by this
    std::string into;        // ... into this level's free slots, or into a fresh level when ""
    bool nobarriers = false; // ... without barriers
    bool flip = false;       // ... each face turned to its other side
    std::vector<std::string> given; // the options given, by name
};

// .mdl or .map -> .obj (+ .mtl), .glb, .gltf or another format the library writes; any file the
// library reads -> .mdl or .map. Messages go to `err`; returns 0, 1 when the input does not
// convert (nothing is written), 2 for names or options it cannot tell a direction from.
int convert_command(const convertoptions& options, std::ostream& err);
