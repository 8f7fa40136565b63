// timing_test.cpp: frame counting, fofs and globaltimer.
#include "core/timing.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(timing, frame_counts_become_frame_times)
{
    FPS_tick = 30;
    gameFPS = 30;
    EXPECT_DOUBLE_EQ(FPS_to_fofs(), 0.5 / 30); // before the first tick
    FPS_tick = 0;
    for(int i = 0; i < 60; ++i) FPS_loop();
    FPS_counter();
    EXPECT_EQ(gameFPS, 60);
    EXPECT_EQ(FPS_tick, 0);
    EXPECT_DOUBLE_EQ(FPS_to_fofs(), 1.0 / 120);

    // A half second without a frame must not make the frame time infinite.
    FPS_counter();
    EXPECT_EQ(gameFPS, 0);
    EXPECT_TRUE(std::isfinite(FPS_to_fofs()));
    EXPECT_GT(FPS_to_fofs(), 0.0);
}

TEST(timing, globaltimer_wraps_past_100)
{
    fofs = 0.02;
    globaltimer = 99.99f;
    run_globaltimer();
    EXPECT_EQ(globaltimer, 0.0f);
    globaltimer = 99.98f;
    fofs = 0.02f;
    run_globaltimer();
    EXPECT_EQ(globaltimer, 100.0f); // exactly 100 stays: the test is strictly greater
    fofs = 0;
    globaltimer = 0;
}
