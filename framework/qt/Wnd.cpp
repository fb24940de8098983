/*
 * Carries out Windows-style window calls on Qt widgets. A CWnd reaches its widget through m_hWnd,
 * which is null until Create or SubclassWindow attaches a window, so the methods test it first.
 * Messages sent through AfxDispatch are answered in WindowProc: OnWndMsg tries the command route
 * or the message map, and what it leaves goes to DefWindowProc and the window's default handling.
 * The mouse capture, the cursor and the timer counter are shared by all windows and kept here as
 * file-wide state.
 */
#include "framework/Wnd.h"

#include "framework/Button.h"
#include "framework/CmdUI.h"
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "framework/ListCtrl.h"
#include "framework/Static.h"
#include "framework/StatusBar.h"
#include "framework/ToolBar.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxCreateWindow.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxFirstFrame.h"
#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxWidgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <strings.h>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// At most one window has the capture. Only AfxSetCaptureWindow changes this pointer, so the grab
// flag beside it always speaks of the same window.
AfxWindow* capture = nullptr;
bool captureGrabbed = false;  // the capture holds Qt's mouse grab of its own
// Counted up before use, so the first id handed out is 0x7F01. The counter is shared by all
// windows.
UINT_PTR nextTimerId = 0x7F00;

// Where a child's Qt position starts: its parent's client origin.
QPoint ParentOrigin(const AfxWindow* w) {
    // If the parent's client widget is the parent's own widget, the client area begins at
    // ClientOffset inside it. A separate client widget has its own origin there, so nothing is
    // added.
    if (w->parentWindow != nullptr && w->widget->parentWidget() == w->parentWindow->ClientWidget())
        return w->parentWindow->ClientWidget() == w->parentWindow->widget ? w->parentWindow->ClientOffset() : QPoint(0, 0);
    return QPoint(0, 0);
}

// The object's run-time class is tried first; the class name serves plain CWnd objects created as
// "BUTTON" or "STATIC", in any letter case. The order matters, since the first match decides the
// kind.
AfxKind KindFor(const CWnd* wnd, const char* className, DWORD style) {
    const bool buttonClass = className != nullptr && strcasecmp(className, "BUTTON") == 0;
    const bool staticClass = className != nullptr && strcasecmp(className, "STATIC") == 0;
    if (wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return AfxKind::frame;
    if (wnd->IsKindOf(RUNTIME_CLASS(CToolBar))) return AfxKind::toolBar;
    if (wnd->IsKindOf(RUNTIME_CLASS(CStatusBar))) return AfxKind::statusBar;
    if (wnd->IsKindOf(RUNTIME_CLASS(CDialog))) return AfxKind::dialog;
    if (wnd->IsKindOf(RUNTIME_CLASS(CButton)) || buttonClass)
        return (style & 0x0F) == BS_OWNERDRAW ? AfxKind::ownerDrawButton : AfxKind::button;
    if (wnd->IsKindOf(RUNTIME_CLASS(CListCtrl))) return AfxKind::listView;
    if (wnd->IsKindOf(RUNTIME_CLASS(CStatic)) || staticClass) {
        // The low five bits of a static's style hold one type value, not separate flags, so they
        // are masked and compared as a whole. The button test above does the same with four bits.
        if ((style & 0x1F) == SS_ICON) return AfxKind::staticIcon;
        if ((style & 0x1F) == SS_BLACKFRAME) return AfxKind::staticFrame;
        return AfxKind::staticText;
    }
    return AfxKind::generic;
}

// Moves and sizes a window; a frame lays out its bars and view again.
void PlaceWindow(AfxWindow* w, const QRect& rc, bool move, bool resize, bool repaint) {
    QWidget* wd = w->widget;
    const QSize oldSize = wd->size();
    if (w->IsTopLevel()) {
        // The rectangle measures the outer window, while Qt's resize takes the size without the
        // frame. With a frame that adds 8 by 30, a request for 400 by 300 resizes the widget to
        // 392 by 270.
        const QSize deco = wd->frameGeometry().size() - wd->size();
        if (move) wd->move(rc.topLeft());
        if (resize)
            wd->resize(std::max(0, rc.width() - deco.width()), std::max(0, rc.height() - deco.height()));
    } else {
        // ParentOrigin is added only to a new position, because pos() already contains it. The
        // part of rc that is not asked for is ignored, so callers may pass zeros there.
        const QPoint pos = move ? rc.topLeft() + ParentOrigin(w) : wd->pos();
        const QSize size = resize ? QSize(std::max(0, rc.width()), std::max(0, rc.height())) : wd->size();
        wd->setGeometry(QRect(pos, size));
    }
    if (w->kind == AfxKind::frame && w->wnd != nullptr) {
        AfxSyncFrameLayout(w);
        static_cast<CFrameWnd*>(w->wnd)->RecalcLayout(TRUE);
    }
    w->AfterResize();
    // A window that only moved keeps its pixels: Qt shows them at the new place
    // and repaints what it uncovered. Only a new size draws it again.
    if (repaint && wd->size() != oldSize) AfxInvalidate(w, true);
}

}  // namespace

