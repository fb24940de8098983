#include "framework/qt/AfxWindow.h"

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "framework/FormView.h"
#include "framework/FrameWnd.h"
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/Static.h"
#include "framework/View.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxWidgets.h"

#include <QLayout>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstring>

ulong AfxWindow::s_lastPressTime = 0;
QPoint AfxWindow::s_lastPressPos;
AfxWindow* AfxWindow::s_lastPressWindow = nullptr;

namespace {

constexpr QRgb kButtonFace = qRgb(192, 192, 192);

// The inversion overlay: inverts whatever lies under its region, children of
// its window included.
class AfxOverlayWidget : public QWidget {
public:
    AfxOverlayWidget(QWidget* parent, AfxWindow* pOwner) : QWidget(parent), m_pOwner(pOwner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (m_pOwner == nullptr || m_pOwner->overlayRegion.isEmpty()) return;
        QPainter p(this);
        p.setClipRegion(m_pOwner->overlayRegion & e->region());
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(rect(), Qt::white);
    }

private:
    AfxWindow* m_pOwner;
};

// The region of the set pixels of a mask within rcArea, row by row.
QRegion RegionOfMask(const QImage& mask, const QRect& rcArea) {
    const QRect rc = rcArea & mask.rect();
    std::vector<QRect> rects;
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        const uchar* line = mask.constScanLine(y);
        int x = rc.left();
        const int xEnd = rc.right() + 1;
        while (x < xEnd) {
            while (x < xEnd && line[x] == 0) ++x;
            const int x0 = x;
            while (x < xEnd && line[x] != 0) ++x;
            if (x > x0) rects.emplace_back(x0, y, x - x0, 1);
        }
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

}  // namespace

// ---------------------------------------------------------------------------
// Messages in progress, for Default().

std::vector<AfxMsgContext>& AfxMessageStack() {
    static std::vector<AfxMsgContext> s_stack;
    return s_stack;
}

AfxMsgContext* AfxCurrentMessage(AfxWindow* pWindow) {
    auto& stack = AfxMessageStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->pWindow == pWindow) return &*it;
    return nullptr;
}

LRESULT AfxDispatch(AfxWindow* pWindow, UINT message, WPARAM wParam, LPARAM lParam, QEvent* pEvent) {
    if (pWindow == nullptr) return 0;
    CWnd* pWnd = pWindow->pWnd;
    if (pWnd == nullptr || pWindow->bDestroyed) return pWindow->DefaultProc(message, wParam, lParam, pEvent);
    auto& stack = AfxMessageStack();
    stack.push_back({pWindow, message, wParam, lParam, pEvent, false});
    const std::size_t nDepth = stack.size();
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    stack.resize(nDepth - 1);
    return lResult;
}

// ---------------------------------------------------------------------------
// AfxWindow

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

void AfxWindow::AfterResize() {
    if (bDestroyed) return;
    const QSize size = ClientSize();
    if (bRetained && image.size() != size) {
        QImage fresh(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        if (bHasBackground) {
            // The next paint would erase all of it to the background: done
            // here once, and the old pixels are not worth keeping.
            fresh.fill(background.rgb());
            bErase = false;
        } else {
            // The old pixels stay where they were, copied row by row (a
            // painter on every resized window costs more than the copy).
            fresh.fill(kButtonFace);
            if (!image.isNull() && !fresh.isNull()) {
                const int nWidth = std::min(image.width(), fresh.width());
                const int nHeight = std::min(image.height(), fresh.height());
                const QImage old = image.convertToFormat(QImage::Format_RGB32);
                uchar* pTo = fresh.bits();
                const uchar* pFrom = old.constBits();
                for (int y = 0; y < nHeight; ++y)
                    std::memcpy(pTo + y * fresh.bytesPerLine(), pFrom + y * old.bytesPerLine(), std::size_t(nWidth) * 4);
            }
            bErase = true;
        }
        image = fresh;
        bInvalid = true;
        widget->update();
    }
    if (overlay != nullptr) {
        overlay->setGeometry(QRect(ClientOffset(), size));
        if (overlayMask.size() != size) {
            // The same pixels, cut to the new size: copied row by row, and the
            // region cut alike rather than read again from the whole mask.
            QImage mask(size, QImage::Format_Grayscale8);
            mask.fill(0);
            const int nWidth = std::min(mask.width(), overlayMask.width());
            for (int y = 0; y < std::min(mask.height(), overlayMask.height()); ++y)
                std::memcpy(mask.scanLine(y), overlayMask.constScanLine(y), std::size_t(std::max(nWidth, 0)));
            overlayMask = mask;
            overlayRegion &= QRegion(overlayMask.rect());
        }
    }
    if (pWnd != nullptr && size != sizeLastSent &&
        (kind == AfxKind::generic || kind == AfxKind::button || kind == AfxKind::ownerDrawButton)) {
        sizeLastSent = size;
        AfxDispatch(this, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(size.width()), WORD(size.height())), nullptr);
    }
}

