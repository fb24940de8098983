#include "framework/DC.h"

#include "framework/Wnd.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

inline QRgb ToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF ToColorRef(QRgb q) { return RGB(BYTE(qRed(q)), BYTE(qGreen(q)), BYTE(qBlue(q))); }

// Where a drawing call lands: an image (window, bitmap) or the window's
// inversion mask, and what must be repainted afterwards.
struct Surface {
    QImage* pImage = nullptr;
    QPainter* pPainter = nullptr;  // a window painted straight onto the screen: logical pixels
    AfxWindow* pWindow = nullptr;
    bool bMask = false;
    bool bUpdate = false;  // a client DC outside painting: the widget shows the change
    int nRop = R2_COPYPEN;
    QRect dirty;
    uchar* pBits = nullptr;  // the image's pixels, detached at the first change
    qsizetype nStride = 0;
    int nDirtyLeft = INT_MAX, nDirtyTop = INT_MAX, nDirtyRight = INT_MIN, nDirtyBottom = INT_MIN;

    double dScale = 1;  // device pixels per logical pixel of the image

    bool Valid() const { return pPainter != nullptr || (pImage != nullptr && !pImage->isNull()); }

    // Pixels [x0, x1) of row y, in logical pixels: on a HiDPI image each
    // becomes the block of device pixels it covers.
    void Span(int x0, int x1, int y, QRgb color) {
        if (pPainter != nullptr) return PaintedSpan(x0, x1, y, color);
        if (dScale == 1) return DeviceSpan(x0, x1, y, color);
        const int yEnd = AfxDeviceEdge(y + 1, dScale);
        for (int yDevice = AfxDeviceEdge(y, dScale); yDevice < yEnd; ++yDevice)
            DeviceSpan(AfxDeviceEdge(x0, dScale), AfxDeviceEdge(x1, dScale), yDevice, color);
        nDirtyLeft = std::min(nDirtyLeft, x0);
        nDirtyRight = std::max(nDirtyRight, x1);
        nDirtyTop = std::min(nDirtyTop, y);
        nDirtyBottom = std::max(nDirtyBottom, y + 1);
    }

    // Device pixels [x0, x1) of row y. Lines and frames come here pixel by
    // pixel, so the image is detached once and the changed area kept as bounds.
    void DeviceSpan(int x0, int x1, int y, QRgb color) {
        if (!Valid()) return;
        if (pBits == nullptr) {
            pBits = pImage->bits();
            nStride = pImage->bytesPerLine();
        }
        if (y < 0 || y >= pImage->height()) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, pImage->width());
        if (x0 >= x1) return;
        if (dScale == 1) {
            nDirtyLeft = std::min(nDirtyLeft, x0);
            nDirtyRight = std::max(nDirtyRight, x1);
            nDirtyTop = std::min(nDirtyTop, y);
            nDirtyBottom = std::max(nDirtyBottom, y + 1);
        }
        uchar* pLine = pBits + nStride * y;
        if (bMask) {
            uchar* line = pLine;
            for (int x = x0; x < x1; ++x) line[x] ^= 0xFF;
            return;
        }
        auto* line = reinterpret_cast<QRgb*>(pLine);
        if (nRop == R2_NOT) {
            for (int x = x0; x < x1; ++x) line[x] = 0xFF000000u | (~line[x] & 0x00FFFFFFu);
        } else {
            for (int x = x0; x < x1; ++x) line[x] = color;
        }
    }
    void Plot(int x, int y, QRgb color) { Span(x, x + 1, y, color); }

    // The same through the painter, which maps logical pixels onto the device.
    void PaintedSpan(int x0, int x1, int y, QRgb color) {
        if (x1 <= x0) return;
        if (nRop == R2_NOT) {
            pPainter->setCompositionMode(QPainter::RasterOp_NotDestination);
            pPainter->fillRect(QRect(x0, y, x1 - x0, 1), Qt::white);
            pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            return;
        }
        pPainter->fillRect(QRect(x0, y, x1 - x0, 1), QColor(color));
    }

    // A line without its end point.
    void Line(int x0, int y0, int x1, int y1, QRgb color) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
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
        if (nDirtyRight > nDirtyLeft)
            dirty |= QRect(nDirtyLeft, nDirtyTop, nDirtyRight - nDirtyLeft, nDirtyBottom - nDirtyTop);
        if (pWindow == nullptr || dirty.isEmpty() || pWindow->bDestroyed) return;
        if (bMask) pWindow->UpdateOverlay(dirty);
        else if (bUpdate) pWindow->widget->update(dirty.translated(pWindow->ClientOffset()));
    }
};

