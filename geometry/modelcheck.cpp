// modelcheck.cpp: the rules of quads and models, and keys of the animation table that go back
// in time.
#include "geometry/modelcheck.h"

#include "core/texturenumbers.h"
#include "core/tokens.h"
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "geometry/quadshape.h"

#include <memory>

namespace {

// Warns of each key that is earlier than the one before it in the same group; equal times pass.
// Animations without a positive length are skipped.
void check_animations(checker& c)
{
    for(int a = 0; a < numofani; ++a)
    {
        const v3danimation& an = animations[a];
        if(an.length <= 0) continue;
        for(int p = 0; p < numofaniparts; ++p)
        {
            // Keys after the last one with a time are unused: their zero times do not go back.
            int last = akeypoints - 1;
            while(last > 0 && an.keytime[p][last] == 0) --last;
            for(int k = 1; k <= last; ++k)
                if(an.keytime[p][k] < an.keytime[p][k - 1])
                    c.warning(c.at({{"animation", a}, {"group", p}, {"key", k}}, "time"),
                              "animation " + std::to_string(a) + ", group " + std::to_string(p) + ": key " +
                                  std::to_string(k) + " at time " + check_number(an.keytime[p][k]) + " comes before key " +
                                  std::to_string(k - 1) + " at " + check_number(an.keytime[p][k - 1]));
        }
    }
}

} // namespace

std::string check_number(double v) { return float_text(v); }

// Rules of one quad, of a level or a model: texture, colour and, for models, its shape.
void check_quad(checker& c, const v3dquad& q, std::initializer_list<readstep> path, const std::string& name,
                bool shape)
{
    size_t texture = c.at(path, "texture");
    // The table limit is tested first, so the warning below covers only numbers that exist in the
    // table but lie past the sets. Negative numbers, meaning no texture, pass both tests.
    if(q.texture >= numoftextures)
        c.error(texture, name + ": texture " + std::to_string(q.texture) + " is beyond the texture table (0 to " +
                             std::to_string(numoftextures - 1) + ")");
    else if(q.texture >= texturesetsize && q.texture != plaintexture)
        c.warning(texture, name + ": texture " + std::to_string(q.texture) + " is not in a texture set (0 to " +
                               std::to_string(texturesetsize - 1) + "): it is drawn in plain colour");
    const float rgb[3] = {q.r, q.g, q.b};
    const char* names[3] = {"r", "g", "b"};
    for(int k = 0; k < 3; ++k)
        if(rgb[k] < 0 || rgb[k] > 1)
            c.warning(c.at(path, names[k]), name + ": colour " + names[k] + " " + check_number(rgb[k]) + " is outside 0 to 1");
    if(!shape) return;
    // Shape concerns the quad as a whole, so its messages point at the quad's "used" field rather
    // than at one coordinate.
    size_t first = c.at(path, "used");
    quadshape s = shape_of_quad(q.points);
    // A quad without area is reported only as degenerate; flatness is tested just for the rest.
    if(s.noarea) c.warning(first, name + " is degenerate: its corners enclose no area");
    else if(quad_bent(s))
        c.warning(first, name + ": its corners are not in one plane (one is " + check_number(s.offplane) +
                             " units off, on edges up to " + check_number(s.size) + ")");
}

// The path must match the steps the reader used, so a sky box quad gets the outer step in front of
// its own.
void check_model(checker& c, const v3dmodel& m, const readstep* outer)
{
    for(int i = 0; i < numofmodelquads; ++i)
    {
        if(!m.quads[i].used) continue;
        std::string name = "quad " + std::to_string(i);
        if(outer) check_quad(c, m.quads[i], {*outer, {"quad", i}}, "sky box " + name, true);
        else check_quad(c, m.quads[i], {{"quad", i}}, name, true);
    }
}

checkreport check_model_text(std::string_view text)
{
    checker c(text);
    tokenreader reader(text, &c);
    auto m = std::make_unique<v3dmodel>();
    // Leftover text is reported only after a complete load. The quad rules below run either way,
    // on whatever the model then holds.
    if(load_model(*m, reader) && !reader.at_end()) c.warning(reader.consumed(), "text after the model's values is not read");
    check_model(c, *m, nullptr);
    return c.finish(reader);
}

checkreport check_animations_text(std::string_view text)
{
    checker c(text);
    tokenreader reader(text, &c);
    // Set before loading, because the reader reports its fields to the checker as it goes and
    // check_animations later looks up "time".
    c.keptfield = "time"; // the only field checked after reading, of some 290,000
    load_animations(reader);
    // Reads the shared animations table, not a local copy as check_model_text does, so it has to
    // follow the load.
    check_animations(c);
    return c.finish(reader);
}