void AfxWindow::PaintIfInvalid() {
    if (!bRetained || !bInvalid || bInPaint || pWnd == nullptr || bDestroyed) return;
    if (image.size() != ClientSize()) AfterResize();
    bInvalid = false;
    if (kind == AfxKind::ownerDrawButton) {
        bErase = false;
        CallDrawItem(ODA_DRAWENTIRE);
        return;
    }
    if (bErase && bHasBackground) image.fill(background.rgb());
    bErase = false;
    bInPaint = true;
    AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
    bInPaint = false;
}

void AfxWindow::PaintRetained(QWidget* target, const QRect& rcUpdate) {
    QPainter p(target);
    const QPoint off = ClientOffset();
    p.setClipRect(rcUpdate);
    p.drawImage(off, image);
    if (off != QPoint(0, 0)) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QRect r = target->rect();
        p.drawRect(QRect(0, 0, r.width(), 1));
        p.drawRect(QRect(0, r.height() - 1, r.width(), 1));
        p.drawRect(QRect(0, 0, 1, r.height()));
        p.drawRect(QRect(r.width() - 1, 0, 1, r.height()));
    }
}

void AfxWindow::DrawOwnerItem(UINT nAction) {
    if (!bRetained || pWnd == nullptr || bDestroyed || bInPaint) return;
    if (image.size() != ClientSize()) AfterResize();
    CallDrawItem(nAction);
    widget->update();
}

void AfxWindow::CallDrawItem(UINT nAction) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    CDC dc;
    AfxAttachWindowDC(&dc, this, true);
    DRAWITEMSTRUCT dis{ODT_BUTTON,
                       nID,
                       0,
                       nAction,
                       UINT((button != nullptr && button->isDown() ? ODS_SELECTED : 0) |
                            (widget->hasFocus() ? ODS_FOCUS : 0)),
                       this,
                       &dc,
                       CRect(0, 0, image.width(), image.height())};
    bInPaint = true;
    pWnd->DrawItem(&dis);
    bInPaint = false;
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

void AfxWindow::EnsureOverlay() {
    if (overlay == nullptr) {
        overlay = new AfxOverlayWidget(widget, this);
        overlay->setGeometry(QRect(ClientOffset(), ClientSize()));
        overlayMask = QImage(ClientSize(), QImage::Format_Grayscale8);
        overlayMask.fill(0);
        overlay->show();
    }
    overlay->raise();
}

void AfxWindow::UpdateOverlay(const QRect& rcClient) {
    if (overlay == nullptr) return;
    // Only the changed part of the mask is read again: a drag frame drawn or
    // erased then costs its own rectangle, not the whole window.
    const QRect rc = rcClient & overlayMask.rect();
    overlayRegion = overlayRegion.subtracted(QRegion(rc)).united(RegionOfMask(overlayMask, rc));
    // The pixels under the overlay are painted again, then inverted.
    overlay->update(rcClient.adjusted(-1, -1, 1, 1));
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

// ---------------------------------------------------------------------------
// Creation and destruction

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
    case AfxKind::ownerDrawButton:
        w = new AfxButtonWidget(qparent);
        break;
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
            w->background = QColor(kButtonFace);
        } else if (pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            w->bHasBackground = true;
            w->background = QColor(Qt::white);
        }
        w->widget->setAttribute(Qt::WA_OpaquePaintEvent);
        w->image = QImage(w->ClientSize(), QImage::Format_RGB32);
        w->image.fill(w->bHasBackground ? w->background.rgb() : kButtonFace);
    }
    if (kind == AfxKind::generic || kind == AfxKind::button || kind == AfxKind::ownerDrawButton ||
        kind == AfxKind::staticText || kind == AfxKind::staticIcon || kind == AfxKind::staticFrame)
        w->widget->setMouseTracking(true);
    if (pw != nullptr && pw->overlay != nullptr) pw->overlay->raise();
    return w;
}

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
    w->bDestroyed = true;
    w->pWnd = nullptr;
    if (w->pParent != nullptr) {
        auto& siblings = w->pParent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
        w->pParent = nullptr;
    }
    for (auto& ctx : AfxMessageStack())
        if (ctx.pWindow == w) ctx.pWindow = nullptr;
    if (AfxWindow::s_lastPressWindow == w) AfxWindow::s_lastPressWindow = nullptr;
    w->widget->hide();
    w->widget->deleteLater();
    if (pWnd != nullptr) {
        pWnd->m_hWnd = nullptr;
        if (bPostNcDestroy) AfxPostNcDestroy(pWnd);
        if (bOwned) delete pWnd;
    }
}

