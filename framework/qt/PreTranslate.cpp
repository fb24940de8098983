// PreTranslateMessage: an application-wide Qt event filter turns each key
// press and mouse press in a window of the application into a MSG and hands it
// to CWinApp::PreTranslateMessage; a press taken there goes no further.
//
// Qt shows one key press several times: first as a shortcut override to the
// focus widget (before any shortcut runs), then as a key press, again at each
// parent it propagates to. It is translated once, at the first sight, and
// every later sight gets the same answer until the key is released.
#include "framework/qt/AfxPreTranslate.h"

#include "framework/WinApp.h"
#include "framework/qt/AfxAccessible.h"
#include "framework/qt/AfxWidgets.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

namespace {

UINT VirtualKeyOf(const QKeyEvent* e) {
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;  // Shift+Tab comes as Backtab
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return VK_NONAME;
    }
}

// The framework window an event for widget is for: the nearest one at or
// above it in the same top-level window (a message box or a menu is a window
// of its own, even when its parent is the frame).
AfxWindow* TargetOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) return nullptr;
    AfxWindow* w = AfxWindowOf(widget);
    if (w == nullptr || w->wnd == nullptr || w->widget->window() != widget->window()) return nullptr;
    return w;
}

class AfxPreTranslateFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        // Qt shows input to the window system's window first, then to widgets.
        if (!receiver->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Keys in a menu bar that shows a menu title as chosen move through its menus.
            if (auto* bar = qobject_cast<QMenuBar*>(receiver); bar != nullptr && bar->activeAction() != nullptr)
                return false;
            const Sight sight{Sight::key, ke->key(), int(ke->modifiers()), QPoint()};
            if (!key.Matches(sight)) {
                MSG msg{nullptr, WM_KEYDOWN, VirtualKeyOf(ke), LPARAM(1) | (ke->isAutoRepeat() ? LPARAM(1) << 30 : 0),
                        CPoint()};
                key.Remember(sight, Translate(receiver, msg));
            }
            if (key.taken) e->accept();
            return key.taken;
        }
        case QEvent::KeyRelease:
            key.Forget();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint pt = me->globalPosition().toPoint();
            const Sight sight{e->type() == QEvent::MouseButtonDblClick ? Sight::doubleClick : Sight::press,
                              int(me->button()), 0, pt};
            if (!mouse.Matches(sight)) {
                UINT message = WM_LBUTTONDOWN;
                if (sight.kind == Sight::doubleClick) message = WM_LBUTTONDBLCLK;
                else if (me->button() == Qt::RightButton) message = WM_RBUTTONDOWN;
                else if (me->button() != Qt::LeftButton) message = WM_MBUTTONDOWN;
                MSG msg{nullptr, message, 0, 0, CPoint(pt.x(), pt.y())};
                mouse.Remember(sight, Translate(receiver, msg));
            }
            return mouse.taken;
        }
        case QEvent::MouseButtonRelease:
            mouse.Forget();
            return false;
        default:
            return false;
        }
    }

private:
    struct Sight {
        enum Kind { none, key, press, doubleClick } kind = none;
        int code = 0;
        int modifiers = 0;
        QPoint pt;
        bool operator==(const Sight&) const = default;
    };
    struct Memory {
        Sight last;
        bool taken = false;
        bool Matches(const Sight& s) const { return last.kind != Sight::none && last == s; }
        void Remember(const Sight& s, bool takenNow) { last = s, taken = takenNow; }
        void Forget() { last = Sight(), taken = false; }
    };

    static bool Translate(QObject* receiver, MSG& msg) {
        CWinApp* app = AfxGetApp();
        AfxWindow* w = TargetOf(receiver);
        if (app == nullptr || w == nullptr) return false;
        msg.hwnd = w;
        return app->PreTranslateMessage(&msg) != FALSE;
    }

    Memory key;
    Memory mouse;
};

}  // namespace

void AfxInstallPreTranslateFilter() {
    static QPointer<QCoreApplication> installedOn;
    if (qApp == nullptr || installedOn == qApp) return;
    installedOn = qApp;
    auto* filter = new AfxPreTranslateFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWnd::WalkPreTranslateTree(nullptr, pMsg); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (AfxWindow* w = pMsg->hwnd; w != nullptr && !w->isDestroyed && w->wnd != nullptr;) {
        // A window may go away while it handles the press: nothing above it is asked then.
        QPointer<QWidget> widget = w->widget;
        CWnd* wnd = w->wnd;
        if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        if (widget == nullptr || w == hWndStop || widget->isWindow()) break;
        w = AfxWindowOf(widget->parentWidget());
    }
    return FALSE;
}

void CWnd::SetAccessibleName(const char* lpszName) {
    if (m_hWnd != nullptr) m_hWnd->widget->setAccessibleName(AfxQ(lpszName));
}

CString CWnd::GetAccessibleName() const {
    return m_hWnd != nullptr ? AfxC(m_hWnd->widget->accessibleName()) : CString();
}

void CWnd::SetAccessibleDescription(const char* lpszDescription) {
    if (m_hWnd != nullptr) AfxSetAccessibleDescription(m_hWnd->widget, AfxQ(lpszDescription));
}

CString CWnd::GetAccessibleDescription() const {
    return m_hWnd != nullptr ? AfxC(m_hWnd->widget->accessibleDescription()) : CString();
}

SHORT GetKeyState(int nVirtKey) {
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    bool down = false;
    switch (UINT(nVirtKey)) {
    case VK_SHIFT: down = mods & Qt::ShiftModifier; break;
    case VK_CONTROL: down = mods & Qt::ControlModifier; break;
    case VK_MENU: down = mods & Qt::AltModifier; break;
    default: break;
    }
    return down ? SHORT(-128) : SHORT(0);
}
