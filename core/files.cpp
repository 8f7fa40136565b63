// files.cpp: host paths and atomic file replacement.
#include "core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

std::string host_path(const std::string& path)
{
    std::string host = path;
    for(char& c : host)
        if(c == '\\') c = '/';
    return host;
}

bool file_exists(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(host_path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

std::string working_folder()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

bool write_file_atomically(const std::string& path, const std::function<void(std::ostream&)>& write,
                           std::string* error)
{
    auto fail = [&](const std::string& reason) {
        if(error) *error = reason;
        return false;
    };
    std::string target = host_path(path);
    if(target.empty()) return fail("empty file name");
    struct stat st;
    if(stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail("is a folder");

    std::string::size_type slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string pattern = (slash == std::string::npos ? std::string() : folder) + ".kvlsave-XXXXXX";
    int fd = mkstemp(pattern.data());
    if(fd < 0) return fail(std::strerror(errno));
    close(fd);

    {
        errno = 0;
        std::ofstream out(pattern, std::ios::out | std::ios::trunc);
        if(out) write(out);
        out.flush();
        if(!out)
        {
            std::string reason = errno ? std::strerror(errno) : "write failed";
            std::remove(pattern.c_str());
            return fail(reason);
        }
    }
    // The new file keeps the permissions an ordinary save would give it.
    mode_t mask = umask(0);
    umask(mask);
    chmod(pattern.c_str(), 0666 & ~mask);
    if(std::rename(pattern.c_str(), target.c_str()) != 0)
    {
        std::string reason = std::strerror(errno);
        std::remove(pattern.c_str());
        return fail(reason);
    }
    return true;
}
