// The framework's side of a device context and of drawing objects. Private.
#pragma once

#include "framework/DC.h"
#include "framework/Gdi.h"
#include "framework/qt/AfxWindow.h"

#include <QCursor>
#include <QImage>

#include <vector>

struct AfxGdiData {
    enum class Kind { pen, brush, bitmap } kind = Kind::pen;
    COLORREF color = 0;
    bool bNull = false;
    int nWidth = 1;
    QImage image;  // bitmaps: RGB32, at scale 1
    UINT nResourceID = 0;  // a bitmap of the resources: its larger sizes are drawn on HiDPI screens
};

struct AfxCursor {
    QCursor cursor;
    bool bArrow = false;
};

struct AfxDCState {
    enum class Target { none, window, memory } target = Target::none;
    AfxWindow* pWindow = nullptr;
    bool bPaint = false;  // inside the window's paint: never the overlay

    // Selected objects (what SelectObject hands back) and their values.
    CPen* pPen = nullptr;
    CBrush* pBrush = nullptr;
    CBitmap* pBitmap = nullptr;
    COLORREF penColor = 0;
    bool bPenNull = false;
    COLORREF brushColor = 0x00FFFFFF;
    bool bBrushNull = false;
    int nRop = R2_COPYPEN;
    CPoint ptCurrent;

    struct Saved {
        CPen* pPen;
        CBrush* pBrush;
        CBitmap* pBitmap;
        COLORREF penColor;
        bool bPenNull;
        COLORREF brushColor;
        bool bBrushNull;
        int nRop;
        CPoint ptCurrent;
    };
    std::vector<Saved> saved;
};

// Points pDC at a window's image (bPaint: inside its paint).
void AfxAttachWindowDC(CDC* pDC, AfxWindow* pWindow, bool bPaint);
// Bitmap nID of the resources as drawn for a device of dScale, on the palette's
// colours (see AfxImageColours).
struct AfxPicture;
AfxPicture AfxBitmapPicture(UINT nID, double dScale);
// The stock drawing objects.
CGdiObject* AfxStockObject(int nIndex);
CPen* AfxStockPen();
CBrush* AfxStockBrush();
CBitmap* AfxStockBitmap();
const AfxCursor* AfxArrowCursor();
