// xinput: times input and resizes of a running program through the X server, as
// a player sees them: XTest input goes in, and the clock stops when the pixels
// change on the screen (XDamage says something was drawn, XGetImage confirms it
// was what we wait for).
//
//   xinput -p PID [-n ROUNDS] [-q QUIET_MS] press X Y W H
//   xinput -p PID [-n ROUNDS] [-q QUIET_MS] drag-board
//   xinput -p PID [-n ROUNDS] [-q QUIET_MS] resize DW DH
//
// The window is the largest mapped top-level window whose _NET_WM_PID is PID
// (waited for up to 20 s); coordinates are in that window. No window manager is expected.
//
//   press      presses the left button at the middle of the rectangle X Y W H (a push
//              button), waits until its pressed look is drawn and the window is
//              quiet, then releases: time from the release to the rectangle's
//              pixels changing (its released look).
//   drag-board finds the game's board (its long black border lines), a free cell and
//              a piece above or below it, and drags that piece one cell into the
//              free cell and, next round, back, with motion events in between;
//              time from the
//              release to the inside of the free cell's square changing (the piece
//              drawn at its new place, or its old place cleared).
//   resize     resizes the window by DW x DH pixels and back, in turn: time from
//              the resize request to the last change drawn before QUIET_MS of
//              quiet (the window laid out again and repainted), with the first
//              change beside it. Each size's final pixels are compared with
//              those of the first time at that size.
//
// Output: one line a round ("round N ms X [first_ms Y]"), then
// "median_ms X min_ms X max_ms X rounds N failed N" (and "mismatched N" for resize).
// Exit status 1 when the window or the board is not found.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

Display* display = nullptr;
Window wnd = None;
int damageEvent = 0;
double quietTimeMs = 40.0;

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int OnXError(Display*, XErrorEvent*) { return 0; }

struct SRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Intersects(const SRect& o) const
    {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// The pixels of a rectangle of the window, 4 bytes a pixel, rows packed.
std::vector<unsigned char> Read(const SRect& rc)
{
    std::vector<unsigned char> buf;
    XImage* image = XGetImage(display, wnd, rc.x, rc.y, static_cast<unsigned>(rc.w),
                               static_cast<unsigned>(rc.h), AllPlanes, ZPixmap);
    if (image == nullptr)
        return buf;
    const int bytes = image->bits_per_pixel / 8 * rc.w;
    for (int y = 0; y < rc.h; ++y) {
        const auto* p = reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
        buf.insert(buf.end(), p, p + bytes);
    }
    XDestroyImage(image);
    return buf;
}

// The next damage notice, waiting until untilMs at most.
std::optional<SRect> NextDamage(double untilMs)
{
    for (;;) {
        while (XPending(display) > 0) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ev.type == damageEvent + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
                return SRect{d.area.x, d.area.y, d.area.width, d.area.height};
            }
        }
        const double left = untilMs - NowMs();
        if (left <= 0)
            return std::nullopt;
        pollfd pfd{ConnectionNumber(display), POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(left) + 1);
    }
}

// Waits until nothing has been drawn for the quiet time (at most 3 s); returns
// the time of the last damage seen, or 0 when there was none.
double WaitQuiet(double quietMs)
{
    double last = 0;
    const double giveUp = NowMs() + 3000;
    while (NowMs() < giveUp) {
        if (!NextDamage(NowMs() + quietMs))
            break;
        last = NowMs();
    }
    return last;
}

Window FindWindow(long pid)
{
    const Atom atomPid = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned childCount = 0;
    Window best = None;
    long bestArea = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &childCount))
        return None;
    for (unsigned i = 0; i < childCount; ++i) {
        XWindowAttributes attr;
        if (!XGetWindowAttributes(display, children[i], &attr) || attr.map_state != IsViewable ||
            attr.override_redirect)
            continue;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long wndPid = 0;
        if (XGetWindowProperty(display, children[i], atomPid, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success && data != nullptr) {
            if (items == 1)
                wndPid = *reinterpret_cast<long*>(data);
            XFree(data);
        }
        const long area = static_cast<long>(attr.width) * attr.height;
        if (wndPid == pid && area > bestArea) {
            best = children[i];
            bestArea = area;
        }
    }
    if (children != nullptr)
        XFree(children);
    return best;
}

