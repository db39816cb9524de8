// Starts a program and reports when its window was mapped and when its first complete
// frame was on the X server, and the program's peak resident memory.
//
//   frame_timer SETTLE_MS PROGRAM [ARGS...]
//
// Prints "<ms to map> <ms to first complete frame> <peak RSS in KB>", from the fork.
//
// The frame is what the pupil sees: the X Damage extension reports every drawing into
// the window (a Damage object is made on each top-level window as it is created, which
// costs the program nothing), and at each report the window's content is read back. Once
// nothing has been drawn for SETTLE_MS, the settled content is read three times, 350 ms
// apart, so that a blinking text cursor can be told apart and left out of the comparison;
// the first complete frame is the first report whose content equals the settled one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Frame {
    double at;
    std::vector<unsigned long> pixels;
};

std::vector<unsigned long> contentOf(Display* display, Window window, int width, int height)
{
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Waits for X events until `deadline`, handing each to `handle`; false at the deadline.
template <class Handle> bool pump(Display* display, double deadline, Handle handle)
{
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (nowMs() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (handle(event)) {
                return true;
            }
        }
        const double left = deadline - nowMs();
        if (left > 0) {
            poll(&connection, 1, static_cast<int>(left) + 1);
        }
    }
    return false;
}

// A window read back just as it goes away is not an error of the measurement's own:
// XGetImage then answers null instead of ending the timer.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_timer SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double settleMs = std::stod(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "frame_timer: no X display with the Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::map<Window, Damage> damages;
    Window window = 0;
    double mapped = -1;
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
    double lastDrawn = -1;
    auto handle = [&](const XEvent& event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            damages[event.xcreatewindow.window] =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && mapped < 0 && damages.count(event.xmap.window) != 0) {
            mapped = nowMs();
            window = event.xmap.window;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, window, &attributes);
            width = attributes.width;
            height = attributes.height;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, notify.damage, None, None);
            if (window != 0 && notify.drawable == window) {
                lastDrawn = nowMs();
                frames.push_back({lastDrawn - start, contentOf(display, window, width, height)});
            }
        }
        return false;
    };
    // Until the window is mapped and then nothing more is drawn for the settling time.
    const double limit = start + 20000;
    while (nowMs() < limit && (mapped < 0 || lastDrawn < 0 || nowMs() - lastDrawn < settleMs)) {
        pump(display, std::min(limit, nowMs() + 20), handle);
    }
    std::vector<std::vector<unsigned long>> settled;
    for (int k = 0; k < 3 && window != 0; ++k) {
        pump(display, nowMs() + 350, handle);
        settled.push_back(contentOf(display, window, width, height));
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (mapped < 0 || frames.empty() || settled.empty() || settled[0].empty()) {
        std::fprintf(stderr, "frame_timer: no window was mapped and drawn\n");
        return 1;
    }
    // Pixels that change while nothing else does: a blinking cursor.
    const std::vector<unsigned long>& final = settled.back();
    std::vector<bool> blinking(final.size(), false);
    for (const auto& other : settled) {
        for (std::size_t k = 0; k < final.size() && k < other.size(); ++k) {
            blinking[k] = blinking[k] || other[k] != final[k];
        }
    }
    double complete = -1;
    for (const Frame& frame : frames) {
        bool same = frame.pixels.size() == final.size();
        for (std::size_t k = 0; same && k < final.size(); ++k) {
            same = blinking[k] || frame.pixels[k] == final[k];
        }
        if (same) {
            complete = frame.at;
            break;
        }
    }
    if (complete < 0) {
        std::fprintf(stderr, "frame_timer: no frame matched the settled content\n");
        return 1;
    }
    std::printf("%.2f %.2f %ld\n", mapped - start, complete, usage.ru_maxrss);
    return 0;
}
