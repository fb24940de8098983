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
    AfxOverlayWidget(QWidget* parent, AfxWindow* ownerWindow) : QWidget(parent), owner(ownerWindow) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (owner == nullptr || owner->overlayRegion.isEmpty()) return;
        QPainter p(this);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        // Rectangle by rectangle, a few rows at a time, rather than one fill
        // clipped to the region: Qt hands a fill of a hundred rows or more to
        // its thread pool, and waking those threads on every mouse move and
        // at the release costs more than the inverting itself.
        constexpr int kRows = 48;
        for (const QRect& rc : owner->overlayRegion & e->region())
            for (int y = rc.top(); y <= rc.bottom(); y += kRows)
                p.fillRect(QRect(rc.left(), y, rc.width(), std::min(kRows, rc.bottom() + 1 - y)), Qt::white);
    }

private:
    AfxWindow* owner;
};

// The region of the set pixels of a mask within areaRect. Rows whose runs are
// those of the row above extend its rectangles, so a drag frame is a few
// rectangles rather than two a row; zero bytes are skipped eight at a time.
QRegion RegionOfMask(const QImage& mask, const QRect& areaRect) {
    const QRect rc = areaRect & mask.rect();
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, above;
    std::size_t bandStart = 0;  // the first rectangle of the band the row above belongs to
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
            for (std::size_t i = bandStart; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        bandStart = rects.size();
        for (const auto& [x0, x1] : runs) rects.emplace_back(x0, y, x1 - x0, 1);
        above.swap(runs);
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

std::vector<QImage>& EndedMasks() {
    static std::vector<QImage> masks;
    return masks;
}

}  // namespace

void AfxFreeEndedMasks() { EndedMasks().clear(); }

QSize AfxWindow::DeviceSize(double atScale) {
    const QSize size = ClientSize();
    return QSize(AfxDeviceEdge(size.width(), atScale), AfxDeviceEdge(size.height(), atScale));
}

QRgb AfxWindow::BlankColor() const { return hasBackground ? background.rgb() : AfxSysRgb(COLOR_BTNFACE); }

void AfxWindow::AfterResize() {
    if (isDestroyed) return;
    const QSize size = ClientSize();
    // Pixels drawn at another scale (the window went to another screen) are
    // not worth keeping.
    if (const double now = widget->devicePixelRatioF(); now != scale) {
        scale = now;
        if (!image.isNull()) EraseToBackground();
        blankSize = QSize(-1, -1);
    }
    if (retained && image.isNull() && blankSize != size) {
        // Nothing kept: the next paint starts from the blank colour.
        blankSize = size;
        erase = true;
        invalid = true;
        widget->update();
    } else if (retained && !image.isNull() && image.size() != DeviceSize(scale)) {
        QImage fresh(DeviceSize(scale).expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        if (hasBackground) {
            // The next paint would erase all of it to the background: done
            // here once, and the old pixels are not worth keeping.
            fresh.fill(background.rgb());
            erase = false;
        } else {
            // The old pixels stay where they were, copied row by row (a
            // painter on every resized window costs more than the copy).
            fresh.fill(AfxSysRgb(COLOR_BTNFACE));
            if (!image.isNull() && !fresh.isNull()) {
                const int width = std::min(image.width(), fresh.width());
                const int height = std::min(image.height(), fresh.height());
                const QImage old = image.convertToFormat(QImage::Format_RGB32);
                uchar* to = fresh.bits();
                const uchar* from = old.constBits();
                for (int y = 0; y < height; ++y)
                    std::memcpy(to + y * fresh.bytesPerLine(), from + y * old.bytesPerLine(), std::size_t(width) * 4);
            }
            erase = true;
        }
        image = fresh;
        invalid = true;
        widget->update();
    }
    if (overlay != nullptr) {
        overlay->setGeometry(QRect(ClientOffset(), size));
        if (!overlayMask.isNull() && overlayMask.size() != size) {
            // The same pixels, cut to the new size: copied row by row, and the
            // region cut alike rather than read again from the whole mask.
            QImage mask(size, QImage::Format_Grayscale8);
            mask.fill(0);
            const int width = std::min(mask.width(), overlayMask.width());
            for (int y = 0; y < std::min(mask.height(), overlayMask.height()); ++y)
                std::memcpy(mask.scanLine(y), overlayMask.constScanLine(y), std::size_t(std::max(width, 0)));
            overlayMask = mask;
            overlayRegion &= QRegion(overlayMask.rect());
        }
    }
    if (wnd != nullptr && size != lastSentSize &&
        (kind == AfxKind::generic || kind == AfxKind::button || kind == AfxKind::ownerDrawButton)) {
        lastSentSize = size;
        AfxDispatch(this, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(size.width()), WORD(size.height())), nullptr);
    }
}

QImage& AfxWindow::RetainedImage() {
    if (image.isNull()) {
        const QSize size = ClientSize();
        if (!size.isEmpty()) {
            scale = widget->devicePixelRatioF();
            image = QImage(DeviceSize(scale), QImage::Format_RGB32);
            image.fill(BlankColor());
            // A window painted straight onto the screen keeps what its paint
            // shows from now on, and what is drawn next goes over that.
            if (paintsStraight && !inPaint && wnd != nullptr && !isDestroyed) {
                inPaint = true;
                AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
                inPaint = false;
            }
        }
    }
    return image;
}

void AfxWindow::EraseToBackground() {
    image = QImage();
    blankSize = ClientSize();
}

void AfxWindow::PaintIfInvalid() {
    if (!retained || !invalid || inPaint || wnd == nullptr || isDestroyed) return;
    if (PaintsStraightNow()) {
        // Nothing to paint into: the widget paints now, straight onto the screen.
        if (widget->isVisible()) widget->repaint();
        return;
    }
    if (ImageStale()) AfterResize();
    invalid = false;
    if (kind == AfxKind::ownerDrawButton) {
        erase = false;
        CallDrawItem(ODA_DRAWENTIRE);
        return;
    }
    if (erase && hasBackground) EraseToBackground();
    erase = false;
    inPaint = true;
    AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
    inPaint = false;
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

void AfxWindow::PaintRetained(QWidget* target, const QRect& updateRect) {
    QPainter p(target);
    const QPoint off = ClientOffset();
    p.setClipRect(updateRect);
    // Device pixels to device pixels: the image was drawn at the screen's scale.
    if (image.isNull()) p.fillRect(QRect(off, ClientSize()), BlankColor());
    else if (scale == 1) p.drawImage(off, image);
    else p.drawImage(QRectF(QPointF(off), QSizeF(image.size()) / scale), image);
    if (off != QPoint(0, 0)) DrawBorder(p, target->rect());
}

bool AfxWindow::PaintsStraightNow() const {
    // An erasing paint gives an image back, and the window goes straight again.
    return paintsStraight && (image.isNull() || (invalid && erase));
}

void AfxWindow::PaintStraight(QWidget* target, const QRegion& region) {
    if (!image.isNull()) EraseToBackground();
    if (ImageStale()) AfterResize();
    QPainter p(target);
    p.setClipRegion(region);
    const QPoint off = ClientOffset();
    const QRect clientRect(off, ClientSize());
    p.fillRect(clientRect, BlankColor());
    if (off != QPoint(0, 0)) DrawBorder(p, target->rect());
    invalid = false;
    erase = false;
    if (wnd == nullptr || isDestroyed || inPaint) return;
    // The client area only, in client coordinates: a paint that draws past
    // its edge leaves the border as it is.
    p.setClipRegion(region & clientRect);
    p.translate(off);
    p.setPen(Qt::NoPen);
    straightPainter = &p;
    inPaint = true;
    AfxDispatch(this, WM_PAINT, 0, 0, nullptr);
    inPaint = false;
    straightPainter = nullptr;
}

void AfxWindow::DrawOwnerItem(UINT action) {
    if (!retained || wnd == nullptr || isDestroyed || inPaint) return;
    if (ImageStale()) AfterResize();
    // A button that ignores the change (no pressed or focused look) drew
    // nothing: a repaint would only flush the same pixels again.
    const unsigned before = drawCalls;
    CallDrawItem(action);
    if (drawCalls != before) widget->update();
}

void AfxWindow::CallDrawItem(UINT action) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    CDC dc;
    AfxAttachWindowDC(&dc, this, true);
    DRAWITEMSTRUCT dis{ODT_BUTTON,
                       id,
                       0,
                       action,
                       UINT((button != nullptr && button->isDown() ? ODS_SELECTED : 0) |
                            (widget->hasFocus() ? ODS_FOCUS : 0)),
                       this,
                       &dc,
                       CRect(0, 0, ClientSize().width(), ClientSize().height())};
    inPaint = true;
    wnd->DrawItem(&dis);
    inPaint = false;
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

void AfxWindow::UpdateOverlay(const QRect& clientRect) {
    if (overlay == nullptr) return;
    // Only the changed part of the mask is read again: a drag frame drawn or
    // erased then costs its own rectangle, not the whole window.
    const QRect rc = clientRect & overlayMask.rect();
    overlayRegion = overlayRegion.subtracted(QRegion(rc)).united(RegionOfMask(overlayMask, rc));
    // A drag frame erased at the end of its drag leaves nothing to keep.
    if (overlayRegion.isEmpty() && QGuiApplication::mouseButtons() == Qt::NoButton)
        EndedMasks().push_back(std::exchange(overlayMask, QImage()));
    // The pixels under the overlay are painted again, then inverted.
    overlay->update(clientRect.adjusted(-1, -1, 1, 1));
}

void AfxInvalidate(AfxWindow* w, bool erase) {
    if (w == nullptr || w->isDestroyed) return;
    if (w->retained) {
        w->invalid = true;
        w->erase = w->erase || erase;
    }
    if (!w->inPaint) w->widget->update();
}
