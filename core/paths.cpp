// paths.cpp: stored paths on the host.
#include "core/paths.h"

std::string host_path(const std::string& path)
{
    std::string host = path;
    for(char& c : host)
        if(c == '\\') c = '/';
    return host;
}

std::string base_name(const std::string& path)
{
    std::string host = host_path(path);
    std::string::size_type slash = host.rfind('/');
    return slash == std::string::npos ? host : host.substr(slash + 1);
}

std::string name_extension(const std::string& path)
{
    std::string name = base_name(path);
    std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

bool is_inside_working_folder(const std::string& path)
{
    std::string host = host_path(path);
    // The system opens the name only up to a NUL, so "..\0x" would open the parent folder.
    if(host.empty() || host[0] == '/' || host.find('\0') != std::string::npos) return false;
    std::string::size_type start = 0;
    while(start <= host.size())
    {
        std::string::size_type end = host.find('/', start);
        if(end == std::string::npos) end = host.size();
        if(host.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
