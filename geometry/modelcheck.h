// modelcheck.h: the checks of a model file and of the animation table, as a compiler checks
// source (core/check.h), and the rules of one quad that level quads share.
#pragma once

#include "core/check.h"
#include "geometry/model.h"

#include <string>
#include <string_view>

// Rules of one quad, of a level or a model, whose fields the reader named with `path`: texture
// and colour, and for a model's quad (`shape`) whether it has area and is flat.
void check_quad(checker& c, const v3dquad& q, std::initializer_list<readstep> path, const std::string& name,
                bool shape);
// Every used quad of a model; `outer` names the entry the model stands in (a level's sky box), or null.
void check_model(checker& c, const v3dmodel& m, const readstep* outer);

// A model file's text: what its reader says, text after its values, and each quad's rules.
checkreport check_model_text(std::string_view text);
// animations.dat's text: what its reader says, and keys that go back in time.
checkreport check_animations_text(std::string_view text);

// Numbers in messages, as the files write them.
std::string check_number(double v);