void AfxSetCaptureWindow(AfxWindow* window) {
    // Setting the same window again must leave its grab as it is.
    if (capture == window) return;
    // Only a grab taken here is given back, and before the pointer changes, since releaseMouse has
    // to go to the widget that holds it.
    if (capture != nullptr && captureGrabbed) capture->widget->releaseMouse();
    capture = window;
    captureGrabbed = false;
    // While the left button pressed on this window is held, the press's own
    // grab already brings every mouse event to it, wherever the pointer goes;
    // a grab of the pointer would cost a round trip to the X server at the
    // press and another at the release. A capture kept after that release
    // grabs then (AfxKeepCaptureAfterRelease).
    const bool pressedHere = (QGuiApplication::mouseButtons() & Qt::LeftButton) &&
                              window == AfxWindow::lastPressWindow;
    if (capture != nullptr && !pressedHere) {
        capture->widget->grabMouse();
        captureGrabbed = true;
    }
}

void AfxKeepCaptureAfterRelease() {
    if (capture == nullptr || captureGrabbed || capture->isDestroyed) return;
    capture->widget->grabMouse();
    captureGrabbed = true;
}

AfxWindow* AfxCaptureWindow() { return capture; }

CWnd::CWnd() = default;

// When this runs, the derived parts of the object are already gone, so any virtual call made while
// the window is torn down reaches CWnd's own versions. A class whose handlers must see the end of
// the window has to destroy it earlier.
CWnd::~CWnd() {
    if (m_hWnd != nullptr) AfxDestroyWindow(m_hWnd);
}

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // An object holds one window at a time; a second Create is refused and leaves the first alone.
    if (m_hWnd != nullptr) return FALSE;
    if ((dwStyle & WS_CHILD) != 0 && (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)) return FALSE;
    AfxWindow* w = AfxCreateWindow(this, KindFor(this, lpszClassName, dwStyle), pParentWnd, dwStyle, nID);
    // Attached before WM_CREATE is sent, so that the handler can already use the window, make
    // children in it or call Default.
    m_hWnd = w;
    if (lpszWindowName != nullptr) w->SetText(AfxQ(lpszWindowName));
    if (w->IsTopLevel()) {
        // An empty rectangle means no wish: the window gets a default size and no position is set.
        if (rect.IsRectEmpty()) w->widget->resize(640, 480);
        else w->widget->setGeometry(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    } else if (w->kind != AfxKind::toolBar && w->kind != AfxKind::statusBar) {
        // The rectangle is in the parent's client coordinates, and negative sizes become 0. Tool
        // bars and status bars get no geometry here.
        w->widget->setGeometry(QRect(QPoint(rect.left, rect.top) + ParentOrigin(w),
                                     QSize(std::max(0, rect.Width()), std::max(0, rect.Height()))));
    }
    // The values are matched by position: height comes before width and top before left. Swapping
    // a pair would still compile and hand wrong numbers to OnCreate.
    CREATESTRUCT cs{pContext,      pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    rect.Height(), rect.Width(),
                    rect.top,      rect.left,
                    dwStyle,       lpszWindowName,
                    lpszClassName};
    // A handler refuses the window by returning -1. It may have destroyed the window already,
    // hence the test before destroying it.
    if (AfxDispatch(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), nullptr) == -1) {
        // The window never came to be: the caller still owns the object.
        if (m_hWnd != nullptr) AfxDestroyWindow(m_hWnd, false);
        return FALSE;
    }
    // A handler can also destroy the window and return something else. m_hWnd is tested and not w,
    // which would then no longer be usable.
    if (m_hWnd == nullptr) return FALSE;
    w->AfterResize();
    if ((dwStyle & WS_VISIBLE) != 0) {
        if (w->IsTopLevel()) ShowWindow(SW_SHOW);
        else w->widget->show();
    } else if (!w->IsTopLevel()) {
        // Hidden explicitly, because Qt shows a child along with its parent unless the child
        // itself was hidden.
        w->widget->hide();
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    AfxDestroyWindow(m_hWnd);
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hWnd) { return hWnd != nullptr && !hWnd->isDestroyed ? hWnd->wnd : nullptr; }

