// fuzz_animations.cpp: the reader of "animations.dat" on any bytes, into the global table.
#include "fuzz/fuzzinput.h"
#include "geometry/animation.h"

namespace {

// Every animation is read alike, so the openings lead into the sections of the first one. An empty
// token reads as 0.
const std::string keyline = ",,,,,,,,,,\n";
const std::string part = repeated(keyline, akeypoints) + repeated(",", numofmodelquads * 4);
const std::string openings[] = {
    repeated(keyline, akeypoints),             // 'A': the corner flags of the first group
    repeated(part, numofaniparts - 1),         // 'B': the keys of the last group
    repeated(part, numofaniparts),             // 'C': the animation flags
    repeated(part, numofaniparts) + repeated("\n", numofani), // 'D': length and loop
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sectionedinput s(data, size, openings, 4);
    tokenreader reader(s.text);
    bool complete = load_animations(reader);
    FUZZ_REQUIRE_STOP(complete, reader);
    return 0;
}
