// Measures desktop programs in a running X server (DISPLAY), from outside, by what reaches the
// screen: the Damage extension reports every change of the screen's pixels, XTest types keys.
//
//   desktop_bench start RUNS PROGRAM...
//     Runs each program RUNS times, in turn, after one unreported warm-up run each, and
//     reports medians of: exec to the first frame of its window (the first time the window
//     shows at least 95 % of its pixels as they are once nothing changes any more), and its
//     memory once idle (resident set and proportional set). For a program that reports
//     "ostavin-trace" lines on standard error (OSTAVIN_TRACE=1 is set for every program), also exec
//     to main and to its own first frame.
//
//   desktop_bench keys PRESSES PROGRAM
//     Starts the program, then types "7" and "b" in turn and reports medians of: a key sent
//     to the window's repaint reaching the screen, and, from the program's own trace, the key
//     reaching the window to the end of its handling.
//
//   desktop_bench idle RUNS PROGRAM...
//     Runs each program RUNS times, in turn: once its window has settled, types "7" at it,
//     waits 5 s (the calculator's clip for the key has ended and its audio device has been
//     closed by then) and counts the wake-ups of all its threads over the next 5 s, as the
//     kernel counts them: voluntary and involuntary context switches in
//     /proc/PID/task/*/status. Reports the median per second and the threads.
//
// All report figures and assert nothing; the time between runs is not part of any figure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double QuietMs = 600; // no change on screen for this long: the window is settled
constexpr double IdleMs = 1500; // then memory is read this much later
constexpr double StartLimitMs = 20000;
constexpr double KeyLimitMs = 2000;
constexpr double KeyQuietMs = 40;
constexpr double BetweenRunsMs = 300;
constexpr double IdleAfterMs = 5000; // from the key to counting wake-ups
constexpr double IdleCountMs = 5000; // how long wake-ups are counted
// A frame counts as the window's first when this share of its pixels is as they settle: a
// program may still animate small parts (a focus glow, a caret) after its first full frame.
constexpr double FirstFrameAlike = 0.95;

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const std::string& what, const std::vector<double>& values, const char* unit) {
    if (values.empty()) {
        std::printf("  %-44s (none)\n", what.c_str());
        return;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-44s median %8.2f %s   min %8.2f   max %8.2f   (%zu runs)\n", what.c_str(),
                median(values), unit, *low, *high, values.size());
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
} // windows come and go while we look

// The X server, its root window and a damage report of every change of the screen.
class Screen {
public:
    Screen() {
        dpy = XOpenDisplay(nullptr);
        if (!dpy) fail("cannot open the display; set DISPLAY");
        XSetErrorHandler(ignoreErrors);
        root = DefaultRootWindow(dpy);
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(dpy, &damageEvent, &error))
            fail("the X server has no Damage extension");
        if (!XTestQueryExtension(dpy, &error, &error, &major, &minor))
            fail("the X server has no XTest extension");
        damage = XDamageCreate(dpy, root, XDamageReportRawRectangles);
        // The pointer in a corner, over no program: hovering changes a window's look (a
        // highlight, a tooltip) at times that have nothing to do with starting or typing.
        XWarpPointer(dpy, None, root, 0, 0, 0, 0, 0, 0);
        XSync(dpy, False);
    }
    ~Screen() { XCloseDisplay(dpy); }

    // Ends the measurement; the programs started are ended on the way out.
    [[noreturn]] static void fail(const char* why) { throw std::runtime_error(why); }

    int fd() const { return ConnectionNumber(dpy); }

    // Damaged rectangles that have arrived, in root coordinates.
    std::vector<XRectangle> takeDamage() {
        std::vector<XRectangle> areas;
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == damageEvent + XDamageNotify)
                areas.push_back(reinterpret_cast<XDamageNotifyEvent&>(event).area);
        }
        return areas;
    }

    // The viewable top-level window of a process, found by the process id it carries: among
    // the window manager's clients where there is one (a few round trips), else anywhere.
    Window findWindow(pid_t pid) const {
        static const Atom clientList = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, root, clientList, 0, 1024, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) != Success ||
            !data) {
            if (data) XFree(data);
            return find(root, pid);
        }
        Window found = 0;
        const auto* clients = reinterpret_cast<const Window*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            if (viewable(clients[i]) && pidOf(clients[i]) == pid) found = clients[i];
        XFree(data);
        return found;
    }

    // What a window shows, its pixels in rows; empty when it cannot be read.
    std::vector<std::uint32_t> pixels(Window window) const {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, window, &attributes)) return {};
        XImage* image =
            XGetImage(dpy, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<std::uint32_t> pixels;
        pixels.reserve(std::size_t(image->width) * image->height);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                pixels.push_back(std::uint32_t(XGetPixel(image, x, y)));
        XDestroyImage(image);
        return pixels;
    }

    XRectangle area(Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(dpy, window, &attributes);
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child);
        return {short(x), short(y), (unsigned short)attributes.width,
                (unsigned short)attributes.height};
    }

    void focus(Window window) {
        XRaiseWindow(dpy, window);
        XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
        XSync(dpy, False);
    }

    void key(KeySym symbol, bool press) {
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, symbol), press, 0);
        XFlush(dpy);
    }

