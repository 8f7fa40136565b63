// modelfile.h: the model file's text, on streams and on files.
#pragma once

#include "core/tokenreader.h"
#include "geometry/model.h"

#include <istream>
#include <ostream>
#include <string>

// Appends the model's 201 lines to `out`: one line of 27 values per quad, then the placement.
// Writes nothing else, so the level file can embed a model among its own lines.
void save_model(const v3dmodel& m, std::ostream& out);

// Reads one model's 200 x 27 + 5 values from `in` into m. The model is cleared first; a text
// that ends early leaves the fields not reached cleared. Returns true when every value was there.
// The fields are named "quad 12, corner 3, y" ... "placement, angx".
bool load_model(v3dmodel& m, tokenreader& in);
// The same on the rest of a stream, which is left just after the model's values.
bool load_model(v3dmodel& m, std::istream& in);

// The two runs of a quad's values that the model file and the level file share: its corners (for
// each x, y, z, s, t) and its surface (texture, masked, far colour only, r, g, b and a line break).
// The files differ only in where the used flag stands. Readers return false when the text ends.
void save_quad_corners(const v3dquad& q, std::ostream& out);
void save_quad_surface(const v3dquad& q, std::ostream& out);
bool load_quad_corners(v3dquad& q, tokenreader& in);
bool load_quad_surface(v3dquad& q, tokenreader& in);

// Writes a whole model file, replacing `path` atomically (a failed save keeps the old file).
// `path` may use the stored backslash form ("models\\cgun.mdl").
outcome save_model_file(const std::string& path, const v3dmodel& m);

// Reads a whole model file. A file that cannot be opened leaves m cleared; a file that ends early
// leaves the fields not reached cleared.
outcome load_model_file(const std::string& path, v3dmodel& m);
