// status.cpp: the status line.
#include "shell/status.h"

#include "core/program.h"

#include <algorithm>
#include <cstdio>

namespace {

// Holds one message and the seconds it has left; advance runs these down by the frame time, and
// the line shows while time and text remain. Each new message also goes to stderr under the
// program's name, so it can still be read after the line has gone. wrappedlines keeps no state and
// only splits text for drawing.
const double problemseconds = 8.0; // long enough to read a list of names

} // namespace

void statusline::show(const std::string& message, double seconds)
{
    text = message;
    remaining = seconds;
    std::fprintf(stderr, "%s: %s\n", programname.c_str(), message.c_str());
}

void statusline::add(const std::string& message, double seconds)
{
    std::fprintf(stderr, "%s: %s\n", programname.c_str(), message.c_str());
    // Visibility is tested before remaining is raised, or an expired text would come back in front
    // of the new message.
    text = visible() ? text + ". " + message : message;
    // The longer time wins: with 5 seconds left, adding a message for 3 keeps 5.
    remaining = std::max(remaining, seconds);
}

void statusline::advance(double dt)
{
    if(remaining > 0) remaining -= dt;
}

void statusline::show(const std::string& message, const std::vector<outcome>& problems)
{
    if(problems.empty())
    {
        show(message);
        return;
    }
    bool complete = true;
    std::string summary = problemsummary(problems, &complete);
    show(message.empty() ? summary : message + "; " + summary, problemseconds);
    if(complete) return;
    for(const outcome& p : problems)
        std::fprintf(stderr, "%s: %s\n", programname.c_str(), problemline(p).c_str());
}

std::vector<std::string> wrappedlines(const std::string& text, std::string::size_type width)
{
    std::vector<std::string> lines;
    std::string rest = text;
    while(rest.size() > width)
    {
        std::string::size_type cut = rest.rfind(' ', width);
        // A space at index width still leaves a full line: "hello world" at width 5 gives "hello"
        // and "world". A leading space is no use as a cut, since it would yield an empty line.
        if(cut == std::string::npos || cut == 0) cut = width;
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
    }
    lines.push_back(rest);
    return lines;
}
