// Starts a program and reports how long it took until its first window was mapped on
// the X server, and the program's peak resident memory.
//
//   map_timer SETTLE_MS PROGRAM [ARGS...]
//
// Prints "<milliseconds to map> <peak RSS in KB>". The program runs SETTLE_MS after its
// window maps (so the first frame is drawn and counted in memory), then gets SIGTERM.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::stoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0 && nowMs() - start < 20000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                mapped = nowMs();
                break;
            }
        }
        if (mapped < 0) {
            poll(&connection, 1, 100);
        }
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: no window was mapped\n");
        return 1;
    }
    std::printf("%.2f %ld\n", mapped - start, usage.ru_maxrss);
    return 0;
}
