/*
 * Implements the device contexts: state such as pen, brush, raster mode and current point lives in
 * an AfxDCState, and a drawing call turns that state into a short-lived Surface through Resolve.
 * The surface is a memory bitmap, a window's retained image, its inversion mask, or the painter of
 * a paint going straight to the screen. Lines and rectangles are written as spans of pixels, while
 * pictures and text go through QPainter. After drawing into an image, Finish passes the changed
 * area to the window; a CPaintDC instead leaves the repaint to the paint pass or to its own
 * destructor.
 */
#include "framework/DC.h"

#include "framework/Wnd.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are repacked
// and alpha becomes opaque: RGB(255, 0, 0), which is 0x000000FF, turns into 0xFFFF0000.
inline QRgb ToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF ToColorRef(QRgb q) { return RGB(BYTE(qRed(q)), BYTE(qGreen(q)), BYTE(qBlue(q))); }

// Where a drawing call lands: an image (window, bitmap) or the window's
// inversion mask, and what must be repainted afterwards.
struct Surface {
    QImage* image = nullptr;
    QPainter* painter = nullptr;  // a window painted straight onto the screen: logical pixels
    AfxWindow* window = nullptr;
    bool mask = false;
    bool update = false;  // a client DC outside painting: the widget shows the change
    int rop = R2_COPYPEN;
    // In logical client pixels, whatever the image's scale, because Finish hands it to the widget
    // or the overlay.
    QRect dirty;
    uchar* bits = nullptr;  // the image's pixels, detached at the first change
    qsizetype stride = 0;
    // The reversed start values let the first span set all four bounds, and leave right below left
    // when nothing was drawn, which Finish takes as no change.
    int dirtyLeft = INT_MAX, dirtyTop = INT_MAX, dirtyRight = INT_MIN, dirtyBottom = INT_MIN;

    double scale = 1;  // device pixels per logical pixel of the image

    bool Valid() const { return painter != nullptr || (image != nullptr && !image->isNull()); }

    // Pixels [x0, x1) of row y, in logical pixels: on a HiDPI image each
    // becomes the block of device pixels it covers.
    void Span(int x0, int x1, int y, QRgb color) {
        if (painter != nullptr) return PaintedSpan(x0, x1, y, color);
        if (scale == 1) return DeviceSpan(x0, x1, y, color);
        // The lower edge of row y is computed exactly as the upper edge of row y + 1, so
        // neighbouring rows neither overlap nor leave a gap at a fractional scale. An overlap
        // would invert the shared pixels twice under R2_NOT.
        const int yEnd = AfxDeviceEdge(y + 1, scale);
        for (int yDevice = AfxDeviceEdge(y, scale); yDevice < yEnd; ++yDevice)
            DeviceSpan(AfxDeviceEdge(x0, scale), AfxDeviceEdge(x1, scale), yDevice, color);
        // DeviceSpan records bounds only at scale 1, where device and logical pixels agree; for
        // other scales the logical bounds are kept here.
        dirtyLeft = std::min(dirtyLeft, x0);
        dirtyRight = std::max(dirtyRight, x1);
        dirtyTop = std::min(dirtyTop, y);
        dirtyBottom = std::max(dirtyBottom, y + 1);
    }

