// commandline_test.cpp: the options every program answers and the file an editor opens.
#include "core/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs handlecommandline on lists of arguments and checks the status it returns together with the
// file name and window choice it leaves behind. Both tests go through run, which turns plain
// strings into the argument array, and each walks a table of cases. In the tables -1 goes with
// command lines that are accepted, 0 with --version and 2 with those refused. A null file or
// display makes the program one that opens no files or has no window to choose.
int run(std::vector<std::string> args, std::string* file, displaychoice* display = nullptr)
{
    // The program's name fills argv[0], so the cases list just what follows it.
    args.insert(args.begin(), "kvl3lev_v2");
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not grow after this loop; the
    // name is inserted before it for that reason.
    for(std::string& a : args) argv.push_back(a.data());
    return handlecommandline(int(argv.size()), argv.data(), programinfo{"kvl3lev_v2", "help\n"}, file, display);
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
        std::string file;
        EXPECT_EQ(run(c.args, &file), c.status) << testing::PrintToString(c.args);
        // Checked for refused lines too: "a.map b.map" returns 2 and must not leave the first name
        // in file.
        EXPECT_EQ(file, c.file) << testing::PrintToString(c.args);
    }
    // A program that opens no files keeps refusing names.
    EXPECT_EQ(run({"sample.map"}, nullptr), 2);
}

TEST(commandline, the_window_is_chosen_with_or_without_a_file)
{
    struct argcase
    {
        std::vector<std::string> args;
        int status;
        const char* file;
        displaychoice::kind how;
        int width, height;
    };
    const argcase cases[] = {
        {{}, -1, "", displaychoice::fitted, 0, 0},
        {{"--window", "1600x900"}, -1, "", displaychoice::window, 1600, 900},
        {{"--window=1280x960", "sample.map"}, -1, "sample.map", displaychoice::window, 1280, 960},
        {{"sample.map", "--fullscreen"}, -1, "sample.map", displaychoice::fullscreen, 0, 0},
        {{"--window"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--window", "big"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--window", "320x200"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--window", "1600x900", "--fullscreen"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--fullscreen", "--fullscreen"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--fullscreen", "a.map", "b.map"}, 2, "", displaychoice::fitted, 0, 0},
        {{"--window", "1600x900", "--help"}, 2, "", displaychoice::fitted, 0, 0},
    };
    for(const argcase& c : cases)
    {
        std::string file;
        displaychoice d;
        EXPECT_EQ(run(c.args, &file, &d), c.status) << testing::PrintToString(c.args);
        EXPECT_EQ(file, c.file) << testing::PrintToString(c.args);
        // A refused line must leave no half-made choice: "--window 1600x900 --fullscreen" starts
        // with a valid size, yet ends as fitted, 0 x 0.
        EXPECT_EQ(d.how, c.how) << testing::PrintToString(c.args);
        EXPECT_EQ(d.width, c.width) << testing::PrintToString(c.args);
        EXPECT_EQ(d.height, c.height) << testing::PrintToString(c.args);
    }
    // A program without a window to choose refuses the options.
    std::string file;
    EXPECT_EQ(run({"--fullscreen"}, &file), 2);
}

} // namespace
