// commandline.cpp: --help and --version, the file to open and the window's options.
#include "core/commandline.h"

#include <cstdio>
#include <cstring>

#ifndef KVL_VERSION
// Stands in when the build defines no version, so the file still compiles and --version prints
// "unknown" at the end.
#define KVL_VERSION "unknown"
#endif

namespace {

// After the help of a program that takes the window options.
const char windowoptions[] =
    "\n"
    "  --window WIDTHxHEIGHT  open a window of that size (640x480 or more), e.g. --window 1600x900\n"
    "  --fullscreen           take the whole screen at the desktop's own size (no change of mode;\n"
    "                         a window of that size where the full screen is not available)\n"
    "Without either, the largest window of the usual 4:3 shape (800x600, 1024x768, 1152x864,\n"
    "1280x960, 1400x1050, 1600x1200, ...) that fits the desktop with room for the window's frame.\n"
    "The view keeps its proportions at every size: a wider window sees more to the sides, and the\n"
    "text grows with the window.\n";

// With both a file and a display the choices end in "[--window WIDTHxHEIGHT | --fullscreen]
// [FILE]"; with a file alone they end in "| FILE".
std::string usageline(const programinfo& info, bool file, bool display)
{
    std::string choices = "--help | --version";
    if(display) choices += std::string(" | [--window WIDTHxHEIGHT | --fullscreen]") + (file ? " [FILE]" : "");
    else if(file) choices += " | FILE";
    return "Usage: " + info.name + " [" + choices + "]\n";
}

// Returns the exit status so that a caller can report and leave in one statement.
int refuse(const programinfo& info, const std::string& usage, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n%s", info.name.c_str(), why.c_str(), usage.c_str());
    return 2;
}

} // namespace

std::string versionline(const std::string& name)
{
    return name + " (KVL3 content tools) " + KVL_VERSION;
}

// Choices are gathered in locals and handed over only once the whole line is accepted, so a
// refused line leaves *file and *display untouched.
int handlecommandline(int argc, char** argv, const programinfo& info, std::string* file, displaychoice* display)
{
    // The outputs are not written here either: the caller's own initial values stand.
    if(argc < 2) return -1;
    std::string usage = usageline(info, file != nullptr, display != nullptr);
    // Beside other arguments --version and --help are not recognised: they reach the loop and are
    // refused as unknown options.
    if(argc == 2 && std::strcmp(argv[1], "--version") == 0)
    {
        std::printf("%s\n", versionline(info.name).c_str());
        return 0;
    }
    if(argc == 2 && std::strcmp(argv[1], "--help") == 0)
    {
        std::printf("%s\n%s%s", usage.c_str(), info.help.c_str(), display ? windowoptions : "");
        return 0;
    }
    std::string named;
    displaychoice chosen;
    bool choseone = false;
    for(int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        // rfind from position 0 is a prefix test: "--window=800x600" matches, "--windowed" does
        // not.
        if(display && (a == "--window" || a.rfind("--window=", 0) == 0))
        {
            // The separate form uses up the next argument, whatever it is, or takes an empty size
            // at the end of the line. The joined form drops the 9 characters of "--window=".
            std::string size = a == "--window" ? (i + 1 < argc ? argv[++i] : "") : a.substr(9);
            // Also refuses a second --window, not just a mix with --fullscreen.
            if(choseone) return refuse(info, usage, "--window and --fullscreen: one of them at most");
            if(!parsewindowsize(size, chosen.width, chosen.height))
                return refuse(info, usage,
                              "--window takes WIDTHxHEIGHT, from " + std::to_string(minwindowwidth) + "x" +
                                  std::to_string(minwindowheight) + " up (\"" + size + "\" is not one)");
            chosen.how = displaychoice::window;
            choseone = true;
        }
        else if(display && a == "--fullscreen")
        {
            if(choseone) return refuse(info, usage, "--window and --fullscreen: one of them at most");
            chosen.how = displaychoice::fullscreen;
            choseone = true;
        }
        else if(file && !a.empty() && a[0] != '-')
        {
            if(!named.empty()) return refuse(info, usage, "one file at most");
            named = a;
        }
        else return refuse(info, usage, "unknown option " + a);
    }
    // Without a file argument this sets *file to the empty string, replacing what the caller had
    // there.
    if(file) *file = named;
    if(display) *display = chosen;
    return -1;
}
