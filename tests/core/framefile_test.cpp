// framefile_test.cpp: the frame file's line, which the end-to-end tests read to know what the
// editor has seen.
#include "core/framefile.h"

#include "tests/support/inputstate.h"
#include "tests/support/tempfolder.h"

#include <allegro.h>
#include <gtest/gtest.h>

TEST(framefile, holds_the_last_frame_with_what_it_reads)
{
    tempfolder dir;
    const std::string path = dir.path() + "/frame.txt";
    reset_input();
    openframefile(path);
    writeframefile(0.25);
    EXPECT_EQ(readfile(path), "frame 1 time 0.250 keys none buttons 0 mouse 0 0 0\n");

    hold(KEY_LSHIFT);
    hold(KEY_A);
    mouse_b = 2;
    mouse_x = 400;
    mouse_y = 300;
    mouse_z = -3;
    writeframefile(0); // a prompt's frame moves no clock
    EXPECT_EQ(readfile(path), "frame 2 time 0.250 keys " + std::to_string(KEY_A) + "," + std::to_string(KEY_LSHIFT) +
                                  " buttons 2 mouse 400 300 -3\n");
    EXPECT_EQ(dir.entries(), 1) << "the file is replaced whole, nothing is left beside it";

    openframefile("");
    writeframefile(0.25);
    EXPECT_EQ(dir.entries(), 1);
    reset_input();
    mouse_x = mouse_y = 0;
}
