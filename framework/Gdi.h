// Drawing objects: pens, brushes and bitmaps from the resources.
#pragma once

#include "framework/Object.h"
#include "framework/Types.h"

struct AfxGdiData;  // the framework's side of a drawing object
using HGDIOBJ = AfxGdiData*;

class CGdiObject : public CObject {
public:
    HGDIOBJ m_hObject = nullptr;
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() override;
    BOOL DeleteObject();
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);  // PS_SOLID only
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);  // a solid brush
    BOOL CreateSolidBrush(COLORREF crColor);
};

class CBitmap : public CGdiObject {
public:
    // Loads bitmap nIDResource from the registered resources; FALSE when missing.
    BOOL LoadBitmap(UINT nIDResource);
};
