// files.cpp: files on the host and saving them the way people's editors do.
#include "core/files.h"

#include "core/tokenreader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

bool file_exists(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(host_path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

filestamp stampof(const struct stat& st)
{
    filestamp s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = (unsigned long long)st.st_size;
    s.modified = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

} // namespace

filestamp stamp_file(const std::string& path)
{
    struct stat st;
    if(path.empty() || stat(host_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return filestamp();
    return stampof(st);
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

filestamp file_identity(const std::string& path)
{
    struct stat st;
    if(path.empty() || lstat(host_path(path).c_str(), &st) != 0) return filestamp();
    return stampof(st);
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

// What is in the way of a backup named `bak`: empty when it can be made (nothing there, a file, a link).
std::string backup_obstacle(const std::string& bak)
{
    struct stat st;
    if(lstat(bak.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return std::string();
    return tidy_path(bak) + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
}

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

// What a name that is not a regular file is, for messages.
const char* not_a_file(mode_t mode)
{
    if(S_ISDIR(mode)) return "is a folder";
    if(S_ISFIFO(mode)) return "is a pipe, not a file";
    if(S_ISSOCK(mode)) return "is a socket, not a file";
    if(S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

// "300 MiB", "64.5 MiB".
std::string mebibytes(long long bytes)
{
    char text[32];
    double mib = double(bytes) / (1 << 20);
    std::snprintf(text, sizeof text, mib == double((long long)mib) ? "%.0f MiB" : "%.1f MiB", mib);
    return text;
}

// Opens the host path for reading when it is a regular file of at most `limit` bytes (0: any
// size), its size in `size`; -1 with the reason when not. A pipe or a device is refused before a
// byte is read: it could give bytes for ever.
int open_regular(const std::string& host, std::string& reason, long long limit, long long& size)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if(fd < 0)
    {
        reason = "cannot open the file";
        return -1;
    }
    struct stat st;
    if(fstat(fd, &st) != 0) reason = "cannot open the file";
    else if(!S_ISREG(st.st_mode)) reason = not_a_file(st.st_mode);
    else if(limit > 0 && st.st_size > limit)
        reason = "the file is " + mebibytes(st.st_size) + "; a content file is at most " + mebibytes(limit);
    else
    {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        size = st.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

// Reads the regular file at the host path `host` whole, up to `limit` bytes (0: any size); the
// reason when it cannot. A file that grows or shrinks meanwhile is read to its end all the same.
bool read_whole(const std::string& host, std::string& text, std::string& reason, long long limit = 0)
{
    text.clear();
    long long size = 0;
    int fd = open_regular(host, reason, limit, size);
    if(fd < 0) return false;
    text.reserve(size_t(size) + 1);
    char chunk[65536];
    for(;;)
    {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if(n < 0 && errno == EINTR) continue;
        if(n < 0 || (limit > 0 && (long long)(text.size()) + n > limit))
        {
            ::close(fd);
            reason = n < 0 ? "cannot read the file"
                           : "the file grew past " + mebibytes(limit) + " while it was read; a content file is at most " +
                                 mebibytes(limit);
            text.clear();
            return false;
        }
        if(n == 0) break;
        text.append(chunk, size_t(n));
    }
    ::close(fd);
    return true;
}

// Why the file at `target` (links followed) may not be replaced, or "" when it may; `old` gets
// its state when it exists, and `replacing` says so.
std::string unreplaceable(const std::string& target, struct stat& old, bool& replacing)
{
    replacing = stat(target.c_str(), &old) == 0;
    if(!replacing) return std::string();
    if(S_ISDIR(old.st_mode)) return "is a folder";
    if(!S_ISREG(old.st_mode)) return "is not a regular file";
    // Text editors treat a file without its owner's write permission as read-only, also for root.
    if(!(old.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0) return "read-only";
    return std::string();
}

// The mode a saved file gets: the replaced file's, or what the umask allows a new one.
mode_t mode_of_new(const struct stat& old, bool replacing)
{
    mode_t mask = umask(0);
    umask(mask);
    return replacing ? old.st_mode & 07777 : 0666 & ~mask;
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

bool same_file(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    std::string ha = host_path(a), hb = host_path(b);
    if(!ha.empty() && !hb.empty() && stat(ha.c_str(), &sa) == 0 && stat(hb.c_str(), &sb) == 0) return samefile(sa, sb);
    return tidy_path(ha) == tidy_path(hb);
}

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

outcome replace_file(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string* backup, std::string* nobackup)
{
    auto fail = [&](const std::string& reason) { return failure(reason, path); };
    std::string target = host_path(path);
    if(target.empty()) return fail("empty file name");
    std::string reason;
    if(!follow_links(target, reason)) return fail(reason);

    struct stat old;
    bool replacing = false;
    if(reason = unreplaceable(target, old, replacing); !reason.empty()) return fail(reason);

    std::ostringstream text;
    write(text);
    if(!text) return fail("write failed");

    mode_t mode = mode_of_new(old, replacing);
    std::string fresh = write_temporary(target, text.str(), mode, replacing ? &old : nullptr, reason);
    if(fresh.empty()) return fail(reason);

    std::string kept;
    std::string obstacle = backup && replacing ? backup_obstacle(target + ".bak") : std::string();
    if(nobackup) *nobackup = obstacle;
    if(backup && replacing && obstacle.empty())
    {
        std::string previous;
        std::string copy;
        std::string unread;
        if(read_whole(target, previous, unread)) copy = write_temporary(target, previous, mode, &old, reason);
        else reason = "cannot read the previous version for its backup: " + unread;
        if(copy.empty() || std::rename(copy.c_str(), (target + ".bak").c_str()) != 0)
        {
            if(!copy.empty())
            {
                reason = std::strerror(errno);
                unlink(copy.c_str());
            }
            unlink(fresh.c_str());
            return fail(reason);
        }
        kept = target + ".bak";
    }
    if(std::rename(fresh.c_str(), target.c_str()) != 0)
    {
        reason = std::strerror(errno);
        unlink(fresh.c_str());
        return fail(reason);
    }
    sync_folder(target);
    if(backup) *backup = kept;
    return outcome();
}

outcome claim_file(const std::string& path, const std::function<void(std::ostream&)>& write, bool& taken)
{
    taken = false;
    auto fail = [&](const std::string& reason) { return failure(reason, path); };
    std::string target = host_path(path);
    if(target.empty()) return fail("empty file name");
    struct stat st;
    if(lstat(target.c_str(), &st) == 0)
    {
        taken = true;
        return fail("exists");
    }
    std::ostringstream text;
    write(text);
    if(!text) return fail("write failed");
    std::string reason;
    std::string fresh = write_temporary(target, text.str(), mode_of_new(st, false), nullptr, reason);
    if(fresh.empty()) return fail(reason);
    // A hard link makes the name or fails when the name exists, in one step. Where the file system
    // has no hard links, an exclusive create claims the name and the file is renamed over it.
    if(link(fresh.c_str(), target.c_str()) != 0)
    {
        int error = errno;
        if(error == EEXIST)
        {
            unlink(fresh.c_str());
            taken = true;
            return fail("exists");
        }
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if(fd < 0)
        {
            error = errno;
            unlink(fresh.c_str());
            taken = error == EEXIST;
            return fail(taken ? "exists" : std::strerror(error));
        }
        ::close(fd);
        if(std::rename(fresh.c_str(), target.c_str()) != 0)
        {
            reason = std::strerror(errno);
            unlink(target.c_str());
            unlink(fresh.c_str());
            return fail(reason);
        }
    }
    else unlink(fresh.c_str());
    sync_folder(target);
    return outcome();
}

outcome replace_files(const std::vector<std::pair<std::string, std::string>>& files)
{
    struct pending
    {
        std::string target, fresh;
        std::string previous; // a second name of the file it replaces, to put it back; empty: none
    };
    std::vector<pending> ready;
    auto fail = [&](const std::string& reason, const std::string& path) {
        for(const pending& p : ready)
        {
            unlink(p.fresh.c_str());
            if(!p.previous.empty()) unlink(p.previous.c_str());
        }
        return failure(reason, path);
    };
    for(const auto& [path, bytes] : files)
    {
        std::string target = host_path(path), reason;
        if(target.empty()) return fail("empty file name", path);
        if(!follow_links(target, reason)) return fail(reason, path);
        struct stat old;
        bool replacing = false;
        if(reason = unreplaceable(target, old, replacing); !reason.empty()) return fail(reason, path);
        std::string fresh = write_temporary(target, bytes, mode_of_new(old, replacing), replacing ? &old : nullptr, reason);
        if(fresh.empty()) return fail(reason, path);
        ready.push_back(pending{target, fresh, std::string()});
    }
    // Each file replaced stays reachable under a second name until all are in place.
    for(pending& p : ready)
    {
        struct stat st;
        if(lstat(p.target.c_str(), &st) != 0) continue;
        std::string name = folder_of(p.target) + ".kvlkeep-XXXXXX";
        int fd = mkstemp(name.data());
        if(fd < 0) return fail(std::strerror(errno), p.target);
        ::close(fd);
        unlink(name.c_str());
        if(link(p.target.c_str(), name.c_str()) != 0) return fail(std::strerror(errno), p.target);
        p.previous = name;
    }
    for(size_t k = 0; k < ready.size(); ++k)
        if(std::rename(ready[k].fresh.c_str(), ready[k].target.c_str()) != 0)
        {
            std::string reason = std::strerror(errno);
            // Back as they were: the files replaced before this one, and the names that were new.
            for(size_t j = 0; j < k; ++j)
            {
                pending& p = ready[j];
                if(p.previous.empty()) unlink(p.target.c_str());
                else if(std::rename(p.previous.c_str(), p.target.c_str()) == 0) p.previous.clear();
                p.fresh.clear();
            }
            return fail(reason, files[k].first);
        }
    for(const pending& p : ready)
    {
        if(!p.previous.empty()) unlink(p.previous.c_str());
        sync_folder(p.target);
    }
    return outcome();
}

outcome read_file_text(const std::string& path, std::string& text)
{
    std::string reason;
    return read_whole(host_path(path), text, reason, largestcontentfile) ? outcome() : failure(reason, path);
}

outcome check_content_file(const std::string& path)
{
    std::string reason;
    long long size = 0;
    int fd = open_regular(host_path(path), reason, largestcontentfile, size);
    if(fd < 0) return failure(reason, path);
    ::close(fd);
    return outcome();
}

outcome read_file(const std::string& path, const std::function<bool(tokenreader&)>& read)
{
    std::string text;
    outcome r = read_file_text(path, text);
    if(!r) return r;
    tokenreader in(text);
    if(read(in)) return r;
    r = failure(in.stop_reason(), path);
    r.at = in.position(in.stop_offset());
    return r;
}

bool rootfolder::locate(const std::string& stored, std::string& host) const
{
    if(!is_inside_working_folder(stored)) return false;
    host = (dir.empty() || dir == "." ? std::string() : dir + "/") + host_path(stored);
    return true;
}
