// xwatch: runs a command under the current X display and reports how long it took
// from exec to its first top-level window being mapped and to that window's first
// painted frame, then keeps the command running until xwatch is told to stop
// (SIGTERM, SIGINT or SIGHUP), when it ends the command too.
//
//   xwatch [-t TIMEOUT_S] [-i POLL_US] [-s SETTLE_MS] [-w] -- COMMAND [ARGS...]
//
// Output, one fact a line, flushed at once:
//   pid N                         the command's process id
//   map_ms X window 0xW WxH pid=match|unknown
//   paint_ms X [first-look]       time to the first painted frame
//   settled_ms X changes N        with -s: the last change seen within SETTLE_MS
//                                 after the first paint, and how many there were
//   capture_us X captures N       mean cost of one read of the window's pixels
//   ready                         all figures are out (or timed out as NA)
//   exited STATUS                 the command ended by itself
//
// The clock starts when exec has replaced the child's image: the child holds the
// write end of a close-on-exec pipe, so the parent's read returns exactly then.
// A window counts when it is a new child of the root, not override-redirect, and its
// _NET_WM_PID is the command's (or it has none). Painting is found by reading the
// window's pixels with XGetImage every POLL_US microseconds (default 1000; the middle
// column of the window, or with -w the whole window): with no
// window manager the freshly mapped window shows one flat colour (the root's
// background, or its own background pixel), so the first capture that differs from
// the capture taken at map time is the first painted frame. If the window already
// holds more than one colour at its first capture, it was painted before we could
// look; that capture's time is reported and marked "first-look". Times are those at
// which the read that saw the change was sent: the frame was on screen by then, and
// at most one poll interval earlier.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

volatile sig_atomic_t stop = 0;
volatile sig_atomic_t childDone = 0;
int xErrors = 0;

void OnStopSignal(int) { stop = 1; }
void OnChildSignal(int) { childDone = 1; }

int OnXError(Display*, XErrorEvent*)
{
    // The window may vanish between its map and our read of it.
    ++xErrors;
    return 0;
}

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Appends the pixels of one rectangle of a window; false when it could not be read.
bool ReadRect(Display* display, Window w, int x, int y, int width, int height,
              std::vector<unsigned char>& buf)
{
    const int errors = xErrors;
    XImage* image = XGetImage(display, w, x, y, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr || xErrors != errors) {
        if (image != nullptr)
            XDestroyImage(image);
        return false;
    }
    // Keep only the pixel bytes of each row: padding at a row's end is undefined.
    const int bytes = (image->bits_per_pixel * width + 7) / 8;
    for (int row = 0; row < height; ++row) {
        const auto* p = reinterpret_cast<const unsigned char*>(image->data +
                                                                row * image->bytes_per_line);
        buf.insert(buf.end(), p, p + bytes);
    }
    XDestroyImage(image);
    return true;
}

// The window's pixels, or empty when they could not be read. A whole window costs
// the server milliseconds to copy out, which would slow the program being timed and
// coarsen the clock, so by default only a sample is read: the full-height column
// through the window's middle, which crosses its menu bar, toolbar, client area and
// status bar. It is one request, so a frame that arrives while we read is either
// wholly in the sample or not at all (several reads in a row would catch a frame
// half-way, in the lines read after it arrived and not in those before).
std::vector<unsigned char> Capture(Display* display, Window w, int width, int height,
                                   bool whole)
{
    std::vector<unsigned char> buf;
    const bool ok = whole ? ReadRect(display, w, 0, 0, width, height, buf)
                            : ReadRect(display, w, width / 2, 0, 1, height, buf);
    if (!ok)
        buf.clear();
    return buf;
}

bool IsFlat(const std::vector<unsigned char>& buf, int bytesPerPixel)
{
    for (size_t i = static_cast<size_t>(bytesPerPixel); i < buf.size(); ++i)
        if (buf[i] != buf[i % static_cast<size_t>(bytesPerPixel)])
            return false;
    return true;
}

