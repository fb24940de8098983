// A status bar: a stretching message pane ("Ready" and command prompts) followed
// by indicator panes. Pane ids are string ids: a pane starts with its string's text.
// Panes are put through update handlers at idle; a disabled pane shows no text;
// an indicator pane of width 0 with SBPS_NOBORDERS is not shown at all.
// The whole message can always be read: an indicator pane is never narrower
// than its text, gives up the rest of its width while the message needs it,
// and steps aside while even that is too little; a message longer than the
// whole bar takes more lines.
#pragma once

#include "framework/ControlBar.h"

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    using CWnd::Create;  // the general form stays callable
    CStatusBar();
    ~CStatusBar() override;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // FALSE when a pane's string is missing from the string table.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int CommandToIndex(UINT nIDFind) const;  // -1 when absent
    UINT GetItemID(int nIndex) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;  // what the pane shows now
    // A fixed name for assistive technology: a pane so named is not read out
    // at each change of its text (a clock); empty: the pane's text is its name.
    void SetPaneAccessibleName(int nIndex, const char* lpszName);
    int GetCount() const;
};
