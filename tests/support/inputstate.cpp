// inputstate.cpp: test control of the input globals.
#include "tests/support/inputstate.h"

#include "core/input.h"

#include <allegro.h>
#include <cstring>

void reset_input()
{
    for(int i = 0; i < KEY_MAX; ++i) key[i] = 0;
    mouse_b = 0;
    mouse_z = 0;
    mouse_z_scroll = 0;
    std::memset(keyspressed, 0, sizeof keyspressed);
}

// Writes Allegro's key array directly, so the key stays down from frame to frame until release or
// reset_input clears it.
void hold(int code, bool down) { key[code] = down ? 1 : 0; }
void release(int code) { key[code] = 0; }