    // Device pixels [x0, x1) of row y. Lines and frames come here pixel by
    // pixel, so the image is detached once and the changed area kept as bounds.
    void DeviceSpan(int x0, int x1, int y, QRgb color) {
        if (!Valid()) return;
        // QImage shares its pixels between copies, and bits() makes them this image's own. The
        // pointer is kept for the rest of the drawing call, so the image must not be replaced or
        // shared again before the surface is done with.
        if (bits == nullptr) {
            bits = image->bits();
            stride = image->bytesPerLine();
        }
        if (y < 0 || y >= image->height()) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, image->width());
        if (x0 >= x1) return;
        if (scale == 1) {
            dirtyLeft = std::min(dirtyLeft, x0);
            dirtyRight = std::max(dirtyRight, x1);
            dirtyTop = std::min(dirtyTop, y);
            dirtyBottom = std::max(dirtyBottom, y + 1);
        }
        uchar* row = bits + stride * y;
        // The mask has one byte per pixel, 0 or 255, and the XOR switches between the two: drawing
        // the same drag frame again removes it. The other images are read below as 32-bit pixels.
        if (mask) {
            uchar* line = row;
            for (int x = x0; x < x1; ++x) line[x] ^= 0xFF;
            return;
        }
        auto* line = reinterpret_cast<QRgb*>(row);
        // Only the colour bits are inverted and alpha stays opaque, so 0xFF112233 becomes
        // 0xFFEEDDCC and a second pass brings it back. Any other raster mode simply stores the
        // colour.
        if (rop == R2_NOT) {
            for (int x = x0; x < x1; ++x) line[x] = 0xFF000000u | (~line[x] & 0x00FFFFFFu);
        } else {
            for (int x = x0; x < x1; ++x) line[x] = color;
        }
    }
    void Plot(int x, int y, QRgb color) { Span(x, x + 1, y, color); }

    // The same through the painter, which maps logical pixels onto the device.
    void PaintedSpan(int x0, int x1, int y, QRgb color) {
        if (x1 <= x0) return;
        if (rop == R2_NOT) {
            // This mode inverts what is already there and ignores the source, so white only marks
            // the area. SourceOver is put back for the drawing that follows with the same painter.
            painter->setCompositionMode(QPainter::RasterOp_NotDestination);
            painter->fillRect(QRect(x0, y, x1 - x0, 1), Qt::white);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            return;
        }
        painter->fillRect(QRect(x0, y, x1 - x0, 1), QColor(color));
    }

    // A line without its end point.
    void Line(int x0, int y0, int x1, int y1, QRgb color) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        // Bresenham's algorithm: err tells which axis steps next, and both may step at once. From
        // (0, 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1); the loop
        // stops on reaching (3, 1) without plotting it.
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            Plot(x0, y0, color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    void Finish() {
        if (dirtyRight > dirtyLeft)
            dirty |= QRect(dirtyLeft, dirtyTop, dirtyRight - dirtyLeft, dirtyBottom - dirtyTop);
        // A bitmap has no window to refresh, and drawing through a painter records no bounds, so
        // both end here.
        if (window == nullptr || dirty.isEmpty() || window->isDestroyed) return;
        if (mask) window->UpdateOverlay(dirty);
        else if (update) window->widget->update(dirty.translated(window->ClientOffset()));
    }
};

// Chooses where a call draws. penOrBrush is true for the outlines and lines that follow the raster
// mode; fills, copies and text pass false and so never reach the inversion mask. A context with no
// target, a destroyed window or a window without retained painting gives a surface that is not
// Valid.
Surface Resolve(AfxDCState* s, bool penOrBrush) {
    Surface surface;
    surface.rop = s->rop;
    if (s->target == AfxDCState::Target::memory) {
        if (s->bitmap != nullptr && s->bitmap->m_hObject != nullptr) surface.image = &s->bitmap->m_hObject->image;
        return surface;
    }
    if (s->target != AfxDCState::Target::window || s->window == nullptr || s->window->isDestroyed) return surface;
    AfxWindow* w = s->window;
    surface.window = w;
    // A client DC opened while its window is being painted counts as painting too, so its inverted
    // drawing goes into the picture and not onto the overlay.
    const bool painting = s->inPaint || w->inPaint;
    if (!painting && penOrBrush && s->rop == R2_NOT) {
        // Outside painting, inverted drawing goes above the children.
        w->EnsureOverlay();
        surface.image = &w->overlayMask;
        surface.mask = true;
        return surface;
    }
    // Tested before RetainedImage, which would make an image for a window that is being painted
    // without one.
    if (w->retained && painting && w->straightPainter != nullptr) {
        surface.painter = w->straightPainter;
        surface.scale = w->widget->devicePixelRatioF();
        return surface;
    }
    if (w->retained) {
        surface.image = &w->RetainedImage();
        surface.scale = w->scale;
        ++w->drawCalls;
    }
    // During a paint the pass itself brings the result to the screen; asking for another update
    // from there would start the next paint.
    surface.update = !painting;
    return surface;
}

}  // namespace

// The context borrows the window and does not own it. Resolve reads the window's flags at each
// call, so a window destroyed in the meantime is no longer drawn into.
void AfxAttachWindowDC(CDC* dc, AfxWindow* window, bool inPaint) {
    dc->m_pState->target = AfxDCState::Target::window;
    dc->m_pState->window = window;
    dc->m_pState->inPaint = inPaint;
}

