// files.cpp: host paths and saving files the way people's editors do.
#include "core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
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

bool folder_exists(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(host_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

const int maxlinkdepth = 40;

struct startfile
{
    const char* name;
    const char* what;
};
const startfile startfiles[] = {{"font.dat", "the editor's font file"},
                                {"maintext.dat", "the editor's texture file"},
                                {"animations.dat", "the editor's animation file"}};
const char texturesetfolder[] = "textures/";

// The path without "." components and repeated slashes, as the user would name it.
std::string tidy_path(const std::string& host)
{
    std::string out;
    std::string::size_type start = 0;
    while(start <= host.size())
    {
        std::string::size_type end = host.find('/', start);
        if(end == std::string::npos) end = host.size();
        std::string part = host.substr(start, end - start);
        if(!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

bool samefile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string folder_of(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows `path` while it is a symbolic link; a relative target counts from the link's folder. A
// link to a missing file gives that file's name, so the save makes it.
bool follow_links(std::string& path, std::string& reason)
{
    for(int depth = 0; depth < maxlinkdepth; ++depth)
    {
        struct stat st;
        if(lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string target(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if(n < 0)
        {
            reason = std::strerror(errno);
            return false;
        }
        target.resize(size_t(n));
        path = target[0] == '/' ? target : folder_of(path) + target;
    }
    reason = "too many levels of symbolic links";
    return false;
}

bool write_all(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while(left > 0)
    {
        ssize_t n = write(fd, p, left);
        if(n < 0 && errno == EINTR) continue;
        if(n <= 0) return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

// A new temporary file beside `target` holding `bytes`, flushed to the disk, with `mode` and (where
// the system allows) the owner in `like`. Empty with the reason set when anything fails; nothing is
// left behind then.
std::string write_temporary(const std::string& target, const std::string& bytes, mode_t mode,
                            const struct stat* like, std::string& reason)
{
    std::string name = folder_of(target) + ".kvlsave-XXXXXX";
    int fd = mkstemp(name.data());
    if(fd < 0)
    {
        reason = std::strerror(errno);
        return std::string();
    }
    errno = 0;
    bool ok = write_all(fd, bytes) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
    if(ok && like && fchown(fd, like->st_uid, like->st_gid) != 0)
    {
        // Only root may give a file away; anyone else saves it as their own.
    }
    int error = errno;
    if(close(fd) != 0 && ok)
    {
        ok = false;
        error = errno;
    }
    if(!ok)
    {
        reason = error ? std::strerror(error) : "write failed";
        unlink(name.c_str());
        return std::string();
    }
    return name;
}

bool read_whole(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if(!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

void sync_folder(const std::string& target)
{
    std::string folder = folder_of(target);
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if(fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

std::string save_forbidden_reason(const std::string& path)
{
    std::string host = host_path(path);
    std::string name = tidy_path(host);
    struct stat target;
    bool exists = !host.empty() && stat(host.c_str(), &target) == 0;
    for(const startfile& f : startfiles)
    {
        struct stat kept;
        if(name == f.name || (exists && stat(f.name, &kept) == 0 && samefile(target, kept)))
            return name + " is " + f.what;
    }
    if(name.compare(0, sizeof texturesetfolder - 1, texturesetfolder) == 0) return name + " is a texture set";
    return std::string();
}

replaceresult replace_file(const std::string& path, const std::function<void(std::ostream&)>& write,
                           bool keepbackup)
{
    replaceresult r;
    auto fail = [&](const std::string& reason) {
        r.reason = reason;
        return r;
    };
    std::string target = host_path(path);
    if(target.empty()) return fail("empty file name");
    if(!follow_links(target, r.reason)) return r;

    struct stat old;
    bool replacing = stat(target.c_str(), &old) == 0;
    if(replacing)
    {
        if(S_ISDIR(old.st_mode)) return fail("is a folder");
        if(!S_ISREG(old.st_mode)) return fail("is not a regular file");
        // Text editors treat a file without its owner's write permission as read-only, also for root.
        if(!(old.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0) return fail("read-only");
    }

    std::ostringstream text;
    write(text);
    if(!text) return fail("write failed");

    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = replacing ? old.st_mode & 07777 : 0666 & ~mask;
    std::string fresh = write_temporary(target, text.str(), mode, replacing ? &old : nullptr, r.reason);
    if(fresh.empty()) return r;

    std::string backup;
    if(keepbackup && replacing)
    {
        std::string previous;
        std::string copy;
        if(read_whole(target, previous)) copy = write_temporary(target, previous, mode, &old, r.reason);
        else r.reason = "cannot read the previous version for its backup";
        if(copy.empty() || std::rename(copy.c_str(), (target + ".bak").c_str()) != 0)
        {
            if(!copy.empty())
            {
                r.reason = std::strerror(errno);
                unlink(copy.c_str());
            }
            unlink(fresh.c_str());
            return r;
        }
        backup = target + ".bak";
    }
    if(std::rename(fresh.c_str(), target.c_str()) != 0)
    {
        r.reason = std::strerror(errno);
        unlink(fresh.c_str());
        return r;
    }
    sync_folder(target);
    r.ok = true;
    r.backup = backup;
    return r;
}

bool write_file_atomically(const std::string& path, const std::function<void(std::ostream&)>& write,
                           std::string* error)
{
    replaceresult r = replace_file(path, write, false);
    if(!r.ok && error) *error = r.reason;
    return r.ok;
}
