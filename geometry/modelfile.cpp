// modelfile.cpp: writing and reading the model file, one line per quad and the placement line.
#include "geometry/modelfile.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"


// Turns quads and models into comma-separated text and back. The text names no field, so each load
// function must read in exactly the order its save function writes: 20 corner values, the used
// flag, then 6 surface values. Loading stops at the first value that fails and leaves the later
// fields alone, so the model is cleared before reading. The file functions hand the stream and
// reader versions to replace_file and read_file as callbacks.
void save_quad_corners(const v3dquad& q, std::ostream& out)
{
    for(int c = 0; c < 4; ++c)
    {
        f_float_put(out, q.points[c].x, ',');
        f_float_put(out, q.points[c].y, ',');
        f_float_put(out, q.points[c].z, ',');
        f_int_put(out, q.texcoords[c][0], ',');
        f_int_put(out, q.texcoords[c][1], ',');
    }
}

void save_quad_surface(const v3dquad& q, std::ostream& out)
{
    f_int_put(out, q.texture, ',');
    f_flag_put(out, q.masked, ',');
    f_flag_put(out, q.farcoloronly, ',');
    f_float_put(out, q.r, ',');
    f_float_put(out, q.g, ',');
    f_float_put(out, q.b, '\n');
}

bool load_quad_corners(v3dquad& q, tokenreader& in)
{
    for(int c = 0; c < 4; ++c)
    {
        tokenreader::scope corner(in, "corner", c);
        if(!read_point(in, q.points[c]) || !in.read_int(q.texcoords[c][0], "s") || !in.read_int(q.texcoords[c][1], "t"))
            return false;
    }
    return true;
}

bool load_quad_surface(v3dquad& q, tokenreader& in)
{
    // The && chain runs left to right, so its order is the file order; swapping two reads would
    // put values in the wrong fields.
    return in.read_int(q.texture, "texture") && in.read_flag(q.masked, "masked") &&
           in.read_flag(q.farcoloronly, "far colour only") && in.read_float(q.r, "r") && in.read_float(q.g, "g") &&
           in.read_float(q.b, "b");
}

namespace {

// A model file's quad line: corners, used, surface.
void save_quad(const v3dquad& q, std::ostream& out)
{
    save_quad_corners(q, out);
    f_flag_put(out, q.used, ',');
    save_quad_surface(q, out);
}

bool load_quad(v3dquad& q, tokenreader& in)
{
    return load_quad_corners(q, in) && in.read_flag(q.used, "used") && load_quad_surface(q, in);
}

} // namespace

void save_model(const v3dmodel& m, std::ostream& out)
{
    // Unused quads are written too, because load_model finds a quad by its position among a fixed
    // number of lines.
    for(const v3dquad& q : m.quads) save_quad(q, out);
    f_float_put(out, m.x, ',');
    f_float_put(out, m.y, ',');
    f_float_put(out, m.z, ',');
    f_float_put(out, m.angy, ',');
    f_float_put(out, m.angx, '\n');
}

bool load_model(v3dmodel& m, tokenreader& in)
{
    clear_model(m);
    for(int i = 0; i < numofmodelquads; ++i)
    {
        tokenreader::scope quad(in, "quad", i);
        if(!load_quad(m.quads[i], in)) return false;
    }
    tokenreader::scope placement(in, "placement");
    return in.read_float(m.x, "x") && in.read_float(m.y, "y") && in.read_float(m.z, "z") &&
           in.read_float(m.angy, "angy") && in.read_float(m.angx, "angx");
}

bool load_model(v3dmodel& m, std::istream& in)
{
    // The argument r is a tokenreader, so this calls the overload above and not itself.
    return read_stream(in, [&](tokenreader& r) { return load_model(m, r); });
}

outcome save_model_file(const std::string& path, const v3dmodel& m)
{
    return replace_file(path, [&](std::ostream& out) { save_model(m, out); });
}

outcome load_model_file(const std::string& path, v3dmodel& m)
{
    // load_model clears m only once the callback runs; clearing here covers a file that never
    // opens.
    clear_model(m);
    return read_file(path, [&](tokenreader& in) { return load_model(m, in); });
}
