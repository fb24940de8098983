// The main frame: a top-level window with menu, accelerators, icon, dockable
// control bars and a view area.
//
// Commands from the menu, the toolbar and the accelerator keys are routed to the
// active view (and its document), then the frame, then the application. Each one
// is first put through its update handler: a command that ends up disabled, or that
// nobody handles, is not carried out and shows disabled. Update handlers run when a
// menu opens, at idle for toolbar buttons and status panes, and right before a
// command is carried out.
#pragma once

#include "framework/Wnd.h"

class CControlBar;
class CDocument;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window with menu, accelerators, icon and title of resource
    // nIDResource; WM_CREATE runs, then the view of pContext is made in the view area.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Lays out the control bars and sizes the view into the space between them.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // Docking of control bars (any side, or floating).
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const CRect* lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;
    // The view area's size with the control bars in their places: each toolbar
    // docked where the frame docked it first and shown, the status bar shown.
    // A floating or hidden bar gives its room to the view area; this is the
    // view area's size once they are back (the window's size unchanged).
    CSize GetViewSizeWithBarsInPlace() const;
    // The width the menu bar needs for all its titles on one row (0 without one).
    int GetMenuBarWidth() const;

    // Caption: "<document title> - <window title>".
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Message pane of the status bar: a text, or the first part of string nID.
    void SetMessageText(const char* lpszText);
    void SetMessageText(UINT nID);

    // Runs every update handler of the menu bar's items, the toolbar buttons and
    // the status panes now (the framework does this at idle).
    void UpdateCommandUI();
    // Routes and carries out command nID as the menu, toolbar or a key would:
    // returns FALSE when it is disabled or unhandled and so not carried out.
    BOOL ExecuteCommand(UINT nID);

    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;

    CString m_strTitle;  // the window title, first field of the template string

protected:
    // Frame commands and messages.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void OnClose();  // the close box: the document's SaveModified, then the end
    void OnDropFiles(WPARAM hDropInfo, LPARAM);  // opens each file in turn, after the drop
    LRESULT OnOpenDropped(WPARAM, LPARAM);       // the next dropped file
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    LRESULT OnClosePosted(WPARAM, LPARAM);
public:
    // Help commands, served on the application's help file.
    void OnHelpIndex();
    void OnHelpFinder();
    void OnHelpUsing();
    void OnHelp();
    void OnContextHelp();  // the next click on a window or menu item shows its topic
protected:
    void PostNcDestroy() override;  // deletes the frame

    CView* m_pViewActive = nullptr;
    UINT m_nIDResource = 0;

    DECLARE_MESSAGE_MAP()
};
