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
    bool null = false;
    int width = 1;
    QImage image;  // bitmaps: RGB32, at scale 1
    UINT resourceId = 0;  // a bitmap of the resources: its larger sizes are drawn on HiDPI screens
};

struct AfxCursor {
    QCursor cursor;
    bool isArrow = false;
};

struct AfxDCState {
    enum class Target { none, window, memory } target = Target::none;
    AfxWindow* window = nullptr;
    bool inPaint = false;  // inside the window's paint: never the overlay

    // Selected objects (what SelectObject hands back) and their values.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CBitmap* bitmap = nullptr;
    COLORREF penColor = 0;
    bool penNull = false;
    COLORREF brushColor = 0x00FFFFFF;
    bool brushNull = false;
    int rop = R2_COPYPEN;
    CPoint currentPoint;
    COLORREF textColor = 0;

    struct Saved {
        CPen* pen;
        CBrush* brush;
        CBitmap* bitmap;
        COLORREF penColor;
        bool penNull;
        COLORREF brushColor;
        bool brushNull;
        int rop;
        CPoint currentPoint;
        COLORREF textColor;
    };
    std::vector<Saved> saved;
};

// Points dc at a window's image (inPaint: inside its paint).
void AfxAttachWindowDC(CDC* dc, AfxWindow* window, bool inPaint);
// Bitmap id of the resources as drawn for a device of scale, on the palette's
// colours (see AfxImageColours).
struct AfxPicture;
AfxPicture AfxBitmapPicture(UINT id, double scale);
// The stock drawing objects.
CGdiObject* AfxStockObject(int index);
CPen* AfxStockPen();
CBrush* AfxStockBrush();
CBitmap* AfxStockBitmap();
const AfxCursor* AfxArrowCursor();