int CWnd::GetDlgCtrlID() const { return m_hWnd != nullptr ? int(m_hWnd->id) : 0; }

// Looks at direct children only. With duplicate ids the first live one wins.
CWnd* CWnd::GetDlgItem(int nID) const {
    if (m_hWnd == nullptr) return nullptr;
    for (AfxWindow* child : m_hWnd->children)
        if (child->id == UINT(nID) && !child->isDestroyed) return child->wnd;
    return nullptr;
}

CWnd* CWnd::GetParent() const {
    if (m_hWnd == nullptr) return nullptr;
    // A child answers with its parent; a window without one, such as a dialog, answers with its
    // owner.
    AfxWindow* p = m_hWnd->parentWindow != nullptr ? m_hWnd->parentWindow : m_hWnd->owner;
    return p != nullptr ? p->wnd : nullptr;
}

// The search starts above this window, so a frame never finds itself, and it follows parents but
// not owners.
CFrameWnd* CWnd::GetParentFrame() const {
    if (m_hWnd == nullptr) return nullptr;
    for (AfxWindow* p = m_hWnd->parentWindow; p != nullptr; p = p->parentWindow)
        if (p->wnd != nullptr && p->wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p->wnd);
    return nullptr;
}

// A window without a parent is its own answer.
CWnd* CWnd::GetTopLevelParent() const {
    if (m_hWnd == nullptr) return nullptr;
    AfxWindow* w = m_hWnd;
    while (w->parentWindow != nullptr) w = w->parentWindow;
    return w->wnd;
}

// True at any depth, but a window is not its own child.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    if (m_hWnd == nullptr || pWnd == nullptr || pWnd->m_hWnd == nullptr) return FALSE;
    for (const AfxWindow* p = pWnd->m_hWnd->parentWindow; p != nullptr; p = p->parentWindow)
        if (p == m_hWnd) return TRUE;
    return FALSE;
}

DWORD CWnd::GetStyle() const {
    if (m_hWnd == nullptr) return 0;
    // The stored visible bit is replaced by the widget's present state. isHidden tells only
    // whether this widget itself was hidden, so a shown child in a hidden parent still has
    // WS_VISIBLE, although IsWindowVisible says FALSE.
    DWORD dw = m_hWnd->windowStyle & ~WS_VISIBLE;
    if (!m_hWnd->widget->isHidden()) dw |= WS_VISIBLE;
    return dw;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    if (m_hWnd == nullptr) return;
    PlaceWindow(m_hWnd, QRect(x, y, nWidth, nHeight), true, true, bRepaint != FALSE);
}

void CWnd::MoveWindow(const CRect& rect, BOOL bRepaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    if (m_hWnd == nullptr) return FALSE;
    PlaceWindow(m_hWnd, QRect(x, y, cx, cy), (nFlags & SWP_NOMOVE) == 0, (nFlags & SWP_NOSIZE) == 0,
                (nFlags & SWP_NOREDRAW) == 0);
    // A null pWndInsertAfter puts the window on top; with any other value the stacking stays as it
    // was.
    if ((nFlags & SWP_NOZORDER) == 0 && pWndInsertAfter == nullptr) {
        m_hWnd->widget->raise();
        // The overlay shares the parent with this window and has to stay above the child just
        // raised.
        if (m_hWnd->parentWindow != nullptr && m_hWnd->parentWindow->overlay != nullptr) m_hWnd->parentWindow->overlay->raise();
    }
    return TRUE;
}

