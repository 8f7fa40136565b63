// endrequest.h: the program asked to end from outside its frames: SIGTERM, SIGHUP or SIGINT (a
// logout, a closed terminal, a system shutdown, Ctrl+C) or the window's close button. The
// handlers only note the request; the next frame acts on it (writes what must be kept and ends),
// and loops that hold the frames (the name prompt) give way to it.
#pragma once

enum class endrequest
{
    none,
    closebutton, // the window's close button: taken as Esc is
    signal,      // the program must end now
};

// Replaces Allegro's handlers of those signals (which end the program from inside the handler and
// can hang there) and sets the window's close-button callback. After Allegro's start-up.
void catchendrequests();
// The request made since the last call, and forgets it (a signal outranks the close button).
endrequest takeendrequest();
// A request is waiting.
bool endrequested();
// What the handlers do, for tests.
void requestend(endrequest r);
