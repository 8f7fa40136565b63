// firstframe.cpp: whole-program timing from outside, through the X server alone: how long a
// program takes from its start to a mapped window and to the first frame that shows anything
// (a pixel that is not black), and how long reading the same files raw takes.
//
//   kvlbench_firstframe start <title> <folder> <program>: starts the program in the folder, prints
//       "<ms to the window> <ms to the first frame>", then ends it.
//   kvlbench_firstframe wait <title> <seconds>: waits for a window whose name holds the title to
//       show a frame; prints the milliseconds waited (status 1 on time-out).
//   kvlbench_firstframe raw <files...>: reads the files whole, prints the milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using clockused = std::chrono::steady_clock;

double msince(clockused::time_point t0)
{
    return std::chrono::duration<double, std::milli>(clockused::now() - t0).count();
}

// The first viewable top-level window whose name holds `title`, or 0.
Window findwindow(Display* d, const std::string& title)
{
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if(!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for(unsigned int i = 0; i < n && !found; ++i)
    {
        char* name = nullptr;
        XWindowAttributes a;
        if(XFetchName(d, children[i], &name) && name && std::strstr(name, title.c_str()) &&
           XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
            found = children[i];
        if(name) XFree(name);
    }
    if(children) XFree(children);
    return found;
}

// True when some pixel of the window is not black.
bool drawn(Display* d, Window w)
{
    XWindowAttributes a;
    if(!XGetWindowAttributes(d, w, &a)) return false;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if(!image) return false;
    bool lit = false;
    for(int y = 0; y < a.height && !lit; y += 2)
        for(int x = 0; x < a.width && !lit; x += 2) lit = (XGetPixel(image, x, y) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

// Polls every few milliseconds until the window is mapped and until it shows a frame.
bool watch(Display* d, const std::string& title, clockused::time_point t0, double limitms, double* mapped, double* frame)
{
    Window w = 0;
    while(msince(t0) < limitms)
    {
        if(!w && (w = findwindow(d, title))) *mapped = msince(t0);
        if(w && drawn(d, w))
        {
            *frame = msince(t0);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int start(const std::string& title, const char* folder, const char* program)
{
    Display* d = XOpenDisplay(nullptr);
    if(!d)
    {
        std::fprintf(stderr, "kvlbench_firstframe: no X display\n");
        return 1;
    }
    clockused::time_point t0 = clockused::now();
    pid_t pid = fork();
    if(pid == 0)
    {
        if(chdir(folder) != 0) _exit(127);
        int null = open("/dev/null", O_WRONLY);
        if(null >= 0)
        {
            dup2(null, 1);
            dup2(null, 2);
        }
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double mapped = -1, frame = -1;
    bool ok = watch(d, title, t0, 60000, &mapped, &frame);
    kill(pid, SIGKILL); // only the timing matters; a program may hang in its exit handlers
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    if(!ok)
    {
        std::fprintf(stderr, "kvlbench_firstframe: %s showed no frame\n", program);
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped, frame);
    return 0;
}

int wait(const std::string& title, double seconds)
{
    Display* d = XOpenDisplay(nullptr);
    if(!d) return 1;
    double mapped = -1, frame = -1;
    bool ok = watch(d, title, clockused::now(), seconds * 1000, &mapped, &frame);
    XCloseDisplay(d);
    if(ok) std::printf("%.1f\n", frame);
    return ok ? 0 : 1;
}

int raw(int count, char** files)
{
    static char buffer[1 << 16];
    clockused::time_point t0 = clockused::now();
    long bytes = 0;
    for(int i = 0; i < count; ++i)
    {
        FILE* f = std::fopen(files[i], "rb");
        if(!f) continue;
        size_t n;
        while((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes += long(n);
        std::fclose(f);
    }
    std::printf("%.2f\n", msince(t0));
    return bytes > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if(mode == "start" && argc == 5) return start(argv[2], argv[3], argv[4]);
    if(mode == "wait" && argc == 4) return wait(argv[2], std::atof(argv[3]));
    if(mode == "raw" && argc >= 3) return raw(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: kvlbench_firstframe start <title> <folder> <program> | wait <title> <seconds> | raw <files...>\n");
    return 2;
}
