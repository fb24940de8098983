// The one top-level window of the game: menu, accelerators, toolbar, status bar
// with the step counter and the clock, and the view area that shows the logo
// until the first game is loaded and the board from then on.
#pragma once

#include "frame/TolvexStatusBar.h"
#include "frame/TolvexToolBar.h"
#include "framework/FrameWnd.h"

struct CRuntimeClass;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Replaces the active view by a new view of pViewClass on the same document
    // and posts it its initial update. FALSE, with nothing changed, when there is
    // no active view or the new view cannot be made.
    BOOL SwitchView(const CRuntimeClass* pViewClass);

    // Keys pressed anywhere in the frame are shown to the active view too, so
    // the board plays by keyboard wherever the focus is.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The window keeps the size the player gave it. A view's initial update fits
    // the frame to the form (the board's first geometry comes from that size);
    // it calls KeepWindowSize before the fit and RestoreWindowSize after it, and
    // the view is re-laid at the kept size as after a resize. The size of the
    // view area with the bars in their places (a floating toolbar docks again
    // at the next start) is kept across runs in the profile (section "Main
    // Window", entries "Width" and "Height"), read when the frame is made and
    // written when it goes; restored, it is no larger than the screen the
    // window opens on leaves room for.
    void KeepWindowSize();
    void RestoreWindowSize();

    // The main frame that holds pWnd (a view, a bar), or nullptr when pWnd is
    // in none (or is null): the checked way from a window to the game's frame.
    static CMainFrame* FromChild(const CWnd* pWnd);

    // The document finds the status bar through the frame of its first view.
    CTolvexStatusBar m_wndStatusBar;
    CTolvexToolBar m_wndToolBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // Keeps the step, clock and distance panes enabled (a disabled pane shows no text).
    void OnUpdateIndicator(CCmdUI* pCmdUI);

    CSize m_sizeKept;  // the view area's size to restore; 0 x 0 for none
    BOOL m_bSizeFromProfile = FALSE;  // m_sizeKept is the last run's, not yet restored

    DECLARE_MESSAGE_MAP()
};