CDC::CDC() : m_pState(new AfxDCState) {
    m_pState->pen = AfxStockPen();
    m_pState->brush = AfxStockBrush();
}

CDC::~CDC() { delete m_pState; }

BOOL CDC::CreateCompatibleDC(CDC*) {
    m_pState->target = AfxDCState::Target::memory;
    m_pState->window = nullptr;
    // The stock bitmap gives the first SelectObject an old bitmap to return, which the caller can
    // select again before deleting its own.
    m_pState->bitmap = AfxStockBitmap();
    return TRUE;
}

BOOL CDC::DeleteDC() {
    m_pState->target = AfxDCState::Target::none;
    m_pState->window = nullptr;
    m_pState->bitmap = nullptr;
    return TRUE;
}

// The pen stays the caller's, but its colour and null flag are copied at selection, and drawing
// uses those copies. A null argument changes nothing; a pen without data draws in black.
CPen* CDC::SelectObject(CPen* pPen) {
    CPen* old = m_pState->pen;
    if (pPen == nullptr) return nullptr;
    m_pState->pen = pPen;
    m_pState->penColor = pPen->m_hObject != nullptr ? pPen->m_hObject->color : 0;
    m_pState->penNull = pPen->m_hObject != nullptr && pPen->m_hObject->null;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    CBrush* old = m_pState->brush;
    if (pBrush == nullptr) return nullptr;
    m_pState->brush = pBrush;
    m_pState->brushColor = pBrush->m_hObject != nullptr ? pBrush->m_hObject->color : 0;
    // Unlike a pen, a brush without data counts as null and fills nothing.
    m_pState->brushNull = pBrush->m_hObject == nullptr || pBrush->m_hObject->null;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    CBitmap* old = m_pState->bitmap;
    // Only a memory context draws into a bitmap; for a window the selection is refused and the
    // state stays as it was.
    if (pBitmap == nullptr || m_pState->target != AfxDCState::Target::memory) return nullptr;
    m_pState->bitmap = pBitmap;
    return old;
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    CGdiObject* stock = AfxStockObject(nIndex);
    if (stock == nullptr || stock->m_hObject == nullptr) return nullptr;
    if (stock->m_hObject->kind == AfxGdiData::Kind::pen) return SelectObject(static_cast<CPen*>(stock));
    return SelectObject(static_cast<CBrush*>(stock));
}

// The returned level counts from 1 and is the number RestoreDC accepts. The target and its window
// are not part of the saved state.
int CDC::SaveDC() {
    const AfxDCState& s = *m_pState;
    m_pState->saved.push_back(
        {s.pen, s.brush, s.bitmap, s.penColor, s.penNull, s.brushColor, s.brushNull, s.rop, s.currentPoint, s.textColor});
    return int(m_pState->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    auto& saved = m_pState->saved;
    if (saved.empty()) return FALSE;
    // With three states saved, RestoreDC(-1) takes the third and leaves two, while RestoreDC(2)
    // takes the second, drops the third as well and leaves one.
    std::size_t level = nSavedDC < 0 ? saved.size() : std::size_t(nSavedDC);
    if (level == 0 || level > saved.size()) return FALSE;
    // Copied out first, since the resize destroys the entry.
    const AfxDCState::Saved v = saved[level - 1];
    saved.resize(level - 1);
    m_pState->pen = v.pen;
    m_pState->brush = v.brush;
    m_pState->bitmap = v.bitmap;
    m_pState->penColor = v.penColor;
    m_pState->penNull = v.penNull;
    m_pState->brushColor = v.brushColor;
    m_pState->brushNull = v.brushNull;
    m_pState->rop = v.rop;
    m_pState->currentPoint = v.currentPoint;
    m_pState->textColor = v.textColor;
    return TRUE;
}

int CDC::SetROP2(int nDrawMode) {
    const int old = m_pState->rop;
    m_pState->rop = nDrawMode;
    return old;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    // Corners may come in any order, and the right and bottom edges lie outside the shape: (2, 2,
    // 6, 5) outlines rows 2 and 4 and columns 2 and 5, and fills pixels 3 and 4 of row 3.
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (r <= l || b <= t) return TRUE;
    Surface s = Resolve(m_pState, true);
    if (!s.Valid()) return FALSE;
    const QRgb pen = ToQRgb(m_pState->penColor);
    const QRgb brush = ToQRgb(m_pState->brushColor);
    // Every covered pixel is touched once, so an inverted shape drawn twice vanishes.
    if (!m_pState->penNull) {
        if (!m_pState->brushNull)
            for (int y = t + 1; y < b - 1; ++y) s.Span(l + 1, r - 1, y, brush);
        s.Span(l, r, t, pen);
        // In a shape one pixel high the top row is also the bottom row; inverting it again would
        // make it vanish. The test on the right column does the same for a width of one.
        if (b - 1 > t) s.Span(l, r, b - 1, pen);
        for (int y = t + 1; y < b - 1; ++y) {
            s.Plot(l, y, pen);
            if (r - 1 > l) s.Plot(r - 1, y, pen);
        }
    } else if (!m_pState->brushNull) {
        // Without a pen the fill stops one pixel short at the right and bottom, as in GDI: (0, 0,
        // 10, 10) covers 9 by 9 pixels.
        for (int y = t; y < b - 1; ++y) s.Span(l, r - 1, y, brush);
    }
    s.Finish();
    return TRUE;
}

BOOL CDC::Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = m_pState->currentPoint;
    m_pState->currentPoint = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    Surface s = Resolve(m_pState, true);
    if (s.Valid() && !m_pState->penNull)
        s.Line(m_pState->currentPoint.x, m_pState->currentPoint.y, x, y, ToQRgb(m_pState->penColor));
    s.Finish();
    // The current point moves even when nothing could be drawn, so a chain of LineTo calls keeps
    // its shape.
    m_pState->currentPoint = CPoint(x, y);
    return TRUE;
}

