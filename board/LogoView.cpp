#include "board/LogoView.h"

#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/DC.h"
#include "framework/Debug.h"
#include "framework/Gdi.h"
#include "framework/WinApp.h"
#include "game/TolvexDoc.h"
#include "res/WindowIds.h"

IMPLEMENT_DYNCREATE(CLogoView, CFormView)

namespace {
constexpr int LOGO_WIDTH = 320;
constexpr int LOGO_HEIGHT = 240;
}

BEGIN_MESSAGE_MAP(CLogoView, CFormView)
    afx::OnPaint<&CLogoView::OnPaint>(),
    afx::OnSize<&CLogoView::OnSize>(),
END_MESSAGE_MAP()

CLogoView::CLogoView() : CFormView(IDD_LOGO_FORM), m_bInitialized(0) {}

CLogoView::~CLogoView() = default;

CTolvexDoc* CLogoView::GetDocument() const {
    return static_cast<CTolvexDoc*>(m_pDocument);
}

void CLogoView::DoDataExchange(CDataExchange*) {}

void CLogoView::OnInitialUpdate() {
    // Every paint draws the whole logo: no image of it is kept (it would be
    // the size of the window, 650 KiB at the default size).
    PaintStraightToScreen();
    CMainFrame* pFrame = CMainFrame::FromChild(this);
    if (pFrame != nullptr) pFrame->KeepWindowSize();
    // Fitted twice on purpose, as the board view is (see there).
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);
    m_bInitialized = 1;
    CFormView::OnInitialUpdate();
    // Back to the player's size: the logo is stretched over it.
    if (pFrame != nullptr) pFrame->RestoreWindowSize();
    CWnd* pMainWnd = AfxGetMainWnd();
    ASSERT(pMainWnd != nullptr);  // the view lives in the main frame
    if (pMainWnd != nullptr) pMainWnd->CenterWindow();
}

void CLogoView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CFormView::OnUpdate(pSender, lHint, pHint);
    if (GetDocument()->m_bGameLoaded) {
        // Destroys this view: nothing of it may run after the call.
        CMainFrame* pFrame = CMainFrame::FromChild(this);
        ASSERT(pFrame != nullptr);
        if (pFrame != nullptr) pFrame->SwitchView(RUNTIME_CLASS(CTolvexView));
    }
}

void CLogoView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);

    CBitmap bmpLogo;
    bmpLogo.LoadBitmap(IDB_LOGO);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dc);
    dcMem.SelectObject(&bmpLogo);

    // Stretched over the outer size: the last two columns and rows fall outside
    // the client area, under the border.
    CRect rect;
    GetWindowRect(&rect);
    dc.StretchBlt(0, 0, rect.Width(), rect.Height(), &dcMem, 0, 0, LOGO_WIDTH, LOGO_HEIGHT, SRCCOPY);

    dcMem.DeleteDC();
    bmpLogo.DeleteObject();
}

void CLogoView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || !m_bInitialized) return;
    SetScaleToFitSize(CSize(cx, cy));
}
