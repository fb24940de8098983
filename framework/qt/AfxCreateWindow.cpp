#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxCreateWindow.h"

#include "framework/FormView.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxWidgets.h"

#include <algorithm>
#include <vector>

AfxWindow* AfxCreateWindow(CWnd* pWnd, AfxKind kind, CWnd* pParent, DWORD dwStyle, UINT nID) {
    AfxWindow* pw = pParent != nullptr ? pParent->m_hWnd : nullptr;
    QWidget* qparent = nullptr;
    if (kind == AfxKind::dialog) {
        CWnd* pOwner = pParent != nullptr ? pParent->GetTopLevelParent() : nullptr;
        if (pOwner != nullptr && pOwner->m_hWnd != nullptr) qparent = pOwner->m_hWnd->widget;
    } else if (pw != nullptr && (dwStyle & WS_CHILD) != 0) {
        qparent = (kind == AfxKind::toolBar || kind == AfxKind::statusBar) ? pw->widget : pw->ClientWidget();
    }

    AfxWindow* w = nullptr;
    switch (kind) {
    case AfxKind::button:
    case AfxKind::ownerDrawButton: {
        auto* button = new AfxButtonWidget(qparent);
        // The default push button of a dialog: Return and keypad Enter press it.
        if (kind == AfxKind::button && (dwStyle & 0x0F) == BS_DEFPUSHBUTTON) button->setDefault(true);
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
    w->pWnd = pWnd;
    w->kind = kind;
    w->nID = nID;
    w->dwStyle = dwStyle;
    if (kind == AfxKind::dialog) {
        w->pOwner = pw;
    } else if (pw != nullptr) {
        w->pParent = pw;
        pw->children.push_back(w);
    }
    if (kind == AfxKind::generic || kind == AfxKind::ownerDrawButton) {
        w->bRetained = true;
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFormView))) {
            w->bHasBackground = true;
            w->background = QColor(AfxSysRgb(COLOR_BTNFACE));
        } else if (pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            w->bHasBackground = true;
            w->background = QColor(AfxSysRgb(COLOR_WINDOW));
        }
        w->widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    if (kind == AfxKind::generic || kind == AfxKind::button || kind == AfxKind::ownerDrawButton ||
        kind == AfxKind::staticText || kind == AfxKind::staticIcon || kind == AfxKind::staticFrame)
        w->widget->setMouseTracking(true);
    if (pw != nullptr && pw->overlay != nullptr) pw->overlay->raise();
    return w;
}

namespace {

// Runs the window object's PostNcDestroy (frames and views delete themselves).
void AfxPostNcDestroy(CWnd* pWnd) { AfxWindow::CallPostNcDestroy(pWnd); }

}  // namespace

void AfxDestroyWindow(AfxWindow* w, bool bPostNcDestroy) {
    if (w == nullptr || w->bDestroyed) return;
    CWnd* pWnd = w->pWnd;
    if (pWnd != nullptr) {
        for (const auto& [nIDEvent, nQtId] : w->timers) w->widget->killTimer(nQtId);
        w->timers.clear();
        if (AfxCaptureWindow() == w) ReleaseCapture();
        AfxDispatch(w, WM_DESTROY, 0, 0, nullptr);
    }
    // Children go first, each with its own PostNcDestroy.
    const std::vector<AfxWindow*> children = w->children;
    for (AfxWindow* child : children) AfxDestroyWindow(child);
    // A view that goes is no longer its frame's active view.
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
        for (AfxWindow* p = w->pParent; p != nullptr; p = p->pParent) {
            if (p->pWnd != nullptr && p->pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
                auto* pFrame = static_cast<CFrameWnd*>(p->pWnd);
                if (pFrame->GetActiveView() == pWnd) pFrame->SetActiveView(nullptr, FALSE);
            }
        }
    }
    const bool bOwned = w->bOwnedObject;
    // The object is let go of here, after its PostNcDestroy, not by Unlink.
    w->bDestroyed = true;
    w->pWnd = nullptr;
    w->Unlink();
    w->widget->hide();
    w->widget->deleteLater();
    if (pWnd != nullptr) {
        pWnd->m_hWnd = nullptr;
        if (bPostNcDestroy) AfxPostNcDestroy(pWnd);
        if (bOwned) delete pWnd;
    }
}
