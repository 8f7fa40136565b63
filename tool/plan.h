// plan.h: a level drawn from above: its floors by height, walls, objects, spawns and the
// navigation graph, with a legend, the file's name and a scale bar.
#pragma once

#include <ostream>
#include <string>

struct planoptions
{
    std::string level;     // the level file as the host names it
    std::string output;    // .png, .svg or .pdf
    int size = 1600;       // the longer side
    std::string root = ".";
    std::string textures;  // a texture datafile given by name
};

// Draws the plan. Messages go to `err`; returns 0, 1 when the level did not read whole (what was
// read is drawn) or the picture could not be written, 2 for bad options.
int plan_command(const planoptions& options, std::ostream& err);
