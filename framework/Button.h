// A push button; with BS_OWNERDRAW it paints itself through DrawItem.
//
// The button's own processing (Default) of the left button takes the focus,
// captures the mouse and enters the pressed state; an owner-drawn button is then
// asked to draw with ODA_SELECT (and ODA_FOCUS when the focus changes), and with
// ODA_DRAWENTIRE whenever it is invalidated.
#pragma once

#include "framework/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    using CWnd::Create;  // the general form stays callable
    CButton();
    ~CButton() override;
    BOOL Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
