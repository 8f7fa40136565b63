// animation.cpp: the animation table and "animations.dat", animation by animation.
#include "geometry/animation.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"


// Keeps the one table of animation records and moves it to and from separated text. Saving and
// loading walk the same nesting, from table to animation to group to key, and the text holds
// values without names, so both sides must list the fields in the same order. Loading clears the
// table first and gives up at the first missing value: the false result passes up through every
// level, and the fields not reached stay cleared. The stream and file variants all lead into the
// same pair of table functions.
v3danimation animations[numofani];

namespace {

const char animationfile[] = "animations.dat";

// Eleven values make one line, and only pivot z ends with a line break. The order is the one
// load_key reads, so a field added or moved here must change there too.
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

// The last group's corner flags end in a comma, so the first of the 50 animation flags shares
// their line; the others stand on lines of their own.
void save_animation(const v3danimation& a, std::ostream& out)
{
    for(int p = 0; p < numofaniparts; ++p) save_part(a, p, out);
    for(bool flag : a.aniflags) f_flag_put(out, flag, '\n');
    f_float_put(out, a.length, ',');
    f_flag_put(out, a.loop, '\n');
}

// The chain of && stops at the first value that is missing, so the fields after it are not
// touched.
bool load_key(v3danimation& a, int p, int k, tokenreader& in)
{
    tokenreader::scope key(in, "key", k);
    v3dpoint& move = a.keymove[p][k];
    v3dpoint& pivot = a.keypivot[p][k];
    return in.read_float(a.keytime[p][k], "time") && in.read_float(move.x, "move x") &&
           in.read_float(move.y, "move y") && in.read_float(move.z, "move z") &&
           in.read_float(a.keyrotx[p][k], "rotation x") && in.read_float(a.keyroty[p][k], "rotation y") &&
           in.read_float(a.keyrotz[p][k], "rotation z") && in.read_float(a.keyscale[p][k], "scale") &&
           in.read_float(pivot.x, "pivot x") && in.read_float(pivot.y, "pivot y") && in.read_float(pivot.z, "pivot z");
}

bool load_part(v3danimation& a, int p, tokenreader& in)
{
    tokenreader::scope part(in, "group", p);
    for(int k = 0; k < akeypoints; ++k)
        if(!load_key(a, p, k, in)) return false;
    for(int q = 0; q < numofmodelquads; ++q)
    {
        tokenreader::scope quad(in, "quad", q);
        static const char* const corners[4] = {"corner 0", "corner 1", "corner 2", "corner 3"};
        for(int c = 0; c < 4; ++c)
            if(!in.read_flag(a.vertexpart[p][q][c], corners[c])) return false;
    }
    return true;
}

bool load_animation(v3danimation& a, tokenreader& in)
{
    for(int p = 0; p < numofaniparts; ++p)
        if(!load_part(a, p, in)) return false;
    for(int f = 0; f < numofani; ++f)
    {
        tokenreader::scope flag(in, "flag", f);
        // The name is empty because the scope above already identifies the field, as in "flag 7".
        if(!in.read_flag(a.aniflags[f], "")) return false;
    }
    return in.read_float(a.length, "length") && in.read_flag(a.loop, "loop");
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
    // The notice comes after the last value, and load_animations returns before reaching it, so
    // its text does not affect loading.
    out << makernotice << '\n';
}

bool load_animations(tokenreader& in)
{
    clear_all_animations();
    for(int a = 0; a < numofani; ++a)
    {
        tokenreader::scope animation(in, "animation", a);
        if(!load_animation(animations[a], in)) return false;
    }
    return true;
}

bool load_animations(std::istream& in)
{
    return read_stream(in, [](tokenreader& r) { return load_animations(r); });
}

outcome save_animations_file(const std::string& path)
{
    return replace_file(path, [](std::ostream& out) { save_animations(out); });
}

outcome load_animations_file(const std::string& path)
{
    // Cleared here as well, because the clearing inside load_animations happens only if the file
    // could be read and the callback runs.
    clear_all_animations();
    return read_file(path, [](tokenreader& in) { return load_animations(in); });
}

outcome save_animations() { return save_animations_file(animationfile); }

outcome load_animations() { return load_animations_file(animationfile); }
