/*
 * Keeps the undrawn side of a window record: its place in the tree, its text and its coordinates.
 * Mouse positions leave through ClientLParam as packed client coordinates and return through
 * WidgetPoint, both shifted by ClientOffset. Unlink takes a dying window out of the tree, the
 * capture and the message stack, and AfxWindowOf stops finding a window once isDestroyed is set.
 */
#include "framework/qt/AfxWindow.h"

#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxWidgets.h"

#include <QMouseEvent>

#include <algorithm>

ulong AfxWindow::lastPressTime = 0;
QPoint AfxWindow::lastPressPos;
AfxWindow* AfxWindow::lastPressWindow = nullptr;

AfxWindow::~AfxWindow() = default;

QSize AfxWindow::ClientSize() {
    QWidget* client = ClientWidget();
    if (client != widget) return client->size();
    const QPoint off = ClientOffset();
    // With a one-pixel border a 100 by 50 widget has a 98 by 48 client area; the lower bound keeps
    // a tiny widget from going negative.
    return QSize(std::max(0, widget->width() - 2 * off.x()), std::max(0, widget->height() - 2 * off.y()));
}

LRESULT AfxWindow::DefaultProc(UINT message, WPARAM, LPARAM, QEvent*) {
    switch (message) {
    case WM_CLOSE:
        if (wnd != nullptr) wnd->DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

void AfxWindow::SetText(const QString& text) {
    windowText = text;
    if (widget->isWindow()) widget->setWindowTitle(text);
}

LPARAM AfxWindow::ClientLParam(const QPoint& widgetPos) const {
    const QPoint p = widgetPos - ClientOffset();
    const int x = std::clamp(p.x(), -32768, 32767);
    const int y = std::clamp(p.y(), -32768, 32767);
    // Each half is a signed 16-bit value: x = -5 is packed as 0xFFFB, and the short cast in
    // WidgetPoint gives -5 again.
    return MAKELPARAM(WORD(short(x)), WORD(short(y)));
}

UINT AfxWindow::MouseFlags(const QMouseEvent* e) const {
    UINT n = 0;
    if (e->buttons() & Qt::LeftButton) n |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton) n |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier) n |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) n |= MK_CONTROL;
    return n;
}

QPoint AfxWindow::WidgetPoint(LPARAM lParam) const {
    const DWORD dw = DWORD(lParam);
    return QPoint(short(LOWORD(dw)), short(HIWORD(dw))) + ClientOffset();
}

void AfxWindow::Unlink() {
    // Children of this widget are deleted by Qt after us: they must not reach back.
    for (AfxWindow* child : children) child->parentWindow = nullptr;
    children.clear();
    if (parentWindow != nullptr) {
        auto& siblings = parentWindow->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parentWindow = nullptr;
    }
    if (AfxCaptureWindow() == this) AfxSetCaptureWindow(nullptr);
    if (lastPressWindow == this) lastPressWindow = nullptr;
    for (auto& ctx : AfxMessageStack())
        if (ctx.window == this) ctx.window = nullptr;
    // isDestroyed is set first so a second Unlink skips this block, and m_hWnd is cleared before
    // the delete so the object's destructor sees no window.
    if (!isDestroyed) {
        isDestroyed = true;
        if (wnd != nullptr) {
            CWnd* p = wnd;
            wnd = nullptr;
            p->m_hWnd = nullptr;
            if (ownedObject) delete p;
        }
    }
}

AfxWindow* AfxWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* pw = dynamic_cast<AfxWindow*>(w)) return pw->isDestroyed ? nullptr : pw;
    return nullptr;
}
