// status.cpp: the status line.
#include "core/status.h"

#include "core/program.h"

#include <cstdio>

// Keeps one message and its remaining seconds; a new message replaces the old and restarts the
// countdown.
void statusline::show(const std::string& message, double seconds)
{
    text = message;
    remaining = seconds;
    std::fprintf(stderr, "%s: %s\n", programname.c_str(), message.c_str());
}

void statusline::advance(double dt)
{
    if(remaining > 0) remaining -= dt;
}
