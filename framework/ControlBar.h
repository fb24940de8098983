// A bar docked to a side of the frame (toolbar) or at its bottom (status bar).
#pragma once

#include "framework/Wnd.h"

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle);
    DWORD m_dwStyle = 0;       // CBRS_ styles
    DWORD m_dwDockStyle = 0;   // CBRS_ALIGN_ sides it may dock on
};
