// main.cpp: kvl3tool's entry: checks, draws and converts the content files from the command line.
#include "tool/commandline.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    int status = run_tool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    std::cout.flush();
    return status;
}