void AfxInvalidate(AfxWindow* w, bool bErase) {
    if (w == nullptr || w->bDestroyed) return;
    if (w->bRetained) {
        w->bInvalid = true;
        w->bErase = w->bErase || bErase;
    }
    if (!w->bInPaint) w->widget->update();
}

QWidget* AfxWidgetOf(HWND hWnd) { return hWnd != nullptr ? hWnd->widget : nullptr; }

AfxWindow* AfxWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* pw = dynamic_cast<AfxWindow*>(w)) return pw->bDestroyed ? nullptr : pw;
    return nullptr;
}

void AfxSyncFrameLayout(AfxWindow* pFrame) {
    if (pFrame == nullptr || pFrame->bDestroyed) return;
    if (QLayout* layout = pFrame->widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// ---------------------------------------------------------------------------
// Dialog templates

void AfxBuildTemplateControls(CWnd* pParent, UINT nIDTemplate) {
    const AfxDialogTemplate* t = AfxFindDialog(nIDTemplate);
    if (t == nullptr) return;
    for (std::size_t i = 0; i < t->nItems; ++i) {
        const AfxDialogItem& item = t->pItems[i];
        // Each edge is turned to pixels on its own, so that neighbouring controls meet.
        const CRect rc(AfxDluToPixelX(item.x), AfxDluToPixelY(item.y), AfxDluToPixelX(item.x + item.cx),
                       AfxDluToPixelY(item.y + item.cy));
        const DWORD dwStyle = item.dwStyle | WS_CHILD;
        CWnd* pControl = nullptr;
        if (item.cls == AfxControlClass::button) {
            auto* pButton = new CButton;
            if (pButton->Create(item.pszText, dwStyle, rc, pParent, item.nID)) pControl = pButton;
            else delete pButton;
        } else {
            DWORD dwType = SS_LEFT;
            if (item.cls == AfxControlClass::staticIcon) dwType = SS_ICON;
            if (item.cls == AfxControlClass::staticFrame) dwType = SS_BLACKFRAME;
            auto* pStatic = new CStatic;
            if (pStatic->Create(item.pszText, (dwStyle & ~DWORD(0xFF)) | dwType, rc, pParent, item.nID)) {
                pControl = pStatic;
                if (item.cls == AfxControlClass::staticIcon) {
                    if (const char* pszPath = AfxFindImage(AfxImageKind::icon, item.nImageID)) {
                        auto* label = static_cast<QLabel*>(pStatic->m_hWnd->widget);
                        label->setPixmap(QPixmap(QString::fromUtf8(pszPath)));
                        // An icon control takes the size of its icon.
                        label->resize(label->pixmap().size());
                    }
                }
            } else {
                delete pStatic;
            }
        }
        if (pControl != nullptr) pControl->m_hWnd->bOwnedObject = true;
    }
}

// ---------------------------------------------------------------------------
// Framework texts

namespace {

struct DefaultString {
    UINT nID;
    const char* pszText;
};

constexpr DefaultString kDefaults[] = {
    {afxres::IDS_IDLEMESSAGE, "Ready"},
    {afxres::IDS_UNTITLED, "Untitled"},
    {afxres::IDP_INVALID_FILENAME, "Invalid filename."},
    {afxres::IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {afxres::IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {afxres::IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {afxres::IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {afxres::IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {afxres::IDP_FAILED_INVALID_PATH, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {afxres::IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {afxres::IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {afxres::IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {afxres::IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {afxres::IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

}  // namespace

void AfxPostNcDestroy(CWnd* pWnd) { AfxWindow::CallPostNcDestroy(pWnd); }

CString AfxLoadFrameworkString(UINT nID) {
    if (const char* psz = AfxFindString(nID)) return CString(psz);
    for (const auto& d : kDefaults)
        if (d.nID == nID) return CString(d.pszText);
    return CString();
}

QString AfxFrameworkString(UINT nID) { return AfxQ(AfxLoadFrameworkString(nID)); }
