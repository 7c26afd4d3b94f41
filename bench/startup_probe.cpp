// Starts a GUI program and watches the X server for its window, as a person watching the
// screen would see it:
//   mapped   the program's first top-level window is mapped (MapNotify on the root window);
//   painted  the window's picture last changed before staying the same for a second (read
//            back with XGetImage every few milliseconds).
// Then ends the program and reads its peak resident memory from wait4(). Prints one line:
// "<mapped ms> <painted ms> <peak RSS KiB>", times counted from just before fork().
//
//   startup_probe DIRECTORY PROGRAM [ARGS...]     (the program runs in DIRECTORY)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double PollMs = 3.0;
constexpr double SettleMs = 1000.0;
constexpr double TimeoutMs = 30000.0;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void SleepMs(double ms) {
    const auto ns = static_cast<long>(ms * 1e6);
    timespec ts{ns / 1000000000L, ns % 1000000000L};
    nanosleep(&ts, nullptr);
}

// A window that is gone or not viewable for a moment is not worth dying for.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<long> WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// FNV-1a over the picture's bytes; 0 when the window cannot be read.
std::uint64_t PictureHash(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return 0;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    std::uint64_t hash = 1469598103934665603ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    const std::size_t size = static_cast<std::size_t>(image->bytes_per_line) * image->height;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    }
    hash ^= static_cast<std::uint64_t>(attributes.width) << 32 | attributes.height;
    XDestroyImage(image);
    return hash;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe DIRECTORY PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    // Out of the way: a window mapped under the pointer would get enter events.
    XWarpPointer(display, None, root, 0, 0, 0, 0, 0, 0);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(argv[1]) != 0) {
            _exit(127);
        }
        execv(argv[2], argv + 2);
        _exit(127);
    }

    // Mapped: the first top-level window of the child that is not a pop-up.
    Window window = None;
    double mapped = -1;
    while (window == None && NowMs() - start < TimeoutMs) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowPid(display, event.xmap.window) == child) {
                window = event.xmap.window;
                mapped = NowMs() - start;
                break;
            }
        }
        if (window == None) {
            SleepMs(0.5);
        }
    }

    // Painted: the moment the picture took the form it keeps.
    double painted = -1;
    if (window != None) {
        std::uint64_t current = 0;
        double changedAt = NowMs();
        double firstSeenAt = changedAt;
        while (NowMs() - changedAt < SettleMs && NowMs() - start < TimeoutMs) {
            const std::uint64_t hash = PictureHash(display, window);
            const double now = NowMs();
            if (hash != current) {
                current = hash;
                changedAt = now;
                firstSeenAt = now;
            }
            SleepMs(PollMs);
        }
        if (current != 0 && NowMs() - changedAt >= SettleMs) {
            painted = firstSeenAt - start;
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "startup_probe: %s showed no settled window\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", mapped, painted, usage.ru_maxrss);
    return 0;
}