Surface Resolve(AfxDCState* s, bool bPenOrBrush) {
    Surface surface;
    surface.nRop = s->nRop;
    if (s->target == AfxDCState::Target::memory) {
        if (s->pBitmap != nullptr && s->pBitmap->m_hObject != nullptr) surface.pImage = &s->pBitmap->m_hObject->image;
        return surface;
    }
    if (s->target != AfxDCState::Target::window || s->pWindow == nullptr || s->pWindow->bDestroyed) return surface;
    AfxWindow* w = s->pWindow;
    surface.pWindow = w;
    const bool bPainting = s->bPaint || w->bInPaint;
    if (!bPainting && bPenOrBrush && s->nRop == R2_NOT) {
        // Outside painting, inverted drawing goes above the children.
        w->EnsureOverlay();
        surface.pImage = &w->overlayMask;
        surface.bMask = true;
        return surface;
    }
    if (w->bRetained && bPainting && w->pStraightPainter != nullptr) {
        surface.pPainter = w->pStraightPainter;
        surface.dScale = w->widget->devicePixelRatioF();
        return surface;
    }
    if (w->bRetained) {
        surface.pImage = &w->RetainedImage();
        surface.dScale = w->dScale;
        ++w->drawCalls;
    }
    surface.bUpdate = !bPainting;
    return surface;
}

}  // namespace

void AfxAttachWindowDC(CDC* pDC, AfxWindow* pWindow, bool bPaint) {
    pDC->m_pState->target = AfxDCState::Target::window;
    pDC->m_pState->pWindow = pWindow;
    pDC->m_pState->bPaint = bPaint;
}

CDC::CDC() : m_pState(new AfxDCState) {
    m_pState->pPen = AfxStockPen();
    m_pState->pBrush = AfxStockBrush();
}

CDC::~CDC() { delete m_pState; }

BOOL CDC::CreateCompatibleDC(CDC*) {
    m_pState->target = AfxDCState::Target::memory;
    m_pState->pWindow = nullptr;
    m_pState->pBitmap = AfxStockBitmap();
    return TRUE;
}

BOOL CDC::DeleteDC() {
    m_pState->target = AfxDCState::Target::none;
    m_pState->pWindow = nullptr;
    m_pState->pBitmap = nullptr;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pPen) {
    CPen* pOld = m_pState->pPen;
    if (pPen == nullptr) return nullptr;
    m_pState->pPen = pPen;
    m_pState->penColor = pPen->m_hObject != nullptr ? pPen->m_hObject->color : 0;
    m_pState->bPenNull = pPen->m_hObject != nullptr && pPen->m_hObject->bNull;
    return pOld;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    CBrush* pOld = m_pState->pBrush;
    if (pBrush == nullptr) return nullptr;
    m_pState->pBrush = pBrush;
    m_pState->brushColor = pBrush->m_hObject != nullptr ? pBrush->m_hObject->color : 0;
    m_pState->bBrushNull = pBrush->m_hObject == nullptr || pBrush->m_hObject->bNull;
    return pOld;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    CBitmap* pOld = m_pState->pBitmap;
    if (pBitmap == nullptr || m_pState->target != AfxDCState::Target::memory) return nullptr;
    m_pState->pBitmap = pBitmap;
    return pOld;
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    CGdiObject* pStock = AfxStockObject(nIndex);
    if (pStock == nullptr || pStock->m_hObject == nullptr) return nullptr;
    if (pStock->m_hObject->kind == AfxGdiData::Kind::pen) return SelectObject(static_cast<CPen*>(pStock));
    return SelectObject(static_cast<CBrush*>(pStock));
}