void CWnd::GetWindowRect(CRect* lpRect) const {
    if (m_hWnd == nullptr || lpRect == nullptr) return;
    QWidget* wd = m_hWnd->widget;
    QRect r = wd->isWindow() ? wd->frameGeometry() : QRect(wd->mapToGlobal(QPoint(0, 0)), wd->size());
    // QRect's right() is left + width - 1, while a CRect's right edge lies just outside. With left
    // 10 and width 100, right() would give 109 where 110 is needed, so the edges are added up by
    // hand.
    lpRect->SetRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void CWnd::GetClientRect(CRect* lpRect) const {
    if (m_hWnd == nullptr || lpRect == nullptr) return;
    const QSize s = m_hWnd->ClientSize();
    lpRect->SetRect(0, 0, s.width(), s.height());
}

void CWnd::ScreenToClient(CPoint* lpPoint) const {
    if (m_hWnd == nullptr || lpPoint == nullptr) return;
    QWidget* client = m_hWnd->ClientWidget();
    QPoint p = client->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    // The client area starts inside the widget when both share one, so its offset comes off after
    // the mapping. ClientToScreen adds it before mapping, which makes the two exact inverses.
    if (client == m_hWnd->widget) p -= m_hWnd->ClientOffset();
    *lpPoint = CPoint(p.x(), p.y());
}

// Converts the two corners one by one; without a window they come back unchanged. lpRect must not
// be null.
void CWnd::ScreenToClient(CRect* lpRect) const {
    CPoint tl = lpRect->TopLeft(), br = lpRect->BottomRight();
    ScreenToClient(&tl);
    ScreenToClient(&br);
    *lpRect = CRect(tl, br);
}

void CWnd::ClientToScreen(CPoint* lpPoint) const {
    if (m_hWnd == nullptr || lpPoint == nullptr) return;
    QWidget* client = m_hWnd->ClientWidget();
    QPoint p(lpPoint->x, lpPoint->y);
    if (client == m_hWnd->widget) p += m_hWnd->ClientOffset();
    p = client->mapToGlobal(p);
    *lpPoint = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(CRect* lpRect) const {
    CPoint tl = lpRect->TopLeft(), br = lpRect->BottomRight();
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *lpRect = CRect(tl, br);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (m_hWnd == nullptr) return;
    CRect rc;
    GetWindowRect(&rc);
    QWidget* wd = m_hWnd->widget;
    if (wd->isWindow()) {
        CWnd* owner = pAlternateOwner;
        // An owner given by the caller goes before the window's own.
        if (owner == nullptr && m_hWnd->owner != nullptr) owner = m_hWnd->owner->wnd;
        QScreen* screen = wd->screen() != nullptr ? wd->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        QRect center = area;
        // A hidden or minimized owner has no useful place on the screen, so the screen's available
        // area remains the target.
        if (owner != nullptr && owner->m_hWnd != nullptr && owner->m_hWnd->widget->isVisible() &&
            !owner->m_hWnd->widget->isMinimized()) {
            CRect ownerRect;
            owner->GetWindowRect(&ownerRect);
            center = QRect(ownerRect.left, ownerRect.top, ownerRect.Width(), ownerRect.Height());
        }
        // The window manager's frame counts: the whole window is centred.
        AfxCentreWindow(wd, center, area);
    } else if (m_hWnd->parentWindow != nullptr) {
        const QSize parent = m_hWnd->parentWindow->ClientSize();
        // A window 300 wide in a client area 800 wide gets left 250. The zero size is not applied,
        // as resize is false.
        PlaceWindow(m_hWnd, QRect((parent.width() - rc.Width()) / 2, (parent.height() - rc.Height()) / 2, 0, 0), true,
                    false, false);
    }
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) return FALSE;
    QWidget* wd = m_hWnd->widget;
    // Read before anything changes, because the return value tells the earlier state.
    const BOOL wasVisible = !wd->isHidden();
    switch (nCmdShow) {
    case SW_HIDE:
        wd->hide();
        break;
    case SW_SHOWMINIMIZED:
        wd->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        wd->showMaximized();
        break;
    default:
        if (wd->isWindow()) {
            // showNormal would undo a minimized or maximized state, so it is kept for
            // SW_SHOWNORMAL on such a window.
            if (nCmdShow == SW_SHOWNORMAL && (wd->isMinimized() || wd->isMaximized())) wd->showNormal();
            else wd->show();
            // A window shown for the first time comes to the front and takes
            // the keyboard once its first frame is out: on a desktop without a
            // window manager activating it means answers from the window
            // system, and the first frame would wait for them. A window that
            // became active meanwhile (a message box) keeps the keyboard.
            AfxAfterFirstFrame(wd, [window = QPointer<QWidget>(wd)] {
                // The callback runs later, when the widget may have been deleted; the QPointer is
                // null then.
                if (window == nullptr || !window->isVisible()) return;
                if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != window) return;
                if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) return;
                window->raise();
                window->activateWindow();
            });
        } else {
            wd->show();
        }
        break;
    }
    // Showing or maximizing can change the frame's size, so its bars and view are laid out again.
    if (m_hWnd->kind == AfxKind::frame && m_hWnd->wnd != nullptr) {
        AfxSyncFrameLayout(m_hWnd);
        static_cast<CFrameWnd*>(m_hWnd->wnd)->RecalcLayout(TRUE);
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd != nullptr && m_hWnd->widget->isVisible(); }

