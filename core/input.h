// input.h: virtual key codes over keyboard, mouse buttons and wheel, with pressed and held tests.
#pragma once

#include <string>

// Codes 0..119 are Allegro key codes (use the KEY_ names); above them come the mouse.
enum {
    VKEY_MOUSE_LEFT = 120,
    VKEY_MOUSE_RIGHT = 121,
    VKEY_MOUSE_EITHER = 122,
    VKEY_WHEEL_UP = 123,
    VKEY_WHEEL_DOWN = 124,
    VKEY_COUNT = 200
};

extern unsigned char keyspressed[VKEY_COUNT]; // one latch per code: set by vkey, released by clear_vkeybuf
extern int mouse_z_scroll;                    // wheel position last taken over by a wheel test
// The game's own: short names of the codes, for showing a key to a user; neither editor shows one.
extern const char keynames[VKEY_COUNT][5];

// Pressed: true once per press (for the wheel codes: when the wheel turned that way since the last test).
bool vkey(int code);
// Held: true in every frame the key or button is down; the wheel codes test like vkey.
bool vvkey(int code);
// Releases the latches of keys and buttons that are up; once per frame, before reading input.
void clear_vkeybuf();
// The characters typed since the last call, at most four: letters (upper case with Shift),
// digits, full stop and space.
std::string keyspushed();
// A character keyspushed can give: a letter, a digit, the full stop or the space.
bool typeablechar(char c);

// Modifier helpers: either Shift, either Ctrl, Alt.
bool shiftheld();
bool ctrlheld();
bool altheld();
