// benchwork.cpp: the benchmarks' working folder.
#include "bench/benchwork.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef KVL_CONTENT_DIR
#define KVL_CONTENT_DIR "content/out"
#endif

namespace fs = std::filesystem;

benchwork::benchwork()
{
    // An empty variable counts as unset. The path is made absolute before the working folder
    // changes, so the links and contentdir() stay valid afterwards.
    const char* env = std::getenv("KVL_CONTENT_DIR");
    content = fs::absolute(env && *env ? env : KVL_CONTENT_DIR).string();
    previous = fs::current_path().string();
    char pattern[] = "/tmp/kvlbench.XXXXXX";
    // mkdtemp writes the real name over the X's, hence the writable array. On failure dir stays
    // empty and the destructor deletes nothing.
    if(!mkdtemp(pattern))
    {
        std::perror("kvlbench: working folder");
        return;
    }
    dir = pattern;
    ok = true;
    for(const char* name : {"font.dat", "maintext.dat", "animations.dat", "models", "textures"})
    {
        std::error_code e;
        if(!fs::exists(content + "/" + name))
        {
            std::fprintf(stderr, "kvlbench: %s/%s is missing (build the content or set KVL_CONTENT_DIR)\n",
                         content.c_str(), name);
            ok = false;
            continue;
        }
        fs::create_symlink(content + "/" + name, dir + "/" + name, e);
        if(e) ok = false;
    }
    fs::current_path(dir);
}

benchwork::~benchwork()
{
    std::error_code e;
    // Leaves the folder before deleting it; remove_all takes the links, not the content behind
    // them.
    fs::current_path(previous, e);
    if(!dir.empty()) fs::remove_all(dir, e);
}
