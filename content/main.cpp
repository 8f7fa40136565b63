// main.cpp: kvlcontent <output folder> <staging folder>: writes the starter content.
// The output folder receives animations.dat and models/ (the roster and the sky boxes); the staging folder receives the images
// from which makecontent.sh builds font.dat, maintext.dat and textures/night.dat with Allegro's dat.
#include "content/content.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

bool makefolder(const std::string& path)
{
    if(mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
    std::fprintf(stderr, "kvlcontent: cannot make the folder %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if(argc != 3)
    {
        std::fprintf(stderr, "usage: kvlcontent <output folder> <staging folder>\n");
        return 2;
    }
    std::string out = argv[1], stage = argv[2];
    if(install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
    {
        std::fprintf(stderr, "kvlcontent: Allegro did not start\n");
        return 1;
    }
    bool ok = makefolder(out) && makefolder(out + "/models") && makefolder(out + "/textures") &&
              makefolder(stage) && makefolder(stage + "/font") && makefolder(stage + "/main") &&
              makefolder(stage + "/night");
    ok = ok && write_font_grid(stage + "/font");
    ok = ok && write_texture_images(stage + "/main", textureset::main);
    ok = ok && write_texture_images(stage + "/night", textureset::night);
    ok = ok && write_animations(out);
    ok = ok && write_models(out);
    ok = ok && write_sample_level(out);
    return ok ? 0 : 1;
}
END_OF_MAIN()