BOOL CWnd::IsIconic() const { return m_hWnd != nullptr && m_hWnd->widget->isMinimized(); }

BOOL CWnd::IsZoomed() const { return m_hWnd != nullptr && m_hWnd->widget->isMaximized(); }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (m_hWnd == nullptr) return FALSE;
    // TRUE means the window was disabled before the call. Qt also counts a widget as disabled when
    // its parent is.
    const BOOL wasDisabled = !m_hWnd->widget->isEnabled();
    m_hWnd->widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd != nullptr && m_hWnd->widget->isEnabled(); }

void CWnd::SetWindowText(const char* lpszString) {
    if (m_hWnd != nullptr) m_hWnd->SetText(AfxQ(lpszString));
}

CString CWnd::GetWindowText() const {
    if (m_hWnd == nullptr) return CString();
    if (m_hWnd->widget->isWindow()) return AfxC(m_hWnd->widget->windowTitle());
    return AfxC(m_hWnd->Text());
}

// An id without a control is ignored; the getter gives an empty string for it.
void CWnd::SetDlgItemText(int nID, const char* lpszString) {
    if (CWnd* p = GetDlgItem(nID)) p->SetWindowText(lpszString);
}

CString CWnd::GetDlgItemText(int nID) const {
    if (CWnd* p = GetDlgItem(nID)) return p->GetWindowText();
    return CString();
}

CWnd* CWnd::SetFocus() {
    // The previous focus has to be read before setFocus moves it.
    AfxWindow* old = AfxWindowOf(QApplication::focusWidget());
    if (m_hWnd != nullptr) m_hWnd->widget->setFocus(Qt::OtherFocusReason);
    return old != nullptr ? old->wnd : nullptr;
}

void CWnd::BringWindowToTop() {
    if (m_hWnd == nullptr) return;
    // Works on the top-level window around this one, so a child may be passed too. A minimized
    // window is restored first, since raising alone would not bring it back.
    QWidget* top = m_hWnd->widget->window();
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
}

void CWnd::Invalidate(BOOL bErase) { AfxInvalidate(m_hWnd, bErase != FALSE); }

void CWnd::PaintStraightToScreen() {
    // Only a generic window that retains its image can change over; for others the call has no
    // effect.
    if (m_hWnd == nullptr || !m_hWnd->retained || m_hWnd->kind != AfxKind::generic) return;
    m_hWnd->paintsStraight = true;
    // What it kept so far goes; its next paint is straight.
    if (!m_hWnd->image.isNull()) m_hWnd->EraseToBackground();
    m_hWnd->widget->update();
}

