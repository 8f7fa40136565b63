// levelscene.h: levels to and from the 3D interchange formats, through the Open Asset Import
// Library. A level goes out as its quads (a mesh for each surface, named by the slots its faces
// fill, so they come back in order), its objects (a node each, placed as the editor places them,
// holding its roster model's meshes, one mesh for every object that shows that model), its sky
// box and, when asked, its navigation points and links, spawns and barrier outlines. Faces made
// elsewhere come in as quads, with barriers by their facing.
#pragma once

#include "tool/convert.h"

#include <ostream>

// LEVEL.map to OUT.glb, .gltf, .obj or another format the library writes.
int export_level(const convertoptions& options, const std::string& format, std::ostream& err);
// Any 3D file the library reads to OUT.map: a fresh level, or the level named by --into with the
// faces added (all or nothing).
int import_level(const convertoptions& options, std::ostream& err);
