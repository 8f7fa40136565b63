// timing.cpp: frame counter, fofs and globaltimer.
#include "core/timing.h"

#include <allegro.h>

// Measures frame time from the number of frames in the last half second, which a timer callback
// hands over through atomics.
std::atomic<int> FPS_tick{30};
std::atomic<int> gameFPS{30};
double fofs = 0.0;
float globaltimer = 0.0f;

void FPS_counter()
{
    // Reading and zeroing in one step loses no frame counted in between.
    gameFPS.store(FPS_tick.exchange(0));
}
END_OF_FUNCTION(FPS_counter)

void install_FPS_counter()
{
    FPS_tick = 30;
    gameFPS = 30;
    LOCK_FUNCTION(FPS_counter);
    install_int(FPS_counter, 500);
}

void FPS_loop()
{
    ++FPS_tick;
}

double FPS_to_fofs()
{
    int frames = gameFPS.load();
    if(frames < 1) frames = 1;
    // 15 frames in half a second give 0.5 / 15, about 0.033 seconds each.
    return 0.5 / frames;
}

void run_globaltimer()
{
    globaltimer += fofs;
    if(globaltimer > 100.0f) globaltimer = 0.0f;
}
