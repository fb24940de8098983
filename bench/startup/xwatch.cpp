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

volatile sig_atomic_t s_bStop = 0;
volatile sig_atomic_t s_bChildDone = 0;
int s_nXErrors = 0;

void OnStopSignal(int) { s_bStop = 1; }
void OnChildSignal(int) { s_bChildDone = 1; }

int OnXError(Display*, XErrorEvent*)
{
    // The window may vanish between its map and our read of it.
    ++s_nXErrors;
    return 0;
}

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Appends the pixels of one rectangle of a window; false when it could not be read.
bool ReadRect(Display* pDisplay, Window w, int x, int y, int nWidth, int nHeight,
              std::vector<unsigned char>& buf)
{
    const int nErrors = s_nXErrors;
    XImage* pImage = XGetImage(pDisplay, w, x, y, static_cast<unsigned>(nWidth),
                               static_cast<unsigned>(nHeight), AllPlanes, ZPixmap);
    if (pImage == nullptr || s_nXErrors != nErrors) {
        if (pImage != nullptr)
            XDestroyImage(pImage);
        return false;
    }
    // Keep only the pixel bytes of each row: padding at a row's end is undefined.
    const int nBytes = (pImage->bits_per_pixel * nWidth + 7) / 8;
    for (int nRow = 0; nRow < nHeight; ++nRow) {
        const auto* p = reinterpret_cast<const unsigned char*>(pImage->data +
                                                                nRow * pImage->bytes_per_line);
        buf.insert(buf.end(), p, p + nBytes);
    }
    XDestroyImage(pImage);
    return true;
}

// The window's pixels, or empty when they could not be read. A whole window costs
// the server milliseconds to copy out, which would slow the program being timed and
// coarsen the clock, so by default only a sample is read: the full-height column
// through the window's middle, which crosses its menu bar, toolbar, client area and
// status bar. It is one request, so a frame that arrives while we read is either
// wholly in the sample or not at all (several reads in a row would catch a frame
// half-way, in the lines read after it arrived and not in those before).
std::vector<unsigned char> Capture(Display* pDisplay, Window w, int nWidth, int nHeight,
                                   bool bWhole)
{
    std::vector<unsigned char> buf;
    const bool bOk = bWhole ? ReadRect(pDisplay, w, 0, 0, nWidth, nHeight, buf)
                            : ReadRect(pDisplay, w, nWidth / 2, 0, 1, nHeight, buf);
    if (!bOk)
        buf.clear();
    return buf;
}

bool IsFlat(const std::vector<unsigned char>& buf, int nBytesPerPixel)
{
    for (size_t i = static_cast<size_t>(nBytesPerPixel); i < buf.size(); ++i)
        if (buf[i] != buf[i % static_cast<size_t>(nBytesPerPixel)])
            return false;
    return true;
}