int CDC::SaveDC() {
    const AfxDCState& s = *m_pState;
    m_pState->saved.push_back(
        {s.pPen, s.pBrush, s.pBitmap, s.penColor, s.bPenNull, s.brushColor, s.bBrushNull, s.nRop, s.ptCurrent});
    return int(m_pState->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    auto& saved = m_pState->saved;
    if (saved.empty()) return FALSE;
    std::size_t nLevel = nSavedDC < 0 ? saved.size() : std::size_t(nSavedDC);
    if (nLevel == 0 || nLevel > saved.size()) return FALSE;
    const AfxDCState::Saved v = saved[nLevel - 1];
    saved.resize(nLevel - 1);
    m_pState->pPen = v.pPen;
    m_pState->pBrush = v.pBrush;
    m_pState->pBitmap = v.pBitmap;
    m_pState->penColor = v.penColor;
    m_pState->bPenNull = v.bPenNull;
    m_pState->brushColor = v.brushColor;
    m_pState->bBrushNull = v.bBrushNull;
    m_pState->nRop = v.nRop;
    m_pState->ptCurrent = v.ptCurrent;
    return TRUE;
}

int CDC::SetROP2(int nDrawMode) {
    const int nOld = m_pState->nRop;
    m_pState->nRop = nDrawMode;
    return nOld;
}

int CDC::GetROP2() const { return m_pState->nRop; }

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (r <= l || b <= t) return TRUE;
    Surface s = Resolve(m_pState, true);
    if (!s.Valid()) return FALSE;
    const QRgb pen = ToQRgb(m_pState->penColor);
    const QRgb brush = ToQRgb(m_pState->brushColor);
    // Every covered pixel is touched once, so an inverted shape drawn twice vanishes.
    if (!m_pState->bPenNull) {
        if (!m_pState->bBrushNull)
            for (int y = t + 1; y < b - 1; ++y) s.Span(l + 1, r - 1, y, brush);
        s.Span(l, r, t, pen);
        if (b - 1 > t) s.Span(l, r, b - 1, pen);
        for (int y = t + 1; y < b - 1; ++y) {
            s.Plot(l, y, pen);
            if (r - 1 > l) s.Plot(r - 1, y, pen);
        }
    } else if (!m_pState->bBrushNull) {
        for (int y = t; y < b - 1; ++y) s.Span(l, r - 1, y, brush);
    }
    s.Finish();
    return TRUE;
}