void CWnd::UpdateWindow() {
    if (m_hWnd == nullptr || !m_hWnd->widget->isVisible()) return;
    m_hWnd->PaintIfInvalid();
    // Painting runs handlers that may destroy the window, so m_hWnd is tested again.
    if (m_hWnd != nullptr) m_hWnd->widget->update();
}

CWnd* CWnd::SetCapture() {
    // Read first, so that the caller can give the capture back to the former window.
    CWnd* old = GetCapture();
    AfxSetCaptureWindow(m_hWnd);
    return old;
}

CWnd* CWnd::GetCapture() { return capture != nullptr ? capture->wnd : nullptr; }

BOOL ReleaseCapture() {
    AfxSetCaptureWindow(nullptr);
    return TRUE;
}

namespace {
// Null until the first SetCursor; GetCursor then answers with the arrow.
HCURSOR& CurrentCursor() {
    static HCURSOR currentCursor = nullptr;
    return currentCursor;
}

// A count and not a flag, because releases can nest, as when a message box runs its own event loop
// inside one.
int releasesInProgress = 0;
bool cursorPending = false;

void ShowCursor(HCURSOR cursorHandle) {
    // Qt keeps override cursors on a stack. The arrow means no override, so the stack is emptied;
    // another cursor replaces the top entry, which keeps the stack from growing with each change.
    if (cursorHandle == nullptr || cursorHandle->isArrow) {
        while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::changeOverrideCursor(cursorHandle->cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursorHandle->cursor);
    }
}
}  // namespace

void AfxBeginRelease() { ++releasesInProgress; }

bool AfxInRelease() { return releasesInProgress > 0; }

void AfxEndRelease() {
    // Each call pairs with an AfxBeginRelease, and only the outermost one shows the cursor and
    // frees the masks. The first test keeps a surplus call from making the count negative.
    if (releasesInProgress > 0 && --releasesInProgress == 0) {
        AfxShowPendingCursor();
        AfxFreeEndedMasks();
    }
}

void AfxShowPendingCursor() {
    // However many cursors were set during the release, only the last one is shown.
    if (!cursorPending) return;
    cursorPending = false;
    ShowCursor(CurrentCursor());
}

const AfxCursor* AfxArrowCursor() {
    // One object for the whole run, so its handle stays valid wherever it is kept.
    static const AfxCursor* arrow = new AfxCursor{QCursor(Qt::ArrowCursor), true};
    return arrow;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    // Never null: before any cursor was set this is the arrow, so the result can be passed back to
    // SetCursor.
    HCURSOR oldCursor = GetCursor();
    CurrentCursor() = hCursor != nullptr ? hCursor : AfxArrowCursor();
    // Qt sends a cursor change to the X server at once. During a mouse
    // release (the end of a drag) it waits until the release's paint has
    // gone out, or until the event loop waits (a message box shown by the
    // release), so the moved piece reaches the screen first.
    if (releasesInProgress > 0) cursorPending = true;
    else ShowCursor(CurrentCursor());
    return oldCursor;
}

HCURSOR GetCursor() { return CurrentCursor() != nullptr ? CurrentCursor() : AfxArrowCursor(); }

CSize AfxGetLargestWindowSize(const CWnd* pWnd) {
    QWidget* window = pWnd != nullptr && pWnd->m_hWnd != nullptr ? pWnd->m_hWnd->widget->window() : nullptr;
    QScreen* screen = window != nullptr && window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 is assumed, and the result is at least 1 by 1.
    QSize area = screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
    if (window != nullptr && window->frameGeometry().size() == window->size()) area -= AfxFrameDecoration(window);
    return CSize(std::max(1, area.width()), std::max(1, area.height()));
}