private:
    bool viewable(Window window) const {
        XWindowAttributes attributes;
        return XGetWindowAttributes(dpy, window, &attributes) &&
               attributes.map_state == IsViewable && attributes.width > 1 && attributes.height > 1;
    }

    Window find(Window window, pid_t pid) const {
        if (window != root && viewable(window) && pidOf(window) == pid) return window;
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, window, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i)
            found = find(children[i], pid);
        if (children) XFree(children);
        return found;
    }

    long pidOf(Window window) const {
        static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(dpy, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data && items == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        if (data) XFree(data);
        return pid;
    }

    Display* dpy;
    Window root;
    int damageEvent = 0;
    ::Damage damage;
};

// A program started for one measurement, its standard error collected.
class Run {
public:
    explicit Run(const std::string& program) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) Screen::fail("pipe");
        execAt = nowMs();
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        errorFd = fds[0];
        fcntl(errorFd, F_SETFL, O_NONBLOCK);
    }
    ~Run() {
        kill(pid, SIGTERM);
        for (double until = nowMs() + 3000; nowMs() < until;) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                close(errorFd);
                return;
            }
            usleep(5000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(errorFd);
    }

    void readErrors() {
        char buffer[4096];
        ssize_t got;
        while ((got = read(errorFd, buffer, sizeof buffer)) > 0)
            errors.append(buffer, std::size_t(got));
    }
    // Times of the program's own trace lines of one kind, in milliseconds after exec.
    std::vector<std::vector<double>> trace(const std::string& kind) {
        readErrors();
        std::vector<std::vector<double>> lines;
        std::istringstream in(errors);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string tag, what;
            words >> tag >> what;
            if (tag != "ostavin-trace" || what != kind) continue;
            std::vector<double> times;
            long long microseconds;
            while (words >> microseconds)
                times.push_back(microseconds / 1e3 - execAt);
            lines.push_back(times);
        }
        return lines;
    }

    // Resident and proportional set sizes in megabytes.
    std::pair<double, double> memory() const {
        const std::string proc = "/proc/" + std::to_string(pid);
        return {field(proc + "/status", "VmRSS:"), field(proc + "/smaps_rollup", "Pss:")};
    }

    // Context switches so far of each of the program's threads, by thread id.
    std::map<std::string, long long> switches() const {
        std::map<std::string, long long> switches;
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
        DIR* folder = opendir(tasks.c_str());
        if (!folder) return switches;
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream status(tasks + "/" + entry->d_name + "/status");
            std::string line;
            long long count = 0;
            while (std::getline(status, line))
                if (line.find("ctxt_switches:") != std::string::npos)
                    count += std::atoll(line.substr(line.find(':') + 1).c_str());
            switches[entry->d_name] = count;
        }
        closedir(folder);
        return switches;
    }

    pid_t pid;
    double execAt;
    int errorFd;
    std::string errors;

