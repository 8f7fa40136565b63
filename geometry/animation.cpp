// animation.cpp: the animation table and "animations.dat", animation by animation.
#include "geometry/animation.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"

#include <fstream>

v3danimation animations[numofani];

namespace {

const char animationfile[] = "animations.dat";

void save_key(const v3danimation& a, int p, int k, std::ostream& out)
{
    f_float_put(out, a.keytime[p][k], ',');
    f_float_put(out, a.keymove[p][k].x, ',');
    f_float_put(out, a.keymove[p][k].y, ',');
    f_float_put(out, a.keymove[p][k].z, ',');
    f_float_put(out, a.keyrotx[p][k], ',');
    f_float_put(out, a.keyroty[p][k], ',');
    f_float_put(out, a.keyrotz[p][k], ',');
    f_float_put(out, a.keyscale[p][k], ',');
    f_float_put(out, a.keypivot[p][k].x, ',');
    f_float_put(out, a.keypivot[p][k].y, ',');
    f_float_put(out, a.keypivot[p][k].z, '\n');
}

// The part's corner flags run on without a line break: the next key line shares their line.
void save_part(const v3danimation& a, int p, std::ostream& out)
{
    for(int k = 0; k < akeypoints; ++k) save_key(a, p, k, out);
    for(int q = 0; q < numofmodelquads; ++q)
        for(int c = 0; c < 4; ++c) f_flag_put(out, a.vertexpart[p][q][c], ',');
}

void save_animation(const v3danimation& a, std::ostream& out)
{
    for(int p = 0; p < numofaniparts; ++p) save_part(a, p, out);
    for(bool flag : a.aniflags) f_flag_put(out, flag, '\n');
    f_float_put(out, a.length, ',');
    f_flag_put(out, a.loop, '\n');
}

bool load_key(v3danimation& a, int p, int k, std::istream& in)
{
    return read_float(in, a.keytime[p][k]) && read_point(in, a.keymove[p][k]) && read_float(in, a.keyrotx[p][k]) &&
           read_float(in, a.keyroty[p][k]) && read_float(in, a.keyrotz[p][k]) && read_float(in, a.keyscale[p][k]) &&
           read_point(in, a.keypivot[p][k]);
}

bool load_part(v3danimation& a, int p, std::istream& in)
{
    for(int k = 0; k < akeypoints; ++k)
        if(!load_key(a, p, k, in)) return false;
    for(int q = 0; q < numofmodelquads; ++q)
        for(int c = 0; c < 4; ++c)
            if(!read_flag(in, a.vertexpart[p][q][c])) return false;
    return true;
}

bool load_animation(v3danimation& a, std::istream& in)
{
    for(int p = 0; p < numofaniparts; ++p)
        if(!load_part(a, p, in)) return false;
    for(bool& flag : a.aniflags)
        if(!read_flag(in, flag)) return false;
    return read_float(in, a.length) && read_flag(in, a.loop);
}

} // namespace

void clear_all_animations()
{
    for(v3danimation& a : animations) a = v3danimation();
}

void clear_one_animation(int a)
{
    if(a >= 0 && a < numofani) animations[a] = v3danimation();
}

void save_animations(std::ostream& out)
{
    for(const v3danimation& a : animations) save_animation(a, out);
    out << makernotice << '\n';
}

bool load_animations(std::istream& in)
{
    clear_all_animations();
    for(v3danimation& a : animations)
        if(!load_animation(a, in)) return false;
    return true;
}

bool save_animations_file(const std::string& path, std::string* error)
{
    return write_file_atomically(path, [](std::ostream& out) { save_animations(out); }, error);
}

bool load_animations_file(const std::string& path, std::string* error)
{
    std::ifstream in(host_path(path), std::ios::in | std::ios::binary);
    if(!in)
    {
        clear_all_animations();
        if(error) *error = "cannot open the file";
        return false;
    }
    if(load_animations(in)) return true;
    if(error) *error = "the file ends early";
    return false;
}

bool save_animations(std::string* error) { return save_animations_file(animationfile, error); }

bool load_animations(std::string* error) { return load_animations_file(animationfile, error); }
