// commandline.cpp: --help and --version.
#include "core/commandline.h"

#include <cstdio>
#include <cstring>

#ifndef KVL_VERSION
#define KVL_VERSION "unknown"
#endif

// Answers the standard options before a program starts its own work: -1 tells the caller to go on,
// 0 that an option was answered, 2 that the arguments were wrong.
std::string versionline(const std::string& name)
{
    return name + " (KVL3 content tools) " + KVL_VERSION;
}

int handlecommandline(int argc, char** argv, const programinfo& info, std::string* file)
{
    if(argc < 2) return -1;
    std::string usage = "Usage: " + info.name + (file ? " [--help | --version | FILE]\n" : " [--help | --version]\n");
    // An empty argument or one starting with a dash is not taken as a file, so "-x" falls through
    // to the error below.
    if(file && argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0')
    {
        *file = argv[1];
        return -1;
    }
    if(argc == 2 && std::strcmp(argv[1], "--version") == 0)
    {
        std::printf("%s\n", versionline(info.name).c_str());
        return 0;
    }
    if(argc == 2 && std::strcmp(argv[1], "--help") == 0)
    {
        std::printf("%s\n%s", usage.c_str(), info.help.c_str());
        return 0;
    }
    if(argc > 2 && argv[1][0] != '-')
        std::fprintf(stderr, "%s: one file at most\n%s", info.name.c_str(), usage.c_str());
    else std::fprintf(stderr, "%s: unknown option %s\n%s", info.name.c_str(), argv[1], usage.c_str());
    return 2;
}
