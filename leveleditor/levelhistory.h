// levelhistory.h: what of a level the history watches, and what follows when a step is undone.
#pragma once

#include "shell/history.h"
#include "world/level.h"

// What a level file keeps of each entry: a barrier, a placed object (not its clocks), a
// navigation point.
bool samebarrier(const mapbarrier& a, const mapbarrier& b);
bool sameobject(const gameobject& a, const gameobject& b);
bool samenavpt(const navpt& a, const navpt& b);

// Watches every table of the level: quads, barriers, objects, navigation points, the sky box, the
// texture set and the model table. A texture set put back by undo or redo is made again with
// `textures` (when the level names one), a model-table entry put back loads its roster model.
void watchlevel(history& h, gamemap& m, const texturesetloader* textures);