// Each segment omits its end point and the next one starts there, so an inner joint is plotted by
// one segment only and survives inversion. The current point is neither used nor moved.
BOOL CDC::Polyline(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) return FALSE;
    Surface s = Resolve(m_pState, true);
    if (s.Valid() && !m_pState->penNull)
        for (int i = 0; i + 1 < nCount; ++i)
            s.Line(lpPoints[i].x, lpPoints[i].y, lpPoints[i + 1].x, lpPoints[i + 1].y, ToQRgb(m_pState->penColor));
    s.Finish();
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF clr) {
    Surface s = Resolve(m_pState, false);
    // A solid fill replaces pixels even while R2_NOT is selected.
    s.rop = R2_COPYPEN;
    for (int y = rect.top; y < rect.bottom; ++y) s.Span(rect.left, rect.right, y, ToQRgb(clr));
    s.Finish();
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD) {
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, SRCCOPY);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD) {
    if (pSrcDC == nullptr) return FALSE;
    Surface dst = Resolve(m_pState, false);
    Surface src = Resolve(pSrcDC->m_pState, false);
    // A window painted straight onto the screen has no pixels to copy from.
    if (!dst.Valid() || !src.Valid() || src.image == nullptr || nWidth <= 0 || nHeight <= 0 || nSrcWidth <= 0 ||
        nSrcHeight <= 0)
        return FALSE;
    // A bitmap of the resources brings the size drawn for the target's scale.
    QImage source = src.image == dst.image ? src.image->copy() : *src.image;
    double srcScale = src.scale;
    const CBitmap* bitmap = pSrcDC->m_pState->target == AfxDCState::Target::memory ? pSrcDC->m_pState->bitmap : nullptr;
    // At scale 1 under a light palette that size is the bitmap's own pixels,
    // not decoded a second time.
    if (bitmap != nullptr && bitmap->m_hObject != nullptr && bitmap->m_hObject->resourceId != 0 &&
        src.image == &bitmap->m_hObject->image && (dst.scale != 1 || AfxDarkPalette())) {
        const AfxPicture picture = AfxBitmapPicture(bitmap->m_hObject->resourceId, dst.scale);
        // When no picture can be had, the bitmap's own pixels are used at their own scale.
        if (!picture.image.isNull()) {
            source = picture.image;
            srcScale = picture.scale;
        }
    }
    auto edge = [](int n, double scale) { return AfxDeviceEdge(n, scale); };
    // Sizes are differences of rounded edges, not rounded sizes: tiles 5 wide at x = 0 and x = 5
    // share the edge computed for 5 and meet without a seam.
    const QRect target(edge(x, dst.scale), edge(y, dst.scale), edge(x + nWidth, dst.scale) - edge(x, dst.scale),
                       edge(y + nHeight, dst.scale) - edge(y, dst.scale));
    const QRect from(edge(xSrc, srcScale), edge(ySrc, srcScale), edge(xSrc + nSrcWidth, srcScale) - edge(xSrc, srcScale),
                     edge(ySrc + nSrcHeight, srcScale) - edge(ySrc, srcScale));
    if (dst.painter != nullptr) {
        // Logical pixels: the painter brings them to the screen's scale.
        QPainter& p = *dst.painter;
        // The painter serves the whole paint, so its mode and hints must come back unchanged;
        // PaintedSpan relies on SourceOver.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect logicalRect(x, y, nWidth, nHeight);
        if (dst.scale == 1 && srcScale == 1 && from.size() == logicalRect.size()) p.drawImage(logicalRect.topLeft(), source, from);
        else if (dst.scale == 1 && srcScale == 1) p.drawImage(logicalRect, source, from);
        else p.drawImage(QRectF(logicalRect), source, QRectF(from));
        p.restore();
        return TRUE;
    }
    {
        QPainter p(dst.image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (target.size() == from.size()) p.drawImage(target.topLeft(), source, from);
        else p.drawImage(target, source, from);
    }
    // The changed area is logical while the image is in device pixels, so its size is divided
    // first: 300 device pixels at scale 1.5 limit the area to 200.
    dst.dirty = QRect(x, y, nWidth, nHeight) & QRect(QPoint(0, 0), QSizeF(dst.image->size() / dst.scale).toSize());
    dst.Finish();
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* lpszString) {
    if (lpszString == nullptr || *lpszString == 0) return TRUE;
    Surface s = Resolve(m_pState, false);
    if (!s.Valid()) return FALSE;
    const QString text = QString::fromUtf8(lpszString);
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    auto draw = [&](QPainter& p) {
        p.setFont(font);
        // In a right-to-left interface Qt would mirror AlignLeft; fixing the direction keeps x as
        // the text's left edge.
        p.setLayoutDirection(Qt::LeftToRight);
        p.setPen(QColor(ToQRgb(m_pState->textColor)));
        p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextForceLeftToRight, text);
    };
    if (s.painter != nullptr) {
        s.painter->save();
        draw(*s.painter);
        s.painter->restore();
        return TRUE;
    }
    {
        QPainter p(s.image);
        if (s.scale != 1) p.scale(s.scale, s.scale);
        draw(p);
    }
    // One pixel of margin takes in glyph edges that reach beyond the measured cell.
    s.dirty = cell.adjusted(-1, -1, 1, 1);
    s.Finish();
    return TRUE;
}

