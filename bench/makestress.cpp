// makestress.cpp: writes the stress level and the stress model as files, for the whole-program
// benchmarks. Run it in a working folder with the starter content:
//   kvlbench_makestress [level-file [model-file]]: by default "stress.map" and "models/stress.mdl";
//   kvlbench_makestress --roster: lists the model files the level editor reads at start-up.
#include "bench/stress/stresslevel.h"

#include "core/files.h"
#include "world/roster.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string first = argc > 1 ? argv[1] : "stress.map";
    if(first == "--roster")
    {
        for(const rosterentry& e : builtinroster) std::printf("%s\n", host_path(roster_path(e.name)).c_str());
        return 0;
    }
    std::string why;
    if(write_stress_level(first, &why) && write_stress_model(argc > 2 ? argv[2] : "models/stress.mdl", &why)) return 0;
    std::fprintf(stderr, "kvlbench_makestress: %s\n", why.c_str());
    return 1;
}
