// pointer.h: mouse movement in a window, measured by holding the pointer in the window's middle.
#pragma once

// The pointer's movement since the last call, then puts it back in the middle of the window and
// hides it there. False (and no movement) while the window does not have the pointer.
bool centredpointer(int& dx, int& dy);
// The pointer in window pixels, shown, for clicking on what the view shows (a browser): false
// while it is outside the window. The next centredpointer hides it again and only centres it.
bool windowpointer(int& px, int& py);
// Forget the last position: the next call only centres the pointer (after a modal prompt).
void releasepointer();
