// endrequest.cpp: signal handlers and the close-button callback that only note a request.
#include "core/endrequest.h"

#include <allegro.h>
#include <csignal>
#include <initializer_list>

namespace {

// A handler may store to this between any two instructions, hence volatile and a type written in
// one step.
volatile std::sig_atomic_t signalled = 0;
volatile std::sig_atomic_t closeclicked = 0; // set from Allegro's input thread

void onsignal(int) { signalled = 1; }
void onclose() { closeclicked = 1; }

} // namespace

void catchendrequests()
{
    struct sigaction a = {};
    a.sa_handler = onsignal;
    sigemptyset(&a.sa_mask);
    // An interrupted read or write resumes after the handler where the system can restart it,
    // instead of failing with EINTR.
    a.sa_flags = SA_RESTART;
    for(int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &a, nullptr);
    set_close_button_callback(onclose);
}

endrequest takeendrequest()
{
    endrequest r = signalled ? endrequest::signal : closeclicked ? endrequest::closebutton : endrequest::none;
    // Cleared only when reported, so a signal landing just after the choice above waits for the
    // next call; a click pending beside a signal is dropped.
    if(r == endrequest::signal) signalled = 0;
    closeclicked = 0;
    return r;
}

bool endrequested() { return signalled || closeclicked; }

void requestend(endrequest r)
{
    if(r == endrequest::signal) signalled = 1;
    if(r == endrequest::closebutton) closeclicked = 1;
}
