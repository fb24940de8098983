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
#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxWidgets.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <strings.h>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

AfxWindow* s_pCapture = nullptr;
bool s_bCaptureGrabbed = false;  // the capture holds Qt's mouse grab of its own
UINT_PTR s_nNextTimerID = 0x7F00;

// Where a child's Qt position starts: its parent's client origin.
QPoint ParentOrigin(const AfxWindow* w) {
    if (w->pParent != nullptr && w->widget->parentWidget() == w->pParent->ClientWidget())
        return w->pParent->ClientWidget() == w->pParent->widget ? w->pParent->ClientOffset() : QPoint(0, 0);
    return QPoint(0, 0);
}

AfxKind KindFor(const CWnd* pWnd, const char* lpszClassName, DWORD dwStyle) {
    const bool bButtonClass = lpszClassName != nullptr && strcasecmp(lpszClassName, "BUTTON") == 0;
    const bool bStaticClass = lpszClassName != nullptr && strcasecmp(lpszClassName, "STATIC") == 0;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return AfxKind::frame;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CToolBar))) return AfxKind::toolBar;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CStatusBar))) return AfxKind::statusBar;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) return AfxKind::dialog;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CButton)) || bButtonClass)
        return (dwStyle & 0x0F) == BS_OWNERDRAW ? AfxKind::ownerDrawButton : AfxKind::button;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CListCtrl))) return AfxKind::listView;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CStatic)) || bStaticClass) {
        if ((dwStyle & 0x1F) == SS_ICON) return AfxKind::staticIcon;
        if ((dwStyle & 0x1F) == SS_BLACKFRAME) return AfxKind::staticFrame;
        return AfxKind::staticText;
    }
    return AfxKind::generic;
}

// Moves and sizes a window; a frame lays out its bars and view again.
void PlaceWindow(AfxWindow* w, const QRect& rc, bool bMove, bool bSize, bool bRepaint) {
    QWidget* wd = w->widget;
    const QSize oldSize = wd->size();
    if (w->IsTopLevel()) {
        const QSize deco = wd->frameGeometry().size() - wd->size();
        if (bMove) wd->move(rc.topLeft());
        if (bSize)
            wd->resize(std::max(0, rc.width() - deco.width()), std::max(0, rc.height() - deco.height()));
    } else {
        const QPoint pos = bMove ? rc.topLeft() + ParentOrigin(w) : wd->pos();
        const QSize size = bSize ? QSize(std::max(0, rc.width()), std::max(0, rc.height())) : wd->size();
        wd->setGeometry(QRect(pos, size));
    }
    if (w->kind == AfxKind::frame && w->pWnd != nullptr) {
        AfxSyncFrameLayout(w);
        static_cast<CFrameWnd*>(w->pWnd)->RecalcLayout(TRUE);
    }
    w->AfterResize();
    // A window that only moved keeps its pixels: Qt shows them at the new place
    // and repaints what it uncovered. Only a new size draws it again.
    if (bRepaint && wd->size() != oldSize) AfxInvalidate(w, true);
}

}  // namespace

void AfxSetCaptureWindow(AfxWindow* pWindow) {
    if (s_pCapture == pWindow) return;
    if (s_pCapture != nullptr && s_bCaptureGrabbed) s_pCapture->widget->releaseMouse();
    s_pCapture = pWindow;
    s_bCaptureGrabbed = false;
    // While the left button pressed on this window is held, the press's own
    // grab already brings every mouse event to it, wherever the pointer goes;
    // a grab of the pointer would cost a round trip to the X server at the
    // press and another at the release. A capture kept after that release
    // grabs then (AfxKeepCaptureAfterRelease).
    const bool bPressedHere = (QGuiApplication::mouseButtons() & Qt::LeftButton) &&
                              pWindow == AfxWindow::s_lastPressWindow;
    if (s_pCapture != nullptr && !bPressedHere) {
        s_pCapture->widget->grabMouse();
        s_bCaptureGrabbed = true;
    }
}

void AfxKeepCaptureAfterRelease() {
    if (s_pCapture == nullptr || s_bCaptureGrabbed || s_pCapture->bDestroyed) return;
    s_pCapture->widget->grabMouse();
    s_bCaptureGrabbed = true;
}