// The window's _NET_WM_PID, or 0 when it has none.
long WindowPid(Display* pDisplay, Window w)
{
    const Atom atomPid = XInternAtom(pDisplay, "_NET_WM_PID", False);
    Atom atomType = None;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    long nPid = 0;
    if (XGetWindowProperty(pDisplay, w, atomPid, 0, 1, False, XA_CARDINAL, &atomType, &nFormat,
                           &nItems, &nAfter, &pData) == Success &&
        pData != nullptr) {
        if (atomType == XA_CARDINAL && nFormat == 32 && nItems == 1)
            nPid = *reinterpret_cast<long*>(pData);
        XFree(pData);
    }
    return nPid;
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
    double dTimeoutMs = 20000.0;
    long nPollUs = 1000;
    double dSettleMs = 0.0;
    bool bWhole = false;
    int nArg = 1;
    for (; nArg < argc; ++nArg) {
        const std::string strArg = argv[nArg];
        if (strArg == "--") {
            ++nArg;
            break;
        }
        if (strArg == "-t" && nArg + 1 < argc)
            dTimeoutMs = std::atof(argv[++nArg]) * 1000.0;
        else if (strArg == "-w")
            bWhole = true;
        else if (strArg == "-s" && nArg + 1 < argc)
            dSettleMs = std::atof(argv[++nArg]);
        else if (strArg == "-i" && nArg + 1 < argc)
            nPollUs = std::atol(argv[++nArg]);
        else
            Usage();
    }
    if (nArg >= argc || nPollUs <= 0)
        Usage();

    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "xwatch: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    const Window wndRoot = DefaultRootWindow(pDisplay);
    XSelectInput(pDisplay, wndRoot, SubstructureNotifyMask);
    XSync(pDisplay, False); // listening before the command starts: no map is missed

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
        close(ConnectionNumber(pDisplay));
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        execvp(argv[nArg], argv + nArg);
        const int nErr = errno;
        (void)!write(fdsExec[1], &nErr, sizeof nErr);
        _exit(127);
    }
    close(fdsExec[1]);
    int nExecErr = 0;
    ssize_t nRead;
    do
        nRead = read(fdsExec[0], &nExecErr, sizeof nExecErr);
    while (nRead < 0 && errno == EINTR);
    const double dStartMs = NowMs();
    close(fdsExec[0]);
    if (nRead > 0) {
        std::fprintf(stderr, "xwatch: cannot run %s: %s\n", argv[nArg], std::strerror(nExecErr));
        waitpid(pid, nullptr, 0);
        return 127;
    }
    std::printf("pid %ld\n", static_cast<long>(pid));
    std::fflush(stdout);

    enum class EPhase { waitMap, waitPaint, settle, done };
    EPhase ePhase = EPhase::waitMap;
    Window wndTop = None;
    int nWidth = 0, nHeight = 0, nBytesPerPixel = 4;
    std::vector<unsigned char> first, last;
    double dNextPollMs = 0.0, dPaintMs = 0.0, dLastChangeMs = 0.0, dCaptureMs = 0.0;
    int nCaptures = 0, nChanges = 0;
    const double dPollMs = static_cast<double>(nPollUs) / 1e3;
    const int fdX = ConnectionNumber(pDisplay);

    auto OnPainted = [&](double dAtMs, const char* pszNote) {
        dPaintMs = dLastChangeMs = dAtMs;
        std::printf("paint_ms %.3f%s\n", dAtMs, pszNote);
        std::fflush(stdout);
        ePhase = dSettleMs > 0 ? EPhase::settle : EPhase::done;
    };
    // Reads the window once; returns the time the read was asked for.
    auto Poll = [&](std::vector<unsigned char>& buf) {
        const double dAskMs = NowMs();
        buf = Capture(pDisplay, wndTop, nWidth, nHeight, bWhole);
        dCaptureMs += NowMs() - dAskMs;
        ++nCaptures;
        dNextPollMs += dPollMs;
        if (dNextPollMs < NowMs())
            dNextPollMs = NowMs() + dPollMs;
        return dAskMs - dStartMs;
    };

    while (!s_bStop && !s_bChildDone && ePhase != EPhase::done) {
        while (XPending(pDisplay) > 0) {
            XEvent ev;
            XNextEvent(pDisplay, &ev);
            if (ePhase != EPhase::waitMap || ev.type != MapNotify || ev.xmap.event != wndRoot ||
                ev.xmap.override_redirect)
                continue;
            const double dMapMs = NowMs() - dStartMs;
            const long nPid = WindowPid(pDisplay, ev.xmap.window);
            if (nPid != 0 && nPid != pid)
                continue;
            XWindowAttributes attr;
            if (!XGetWindowAttributes(pDisplay, ev.xmap.window, &attr))
                continue;
            wndTop = ev.xmap.window;
            nWidth = attr.width;
            nHeight = attr.height;
            nBytesPerPixel = attr.depth > 16 ? 4 : (attr.depth > 8 ? 2 : 1);
            std::printf("map_ms %.3f window 0x%lx %dx%d pid=%s\n", dMapMs,
                        static_cast<unsigned long>(wndTop), nWidth, nHeight,
                        nPid != 0 ? "match" : "unknown");
            std::fflush(stdout);
            ePhase = EPhase::waitPaint;
            dNextPollMs = NowMs();
            const double dAtMs = Poll(first);
            if (!first.empty() && !IsFlat(first, nBytesPerPixel)) {
                last = first;
                OnPainted(dAtMs, " first-look");
            }
        }
        const double dNow = NowMs();
        if (ePhase == EPhase::settle && dNow - dStartMs >= dPaintMs + dSettleMs) {
            std::printf("settled_ms %.3f changes %d\n", dLastChangeMs, nChanges);
            ePhase = EPhase::done;
            break;
        }
        if (ePhase != EPhase::settle && dNow - dStartMs > dTimeoutMs) {
            std::printf(ePhase == EPhase::waitMap ? "map_ms NA\npaint_ms NA\n" : "paint_ms NA\n");
            ePhase = EPhase::done;
            break;
        }
        if (ePhase != EPhase::waitMap && dNow >= dNextPollMs) {
            std::vector<unsigned char> now;
            const double dAtMs = Poll(now);
            if (now.empty())
                continue;
            if (ePhase == EPhase::waitPaint) {
                if (first.empty())
                    first = now;
                else if (now != first) {
                    last = std::move(now);
                    OnPainted(dAtMs, "");
                }
            } else if (now != last) {
                dLastChangeMs = dAtMs;
                ++nChanges;
                last = std::move(now);
            }
            continue;
        }
        int nWaitMs = 50;
        if (ePhase != EPhase::waitMap) {
            const double dLeft = dNextPollMs - NowMs();
            nWaitMs = dLeft <= 0 ? 0 : static_cast<int>(dLeft) + 1;
        }
        pollfd pfd{fdX, POLLIN, 0};
        poll(&pfd, 1, nWaitMs);
    }
    if (nCaptures > 0)
        std::printf("capture_us %.1f captures %d\n", dCaptureMs * 1e3 / nCaptures, nCaptures);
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
    while (!s_bStop && !s_bChildDone)
        sigsuspend(&setOld);
    sigprocmask(SIG_SETMASK, &setOld, nullptr);

    if (s_bChildDone) {
        int nStatus = 0;
        if (waitpid(pid, &nStatus, WNOHANG) == pid) {
            std::printf("exited %d\n", WIFEXITED(nStatus) ? WEXITSTATUS(nStatus)
                                                          : 128 + WTERMSIG(nStatus));
            std::fflush(stdout);
            XCloseDisplay(pDisplay);
            return 0;
        }
    }
    EndChild(pid);
    XCloseDisplay(pDisplay);
    return 0;
}
