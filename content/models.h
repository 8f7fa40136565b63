// models.h: the starter model builders, one per kind, and the roster file names.
#pragma once

#include "content/shapes.h"

#include <functional>
#include <string>
#include <vector>

struct startermodel
{
    std::string name; // file name without folder and extension, in the roster's letter case
    std::function<void(modelbuilder&)> build;
};

// The 20 characters (roster 0..19), in roster order.
std::vector<startermodel> character_models();
// The weapons (roster 20..30), each held in a character's right hand.
std::vector<startermodel> weapon_models();
// Ammunition, projectiles, effects and pick-ups.
std::vector<startermodel> item_models();
// Signs, the fighter, the statue, the lava, the ball, the pointer and the flag.
std::vector<startermodel> scenery_models();
// Sky boxes: seen from inside, drawn around the eye at scale 50.
std::vector<startermodel> skybox_models();

// A model drawn up by `build` round its origin, enlarged by `size` and stood on y = 0 (the floor
// of the cell it is placed in).
inline std::function<void(modelbuilder&)> standing(float size, std::function<void(modelbuilder&)> build)
{
    return [size, build](modelbuilder& b) {
        build(b);
        b.restonfloor(size);
    };
}

// Builds one character by roster name into b (used by the statue too).
void build_character(modelbuilder& b, const std::string& name);