AfxWindow* AfxCaptureWindow() { return s_pCapture; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd != nullptr) AfxDestroyWindow(m_hWnd);
}

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    if (m_hWnd != nullptr) return FALSE;
    if ((dwStyle & WS_CHILD) != 0 && (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)) return FALSE;
    AfxWindow* w = AfxCreateWindow(this, KindFor(this, lpszClassName, dwStyle), pParentWnd, dwStyle, nID);
    m_hWnd = w;
    if (lpszWindowName != nullptr) w->SetText(AfxQ(lpszWindowName));
    if (w->IsTopLevel()) {
        if (rect.IsRectEmpty()) w->widget->resize(640, 480);
        else w->widget->setGeometry(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    } else if (w->kind != AfxKind::toolBar && w->kind != AfxKind::statusBar) {
        w->widget->setGeometry(QRect(QPoint(rect.left, rect.top) + ParentOrigin(w),
                                     QSize(std::max(0, rect.Width()), std::max(0, rect.Height()))));
    }
    CREATESTRUCT cs{pContext,      pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    rect.Height(), rect.Width(),
                    rect.top,      rect.left,
                    dwStyle,       lpszWindowName,
                    lpszClassName};
    if (AfxDispatch(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), nullptr) == -1) {
        // The window never came to be: the caller still owns the object.
        if (m_hWnd != nullptr) AfxDestroyWindow(m_hWnd, false);
        return FALSE;
    }
    if (m_hWnd == nullptr) return FALSE;
    w->AfterResize();
    if ((dwStyle & WS_VISIBLE) != 0) {
        if (w->IsTopLevel()) ShowWindow(SW_SHOW);
        else w->widget->show();
    } else if (!w->IsTopLevel()) {
        w->widget->hide();
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    AfxDestroyWindow(m_hWnd);
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hWnd) { return hWnd != nullptr && !hWnd->bDestroyed ? hWnd->pWnd : nullptr; }

int CWnd::GetDlgCtrlID() const { return m_hWnd != nullptr ? int(m_hWnd->nID) : 0; }

CWnd* CWnd::GetDlgItem(int nID) const {
    if (m_hWnd == nullptr) return nullptr;
    for (AfxWindow* child : m_hWnd->children)
        if (child->nID == UINT(nID) && !child->bDestroyed) return child->pWnd;
    return nullptr;
}

CWnd* CWnd::GetParent() const {
    if (m_hWnd == nullptr) return nullptr;
    AfxWindow* p = m_hWnd->pParent != nullptr ? m_hWnd->pParent : m_hWnd->pOwner;
    return p != nullptr ? p->pWnd : nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
    if (m_hWnd == nullptr) return nullptr;
    for (AfxWindow* p = m_hWnd->pParent; p != nullptr; p = p->pParent)
        if (p->pWnd != nullptr && p->pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p->pWnd);
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    if (m_hWnd == nullptr) return nullptr;
    AfxWindow* w = m_hWnd;
    while (w->pParent != nullptr) w = w->pParent;
    return w->pWnd;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    if (m_hWnd == nullptr || pWnd == nullptr || pWnd->m_hWnd == nullptr) return FALSE;
    for (const AfxWindow* p = pWnd->m_hWnd->pParent; p != nullptr; p = p->pParent)
        if (p == m_hWnd) return TRUE;
    return FALSE;
}

DWORD CWnd::GetStyle() const {
    if (m_hWnd == nullptr) return 0;
    DWORD dw = m_hWnd->dwStyle & ~WS_VISIBLE;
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
    if ((nFlags & SWP_NOZORDER) == 0 && pWndInsertAfter == nullptr) {
        m_hWnd->widget->raise();
        if (m_hWnd->pParent != nullptr && m_hWnd->pParent->overlay != nullptr) m_hWnd->pParent->overlay->raise();
    }
    return TRUE;
}