// Measures with the same font as TextOut, so the two agree; a null string has no width but still
// the height of a line.
CSize CDC::GetTextExtent(const char* lpszString) const {
    const QFontMetrics metrics(QApplication::font());
    const QString text = QString::fromUtf8(lpszString != nullptr ? lpszString : "");
    return CSize(metrics.horizontalAdvance(text), metrics.height());
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    const COLORREF old = m_pState->textColor;
    m_pState->textColor = crColor;
    return old;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    AfxWindow* w = pWnd != nullptr ? pWnd->m_hWnd : nullptr;
    if (w == nullptr) return;
    AfxAttachWindowDC(this, w, true);
    if (!w->inPaint && w->retained) {
        // Painting outside the framework's paint pass validates the window here.
        if (w->erase && w->hasBackground) w->EraseToBackground();
        w->erase = false;
        w->invalid = false;
    }
}

CPaintDC::~CPaintDC() {
    AfxWindow* w = m_pWnd != nullptr ? m_pWnd->m_hWnd : nullptr;
    // Drawing through this context counts as painting, so Finish asked for no updates; outside a
    // paint pass the whole widget is refreshed once here.
    if (w != nullptr && !w->inPaint) w->widget->update();
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    // Attached as not painting, so each drawing call asks for its own repaint and the destructor
    // has nothing left to do.
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr) AfxAttachWindowDC(this, pWnd->m_hWnd, false);
}

CClientDC::~CClientDC() = default;