BOOL CDC::Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = m_pState->ptCurrent;
    m_pState->ptCurrent = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    Surface s = Resolve(m_pState, true);
    if (s.Valid() && !m_pState->bPenNull)
        s.Line(m_pState->ptCurrent.x, m_pState->ptCurrent.y, x, y, ToQRgb(m_pState->penColor));
    s.Finish();
    m_pState->ptCurrent = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount) {
    if (lpPoints == nullptr || nCount < 2) return FALSE;
    Surface s = Resolve(m_pState, true);
    if (s.Valid() && !m_pState->bPenNull)
        for (int i = 0; i + 1 < nCount; ++i)
            s.Line(lpPoints[i].x, lpPoints[i].y, lpPoints[i + 1].x, lpPoints[i + 1].y, ToQRgb(m_pState->penColor));
    s.Finish();
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF clr) {
    Surface s = Resolve(m_pState, false);
    s.nRop = R2_COPYPEN;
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
    if (!dst.Valid() || !src.Valid() || src.pImage == nullptr || nWidth <= 0 || nHeight <= 0 || nSrcWidth <= 0 ||
        nSrcHeight <= 0)
        return FALSE;
    // A bitmap of the resources brings the size drawn for the target's scale.
    QImage source = src.pImage == dst.pImage ? src.pImage->copy() : *src.pImage;
    double dSrcScale = src.dScale;
    const CBitmap* pBitmap = pSrcDC->m_pState->target == AfxDCState::Target::memory ? pSrcDC->m_pState->pBitmap : nullptr;
    // At scale 1 under a light palette that size is the bitmap's own pixels,
    // not decoded a second time.
    if (pBitmap != nullptr && pBitmap->m_hObject != nullptr && pBitmap->m_hObject->nResourceID != 0 &&
        src.pImage == &pBitmap->m_hObject->image && (dst.dScale != 1 || AfxDarkPalette())) {
        const AfxPicture picture = AfxBitmapPicture(pBitmap->m_hObject->nResourceID, dst.dScale);
        if (!picture.image.isNull()) {
            source = picture.image;
            dSrcScale = picture.dScale;
        }
    }
    auto edge = [](int n, double dScale) { return AfxDeviceEdge(n, dScale); };
    const QRect target(edge(x, dst.dScale), edge(y, dst.dScale), edge(x + nWidth, dst.dScale) - edge(x, dst.dScale),
                       edge(y + nHeight, dst.dScale) - edge(y, dst.dScale));
    const QRect from(edge(xSrc, dSrcScale), edge(ySrc, dSrcScale), edge(xSrc + nSrcWidth, dSrcScale) - edge(xSrc, dSrcScale),
                     edge(ySrc + nSrcHeight, dSrcScale) - edge(ySrc, dSrcScale));
    if (dst.pPainter != nullptr) {
        // Logical pixels: the painter brings them to the screen's scale.
        QPainter& p = *dst.pPainter;
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect rcLogical(x, y, nWidth, nHeight);
        if (dst.dScale == 1 && dSrcScale == 1 && from.size() == rcLogical.size()) p.drawImage(rcLogical.topLeft(), source, from);
        else if (dst.dScale == 1 && dSrcScale == 1) p.drawImage(rcLogical, source, from);
        else p.drawImage(QRectF(rcLogical), source, QRectF(from));
        p.restore();
        return TRUE;
    }
    {
        QPainter p(dst.pImage);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (target.size() == from.size()) p.drawImage(target.topLeft(), source, from);
        else p.drawImage(target, source, from);
    }
    dst.dirty = QRect(x, y, nWidth, nHeight) & QRect(QPoint(0, 0), QSizeF(dst.pImage->size() / dst.dScale).toSize());
    dst.Finish();
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const {
    Surface s = Resolve(m_pState, false);
    const QPoint at(AfxDeviceEdge(x, s.dScale), AfxDeviceEdge(y, s.dScale));
    if (!s.Valid() || s.pImage == nullptr || !s.pImage->rect().contains(at)) return 0xFFFFFFFF;
    return ToColorRef(s.pImage->pixel(at));
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    AfxWindow* w = pWnd != nullptr ? pWnd->m_hWnd : nullptr;
    if (w == nullptr) return;
    AfxAttachWindowDC(this, w, true);
    if (!w->bInPaint && w->bRetained) {
        // Painting outside the framework's paint pass validates the window here.
        if (w->bErase && w->bHasBackground) w->EraseToBackground();
        w->bErase = false;
        w->bInvalid = false;
    }
}

CPaintDC::~CPaintDC() {
    AfxWindow* w = m_pWnd != nullptr ? m_pWnd->m_hWnd : nullptr;
    if (w != nullptr && !w->bInPaint) w->widget->update();
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr) AfxAttachWindowDC(this, pWnd->m_hWnd, false);
}

CClientDC::~CClientDC() = default;
