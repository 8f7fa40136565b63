// nav.h: kvl3tool nav: a level's navigation built from the command line, as the level editor's N
// builds it, and the level written as the editors save it.
#pragma once

#include <ostream>
#include <string>

struct navoptions
{
    std::string level;   // the level file as the host names it
    std::string output;  // where the level goes; "" for the level itself
    bool replace = false; // every point made anew, as Shift+N
};

// Builds the navigation (build_navigation) and writes the level to `output` (a temporary file,
// then renamed, the file replaced kept as NAME.bak). What was built goes to `out`, failures to
// `err`; returns 0, 1 when the level does not read whole, nothing was built or it could not be
// written (nothing is written then), 2 for a name no save may take.
int nav_command(const navoptions& options, std::ostream& out, std::ostream& err);
