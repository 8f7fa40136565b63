// main.cpp: kvl3tool's entry: checks, draws and converts the content files from the command line.
#include "tool/commandline.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) then fails a write with its reason, and the half-written
    // temporary is removed, instead of the tool being ended in the middle.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    int status = run_tool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    std::cout.flush();
    if(!std::cout)
    {
        std::cerr << "kvl3tool: the output could not be written\n";
        return 1;
    }
    return status;
}
