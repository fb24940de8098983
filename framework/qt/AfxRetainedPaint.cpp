// Retained painting: a window paints itself into an image of its client area
// (on WM_PAINT, or an owner-draw request for an owner-drawn button), and the
// widget shows that image. The image exists only while the window has drawn
// something: a window that draws nothing shows its blank colour. Drawing with R2_NOT outside painting goes to the
// inversion overlay, a transparent widget above the window's children that
// inverts what lies under its region.
#include "framework/qt/AfxWindow.h"

#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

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
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        // Rectangle by rectangle, a few rows at a time, rather than one fill
        // clipped to the region: Qt hands a fill of a hundred rows or more to
        // its thread pool, and waking those threads on every mouse move and
        // at the release costs more than the inverting itself.
        constexpr int kRows = 48;
        for (const QRect& rc : m_pOwner->overlayRegion & e->region())
            for (int y = rc.top(); y <= rc.bottom(); y += kRows)
                p.fillRect(QRect(rc.left(), y, rc.width(), std::min(kRows, rc.bottom() + 1 - y)), Qt::white);
    }

private:
    AfxWindow* m_pOwner;
};

// The region of the set pixels of a mask within rcArea. Rows whose runs are
// those of the row above extend its rectangles, so a drag frame is a few
// rectangles rather than two a row; zero bytes are skipped eight at a time.
QRegion RegionOfMask(const QImage& mask, const QRect& rcArea) {
    const QRect rc = rcArea & mask.rect();
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, above;
    std::size_t nBandStart = 0;  // the first rectangle of the band the row above belongs to
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        const uchar* line = mask.constScanLine(y);
        int x = rc.left();
        const int xEnd = rc.right() + 1;
        runs.clear();
        while (x < xEnd) {
            while (x < xEnd && line[x] == 0) {
                std::uint64_t word = 1;
                if (x + 8 <= xEnd) std::memcpy(&word, line + x, 8);
                x += word == 0 ? 8 : 1;
            }
            const int x0 = x;
            while (x < xEnd && line[x] != 0) ++x;
            if (x > x0) runs.emplace_back(x0, x);
        }
        if (!runs.empty() && runs == above) {
            for (std::size_t i = nBandStart; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        nBandStart = rects.size();
        for (const auto& [x0, x1] : runs) rects.emplace_back(x0, y, x1 - x0, 1);
        above.swap(runs);
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

std::vector<QImage>& EndedMasks() {
    static std::vector<QImage> s_masks;
    return s_masks;
}

}  // namespace

void AfxFreeEndedMasks() { EndedMasks().clear(); }

QSize AfxWindow::DeviceSize(double dAtScale) {
    const QSize size = ClientSize();
    return QSize(AfxDeviceEdge(size.width(), dAtScale), AfxDeviceEdge(size.height(), dAtScale));
}

QRgb AfxWindow::BlankColor() const { return bHasBackground ? background.rgb() : AfxSysRgb(COLOR_BTNFACE); }

void AfxWindow::AfterResize() {
    if (bDestroyed) return;
    const QSize size = ClientSize();
    // Pixels drawn at another scale (the window went to another screen) are
    // not worth keeping.
    if (const double dNow = widget->devicePixelRatioF(); dNow != dScale) {
        dScale = dNow;
        if (!image.isNull()) EraseToBackground();
        sizeBlank = QSize(-1, -1);
    }
    if (bRetained && image.isNull() && sizeBlank != size) {
        // Nothing kept: the next paint starts from the blank colour.
        sizeBlank = size;
        bErase = true;
        bInvalid = true;
        widget->update();
    } else if (bRetained && !image.isNull() && image.size() != DeviceSize(dScale)) {
        QImage fresh(DeviceSize(dScale).expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        if (bHasBackground) {
            // The next paint would erase all of it to the background: done
            // here once, and the old pixels are not worth keeping.
            fresh.fill(background.rgb());
            bErase = false;
        } else {
            // The old pixels stay where they were, copied row by row (a
            // painter on every resized window costs more than the copy).
            fresh.fill(AfxSysRgb(COLOR_BTNFACE));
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
        if (!overlayMask.isNull() && overlayMask.size() != size) {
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

QImage& AfxWindow::RetainedImage() {
    if (image.isNull()) {
        const QSize size = ClientSize();
        if (!size.isEmpty()) {
            dScale = widget->devicePixelRatioF();
            image = QImage(DeviceSize(dScale), QImage::Format_RGB32);
            image.fill(BlankColor());
            // A window painted straight onto the screen keeps what its paint
            // shows from now on, and what is drawn next goes over that.
            if (bPaintsStraight && !bInPaint && pWnd != nullptr && !bDestroyed) {
                bInPaint = true;
                AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
                bInPaint = false;
            }
        }
    }
    return image;
}

void AfxWindow::EraseToBackground() {
    image = QImage();
    sizeBlank = ClientSize();
}

void AfxWindow::PaintIfInvalid() {
    if (!bRetained || !bInvalid || bInPaint || pWnd == nullptr || bDestroyed) return;
    if (PaintsStraightNow()) {
        // Nothing to paint into: the widget paints now, straight onto the screen.
        if (widget->isVisible()) widget->repaint();
        return;
    }
    if (ImageStale()) AfterResize();
    bInvalid = false;
    if (kind == AfxKind::ownerDrawButton) {
        bErase = false;
        CallDrawItem(ODA_DRAWENTIRE);
        return;
    }
    if (bErase && bHasBackground) EraseToBackground();
    bErase = false;
    bInPaint = true;
    AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
    bInPaint = false;
}

namespace {

// The one-pixel border of a window whose client area starts at (1, 1).
void DrawBorder(QPainter& p, const QRect& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(AfxSysRgb(COLOR_WINDOWFRAME)));
    p.drawRect(QRect(0, 0, r.width(), 1));
    p.drawRect(QRect(0, r.height() - 1, r.width(), 1));
    p.drawRect(QRect(0, 0, 1, r.height()));
    p.drawRect(QRect(r.width() - 1, 0, 1, r.height()));
}

}  // namespace

void AfxWindow::PaintRetained(QWidget* target, const QRect& rcUpdate) {
    QPainter p(target);
    const QPoint off = ClientOffset();
    p.setClipRect(rcUpdate);
    // Device pixels to device pixels: the image was drawn at the screen's scale.
    if (image.isNull()) p.fillRect(QRect(off, ClientSize()), BlankColor());
    else if (dScale == 1) p.drawImage(off, image);
    else p.drawImage(QRectF(QPointF(off), QSizeF(image.size()) / dScale), image);
    if (off != QPoint(0, 0)) DrawBorder(p, target->rect());
}

bool AfxWindow::PaintsStraightNow() const {
    // An erasing paint gives an image back, and the window goes straight again.
    return bPaintsStraight && (image.isNull() || (bInvalid && bErase));
}

void AfxWindow::PaintStraight(QWidget* target, const QRegion& region) {
    if (!image.isNull()) EraseToBackground();
    if (ImageStale()) AfterResize();
    QPainter p(target);
    p.setClipRegion(region);
    const QPoint off = ClientOffset();
    const QRect rcClient(off, ClientSize());
    p.fillRect(rcClient, BlankColor());
    if (off != QPoint(0, 0)) DrawBorder(p, target->rect());
    bInvalid = false;
    bErase = false;
    if (pWnd == nullptr || bDestroyed || bInPaint) return;
    // The client area only, in client coordinates: a paint that draws past
    // its edge leaves the border as it is.
    p.setClipRegion(region & rcClient);
    p.translate(off);
    p.setPen(Qt::NoPen);
    pStraightPainter = &p;
    bInPaint = true;
    AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
    bInPaint = false;
    pStraightPainter = nullptr;
}

void AfxWindow::DrawOwnerItem(UINT nAction) {
    if (!bRetained || pWnd == nullptr || bDestroyed || bInPaint) return;
    if (ImageStale()) AfterResize();
    // A button that ignores the change (no pressed or focused look) drew
    // nothing: a repaint would only flush the same pixels again.
    const unsigned nBefore = drawCalls;
    CallDrawItem(nAction);
    if (drawCalls != nBefore) widget->update();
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
                       CRect(0, 0, ClientSize().width(), ClientSize().height())};
    bInPaint = true;
    pWnd->DrawItem(&dis);
    bInPaint = false;
}

void AfxWindow::EnsureOverlay() {
    if (overlay == nullptr) {
        overlay = new AfxOverlayWidget(widget, this);
        overlay->setGeometry(QRect(ClientOffset(), ClientSize()));
        overlay->show();
    }
    if (overlayMask.isNull()) {
        overlayMask = QImage(ClientSize(), QImage::Format_Grayscale8);
        overlayMask.fill(0);
    }
    overlay->raise();
}

void AfxWindow::UpdateOverlay(const QRect& rcClient) {
    if (overlay == nullptr) return;
    // Only the changed part of the mask is read again: a drag frame drawn or
    // erased then costs its own rectangle, not the whole window.
    const QRect rc = rcClient & overlayMask.rect();
    overlayRegion = overlayRegion.subtracted(QRegion(rc)).united(RegionOfMask(overlayMask, rc));
    // A drag frame erased at the end of its drag leaves nothing to keep.
    if (overlayRegion.isEmpty() && QGuiApplication::mouseButtons() == Qt::NoButton)
        EndedMasks().push_back(std::exchange(overlayMask, QImage()));
    // The pixels under the overlay are painted again, then inverted.
    overlay->update(rcClient.adjusted(-1, -1, 1, 1));
}

void AfxInvalidate(AfxWindow* w, bool bErase) {
    if (w == nullptr || w->bDestroyed) return;
    if (w->bRetained) {
        w->bInvalid = true;
        w->bErase = w->bErase || bErase;
    }
    if (!w->bInPaint) w->widget->update();
}
