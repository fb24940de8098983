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

Display* s_pDisplay = nullptr;
Window s_wnd = None;
int s_nDamageEvent = 0;
double s_dQuietMs = 40.0;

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
    XImage* pImage = XGetImage(s_pDisplay, s_wnd, rc.x, rc.y, static_cast<unsigned>(rc.w),
                               static_cast<unsigned>(rc.h), AllPlanes, ZPixmap);
    if (pImage == nullptr)
        return buf;
    const int nBytes = pImage->bits_per_pixel / 8 * rc.w;
    for (int y = 0; y < rc.h; ++y) {
        const auto* p = reinterpret_cast<const unsigned char*>(pImage->data + y * pImage->bytes_per_line);
        buf.insert(buf.end(), p, p + nBytes);
    }
    XDestroyImage(pImage);
    return buf;
}

// The next damage notice, waiting until dUntilMs at most.
std::optional<SRect> NextDamage(double dUntilMs)
{
    for (;;) {
        while (XPending(s_pDisplay) > 0) {
            XEvent ev;
            XNextEvent(s_pDisplay, &ev);
            if (ev.type == s_nDamageEvent + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
                return SRect{d.area.x, d.area.y, d.area.width, d.area.height};
            }
        }
        const double dLeft = dUntilMs - NowMs();
        if (dLeft <= 0)
            return std::nullopt;
        pollfd pfd{ConnectionNumber(s_pDisplay), POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(dLeft) + 1);
    }
}

// Waits until nothing has been drawn for the quiet time (at most 3 s); returns
// the time of the last damage seen, or 0 when there was none.
double WaitQuiet(double dQuietMs)
{
    double dLast = 0;
    const double dGiveUp = NowMs() + 3000;
    while (NowMs() < dGiveUp) {
        if (!NextDamage(NowMs() + dQuietMs))
            break;
        dLast = NowMs();
    }
    return dLast;
}

