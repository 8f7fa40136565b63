// makestress.cpp: writes the stress level as a level file, for the whole-program benchmarks.
// Run it in a working folder with the starter content: kvlbench_makestress [file], by default
// "stress.map".
#include "bench/stresslevel.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string why;
    if(write_stress_level(argc > 1 ? argv[1] : "stress.map", &why)) return 0;
    std::fprintf(stderr, "kvlbench_makestress: %s\n", why.c_str());
    return 1;
}
