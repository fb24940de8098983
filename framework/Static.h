// A static control: left-aligned text, an icon, or a black frame (SS_BLACKFRAME).
#pragma once

#include "framework/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    using CWnd::Create;  // the general form stays callable
    CStatic();
    ~CStatic() override;
    BOOL Create(const char* lpszText, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
};