Window FindWindow(long nPid)
{
    const Atom atomPid = XInternAtom(s_pDisplay, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *pChildren = nullptr;
    unsigned nChildren = 0;
    Window best = None;
    long nBestArea = 0;
    if (!XQueryTree(s_pDisplay, DefaultRootWindow(s_pDisplay), &root, &parent, &pChildren, &nChildren))
        return None;
    for (unsigned i = 0; i < nChildren; ++i) {
        XWindowAttributes attr;
        if (!XGetWindowAttributes(s_pDisplay, pChildren[i], &attr) || attr.map_state != IsViewable ||
            attr.override_redirect)
            continue;
        Atom type = None;
        int nFormat = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* pData = nullptr;
        long nWndPid = 0;
        if (XGetWindowProperty(s_pDisplay, pChildren[i], atomPid, 0, 1, False, XA_CARDINAL, &type, &nFormat,
                               &nItems, &nAfter, &pData) == Success && pData != nullptr) {
            if (nItems == 1)
                nWndPid = *reinterpret_cast<long*>(pData);
            XFree(pData);
        }
        const long nArea = static_cast<long>(attr.width) * attr.height;
        if (nWndPid == nPid && nArea > nBestArea) {
            best = pChildren[i];
            nBestArea = nArea;
        }
    }
    if (pChildren != nullptr)
        XFree(pChildren);
    return best;
}

void WindowGeometry(int& x, int& y, int& w, int& h)
{
    XWindowAttributes attr;
    XGetWindowAttributes(s_pDisplay, s_wnd, &attr);
    Window child = None;
    XTranslateCoordinates(s_pDisplay, s_wnd, DefaultRootWindow(s_pDisplay), 0, 0, &x, &y, &child);
    w = attr.width;
    h = attr.height;
}

void MovePointer(int x, int y)
{
    int wx, wy, ww, wh;
    WindowGeometry(wx, wy, ww, wh);
    XTestFakeMotionEvent(s_pDisplay, -1, wx + x, wy + y, CurrentTime);
    XSync(s_pDisplay, False);
}

void Button(bool bDown)
{
    XTestFakeButtonEvent(s_pDisplay, 1, bDown ? True : False, CurrentTime);
    XFlush(s_pDisplay);
}

// Releases the button and times until the pixels of rcWatch differ from before.
// Negative when they did not change within a second.
double TimeRelease(const SRect& rcWatch)
{
    const std::vector<unsigned char> before = Read(rcWatch);
    const double t0 = NowMs();
    Button(false);
    const double dGiveUp = t0 + 1000;
    for (;;) {
        const std::optional<SRect> rc = NextDamage(dGiveUp);
        if (!rc)
            return -1;
        if (!rc->Intersects(rcWatch))
            continue;
        const double t = NowMs();
        if (Read(rcWatch) != before)
            return t - t0;
    }
}

struct SResult {
    std::vector<double> ms, firstMs;
    int nFailed = 0, nMismatched = 0;
};

void Print(const SResult& r, bool bMismatches)
{
    std::vector<double> v = r.ms;
    std::sort(v.begin(), v.end());
    if (v.empty()) {
        std::printf("median_ms NA min_ms NA max_ms NA rounds 0 failed %d\n", r.nFailed);
        return;
    }
    const size_t n = v.size();
    const double dMedian = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("median_ms %.3f min_ms %.3f max_ms %.3f rounds %zu failed %d", dMedian, v.front(), v.back(), n,
                r.nFailed);
    if (!r.firstMs.empty()) {
        std::vector<double> f = r.firstMs;
        std::sort(f.begin(), f.end());
        std::printf(" first_median_ms %.3f", f.size() % 2 ? f[f.size() / 2]
                                                           : (f[f.size() / 2 - 1] + f[f.size() / 2]) / 2);
    }
    if (bMismatches)
        std::printf(" mismatched %d", r.nMismatched);
    std::printf("\n");
}

void Record(SResult& r, int nRound, double dMs)
{
    if (dMs < 0) {
        ++r.nFailed;
        std::printf("round %d NA\n", nRound);
    } else {
        r.ms.push_back(dMs);
        std::printf("round %d ms %.3f\n", nRound, dMs);
    }
    std::fflush(stdout);
}

SResult RunPress(int nRounds, const SRect& rcButton)
{
    SResult r;
    const SRect rcWatch{rcButton.x + 3, rcButton.y + 3, rcButton.w - 6, rcButton.h - 6};
    for (int i = 1; i <= nRounds; ++i) {
        MovePointer(rcButton.x + rcButton.w / 2, rcButton.y + rcButton.h / 2);
        Button(true);
        WaitQuiet(s_dQuietMs);  // the pressed look is on the screen
        Record(r, i, TimeRelease(rcWatch));
        WaitQuiet(s_dQuietMs);
    }
    return r;
}

// The board as the end-to-end tests find it: the left and right border lines are
// the only black columns longer than 200 pixels (the view's own one-pixel border,
// when black, stands outside them).
struct SBoard {
    int nOriginX = 0, nOriginY = 0, nCellW = 0, nCellH = 0;
    SRect Cell(int cx, int cy, int nMargin) const
    {
        return {nOriginX + nCellW * cx + nMargin, nOriginY + nCellH * cy + nMargin, nCellW - 2 * nMargin,
                nCellH - 2 * nMargin};
    }
};

std::optional<SBoard> FindBoard(const std::vector<unsigned char>& px, int nWidth, int nHeight)
{
    auto IsBlack = [&](int x, int y) {
        const unsigned char* p = &px[(static_cast<size_t>(y) * nWidth + x) * 4];
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    struct SColumn { int x, nTop, nLen; };
    std::vector<std::vector<SColumn>> groups;
    for (int x = 0; x < nWidth; ++x) {
        int nRun = 0, nBest = 0, nBestTop = 0;
        for (int y = 0; y < nHeight; ++y) {
            nRun = IsBlack(x, y) ? nRun + 1 : 0;
            if (nRun > nBest) {
                nBest = nRun;
                nBestTop = y - nRun + 1;
            }
        }
        if (nBest < 200)
            continue;
        if (!groups.empty() && x - groups.back().back().x == 1)
            groups.back().push_back({x, nBestTop, nBest});
        else
            groups.push_back({{x, nBestTop, nBest}});
    }
    if (groups.size() >= 4)
        groups = std::vector<std::vector<SColumn>>(groups.begin() + 1, groups.end() - 1);
    if (groups.size() < 2)
        return std::nullopt;
    SBoard b;
    const auto& left = groups.front();
    const auto& right = groups.back();
    b.nOriginX = left.back().x + 1;
    b.nOriginY = left.front().nTop + 2;
    b.nCellH = (left.front().nLen - 4) / 5;
    b.nCellW = (right.front().x - b.nOriginX) / 4;
    return b;
}

SResult RunDragBoard(int nRounds, bool& bFound)
{
    SResult r;
    int wx, wy, ww, wh;
    WindowGeometry(wx, wy, ww, wh);
    const std::vector<unsigned char> px = Read({0, 0, ww, wh});
    const std::optional<SBoard> board = FindBoard(px, ww, wh);
    bFound = false;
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
            for (const int nBeside : {cy - 1, cy + 1})
                if (fx < 0 && nBeside >= 0 && nBeside < 5 && IsFree(cx, cy) && !IsFree(cx, nBeside)) {
                    fx = cx;
                    fy = cy;
                    ny = nBeside;
                }
    if (fx < 0)
        return r;
    bFound = true;
    std::printf("board origin %d %d cell %d x %d; free cell %d %d, piece on %d %d\n", board->nOriginX,
                board->nOriginY, board->nCellW, board->nCellH, fx, fy, fx, ny);
    const SRect rcWatch = board->Cell(fx, fy, 4);
    const SRect rcPiece = board->Cell(fx, ny, 0);
    const SRect rcFree = board->Cell(fx, fy, 0);
    for (int i = 1; i <= nRounds; ++i) {
        const SRect& from = i % 2 ? rcPiece : rcFree;
        const SRect& to = i % 2 ? rcFree : rcPiece;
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
        WaitQuiet(s_dQuietMs);  // the drag frame is on the screen
        Record(r, i, TimeRelease(rcWatch));
        WaitQuiet(s_dQuietMs);
    }
    return r;
}

SResult RunResize(int nRounds, int dw, int dh)
{
    SResult r;
    int wx, wy, w0, h0;
    WindowGeometry(wx, wy, w0, h0);
    std::vector<unsigned char> refs[2];
    for (int i = 1; i <= nRounds; ++i) {
        const int nSide = i % 2;  // 1: larger, 0: back to the first size
        const int w = nSide ? w0 + dw : w0, h = nSide ? h0 + dh : h0;
        const double t0 = NowMs();
        XResizeWindow(s_pDisplay, s_wnd, static_cast<unsigned>(w), static_cast<unsigned>(h));
        XFlush(s_pDisplay);
        double dFirst = -1, dLast = -1;
        const double dGiveUp = t0 + 3000;
        while (NowMs() < dGiveUp) {
            if (!NextDamage(NowMs() + s_dQuietMs))
                break;
            dLast = NowMs() - t0;
            if (dFirst < 0)
                dFirst = dLast;
        }
        Record(r, i, dLast);
        if (dFirst >= 0)
            r.firstMs.push_back(dFirst);
        int x, y, ww, hh;
        WindowGeometry(x, y, ww, hh);
        std::vector<unsigned char> now = Read({0, 0, ww, hh});
        if (ww != w || hh != h)
            ++r.nMismatched;
        else if (refs[nSide].empty())
            refs[nSide] = std::move(now);
        else if (now != refs[nSide])
            ++r.nMismatched;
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
    long nPid = 0;
    int nRounds = 21;
    int nArg = 1;
    for (; nArg < argc && argv[nArg][0] == '-'; ++nArg) {
        const std::string strArg = argv[nArg];
        if (nArg + 1 >= argc)
            Usage();
        if (strArg == "-p")
            nPid = std::atol(argv[++nArg]);
        else if (strArg == "-n")
            nRounds = std::atoi(argv[++nArg]);
        else if (strArg == "-q")
            s_dQuietMs = std::atof(argv[++nArg]);
        else
            Usage();
    }
    if (nArg >= argc || nPid <= 0)
        Usage();
    const std::string strMode = argv[nArg++];

    s_pDisplay = XOpenDisplay(nullptr);
    if (s_pDisplay == nullptr) {
        std::fprintf(stderr, "xinput: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    int nDummy = 0, nMajor = 0, nMinor = 0, nDamageError = 0;
    if (!XTestQueryExtension(s_pDisplay, &nDummy, &nDummy, &nMajor, &nMinor) ||
        !XDamageQueryExtension(s_pDisplay, &s_nDamageEvent, &nDamageError)) {
        std::fprintf(stderr, "xinput: the X server lacks XTest or DAMAGE\n");
        return 1;
    }
    // The program may still be starting: its window is waited for up to 20 s.
    for (int n = 0; n < 400 && (s_wnd = FindWindow(nPid)) == None; ++n)
        usleep(50000);
    if (s_wnd == None) {
        std::fprintf(stderr, "xinput: no window of process %ld\n", nPid);
        return 1;
    }
    XDamageCreate(s_pDisplay, s_wnd, XDamageReportRawRectangles);
    XSync(s_pDisplay, False);
    WaitQuiet(100);

    SResult r;
    bool bMismatches = false;
    if (strMode == "press" && nArg + 4 == argc) {
        r = RunPress(nRounds, {std::atoi(argv[nArg]), std::atoi(argv[nArg + 1]), std::atoi(argv[nArg + 2]),
                               std::atoi(argv[nArg + 3])});
    } else if (strMode == "drag-board" && nArg == argc) {
        bool bFound = false;
        r = RunDragBoard(nRounds, bFound);
        if (!bFound) {
            std::fprintf(stderr, "xinput: no board with a movable piece on the screen\n");
            return 1;
        }
    } else if (strMode == "resize" && nArg + 2 == argc) {
        r = RunResize(nRounds, std::atoi(argv[nArg]), std::atoi(argv[nArg + 1]));
        bMismatches = true;
    } else {
        Usage();
    }
    Print(r, bMismatches);
    XCloseDisplay(s_pDisplay);
    return 0;
}
