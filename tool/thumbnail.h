// thumbnail.h: pictures of models: one model from the front, the side, the top and at an angle,
// or a contact sheet of many with each file's name under its views. A level (.map) is drawn the
// same way from its own quads.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct thumbnailoptions
{
    std::vector<std::string> models; // model (or level) files as the host names them
    std::string output;              // .png, .svg or .pdf
    int size = 0;                    // the longer side; 0: 512 for one model, 2400 for a sheet
    std::string view = "all";        // all, front, side, top or angle
    std::string root = ".";          // where maintext.dat is looked for
    std::string textures;            // a texture datafile given by name
};

// The views a --view word names; empty for an unknown word.
std::vector<int> thumbnail_views(const std::string& word);

// Draws the picture. Messages go to `err` as "kvl3tool: ..."; returns 0, 1 when a model did not
// read or the picture could not be written (the others are drawn all the same), 2 for bad options.
int thumbnail_command(const thumbnailoptions& options, std::ostream& err);
