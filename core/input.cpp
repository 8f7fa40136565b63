// input.cpp: virtual keys and latches.
#include "core/input.h"

#include <allegro.h>

unsigned char keyspressed[VKEY_COUNT];
int mouse_z_scroll = 0;

namespace {

// The state of a code now: a key of Allegro's key array or a mouse button; false for anything else.
bool codedown(int code)
{
    if(code >= 0 && code < VKEY_MOUSE_LEFT) return key[code] != 0;
    switch(code)
    {
        case VKEY_MOUSE_LEFT: return (mouse_b & 1) != 0;
        case VKEY_MOUSE_RIGHT: return (mouse_b & 2) != 0;
        case VKEY_MOUSE_EITHER: return (mouse_b & 3) != 0;
        default: return false;
    }
}

// The wheel codes take over the whole movement at once, so several notches in a frame are one turn.
bool wheeltest(int code)
{
    int z = mouse_z;
    if(code == VKEY_WHEEL_UP ? z > mouse_z_scroll : z < mouse_z_scroll)
    {
        mouse_z_scroll = z;
        return true;
    }
    return false;
}

} // namespace

bool vkey(int code)
{
    if(code == VKEY_WHEEL_UP || code == VKEY_WHEEL_DOWN) return wheeltest(code);
    if(code < 0 || code > VKEY_MOUSE_EITHER) return false;
    if(codedown(code) && !keyspressed[code])
    {
        keyspressed[code] = 1;
        return true;
    }
    return false;
}

bool vvkey(int code)
{
    if(code == VKEY_WHEEL_UP || code == VKEY_WHEEL_DOWN) return wheeltest(code);
    return codedown(code);
}

void clear_vkeybuf()
{
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(!key[code]) keyspressed[code] = 0;
    int buttons = mouse_b;
    if(!(buttons & 1)) keyspressed[VKEY_MOUSE_LEFT] = 0;
    if(!(buttons & 2)) keyspressed[VKEY_MOUSE_RIGHT] = 0;
    if(!(buttons & 3)) keyspressed[VKEY_MOUSE_EITHER] = 0;
}

bool shiftheld() { return key[KEY_LSHIFT] || key[KEY_RSHIFT]; }
bool ctrlheld() { return key[KEY_LCONTROL] || key[KEY_RCONTROL]; }
bool altheld() { return key[KEY_ALT] != 0; }

std::string keyspushed()
{
    const std::string::size_type most = 4;
    std::string typed;
    bool upper = shiftheld();
    for(int code = KEY_A; code <= KEY_Z && typed.size() < most; ++code)
        if(vkey(code)) typed += char((upper ? 'A' : 'a') + code - KEY_A);
    for(int code = KEY_0; code <= KEY_9; ++code)
        if(typed.size() < most && vkey(code)) typed += char('0' + code - KEY_0);
    // The full stop and the space are taken over even when the four characters are full.
    if(vkey(KEY_STOP) && typed.size() < most) typed += '.';
    if(vkey(KEY_SPACE) && typed.size() < most) typed += ' ';
    return typed;
}

bool typeablechar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ' ';
}

// Rows follow the key codes of the Allegro in use; the mouse rows follow the virtual codes.
const char keynames[VKEY_COUNT][5] = {
    "No", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Pd0", "Pd1", "Pd2", "Pd3", "Pd4", "Pd5", "Pd6", "Pd7", "Pd8", "Pd9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Esc", "~", "-", "=", "Bkp", "Tab", "[", "]", "Ent", ":", "\"", "\\", "\\2", ",", ".", "/", "Spc",
    "Ins", "Del", "Hom", "End", "PUp", "PDn", "Lft", "Rgt", "Up", "Dwn", "Pd/", "Pd*", "Pd-", "Pd+",
    "PdD", "PdE", "PrS", "Pau", "Abn", "Yen", "Kan", "Con", "NCo", "At", "Crm", ":2", "Kan",
    // 103..119: keys of this Allegro's numbering past Kanji; only the modifier block start is named.
    "", "", "", "", "", "", "", "", "", "", "", "", "Mod", "", "", "", "",
    "MLf", "MRt", "MMd", "MSU", "SMD"};