// The window's _NET_WM_PID, or 0 when it has none.
long WindowPid(Display* display, Window w)
{
    const Atom atomPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom atomType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, w, atomPid, 0, 1, False, XA_CARDINAL, &atomType, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
        if (atomType == XA_CARDINAL && format == 32 && items == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

void Usage()
{
    std::fprintf(stderr, "usage: xwatch [-t TIMEOUT_S] [-i POLL_US] [-s SETTLE_MS] [-w] -- COMMAND [ARGS...]\n");
    std::exit(2);
}

void EndChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int n = 0; n < 200; ++n) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    double timeoutMs = 20000.0;
    long pollUs = 1000;
    double settleMs = 0.0;
    bool whole = false;
    int argIndex = 1;
    for (; argIndex < argc; ++argIndex) {
        const std::string arg = argv[argIndex];
        if (arg == "--") {
            ++argIndex;
            break;
        }
        if (arg == "-t" && argIndex + 1 < argc)
            timeoutMs = std::atof(argv[++argIndex]) * 1000.0;
        else if (arg == "-w")
            whole = true;
        else if (arg == "-s" && argIndex + 1 < argc)
            settleMs = std::atof(argv[++argIndex]);
        else if (arg == "-i" && argIndex + 1 < argc)
            pollUs = std::atol(argv[++argIndex]);
        else
            Usage();
    }
    if (argIndex >= argc || pollUs <= 0)
        Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xwatch: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    const Window wndRoot = DefaultRootWindow(display);
    XSelectInput(display, wndRoot, SubstructureNotifyMask);
    XSync(display, False); // listening before the command starts: no map is missed

    struct sigaction sa{};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sa.sa_handler = OnChildSignal;
    sa.sa_flags = SA_NOCLDSTOP;
    sigaction(SIGCHLD, &sa, nullptr);

    int fdsExec[2];
    if (pipe2(fdsExec, O_CLOEXEC) != 0) {
        std::perror("xwatch: pipe");
        return 1;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("xwatch: fork");
        return 1;
    }
    if (pid == 0) {
        close(fdsExec[0]);
        close(ConnectionNumber(display));
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        execvp(argv[argIndex], argv + argIndex);
        const int err = errno;
        (void)!write(fdsExec[1], &err, sizeof err);
        _exit(127);
    }
    close(fdsExec[1]);
    int execErr = 0;
    ssize_t bytesRead;
    do
        bytesRead = read(fdsExec[0], &execErr, sizeof execErr);
    while (bytesRead < 0 && errno == EINTR);
    const double startMs = NowMs();
    close(fdsExec[0]);
    if (bytesRead > 0) {
        std::fprintf(stderr, "xwatch: cannot run %s: %s\n", argv[argIndex], std::strerror(execErr));
        waitpid(pid, nullptr, 0);
        return 127;
    }
    std::printf("pid %ld\n", static_cast<long>(pid));
    std::fflush(stdout);

    enum class EPhase { waitMap, waitPaint, settle, done };
    EPhase ePhase = EPhase::waitMap;
    Window wndTop = None;
    int width = 0, height = 0, bytesPerPixel = 4;
    std::vector<unsigned char> first, last;
    double nextPollMs = 0.0, paintMs = 0.0, lastChangeMs = 0.0, captureMs = 0.0;
    int captures = 0, changes = 0;
    const double pollMs = static_cast<double>(pollUs) / 1e3;
    const int fdX = ConnectionNumber(display);

    auto OnPainted = [&](double atMs, const char* note) {
        paintMs = lastChangeMs = atMs;
        std::printf("paint_ms %.3f%s\n", atMs, note);
        std::fflush(stdout);
        ePhase = settleMs > 0 ? EPhase::settle : EPhase::done;
    };
    // Reads the window once; returns the time the read was asked for.
    auto Poll = [&](std::vector<unsigned char>& buf) {
        const double askMs = NowMs();
        buf = Capture(display, wndTop, width, height, whole);
        captureMs += NowMs() - askMs;
        ++captures;
        nextPollMs += pollMs;
        if (nextPollMs < NowMs())
            nextPollMs = NowMs() + pollMs;
        return askMs - startMs;
    };

    while (!stop && !childDone && ePhase != EPhase::done) {
        while (XPending(display) > 0) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ePhase != EPhase::waitMap || ev.type != MapNotify || ev.xmap.event != wndRoot ||
                ev.xmap.override_redirect)
                continue;
            const double mapMs = NowMs() - startMs;
            const long mappedPid = WindowPid(display, ev.xmap.window);
            if (mappedPid != 0 && mappedPid != pid)
                continue;
            XWindowAttributes attr;
            if (!XGetWindowAttributes(display, ev.xmap.window, &attr))
                continue;
            wndTop = ev.xmap.window;
            width = attr.width;
            height = attr.height;
            bytesPerPixel = attr.depth > 16 ? 4 : (attr.depth > 8 ? 2 : 1);
            std::printf("map_ms %.3f window 0x%lx %dx%d pid=%s\n", mapMs,
                        static_cast<unsigned long>(wndTop), width, height,
                        mappedPid != 0 ? "match" : "unknown");
            std::fflush(stdout);
            ePhase = EPhase::waitPaint;
            nextPollMs = NowMs();
            const double atMs = Poll(first);
            if (!first.empty() && !IsFlat(first, bytesPerPixel)) {
                last = first;
                OnPainted(atMs, " first-look");
            }
        }
        const double nowMs = NowMs();
        if (ePhase == EPhase::settle && nowMs - startMs >= paintMs + settleMs) {
            std::printf("settled_ms %.3f changes %d\n", lastChangeMs, changes);
            ePhase = EPhase::done;
            break;
        }
        if (ePhase != EPhase::settle && nowMs - startMs > timeoutMs) {
            std::printf(ePhase == EPhase::waitMap ? "map_ms NA\npaint_ms NA\n" : "paint_ms NA\n");
            ePhase = EPhase::done;
            break;
        }
        if (ePhase != EPhase::waitMap && nowMs >= nextPollMs) {
            std::vector<unsigned char> now;
            const double atMs = Poll(now);
            if (now.empty())
                continue;
            if (ePhase == EPhase::waitPaint) {
                if (first.empty())
                    first = now;
                else if (now != first) {
                    last = std::move(now);
                    OnPainted(atMs, "");
                }
            } else if (now != last) {
                lastChangeMs = atMs;
                ++changes;
                last = std::move(now);
            }
            continue;
        }
        int waitMs = 50;
        if (ePhase != EPhase::waitMap) {
            const double left = nextPollMs - NowMs();
            waitMs = left <= 0 ? 0 : static_cast<int>(left) + 1;
        }
        pollfd pfd{fdX, POLLIN, 0};
        poll(&pfd, 1, waitMs);
    }
    if (captures > 0)
        std::printf("capture_us %.1f captures %d\n", captureMs * 1e3 / captures, captures);
    std::printf("ready\n");
    std::fflush(stdout);

    // Stay with the command until told to stop; nothing more is read from X.
    sigset_t setAll, setOld;
    sigemptyset(&setAll);
    sigaddset(&setAll, SIGTERM);
    sigaddset(&setAll, SIGINT);
    sigaddset(&setAll, SIGHUP);
    sigaddset(&setAll, SIGCHLD);
    sigprocmask(SIG_BLOCK, &setAll, &setOld);
    while (!stop && !childDone)
        sigsuspend(&setOld);
    sigprocmask(SIG_SETMASK, &setOld, nullptr);

    if (childDone) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("exited %d\n", WIFEXITED(status) ? WEXITSTATUS(status)
                                                          : 128 + WTERMSIG(status));
            std::fflush(stdout);
            XCloseDisplay(display);
            return 0;
        }
    }
    EndChild(pid);
    XCloseDisplay(display);
    return 0;
}
