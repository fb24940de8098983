#include "frame/MainFrame.h"

#include "framework/CmdUI.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    afx::OnCreate<&CMainFrame::OnCreate>(),
    afx::OnDestroy<&CMainFrame::OnDestroy>(),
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

namespace {

constexpr const char* kWindowSection = "Main Window";
// A kept size outside these bounds is not a size the window had: it is ignored.
constexpr int kMinKeptSize = 16;
constexpr int kMaxKeptSize = 16384;

bool IsKeptSize(int n) { return n >= kMinKeptSize && n <= kMaxKeptSize; }

int ReadSize(const char* pszEntry) {
    const CString strValue = AfxGetApp()->GetProfileString(kWindowSection, pszEntry, "");
    char* pEnd = nullptr;
    const long n = std::strtol(strValue, &pEnd, 10);
    return pEnd != strValue.GetString() && *pEnd == '\0' && IsKeptSize(int(n)) ? int(n) : 0;
}

}  // namespace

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

    // The size from the last run; a damaged entry counts as none.
    if (AfxGetApp() != nullptr) {
        const int cx = ReadSize("Width"), cy = ReadSize("Height");
        if (cx > 0 && cy > 0) {
            m_sizeKept = CSize(cx, cy);
            m_bSizeFromProfile = TRUE;
        }
    }
    return 0;
}

void CMainFrame::OnDestroy() {
    KeepWindowSize();
    if (AfxGetApp() == nullptr || m_sizeKept.cx <= 0 || m_sizeKept.cy <= 0) return;
    char szValue[16];
    std::snprintf(szValue, sizeof szValue, "%d", int(m_sizeKept.cx));
    AfxGetApp()->WriteProfileString(kWindowSection, "Width", szValue);
    std::snprintf(szValue, sizeof szValue, "%d", int(m_sizeKept.cy));
    AfxGetApp()->WriteProfileString(kWindowSection, "Height", szValue);
}

void CMainFrame::KeepWindowSize() {
    // Only a size the player can see and change: not before the window is
    // shown, nor minimised or maximised.
    if (m_hWnd == nullptr || !IsWindowVisible() || IsIconic() || IsZoomed()) return;
    // The inside between the bars in their places: a toolbar floating or
    // hidden now is docked again at the next start.
    const CSize sizeView = GetViewSizeWithBarsInPlace();
    if (IsKeptSize(sizeView.cx) && IsKeptSize(sizeView.cy)) m_sizeKept = sizeView;
}

void CMainFrame::RestoreWindowSize() {
    if (m_hWnd == nullptr || m_sizeKept.cx <= 0 || m_sizeKept.cy <= 0 || IsZoomed()) return;
    CRect rcFrame;
    GetWindowRect(&rcFrame);
    const CSize sizeView = GetViewSizeWithBarsInPlace();
    int cx = rcFrame.Width() + m_sizeKept.cx - sizeView.cx, cy = rcFrame.Height() + m_sizeKept.cy - sizeView.cy;
    // The size from the last run no larger than the screen the window opens
    // on leaves room for (it may have been kept on a larger screen).
    if (m_bSizeFromProfile) {
        const CSize sizeMax = AfxGetLargestWindowSize(this);
        cx = std::min(cx, int(sizeMax.cx));
        cy = std::min(cy, int(sizeMax.cy));
        m_bSizeFromProfile = FALSE;
    }
    if (cx == rcFrame.Width() && cy == rcFrame.Height()) return;
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

CMainFrame* CMainFrame::FromChild(const CWnd* pWnd) {
    CFrameWnd* pFrame = pWnd != nullptr ? pWnd->GetParentFrame() : nullptr;
    return pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMainFrame)) ? static_cast<CMainFrame*>(pFrame) : nullptr;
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
