#include "frame/MainFrame.h"

#include "framework/CmdUI.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "res/ResourceIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    afx::OnCreate<&CMainFrame::OnCreate>(),
    afx::OnUpdateCommand<ID_INDICATOR_STEPS, &CMainFrame::OnUpdateIndicator>(),
    afx::OnUpdateCommand<ID_INDICATOR_TIME, &CMainFrame::OnUpdateIndicator>(),
    afx::OnUpdateCommand<ID_INDICATOR_DISTANCE, &CMainFrame::OnUpdateIndicator>(),
    // Help on the help file beside the program.
    afx::OnCommand<ID_HELP_INDEX, &CFrameWnd::OnHelpIndex>(),
    afx::OnCommand<ID_HELP_USING, &CFrameWnd::OnHelpUsing>(),
    afx::OnCommand<ID_HELP, &CFrameWnd::OnHelp>(),
    afx::OnCommand<ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp>(),
    afx::OnCommand<ID_HELP_FINDER, &CFrameWnd::OnHelpFinder>(),
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.CreateBar(this)) return -1;
    if (!m_wndStatusBar.CreateBar(this)) return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Tool tips, and the command's prompt in the message pane while the mouse
    // rests on a button.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

void CMainFrame::OnUpdateIndicator(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    // A press inside the view has been shown to it on the way up already.
    CView* pView = GetActiveView();
    if (pView == nullptr || pMsg->message != WM_KEYDOWN || pView->GetSafeHwnd() == pMsg->hwnd ||
        pView->IsChild(CWnd::FromHandle(pMsg->hwnd)))
        return FALSE;
    return pView->PreTranslateMessage(pMsg);
}

BOOL CMainFrame::SwitchView(const CRuntimeClass* pViewClass) {
    CView* pOldView = GetActiveView();
    if (pOldView == nullptr) return FALSE;

    auto* pNewView = static_cast<CView*>(pViewClass->CreateObject());
    if (pNewView == nullptr) return FALSE;

    CDocument* pDoc = pOldView->GetDocument();

    CCreateContext context;
    context.m_pNewViewClass = const_cast<CRuntimeClass*>(pViewClass);
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = nullptr;
    context.m_pLastView = nullptr;
    context.m_pCurrentFrame = this;

    // Creating with the context attaches the new view to the document.
    if (!pNewView->Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST,
                          &context)) {
        // A view whose window was made and then abandoned has deleted itself
        // with it; one refused before that is left over (it never happens with
        // the frame in place), so the object is not touched here.
        return FALSE;
    }

    RecalcLayout(TRUE);
    SetActiveView(pNewView, TRUE);

    // The document must outlive its old view's window.
    const BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    pOldView->DestroyWindow();
    pDoc->m_bAutoDelete = bAutoDelete;

    pNewView->ShowWindow(SW_SHOWNORMAL);
    // The initial update runs after the message that asked for the switch.
    pNewView->PostMessage(WM_INITIALUPDATE, 0, 0);
    return TRUE;
}
