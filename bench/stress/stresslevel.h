// stresslevel.h: the benchmarks' stress level, built in code: 2000 textured quads, 500 objects of
// roster models in view, 200 linked navigation points and a sky box.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"
#include "world/level.h"

#include <string>

const int stressquads = numofmapquads;
const int stressobjects = numofobjects;
const int stressnavpts = numofnavpts;

// The level editor's start camera, (0, 0, 5) looking along -z: every object of the stress level
// lies within 200 units of it and inside its view.
v3dcamera stress_camera();

// Fills a fresh level: a hall of stamped cube faces (floor, walls, pillars, part of a ceiling;
// the first 500 faces carry barriers), 400 scenery objects cycling through the roster and 100
// items (which animate), 200 navigation points with up to three links each, the sky box and the
// built-in model table. The weapon table must be set (setweapons) for the items' models.
void build_stress_level(gamemap& map, const v3dmodel& skybox);

// Builds the stress level round the sky box "models/skybox.mdl" of the working folder and saves it
// as `file`. False with the reason in `why` when the sky box or the file fails.
bool write_stress_level(const std::string& file, std::string* why);

// Saves the model editor's counterpart of the stress level as `file`: a model with all 200 quads
// in use, textured, in a wall facing the model editor's camera.
bool write_stress_model(const std::string& file, std::string* why);