COLORREF GetSysColor(int nIndex) {
    const QRgb rgb = AfxSysRgb(nIndex);
    // Qt's colour has red in the higher byte and COLORREF has it in the lowest, so the channels
    // are moved one by one: 0xFF112233 becomes 0x00332211.
    return RGB(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb)));
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (m_hWnd == nullptr) return 0;
    // Id 0 asks for a fresh one, which is returned and is needed for KillTimer.
    if (nIDEvent == 0) nIDEvent = ++nextTimerId;
    // A timer already running under this id is replaced. Without this its Qt timer would run on
    // with nothing left to stop it by.
    KillTimer(nIDEvent);
    // Qt takes an interval of 0 as "whenever the event loop is idle", so the least is 1
    // millisecond.
    const int qtId = m_hWnd->widget->startTimer(int(std::max<UINT>(nElapse, 1)), Qt::PreciseTimer);
    if (qtId == 0) return 0;
    m_hWnd->timers[nIDEvent] = qtId;
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (m_hWnd == nullptr) return FALSE;
    auto it = m_hWnd->timers.find(nIDEvent);
    if (it == m_hWnd->timers.end()) return FALSE;
    m_hWnd->widget->killTimer(it->second);
    m_hWnd->timers.erase(it);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return 0;
    // Runs the handler before returning, unlike PostMessage, which only queues.
    return AfxDispatch(m_hWnd, message, wParam, lParam, nullptr);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return FALSE;
    // Qt's queue takes ownership of the event, so it must come from new. Whatever lParam points to
    // has to live until the event is delivered.
    QCoreApplication::postEvent(m_hWnd->widget, new AfxPostedEvent(message, wParam, lParam));
    return TRUE;
}

// Passes on the message now being handled, with its original parameters. Outside a handler there
// is none and the result is 0.
LRESULT CWnd::Default() {
    if (m_hWnd == nullptr) return 0;
    const AfxMsgContext* ctx = AfxCurrentMessage(m_hWnd);
    if (ctx == nullptr) return 0;
    return DefWindowProc(ctx->message, ctx->wParam, ctx->lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        // Commands go through OnCommand and not the lookup by message below. FALSE lets WindowProc
        // fall back to DefWindowProc.
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (pResult != nullptr) *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (entry == nullptr) return FALSE;
    const LRESULT result = entry->pfnThunk(this, wParam, lParam);
    if (pResult != nullptr) *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AfxWindow* w = m_hWnd;
    if (w == nullptr) return 0;
    QEvent* event = nullptr;
    // The Qt event goes along only for the message being handled and only the first time. A second
    // call from the same handler passes null, so the event is not given its default handling
    // twice.
    if (AfxMsgContext* ctx = AfxCurrentMessage(w); ctx != nullptr && ctx->message == message && !ctx->defaulted) {
        event = ctx->event;
        ctx->defaulted = true;
    }
    return w->DefaultProc(message, wParam, lParam, event);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the id and the high word the notification code: 0x00010064 is code 1 from
    // control 100.
    const UINT id = LOWORD(wParam);
    if (lParam == 0) {
        // From a menu, a toolbar button or a key: only an enabled command runs.
        CCmdUI state;
        state.m_nID = id;
        if (!state.DoUpdate(this, TRUE)) return FALSE;
        return OnCmdMsg(id, CN_COMMAND, nullptr);
    }
    // A control's notification.
    return OnCmdMsg(id, HIWORD(wParam), nullptr);
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    if (m_hWnd != nullptr) m_hWnd->widget->setAcceptDrops(bAccept != FALSE);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (pParent == nullptr) return FALSE;
    CWnd* control = pParent->GetDlgItem(int(nID));
    if (control == nullptr) return FALSE;
    return SubclassWindow(control->m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // This object must be unattached and the target window alive.
    if (m_hWnd != nullptr || hWnd == nullptr || hWnd->isDestroyed) return FALSE;
    CWnd* old = hWnd->wnd;
    const bool owned = hWnd->ownedObject;
    // Detached before the delete below, because ~CWnd destroys a window it still holds, and that
    // would be the one being taken over.
    if (old != nullptr) old->m_hWnd = nullptr;
    hWnd->wnd = this;
    // The window does not own its new object; whoever made it keeps that duty. The old object is
    // deleted only if the window owned it.
    hWnd->ownedObject = false;
    m_hWnd = hWnd;
    if (old != nullptr && owned) delete old;
    AfxInvalidate(hWnd, true);
    return TRUE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

void CWnd::PostNcDestroy() {}

// The default result becomes Create's answer, where -1 would refuse the window.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