void CWnd::GetWindowRect(CRect* lpRect) const {
    if (m_hWnd == nullptr || lpRect == nullptr) return;
    QWidget* wd = m_hWnd->widget;
    QRect r = wd->isWindow() ? wd->frameGeometry() : QRect(wd->mapToGlobal(QPoint(0, 0)), wd->size());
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
    if (client == m_hWnd->widget) p -= m_hWnd->ClientOffset();
    *lpPoint = CPoint(p.x(), p.y());
}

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
        CWnd* pOwner = pAlternateOwner;
        if (pOwner == nullptr && m_hWnd->pOwner != nullptr) pOwner = m_hWnd->pOwner->pWnd;
        QScreen* screen = wd->screen() != nullptr ? wd->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        QRect center = area;
        if (pOwner != nullptr && pOwner->m_hWnd != nullptr && pOwner->m_hWnd->widget->isVisible() &&
            !pOwner->m_hWnd->widget->isMinimized()) {
            CRect rcOwner;
            pOwner->GetWindowRect(&rcOwner);
            center = QRect(rcOwner.left, rcOwner.top, rcOwner.Width(), rcOwner.Height());
        }
        // The window manager's frame counts: the whole window is centred.
        AfxCentreWindow(wd, center, area);
    } else if (m_hWnd->pParent != nullptr) {
        const QSize parent = m_hWnd->pParent->ClientSize();
        PlaceWindow(m_hWnd, QRect((parent.width() - rc.Width()) / 2, (parent.height() - rc.Height()) / 2, 0, 0), true,
                    false, false);
    }
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) return FALSE;
    QWidget* wd = m_hWnd->widget;
    const BOOL bWasVisible = !wd->isHidden();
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
            if (nCmdShow == SW_SHOWNORMAL && (wd->isMinimized() || wd->isMaximized())) wd->showNormal();
            else wd->show();
            wd->raise();
            wd->activateWindow();
        } else {
            wd->show();
        }
        break;
    }
    if (m_hWnd->kind == AfxKind::frame && m_hWnd->pWnd != nullptr) {
        AfxSyncFrameLayout(m_hWnd);
        static_cast<CFrameWnd*>(m_hWnd->pWnd)->RecalcLayout(TRUE);
    }
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd != nullptr && m_hWnd->widget->isVisible(); }

BOOL CWnd::IsIconic() const { return m_hWnd != nullptr && m_hWnd->widget->isMinimized(); }

BOOL CWnd::IsZoomed() const { return m_hWnd != nullptr && m_hWnd->widget->isMaximized(); }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (m_hWnd == nullptr) return FALSE;
    const BOOL bWasDisabled = !m_hWnd->widget->isEnabled();
    m_hWnd->widget->setEnabled(bEnable != FALSE);
    return bWasDisabled;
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

void CWnd::SetDlgItemText(int nID, const char* lpszString) {
    if (CWnd* p = GetDlgItem(nID)) p->SetWindowText(lpszString);
}

CString CWnd::GetDlgItemText(int nID) const {
    if (CWnd* p = GetDlgItem(nID)) return p->GetWindowText();
    return CString();
}

CWnd* CWnd::SetFocus() {
    AfxWindow* pOld = AfxWindowOf(QApplication::focusWidget());
    if (m_hWnd != nullptr) m_hWnd->widget->setFocus(Qt::OtherFocusReason);
    return pOld != nullptr ? pOld->pWnd : nullptr;
}

void CWnd::BringWindowToTop() {
    if (m_hWnd == nullptr) return;
    QWidget* top = m_hWnd->widget->window();
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
}

void CWnd::Invalidate(BOOL bErase) { AfxInvalidate(m_hWnd, bErase != FALSE); }

void CWnd::PaintStraightToScreen() {
    if (m_hWnd == nullptr || !m_hWnd->bRetained || m_hWnd->kind != AfxKind::generic) return;
    m_hWnd->bPaintsStraight = true;
    // What it kept so far goes; its next paint is straight.
    if (!m_hWnd->image.isNull()) m_hWnd->EraseToBackground();
    m_hWnd->widget->update();
}

void CWnd::UpdateWindow() {
    if (m_hWnd == nullptr || !m_hWnd->widget->isVisible()) return;
    m_hWnd->PaintIfInvalid();
    if (m_hWnd != nullptr) m_hWnd->widget->update();
}

CWnd* CWnd::SetCapture() {
    CWnd* pOld = GetCapture();
    AfxSetCaptureWindow(m_hWnd);
    return pOld;
}

CWnd* CWnd::GetCapture() { return s_pCapture != nullptr ? s_pCapture->pWnd : nullptr; }

BOOL ReleaseCapture() {
    AfxSetCaptureWindow(nullptr);
    return TRUE;
}

namespace {
HCURSOR& CurrentCursor() {
    static HCURSOR s_hCurrent = nullptr;
    return s_hCurrent;
}

int s_nReleasesInProgress = 0;
bool s_bCursorPending = false;

void ShowCursor(HCURSOR hCursor) {
    if (hCursor == nullptr || hCursor->bArrow) {
        while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::changeOverrideCursor(hCursor->cursor);
    } else {
        QGuiApplication::setOverrideCursor(hCursor->cursor);
    }
}
}  // namespace

