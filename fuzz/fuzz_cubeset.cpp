// fuzz_cubeset.cpp: the cube-set reader on any bytes; ten cubes read whole must save and load back
// as the same text.
#include "fuzz/fuzzinput.h"
#include "world/cubefile.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    v3dcube cubes[numofclipcubes];
    for(v3dcube& c : cubes) c = default_cube();
    tokenreader reader(inputtext(data, size));
    bool complete = loadcubes(reader, cubes);
    FUZZ_REQUIRE_STOP(complete, reader);
    if(!complete) return 0;

    std::ostringstream first;
    savecubes(first, cubes);
    v3dcube again[numofclipcubes];
    std::istringstream in(first.str());
    FUZZ_REQUIRE(loadcubes(in, again), "a saved cube set loads whole");
    std::ostringstream second;
    savecubes(second, again);
    FUZZ_REQUIRE(second.str() == first.str(), "a saved cube set saves again as the same text");
    return 0;
}
