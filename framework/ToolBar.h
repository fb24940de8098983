// A toolbar: a strip of 16 x 15 button images; tool tips come from the second part
// of each command's string ("prompt\ntip"), and with CBRS_FLYBY the first part shows
// in the status bar's message pane while the mouse rests on a button.
#pragma once

#include "framework/ControlBar.h"

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    using CWnd::Create;  // the general form stays callable
    CToolBar();
    ~CToolBar() override;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadBitmap(UINT nIDResource);
    // Buttons in order; ID_SEPARATOR makes a gap. The real buttons take the
    // bitmap's images in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    // The name assistive technology reads for a button: its tool tip, else the
    // prompt of its command, until set here.
    void SetButtonName(int nIndex, const char* lpszName);
    CString GetButtonName(int nIndex) const;
};
