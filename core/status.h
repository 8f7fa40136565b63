// status.h: the one-line message through which an editor tells the user what a command did.
#pragma once

#include <string>

struct statusline
{
    std::string text;
    double remaining = 0; // seconds left on screen

    // Shows `message` for about three seconds and writes it to stderr.
    void show(const std::string& message, double seconds = 3.0);
    // Counts down by the frame time.
    void advance(double dt);
    bool visible() const { return remaining > 0 && !text.empty(); }
};
