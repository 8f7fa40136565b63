// scenefile.h: 3D interchange files through the Open Asset Import Library. A scene is written
// whole or not at all, each of its files through the guarded save; a file is read with what the
// library leaves unsaid: the line of an OBJ face that names a vertex the file lacks.
#pragma once

#include "core/outcome.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct aiScene;
namespace Assimp
{
class Importer;
}

// The library's writer for an output name: glTF 2 for .glb and .gltf, OBJ for .obj, else the
// first writer of files with that extension; "" when there is none.
std::string exporter_for(const std::string& path);

// A file written beside a scene (a texture as PNG): its name and bytes.
using sidefile = std::pair<std::string, std::string>;

// Writes the scene as `format` to `path`, with `beside`. Every file the writer makes (an .obj
// and its .mtl, a .gltf and its .bin) is made in memory first, then all are saved as one: a
// full disk leaves every file as it was, and no temporary.
outcome write_scene(const aiScene& scene, const std::string& format, const std::string& path,
                    std::vector<sidefile> beside = {});

// Reads a 3D file with `library` (the scene lives as long as it). Fails with the library's
// reason, or for an OBJ with the place of the first face corner that names a vertex the file
// lacks. `warnings` gets what reads but is not as the file says (an OBJ face naming texture
// coordinates the file lacks: those corners take 0, 0).
outcome read_scene(Assimp::Importer& library, const std::string& path, const aiScene*& scene,
                   std::vector<outcome>& warnings);
// The same with the warnings reported on `err` as they are found; the failure is left to the caller.
outcome read_scene(Assimp::Importer& library, const std::string& path, const aiScene*& scene, std::ostream& err);

// The output's folder with its slash ("out/"), or "" for the working folder: where the files
// written beside it go.
std::string folder_of_output(const std::string& path);
