// Device contexts: drawing into a window's retained image.
//
// A CPaintDC (inside WM_PAINT) and the DC of a DRAWITEMSTRUCT draw into the
// window's image. A CClientDC outside painting draws into the image as well, except
// in R2_NOT mode: that goes to the window's inversion overlay, above its children,
// so a shape drawn twice in R2_NOT leaves no trace (the drag frame of a piece).
// A compatible memory DC holds a selected bitmap for BitBlt and StretchBlt.
//
// Coordinates and end points follow fixed rules: Rectangle(l, t, r, b)
// outlines from (l, t) to (r - 1, b - 1) with the current pen and fills the inside
// with the current brush; LineTo and Polyline leave out their end point.
#pragma once

#include "framework/Gdi.h"
#include "framework/Geometry.h"
#include "framework/Types.h"

class CWnd;
struct AfxDCState;  // the framework's side: target image, pen, brush, mode, saved states

class CDC : public CObject {
public:
    AfxDCState* m_pState = nullptr;

    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC() override;

    static CDC* FromHandle(CDC* hDC) { return hDC; }

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // NULL_BRUSH, BLACK_PEN, WHITE_BRUSH; returns the object it replaces.
    CGdiObject* SelectStockObject(int nIndex);

    int SaveDC();                    // returns a level >= 1
    BOOL RestoreDC(int nSavedDC);    // -1: the most recent
    int SetROP2(int nDrawMode);      // R2_COPYPEN or R2_NOT; returns the old mode

    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect& rect);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Polyline(const CPoint* lpPoints, int nCount);
    void FillSolidRect(const CRect& rect, COLORREF clr);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    // Text in the desktop's dialog font, left to right whatever the
    // language, its cell's top-left corner at (x, y), in the text colour
    // (black at first) over what lies under it.
    BOOL TextOut(int x, int y, const char* lpszString);
    // The width of the text and the height of its line, in pixels.
    CSize GetTextExtent(const char* lpszString) const;
    COLORREF SetTextColor(COLORREF crColor);  // returns the colour it replaces
};

// The DC of WM_PAINT: opened and closed around one paint of the window.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
protected:
    CWnd* m_pWnd;
};

// A DC for a window's client area outside its paint.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
protected:
    CWnd* m_pWnd;
};
