// timing.h: the half-second frame counter, the frame time fofs and the free-running clock globaltimer.
#pragma once

#include <atomic>

extern std::atomic<int> FPS_tick; // frames shown since the last half-second tick
extern std::atomic<int> gameFPS;  // frames shown during the last complete half second
extern double fofs;               // duration of the previous frame in seconds
extern float globaltimer;         // seconds, wraps to 0 after passing 100

// Sets both counters to 30 and installs FPS_counter as a 500 ms timer callback (needs install_timer).
void install_FPS_counter();
// The timer callback: gameFPS takes the count of the last half second, the count restarts.
void FPS_counter();
// Counts one shown frame.
void FPS_loop();
// Seconds per frame from the last half second's count. A half second without a frame gives the
// time of one frame at two frames per second rather than a division by zero, so fofs stays finite.
double FPS_to_fofs();
// Advances globaltimer by fofs; past 100 it wraps to 0.
void run_globaltimer();
