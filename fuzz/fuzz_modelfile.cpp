// fuzz_modelfile.cpp: the model file reader on any bytes; a model read whole (a whole file replayed)
// must save and load back as the same text.
#include "fuzz/fuzzinput.h"
#include "geometry/modelfile.h"

#include <sstream>

namespace {

v3dmodel loaded, again; // 200 quads each: kept off the stack

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tokenreader reader(inputtext(data, size));
    bool complete = load_model(loaded, reader);
    FUZZ_REQUIRE_STOP(complete, reader);
    if(!complete) return 0;

    std::ostringstream first;
    save_model(loaded, first);
    std::istringstream in(first.str());
    FUZZ_REQUIRE(load_model(again, in), "a saved model loads whole");
    FUZZ_REQUIRE(f_at_end(in), "a saved model holds nothing after its values");
    std::ostringstream second;
    save_model(again, second);
    FUZZ_REQUIRE(second.str() == first.str(), "a saved model saves again as the same text");
    return 0;
}
