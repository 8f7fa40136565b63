// cubefile.cpp: writing and reading the cube-set file, cube by cube.
#include "world/cubefile.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"
#include "geometry/notice.h"

namespace {

// 24 corner values on one line, then per face: texture, flip, barrier ending the line, and the
// eight texture coordinates running on into the next face's line.
void savecube(std::ostream& out, const v3dcube& c)
{
    for(const v3dpoint& p : c.vertices)
    {
        f_float_put(out, p.x, ',');
        f_float_put(out, p.y, ',');
        f_float_put(out, p.z, ',');
    }
    // The line break comes after the barrier, not after the face, so lines and faces don't match
    // up: a cube's first face shares its line with the corners (24 + 3 values), and each later
    // line holds the previous face's 8 coordinates plus 3 values.
    for(int f = 0; f < numofcubefaces; ++f)
    {
        f_int_put(out, c.texture[f], ',');
        f_int_put(out, c.flip[f], ',');
        f_int_put(out, c.barrier[f], '\n');
        for(int v = 0; v < 4; ++v)
        {
            f_int_put(out, c.texcoords[f][v][0], ',');
            f_int_put(out, c.texcoords[f][v][1], ',');
        }
    }
}

// Takes the values in the exact order savecube puts them, so a field added or moved in one must
// change in the other. Values are stored as read, with no range check here.
bool loadcube(tokenreader& in, v3dcube& c)
{
    for(int k = 0; k < numofcubecorners; ++k)
    {
        tokenreader::scope corner(in, "corner", k);
        if(!read_point(in, c.vertices[k])) return false;
    }
    for(int f = 0; f < numofcubefaces; ++f)
    {
        tokenreader::scope face(in, "face", f);
        if(!in.read_int(c.texture[f], "texture") || !in.read_int(c.flip[f], "flip") ||
           !in.read_int(c.barrier[f], "barrier"))
            return false;
        for(int v = 0; v < 4; ++v)
        {
            tokenreader::scope vertex(in, "vertex", v);
            if(!in.read_int(c.texcoords[f][v][0], "s") || !in.read_int(c.texcoords[f][v][1], "t")) return false;
        }
    }
    return true;
}

} // namespace

void savecubes(std::ostream& out, const v3dcube* cubes)
{
    for(int c = 0; c < numofclipcubes; ++c) savecube(out, cubes[c]);
    // Follows the last cube's final comma on the same line. Loading stops after numofclipcubes
    // cubes, so it never reaches this text.
    out << makernotice;
}

// No count is stored in the file: numofclipcubes fixes both its length and the least size of the
// array. On failure, cubes already read stay overwritten.
bool loadcubes(tokenreader& in, v3dcube* cubes)
{
    for(int c = 0; c < numofclipcubes; ++c)
    {
        tokenreader::scope cube(in, "cube", c);
        if(!loadcube(in, cubes[c])) return false;
    }
    return true;
}

bool loadcubes(std::istream& in, v3dcube* cubes)
{
    return read_stream(in, [&](tokenreader& r) { return loadcubes(r, cubes); });
}

outcome savecubes(const std::string& file, const v3dcube* cubes)
{
    return replace_file(file, [&](std::ostream& out) { savecubes(out, cubes); });
}

outcome loadcubes(const std::string& file, v3dcube* cubes)
{
    return read_file(file, [&](tokenreader& in) { return loadcubes(in, cubes); });
}
