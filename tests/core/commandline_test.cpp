// commandline_test.cpp: the options every program answers and the file an editor opens.
#include "core/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds made-up arguments to handlecommandline and checks the status and the file name it hands
// back. No argument or a single file gives -1, an answered option 0, and an unknown option or
// anything after a file 2.
int run(std::vector<std::string> args, std::string* file)
{
    args.insert(args.begin(), "kvl3lev_v2");
    // The pointers refer to the strings inside args, so the program name goes in first; a later
    // insert could move them.
    std::vector<char*> argv;
    for(std::string& a : args) argv.push_back(a.data());
    return handlecommandline(int(argv.size()), argv.data(), programinfo{"kvl3lev_v2", "help\n"}, file);
}

TEST(commandline, one_file_is_opened_and_anything_else_gets_the_usage)
{
    struct argcase
    {
        std::vector<std::string> args;
        int status;
        const char* file;
    };
    const argcase cases[] = {
        {{}, -1, ""},
        {{"sample.map"}, -1, "sample.map"},
        {{"maps/my level.map"}, -1, "maps/my level.map"},
        {{"--version"}, 0, ""},
        {{"-x"}, 2, ""},
        {{"--nonsense"}, 2, ""},
        {{"a.map", "b.map"}, 2, ""},
        {{"a.map", "--help"}, 2, ""},
    };
    for(const argcase& c : cases)
    {
        // Fresh for each case, so a refused line must leave it empty even when its first name was
        // good, as with a.map b.map.
        std::string file;
        EXPECT_EQ(run(c.args, &file), c.status) << testing::PrintToString(c.args);
        EXPECT_EQ(file, c.file) << testing::PrintToString(c.args);
    }
    // A program that opens no files keeps refusing names.
    EXPECT_EQ(run({"sample.map"}, nullptr), 2);
}

} // namespace