void AfxBeginRelease() { ++s_nReleasesInProgress; }

void AfxEndRelease() {
    if (s_nReleasesInProgress > 0 && --s_nReleasesInProgress == 0) {
        AfxShowPendingCursor();
        AfxFreeEndedMasks();
    }
}

void AfxShowPendingCursor() {
    if (!s_bCursorPending) return;
    s_bCursorPending = false;
    ShowCursor(CurrentCursor());
}

const AfxCursor* AfxArrowCursor() {
    static const AfxCursor* s_pArrow = new AfxCursor{QCursor(Qt::ArrowCursor), true};
    return s_pArrow;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    HCURSOR hOld = GetCursor();
    CurrentCursor() = hCursor != nullptr ? hCursor : AfxArrowCursor();
    // Qt sends a cursor change to the X server at once. During a mouse
    // release (the end of a drag) it waits until the release's paint has
    // gone out, or until the event loop waits (a message box shown by the
    // release), so the moved piece reaches the screen first.
    if (s_nReleasesInProgress > 0) s_bCursorPending = true;
    else ShowCursor(CurrentCursor());
    return hOld;
}

HCURSOR GetCursor() { return CurrentCursor() != nullptr ? CurrentCursor() : AfxArrowCursor(); }

COLORREF GetSysColor(int nIndex) {
    const QRgb rgb = AfxSysRgb(nIndex);
    return RGB(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb)));
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (m_hWnd == nullptr) return 0;
    if (nIDEvent == 0) nIDEvent = ++s_nNextTimerID;
    KillTimer(nIDEvent);
    const int nQtId = m_hWnd->widget->startTimer(int(std::max<UINT>(nElapse, 1)), Qt::PreciseTimer);
    if (nQtId == 0) return 0;
    m_hWnd->timers[nIDEvent] = nQtId;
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
    return AfxDispatch(m_hWnd, message, wParam, lParam, nullptr);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return FALSE;
    QCoreApplication::postEvent(m_hWnd->widget, new AfxPostedEvent(message, wParam, lParam));
    return TRUE;
}

LRESULT CWnd::Default() {
    if (m_hWnd == nullptr) return 0;
    const AfxMsgContext* ctx = AfxCurrentMessage(m_hWnd);
    if (ctx == nullptr) return 0;
    return DefWindowProc(ctx->message, ctx->wParam, ctx->lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (pResult != nullptr) *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message);
    if (pEntry == nullptr) return FALSE;
    const LRESULT lResult = pEntry->pfnThunk(this, wParam, lParam);
    if (pResult != nullptr) *pResult = lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AfxWindow* w = m_hWnd;
    if (w == nullptr) return 0;
    QEvent* pEvent = nullptr;
    if (AfxMsgContext* ctx = AfxCurrentMessage(w); ctx != nullptr && ctx->message == message && !ctx->bDefaulted) {
        pEvent = ctx->pEvent;
        ctx->bDefaulted = true;
    }
    return w->DefaultProc(message, wParam, lParam, pEvent);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    if (lParam == 0) {
        // From a menu, a toolbar button or a key: only an enabled command runs.
        CCmdUI state;
        state.m_nID = nID;
        if (!state.DoUpdate(this, TRUE)) return FALSE;
        return OnCmdMsg(nID, CN_COMMAND, nullptr);
    }
    // A control's notification.
    return OnCmdMsg(nID, HIWORD(wParam), nullptr);
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    if (m_hWnd != nullptr) m_hWnd->widget->setAcceptDrops(bAccept != FALSE);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (pParent == nullptr) return FALSE;
    CWnd* pControl = pParent->GetDlgItem(int(nID));
    if (pControl == nullptr) return FALSE;
    return SubclassWindow(pControl->m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd != nullptr || hWnd == nullptr || hWnd->bDestroyed) return FALSE;
    CWnd* pOld = hWnd->pWnd;
    const bool bOwned = hWnd->bOwnedObject;
    if (pOld != nullptr) pOld->m_hWnd = nullptr;
    hWnd->pWnd = this;
    hWnd->bOwnedObject = false;
    m_hWnd = hWnd;
    if (pOld != nullptr && bOwned) delete pOld;
    AfxInvalidate(hWnd, true);
    return TRUE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
