#include "framework/qt/AfxWindow.h"

#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxWidgets.h"

#include <QMouseEvent>

#include <algorithm>

ulong AfxWindow::s_lastPressTime = 0;
QPoint AfxWindow::s_lastPressPos;
AfxWindow* AfxWindow::s_lastPressWindow = nullptr;

AfxWindow::~AfxWindow() = default;

QSize AfxWindow::ClientSize() {
    QWidget* client = ClientWidget();
    if (client != widget) return client->size();
    const QPoint off = ClientOffset();
    return QSize(std::max(0, widget->width() - 2 * off.x()), std::max(0, widget->height() - 2 * off.y()));
}

LRESULT AfxWindow::DefaultProc(UINT message, WPARAM, LPARAM, QEvent*) {
    switch (message) {
    case WM_CLOSE:
        if (pWnd != nullptr) pWnd->DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

void AfxWindow::SetText(const QString& text) {
    strText = text;
    if (widget->isWindow()) widget->setWindowTitle(text);
}

LPARAM AfxWindow::ClientLParam(const QPoint& widgetPos) const {
    const QPoint p = widgetPos - ClientOffset();
    const int x = std::clamp(p.x(), -32768, 32767);
    const int y = std::clamp(p.y(), -32768, 32767);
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
    for (AfxWindow* child : children) child->pParent = nullptr;
    children.clear();
    if (pParent != nullptr) {
        auto& siblings = pParent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        pParent = nullptr;
    }
    if (AfxCaptureWindow() == this) AfxSetCaptureWindow(nullptr);
    if (s_lastPressWindow == this) s_lastPressWindow = nullptr;
    for (auto& ctx : AfxMessageStack())
        if (ctx.pWindow == this) ctx.pWindow = nullptr;
    if (!bDestroyed) {
        bDestroyed = true;
        if (pWnd != nullptr) {
            CWnd* p = pWnd;
            pWnd = nullptr;
            p->m_hWnd = nullptr;
            if (bOwnedObject) delete p;
        }
    }
}

AfxWindow* AfxWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* pw = dynamic_cast<AfxWindow*>(w)) return pw->bDestroyed ? nullptr : pw;
    return nullptr;
}
