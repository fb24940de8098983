/*
 * Builds the widget behind a window object and takes the pair apart again. Creation picks a Qt
 * parent, makes the widget for the kind, then links the new AfxWindow to its object and into its
 * parent's children. Destruction walks that tree downwards: a window gets WM_DESTROY before its
 * children go, and its own object is let go of after them. Once isDestroyed is set, a repeated
 * call for the same window returns at once.
 */
#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxCreateWindow.h"

#include "framework/FormView.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxWidgets.h"

#include <algorithm>
#include <vector>

AfxWindow* AfxCreateWindow(CWnd* wnd, AfxKind kind, CWnd* parent, DWORD style, UINT id) {
    AfxWindow* pw = parent != nullptr ? parent->m_hWnd : nullptr;
    QWidget* qparent = nullptr;
    if (kind == AfxKind::dialog) {
        // A dialog's Qt parent is the top-level window above parent, while w->owner below records
        // the parent as given.
        CWnd* owner = parent != nullptr ? parent->GetTopLevelParent() : nullptr;
        if (owner != nullptr && owner->m_hWnd != nullptr) qparent = owner->m_hWnd->widget;
    } else if (pw != nullptr && (style & WS_CHILD) != 0) {
        // Bars sit on the outer widget, other children on the client widget. Without WS_CHILD
        // qparent stays null and the widget is top-level, yet it still joins the parent's children
        // below.
        qparent = (kind == AfxKind::toolBar || kind == AfxKind::statusBar) ? pw->widget : pw->ClientWidget();
    }

    AfxWindow* w = nullptr;
    switch (kind) {
    case AfxKind::button:
    case AfxKind::ownerDrawButton: {
        auto* button = new AfxButtonWidget(qparent);
        // The default push button of a dialog: Return and keypad Enter press it.
        if (kind == AfxKind::button && (style & 0x0F) == BS_DEFPUSHBUTTON) button->setDefault(true);
        w = button;
        break;
    }
    case AfxKind::staticText:
    case AfxKind::staticIcon: {
        auto* label = new AfxWidget<QLabel>(qparent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(kind == AfxKind::staticText);
        w = label;
        break;
    }
    case AfxKind::frame:
        w = new AfxFrameWidget(qparent);
        break;
    case AfxKind::toolBar:
        w = new AfxToolBarWidget(qparent);
        break;
    case AfxKind::statusBar:
        w = new AfxStatusBarWidget(qparent);
        break;
    case AfxKind::dialog:
        w = new AfxDialogWidget(qparent);
        break;
    case AfxKind::listView:
        w = AfxCreateListWidget(qparent);
        break;
    case AfxKind::staticFrame:
    case AfxKind::generic:
        w = new AfxWidget<QWidget>(qparent);
        break;
    }
    w->wnd = wnd;
    w->kind = kind;
    w->id = id;
    w->windowStyle = style;
    if (kind == AfxKind::dialog) {
        w->owner = pw;
    } else if (pw != nullptr) {
        w->parentWindow = pw;
        pw->children.push_back(w);
    }
    if (kind == AfxKind::generic || kind == AfxKind::ownerDrawButton) {
        w->retained = true;
        if (wnd->IsKindOf(RUNTIME_CLASS(CFormView))) {
            w->hasBackground = true;
            w->background = QColor(AfxSysRgb(COLOR_BTNFACE));
        } else if (wnd->IsKindOf(RUNTIME_CLASS(CView))) {
            w->hasBackground = true;
            w->background = QColor(AfxSysRgb(COLOR_WINDOW));
        }
        // Qt no longer clears the widget before a paint, so painting must cover every pixel.
        w->widget->setAttribute(Qt::WA_OpaquePaintEvent);
        // A drawn window that is a tab stop takes the keyboard focus by Tab and by a click.
        if (kind == AfxKind::generic && (style & WS_TABSTOP) != 0) w->widget->setFocusPolicy(Qt::StrongFocus);
    }
    if (kind == AfxKind::generic || kind == AfxKind::button || kind == AfxKind::ownerDrawButton ||
        kind == AfxKind::staticText || kind == AfxKind::staticIcon || kind == AfxKind::staticFrame)
        w->widget->setMouseTracking(true);
    // A new child widget stacks above its older siblings, so the overlay is raised again to stay
    // on top.
    if (pw != nullptr && pw->overlay != nullptr) pw->overlay->raise();
    return w;
}

namespace {

// Runs the window object's PostNcDestroy (frames and views delete themselves).
void AfxPostNcDestroy(CWnd* wnd) { AfxWindow::CallPostNcDestroy(wnd); }

}  // namespace

void AfxDestroyWindow(AfxWindow* w, bool postNcDestroy) {
    if (w == nullptr || w->isDestroyed) return;
    CWnd* wnd = w->wnd;
    if (wnd != nullptr) {
        for (const auto& [eventId, qtId] : w->timers) w->widget->killTimer(qtId);
        w->timers.clear();
        if (AfxCaptureWindow() == w) ReleaseCapture();
        AfxDispatch(w, WM_DESTROY, 0, 0, nullptr);
    }
    // Children go first, each with its own PostNcDestroy.
    const std::vector<AfxWindow*> children = w->children;
    // Runs over a copy, so a child leaving w->children as it is destroyed cannot upset the loop.
    for (AfxWindow* child : children) AfxDestroyWindow(child);
    // A view that goes is no longer its frame's active view.
    if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CView))) {
        // The walk goes on past the first frame, so an outer frame with the same active view lets
        // go of it too.
        for (AfxWindow* p = w->parentWindow; p != nullptr; p = p->parentWindow) {
            if (p->wnd != nullptr && p->wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
                auto* frame = static_cast<CFrameWnd*>(p->wnd);
                if (frame->GetActiveView() == wnd) frame->SetActiveView(nullptr, FALSE);
            }
        }
    }
    const bool owned = w->ownedObject;
    // The object is let go of here, after its PostNcDestroy, not by Unlink.
    w->isDestroyed = true;
    w->wnd = nullptr;
    w->Unlink();
    w->widget->hide();
    // Deletion waits for the event loop, because this may be running inside one of the widget's
    // own event handlers.
    w->widget->deleteLater();
    if (wnd != nullptr) {
        // Cleared before PostNcDestroy, which may delete wnd: the destructor then finds no window
        // left to destroy.
        wnd->m_hWnd = nullptr;
        if (postNcDestroy) AfxPostNcDestroy(wnd);
        // An owned object must not delete itself in PostNcDestroy, or it would be deleted twice.
        if (owned) delete wnd;
    }
}
