// inputstate.h: setting Allegro's key, button and wheel state from tests.
#pragma once

// Clears every key, the buttons, the wheel and all latches, as at the start of a run.
void reset_input();
// Holds or releases a key (an Allegro KEY_ code).
void hold(int code, bool down = true);
void release(int code);
