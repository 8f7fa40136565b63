// fuzz_levelfile.cpp: the level file reader on any bytes, with its sky box, texture set and model
// table. Nothing the input names is opened: the paths only go through the check that guards opening.
#include "core/files.h"
#include "fuzz/fuzzinput.h"
#include "world/level.h"

#include <filesystem>

namespace {

// A path the loader would open must stay inside the working folder as the system sees it: the
// characters up to the first NUL, with "." and ".." resolved.
void checkpath(const std::string& path)
{
    FUZZ_REQUIRE(path.size() <= size_t(maxpathlength), "a stored path keeps at most 49 characters");
    if(!is_inside_working_folder(path)) return;
    std::filesystem::path opened = std::filesystem::path(host_path(path).c_str()).lexically_normal();
    FUZZ_REQUIRE(!opened.empty() && opened.is_relative() && *opened.begin() != "..",
                 "a path let through stays inside the working folder");
}

// Openings 'A' to 'F' lead to the barriers, objects, navigation points, sky box, texture set and
// model table, after empty sections; an empty token reads as 0, the shortest free quad.
const std::string quads = repeated(",", numofmapquads);
const std::string barriers = quads + repeated("-1,", numofbarriers);
const std::string objects = barriers + repeated("-1,", numofobjects);
const std::string navpts = objects + repeated(repeated(",", numoflinks + 3) + "\n", numofnavpts);
const std::string openings[] = {quads, barriers, objects, navpts, navpts + "0,", navpts + "0,0,"};

// A level is large: one is kept and reset from a fresh one for every input.
const gamemap fresh;
gamemap level;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    level = fresh;
    sectionedinput s(data, size, openings, 6);
    tokenreader reader(s.text);
    bool complete = level.load_map(reader);
    FUZZ_REQUIRE_STOP(complete, reader);

    if(level.alttextures) checkpath(level.alttexname);
    for(int i = 0; i < numofmodels; ++i)
        if(level.custommodels[i]) checkpath(level.custommodelfiles[i]);
    return 0;
}
