// Start-up of the kit's four programs, each from a fresh process to its first window
// painted on the running X display, against a minimal Qt Widgets window built beside it.
// The programs run in turn, the order rotating each round so that none always goes first;
// the figures are medians, and the ratios are medians of the same round's ratios.
//
//   bench_startup [rounds]     (DISPLAY must name an X server; xvfb-run -a will do)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program {
    std::string name, folder, file;
};

using Clock = std::chrono::steady_clock;

// Milliseconds from just before the fork to the first damage of the first top-level
// window that maps, or a negative value when none shows within the time limit.
double timeToFirstPaint(Display *dpy, int damageEvent, const Program &p)
{
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, True); // drop what earlier runs left queued

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(p.folder.c_str()) != 0)
            _exit(127);
        if (FILE *null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDERR_FILENO);
        execl(p.file.c_str(), p.file.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    double ms = -1;
    Damage damage = 0;
    const auto limit = start + std::chrono::seconds(30);
    while (ms < 0 && Clock::now() < limit) {
        if (!XPending(dpy)) {
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, 50);
            if (!XPending(dpy))
                continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify && ev.xmap.event == root && !damage) {
            damage = XDamageCreate(dpy, ev.xmap.window, XDamageReportNonEmpty);
        } else if (ev.type == damageEvent + XDamageNotify) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    if (damage)
        XDamageDestroy(dpy, damage);
    XSelectInput(dpy, root, NoEventMask);
    XSync(dpy, False);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display: run under an X server (xvfb-run -a %s)\n", argv[0]);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no damage extension\n");
        return 2;
    }

    const std::string kit = KIT_BUILD_KIT;
    const std::string self = argv[0];
    const std::string here = self.substr(0, self.find_last_of('/') + 1);
    const std::vector<Program> programs = {
        {"Tarrow", kit + "/Tarrow", "./Tarrow"},
        {"NPC", kit + "/Fennick", "./NPC"},
        {"Quillon", kit + "/Tile Utility", "./Quillon"},
        {"Mp3", kit + "/Mp3", "./Mp3"},
        {"minimal", here.empty() ? "." : here, "./bench_minimal_window"},
    };

    std::map<std::string, std::vector<double>> ms;
    for (int r = 0; r <= rounds; ++r) { // round 0 warms the caches and is not counted
        for (size_t i = 0; i < programs.size(); ++i) {
            const Program &p = programs[(i + r) % programs.size()];
            const double t = timeToFirstPaint(dpy, damageEvent, p);
            if (t < 0) {
                std::fprintf(stderr, "%s showed no window\n", p.name.c_str());
                return 1;
            }
            if (r > 0)
                ms[p.name].push_back(t);
        }
    }

    const std::vector<double> &base = ms["minimal"];
    std::printf("start-up to the first window painted, %d rounds (medians)\n", rounds);
    std::printf("  %-8s %7.1f ms\n", "minimal", median(base));
    for (size_t i = 0; i + 1 < programs.size(); ++i) {
        const std::vector<double> &v = ms[programs[i].name];
        std::vector<double> ratio;
        for (size_t k = 0; k < v.size(); ++k)
            ratio.push_back(v[k] / base[k]);
        std::printf("  %-8s %7.1f ms  %.2fx minimal (goal at most 1.5x)\n", programs[i].name.c_str(),
                    median(v), median(ratio));
    }
    XCloseDisplay(dpy);
    return 0;
}
