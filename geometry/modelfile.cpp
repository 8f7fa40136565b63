// modelfile.cpp: writing and reading the model file, one line per quad and the placement line.
#include "geometry/modelfile.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"

#include <fstream>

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

bool load_quad_corners(v3dquad& q, std::istream& in)
{
    for(int c = 0; c < 4; ++c)
        if(!read_point(in, q.points[c]) || !read_int(in, q.texcoords[c][0]) || !read_int(in, q.texcoords[c][1]))
            return false;
    return true;
}

bool load_quad_surface(v3dquad& q, std::istream& in)
{
    return read_int(in, q.texture) && read_flag(in, q.masked) && read_flag(in, q.farcoloronly) &&
           read_float(in, q.r) && read_float(in, q.g) && read_float(in, q.b);
}

namespace {

// A model file's quad line: corners, used, surface.
void save_quad(const v3dquad& q, std::ostream& out)
{
    save_quad_corners(q, out);
    f_flag_put(out, q.used, ',');
    save_quad_surface(q, out);
}

bool load_quad(v3dquad& q, std::istream& in)
{
    return load_quad_corners(q, in) && read_flag(in, q.used) && load_quad_surface(q, in);
}

} // namespace

void save_model(const v3dmodel& m, std::ostream& out)
{
    for(const v3dquad& q : m.quads) save_quad(q, out);
    f_float_put(out, m.x, ',');
    f_float_put(out, m.y, ',');
    f_float_put(out, m.z, ',');
    f_float_put(out, m.angy, ',');
    f_float_put(out, m.angx, '\n');
}

bool load_model(v3dmodel& m, std::istream& in)
{
    clear_model(m);
    for(v3dquad& q : m.quads)
        if(!load_quad(q, in)) return false;
    return read_float(in, m.x) && read_float(in, m.y) && read_float(in, m.z) && read_float(in, m.angy) &&
           read_float(in, m.angx);
}

bool save_model_file(const std::string& path, const v3dmodel& m, std::string* error)
{
    return write_file_atomically(path, [&](std::ostream& out) { save_model(m, out); }, error);
}

bool load_model_file(const std::string& path, v3dmodel& m, std::string* error)
{
    std::ifstream in(host_path(path), std::ios::in | std::ios::binary);
    if(!in)
    {
        clear_model(m);
        if(error) *error = "cannot open the file";
        return false;
    }
    if(load_model(m, in)) return true;
    if(error) *error = "the file ends early";
    return false;
}