void WindowGeometry(int& x, int& y, int& w, int& h)
{
    XWindowAttributes attr;
    XGetWindowAttributes(display, wnd, &attr);
    Window child = None;
    XTranslateCoordinates(display, wnd, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    w = attr.width;
    h = attr.height;
}

void MovePointer(int x, int y)
{
    int wx, wy, ww, wh;
    WindowGeometry(wx, wy, ww, wh);
    XTestFakeMotionEvent(display, -1, wx + x, wy + y, CurrentTime);
    XSync(display, False);
}

void Button(bool down)
{
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

// Releases the button and times until the pixels of watchRect differ from before.
// Negative when they did not change within a second.
double TimeRelease(const SRect& watchRect)
{
    const std::vector<unsigned char> before = Read(watchRect);
    const double t0 = NowMs();
    Button(false);
    const double giveUp = t0 + 1000;
    for (;;) {
        const std::optional<SRect> rc = NextDamage(giveUp);
        if (!rc)
            return -1;
        if (!rc->Intersects(watchRect))
            continue;
        const double t = NowMs();
        if (Read(watchRect) != before)
            return t - t0;
    }
}

struct SResult {
    std::vector<double> ms, firstMs;
    int failed = 0, mismatched = 0;
};

void Print(const SResult& r, bool mismatches)
{
    std::vector<double> v = r.ms;
    std::sort(v.begin(), v.end());
    if (v.empty()) {
        std::printf("median_ms NA min_ms NA max_ms NA rounds 0 failed %d\n", r.failed);
        return;
    }
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("median_ms %.3f min_ms %.3f max_ms %.3f rounds %zu failed %d", median, v.front(), v.back(), n,
                r.failed);
    if (!r.firstMs.empty()) {
        std::vector<double> f = r.firstMs;
        std::sort(f.begin(), f.end());
        std::printf(" first_median_ms %.3f", f.size() % 2 ? f[f.size() / 2]
                                                           : (f[f.size() / 2 - 1] + f[f.size() / 2]) / 2);
    }
    if (mismatches)
        std::printf(" mismatched %d", r.mismatched);
    std::printf("\n");
}

void Record(SResult& r, int round, double ms)
{
    if (ms < 0) {
        ++r.failed;
        std::printf("round %d NA\n", round);
    } else {
        r.ms.push_back(ms);
        std::printf("round %d ms %.3f\n", round, ms);
    }
    std::fflush(stdout);
}

SResult RunPress(int rounds, const SRect& buttonRect)
{
    SResult r;
    const SRect watchRect{buttonRect.x + 3, buttonRect.y + 3, buttonRect.w - 6, buttonRect.h - 6};
    for (int i = 1; i <= rounds; ++i) {
        MovePointer(buttonRect.x + buttonRect.w / 2, buttonRect.y + buttonRect.h / 2);
        Button(true);
        WaitQuiet(quietTimeMs);  // the pressed look is on the screen
        Record(r, i, TimeRelease(watchRect));
        WaitQuiet(quietTimeMs);
    }
    return r;
}

// The board as the end-to-end tests find it: the left and right border lines are
// the only black columns longer than 200 pixels (the view's own one-pixel border,
// when black, stands outside them).
struct SBoard {
    int originX = 0, originY = 0, cellW = 0, cellH = 0;
    SRect Cell(int cx, int cy, int margin) const
    {
        return {originX + cellW * cx + margin, originY + cellH * cy + margin, cellW - 2 * margin,
                cellH - 2 * margin};
    }
};

std::optional<SBoard> FindBoard(const std::vector<unsigned char>& px, int width, int height)
{
    auto IsBlack = [&](int x, int y) {
        const unsigned char* p = &px[(static_cast<size_t>(y) * width + x) * 4];
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    struct SColumn { int x, top, len; };
    std::vector<std::vector<SColumn>> groups;
    for (int x = 0; x < width; ++x) {
        int run = 0, best = 0, bestTop = 0;
        for (int y = 0; y < height; ++y) {
            run = IsBlack(x, y) ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestTop = y - run + 1;
            }
        }
        if (best < 200)
            continue;
        if (!groups.empty() && x - groups.back().back().x == 1)
            groups.back().push_back({x, bestTop, best});
        else
            groups.push_back({{x, bestTop, best}});
    }
    if (groups.size() >= 4)
        groups = std::vector<std::vector<SColumn>>(groups.begin() + 1, groups.end() - 1);
    if (groups.size() < 2)
        return std::nullopt;
    SBoard b;
    const auto& left = groups.front();
    const auto& right = groups.back();
    b.originX = left.back().x + 1;
    b.originY = left.front().top + 2;
    b.cellH = (left.front().len - 4) / 5;
    b.cellW = (right.front().x - b.originX) / 4;
    return b;
}

SResult RunDragBoard(int rounds, bool& found)
{
    SResult r;
    int wx, wy, ww, wh;
    WindowGeometry(wx, wy, ww, wh);
    const std::vector<unsigned char> px = Read({0, 0, ww, wh});
    const std::optional<SBoard> board = FindBoard(px, ww, wh);
    found = false;
    if (!board || px.empty())
        return r;
    auto IsFree = [&](int cx, int cy) {
        const SRect rc = board->Cell(cx, cy, 2);
        for (int y = rc.y; y < rc.y + rc.h; ++y)
            for (int x = rc.x; x < rc.x + rc.w; ++x) {
                const unsigned char* p = &px[(static_cast<size_t>(y) * ww + x) * 4];
                if (p[0] != 192 || p[1] != 192 || p[2] != 192)
                    return false;
            }
        return true;
    };
    // A free cell and a piece beside it, above or below.
    int fx = -1, fy = -1, ny = 0;
    for (int cy = 0; cy < 5 && fx < 0; ++cy)
        for (int cx = 0; cx < 4 && fx < 0; ++cx)
            for (const int beside : {cy - 1, cy + 1})
                if (fx < 0 && beside >= 0 && beside < 5 && IsFree(cx, cy) && !IsFree(cx, beside)) {
                    fx = cx;
                    fy = cy;
                    ny = beside;
                }
    if (fx < 0)
        return r;
    found = true;
    std::printf("board origin %d %d cell %d x %d; free cell %d %d, piece on %d %d\n", board->originX,
                board->originY, board->cellW, board->cellH, fx, fy, fx, ny);
    const SRect watchRect = board->Cell(fx, fy, 4);
    const SRect pieceRect = board->Cell(fx, ny, 0);
    const SRect freeRect = board->Cell(fx, fy, 0);
    for (int i = 1; i <= rounds; ++i) {
        const SRect& from = i % 2 ? pieceRect : freeRect;
        const SRect& to = i % 2 ? freeRect : pieceRect;
        const int x0 = from.x + from.w / 2, y0 = from.y + from.h / 2;
        const int dy = (to.y + to.h / 2) - y0;
        MovePointer(x0, y0);
        Button(true);
        WaitQuiet(5);
        constexpr int kSteps = 8;
        for (int n = 1; n <= kSteps; ++n) {
            MovePointer(x0, y0 + dy * n / kSteps);
            usleep(2000);
        }
        WaitQuiet(quietTimeMs);  // the drag frame is on the screen
        Record(r, i, TimeRelease(watchRect));
        WaitQuiet(quietTimeMs);
    }
    return r;
}

SResult RunResize(int rounds, int dw, int dh)
{
    SResult r;
    int wx, wy, w0, h0;
    WindowGeometry(wx, wy, w0, h0);
    std::vector<unsigned char> refs[2];
    for (int i = 1; i <= rounds; ++i) {
        const int side = i % 2;  // 1: larger, 0: back to the first size
        const int w = side ? w0 + dw : w0, h = side ? h0 + dh : h0;
        const double t0 = NowMs();
        XResizeWindow(display, wnd, static_cast<unsigned>(w), static_cast<unsigned>(h));
        XFlush(display);
        double first = -1, last = -1;
        const double giveUp = t0 + 3000;
        while (NowMs() < giveUp) {
            if (!NextDamage(NowMs() + quietTimeMs))
                break;
            last = NowMs() - t0;
            if (first < 0)
                first = last;
        }
        Record(r, i, last);
        if (first >= 0)
            r.firstMs.push_back(first);
        int x, y, ww, hh;
        WindowGeometry(x, y, ww, hh);
        std::vector<unsigned char> now = Read({0, 0, ww, hh});
        if (ww != w || hh != h)
            ++r.mismatched;
        else if (refs[side].empty())
            refs[side] = std::move(now);
        else if (now != refs[side])
            ++r.mismatched;
    }
    return r;
}

void Usage()
{
    std::fprintf(stderr, "usage: xinput -p PID [-n ROUNDS] [-q QUIET_MS] press X Y W H | drag-board | resize DW DH\n");
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    long pid = 0;
    int rounds = 21;
    int argIndex = 1;
    for (; argIndex < argc && argv[argIndex][0] == '-'; ++argIndex) {
        const std::string arg = argv[argIndex];
        if (argIndex + 1 >= argc)
            Usage();
        if (arg == "-p")
            pid = std::atol(argv[++argIndex]);
        else if (arg == "-n")
            rounds = std::atoi(argv[++argIndex]);
        else if (arg == "-q")
            quietTimeMs = std::atof(argv[++argIndex]);
        else
            Usage();
    }
    if (argIndex >= argc || pid <= 0)
        Usage();
    const std::string mode = argv[argIndex++];

    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xinput: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    int dummy = 0, major = 0, minor = 0, damageError = 0;
    if (!XTestQueryExtension(display, &dummy, &dummy, &major, &minor) ||
        !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "xinput: the X server lacks XTest or DAMAGE\n");
        return 1;
    }
    // The program may still be starting: its window is waited for up to 20 s.
    for (int n = 0; n < 400 && (wnd = FindWindow(pid)) == None; ++n)
        usleep(50000);
    if (wnd == None) {
        std::fprintf(stderr, "xinput: no window of process %ld\n", pid);
        return 1;
    }
    XDamageCreate(display, wnd, XDamageReportRawRectangles);
    XSync(display, False);
    WaitQuiet(100);

    SResult r;
    bool mismatches = false;
    if (mode == "press" && argIndex + 4 == argc) {
        r = RunPress(rounds, {std::atoi(argv[argIndex]), std::atoi(argv[argIndex + 1]), std::atoi(argv[argIndex + 2]),
                               std::atoi(argv[argIndex + 3])});
    } else if (mode == "drag-board" && argIndex == argc) {
        bool found = false;
        r = RunDragBoard(rounds, found);
        if (!found) {
            std::fprintf(stderr, "xinput: no board with a movable piece on the screen\n");
            return 1;
        }
    } else if (mode == "resize" && argIndex + 2 == argc) {
        r = RunResize(rounds, std::atoi(argv[argIndex]), std::atoi(argv[argIndex + 1]));
        mismatches = true;
    } else {
        Usage();
    }
    Print(r, mismatches);
    XCloseDisplay(display);
    return 0;
}