private:
    static double field(const std::string& file, const std::string& name) {
        std::ifstream in(file);
        std::string word;
        while (in >> word)
            if (word == name) {
                double kilobytes = 0;
                in >> kilobytes;
                return kilobytes / 1024;
            }
        return 0;
    }
};

// The share of pixels two looks of a window have in common; 0 for looks of different sizes.
double alike(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i];
    return double(same) / double(a.size());
}

bool overlaps(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Returns once nothing on the screen has changed for ms milliseconds.
void quiet(Screen& screen, double ms) {
    double last = nowMs();
    while (nowMs() - last < ms) {
        pollfd fd{screen.fd(), POLLIN, 0};
        poll(&fd, 1, 5);
        if (!screen.takeDamage().empty()) last = nowMs();
    }
}

// Waits for the program's window to settle; returns it and when it first showed its settled
// look, in milliseconds after exec.
std::pair<Window, double> settle(Screen& screen, Run& run) {
    struct Sample {
        double at;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Sample> samples;
    Window window = 0;
    double lastChange = nowMs();
    for (;;) {
        const double now = nowMs();
        if (now - run.execAt > StartLimitMs) Screen::fail("no settled window within 20 s");
        if (window && !samples.empty() && now - lastChange > QuietMs) break;
        pollfd fds[2] = {{screen.fd(), POLLIN, 0}, {run.errorFd, POLLIN, 0}};
        poll(fds, 2, 20);
        run.readErrors();
        if (screen.takeDamage().empty()) continue;
        lastChange = nowMs();
        if (!window) window = screen.findWindow(run.pid);
        if (!window) continue;
        // The window showed these pixels by the time they are read: that time counts.
        const double at = nowMs();
        if (auto pixels = screen.pixels(window); !pixels.empty())
            samples.push_back({at, std::move(pixels)});
    }
    const std::vector<std::uint32_t> settled = screen.pixels(window);
    const bool verbose = std::getenv("DESKTOP_BENCH_VERBOSE");
    std::optional<double> first;
    for (const Sample& sample : samples) {
        const double share = alike(sample.pixels, settled);
        if (verbose)
            std::fprintf(stderr, "  change at %8.2f ms, %6.2f %% of pixels as settled\n",
                         sample.at - run.execAt, 100 * share);
        if (!first && share >= FirstFrameAlike) first = sample.at - run.execAt;
    }
    return {window, first.value_or(lastChange - run.execAt)};
}

int start(int runs, const std::vector<std::string>& programs) {
    Screen screen;
    struct Figures {
        std::vector<double> firstFrame, rss, pss, traceMain, traceFrame;
    };
    std::map<std::string, Figures> figures;
    for (int round = 0; round <= runs; ++round) {
        for (const std::string& program : programs) {
            // The window manager and the X server are done with the program before.
            quiet(screen, BetweenRunsMs);
            Run run(program);
            const double firstFrame = settle(screen, run).second;
            for (const double until = nowMs() + IdleMs; nowMs() < until;) {
                screen.takeDamage();
                usleep(10000);
            }
            const auto [rss, pss] = run.memory();
            if (round == 0) continue; // warm-up: caches filled, nothing reported
            Figures& f = figures[program];
            f.firstFrame.push_back(firstFrame);
            f.rss.push_back(rss);
            f.pss.push_back(pss);
            for (const auto& line : run.trace("main"))
                f.traceMain.push_back(line.at(0));
            for (const auto& line : run.trace("first-frame"))
                f.traceFrame.push_back(line.at(0));
        }
    }
    for (const std::string& program : programs) {
        const Figures& f = figures[program];
        std::printf("%s\n", program.c_str());
        report("exec to first frame on screen", f.firstFrame, "ms");
        if (!f.traceMain.empty()) {
            report("exec to main (own trace)", f.traceMain, "ms");
            report("exec to first frame painted (own trace)", f.traceFrame, "ms");
        }
        report("idle resident set (VmRSS)", f.rss, "MB");
        report("idle proportional set (Pss)", f.pss, "MB");
    }
    if (programs.size() >= 2) {
        const Figures& a = figures[programs[0]];
        const Figures& b = figures[programs[1]];
        std::printf("ratio %s / %s\n", programs[0].c_str(), programs[1].c_str());
        std::printf("  first frame %.2f   resident set %.2f   proportional set %.2f\n",
                    median(a.firstFrame) / median(b.firstFrame), median(a.rss) / median(b.rss),
                    median(a.pss) / median(b.pss));
    }
    return 0;
}

int keys(int presses, const std::string& program) {
    Screen screen;
    Run run(program);
    const Window window = settle(screen, run).first;
    screen.focus(window);
    const XRectangle area = screen.area(window);
    quiet(screen, 200);
    std::vector<double> toPixels;
    int missed = 0;
    for (int i = 0; i < presses; ++i) {
        const KeySym key = i % 2 == 0 ? XK_7 : XK_b;
        const double sent = nowMs();
        screen.key(key, true);
        bool seen = false;
        while (!seen && nowMs() - sent < KeyLimitMs) {
            pollfd fd{screen.fd(), POLLIN, 0};
            poll(&fd, 1, 50);
            const double at = nowMs();
            for (const XRectangle& damaged : screen.takeDamage())
                if (overlaps(damaged, area)) {
                    toPixels.push_back(at - sent);
                    seen = true;
                    break;
                }
        }
        missed += !seen;
        screen.key(key, false);
        quiet(screen, KeyQuietMs);
    }
    std::vector<double> handling;
    for (const auto& line : run.trace("key"))
        if (line.size() == 2) handling.push_back(line[1] - line[0]);
    std::printf("%s\n", program.c_str());
    report("key sent to display repainted on screen", toPixels, "ms");
    report("key reaching window to handled (own trace)", handling, "ms");
    if (missed) std::printf("  %d keys changed nothing on screen within 2 s\n", missed);
    return 0;
}

// Lets time pass with the screen's damage reports read, so that the X connection never backs up.
void pass(Screen& screen, double ms) {
    for (const double until = nowMs() + ms; nowMs() < until;) {
        pollfd fd{screen.fd(), POLLIN, 0};
        poll(&fd, 1, int(std::max(1.0, until - nowMs())));
        screen.takeDamage();
    }
}

int idle(int runs, const std::vector<std::string>& programs) {
    Screen screen;
    struct Figures {
        std::vector<double> perSecond, threads;
    };
    std::map<std::string, Figures> figures;
    for (int round = 0; round < runs; ++round) {
        for (const std::string& program : programs) {
            quiet(screen, BetweenRunsMs);
            Run run(program);
            const Window window = settle(screen, run).first;
            screen.focus(window);
            screen.key(XK_7, true);
            screen.key(XK_7, false);
            pass(screen, IdleAfterMs);
            const std::map<std::string, long long> before = run.switches();
            pass(screen, IdleCountMs);
            const std::map<std::string, long long> after = run.switches();
            long long woken = 0;
            for (const auto& [thread, count] : after) {
                const auto earlier = before.find(thread);
                woken += count - (earlier == before.end() ? 0 : earlier->second);
            }
            figures[program].perSecond.push_back(woken / (IdleCountMs / 1000));
            figures[program].threads.push_back(double(after.size()));
        }
    }
    for (const std::string& program : programs) {
        std::printf("%s\n", program.c_str());
        report("idle wake-ups of all threads", figures[program].perSecond, "/s");
        report("threads", figures[program].threads, "  ");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("OSTAVIN_TRACE", "1", 1);
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "start" && argc >= 4)
            return start(std::max(1, std::atoi(argv[2])),
                         std::vector<std::string>(argv + 3, argv + argc));
        if (mode == "keys" && argc == 4) return keys(std::max(1, std::atoi(argv[2])), argv[3]);
        if (mode == "idle" && argc >= 4)
            return idle(std::max(1, std::atoi(argv[2])),
                        std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "desktop_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: %s start RUNS PROGRAM...\n       %s keys PRESSES PROGRAM\n"
                 "       %s idle RUNS PROGRAM...\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
