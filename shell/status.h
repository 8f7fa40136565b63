// status.h: the one-line message through which an editor tells the user what a command did.
#pragma once

#include "core/outcome.h"

#include <string>
#include <vector>

struct statusline
{
    std::string text;
    double remaining = 0; // seconds left on screen

    // Shows `message` for about three seconds and writes it to stderr.
    void show(const std::string& message, double seconds = 3.0);
    // Shows what an operation did and what went wrong on the way ("Loaded x.map; 2 models missing:
    // ..."), for longer when something did; a problem the line leaves out is written to stderr too.
    void show(const std::string& message, const std::vector<outcome>& problems);
    // Adds `message` after what the line shows now ("Not found: x.map. Unsaved work from last
    // time: ..."), or shows it alone when the line is empty; stderr gets `message`.
    void add(const std::string& message, double seconds);
    // Counts down by the frame time.
    void advance(double dt);
    bool visible() const { return remaining > 0 && !text.empty(); }
};

// A message broken at spaces into lines of at most `width` characters (a word longer than that is
// cut), for showing it across the view.
std::vector<std::string> wrappedlines(const std::string& text, std::string::size_type width);
