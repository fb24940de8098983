#include "board/TolvexView.h"

#include "board/BoardGeometry.h"
#include "framework/CmdUI.h"
#include "framework/DataExchange.h"
#include "framework/WinApp.h"
#include "game/MoveHint.h"
#include "game/TolvexDoc.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"

IMPLEMENT_DYNCREATE(CTolvexView, CFormView)

BEGIN_MESSAGE_MAP(CTolvexView, CFormView)
    afx::OnSize<&CTolvexView::OnSize>(),
    afx::OnMessage<WM_PIECEDRAGGED, &CTolvexView::OnPieceDragged>(),
    afx::OnMessage<WM_PIECEDBLCLK, &CTolvexView::OnPieceDblClk>(),
    afx::OnCommand<ID_PLAY_STOP, &CTolvexView::OnPlayStop>(),
    afx::OnUpdateCommand<ID_PLAY_STOP, &CTolvexView::OnUpdatePlayStop>(),
    afx::OnCommand<ID_PLAY_RESUME, &CTolvexView::OnPlayResume>(),
    afx::OnUpdateCommand<ID_PLAY_RESUME, &CTolvexView::OnUpdatePlayResume>(),
    afx::OnCommand<ID_EDIT_REDO, &CTolvexView::OnEditRedo>(),
    afx::OnUpdateCommand<ID_EDIT_REDO, &CTolvexView::OnUpdateEditRedo>(),
    afx::OnCommand<ID_EDIT_UNDO, &CTolvexView::OnEditUndo>(),
    afx::OnUpdateCommand<ID_EDIT_UNDO, &CTolvexView::OnUpdateEditUndo>(),
END_MESSAGE_MAP()

CTolvexView::CTolvexView()
    : CFormView(IDD_TOLVEX_FORM),
      m_nOriginX(0), m_nOriginY(0), m_nCellWidth(0), m_nCellHeight(0),
      m_nInitOriginX(0), m_nInitOriginY(0), m_nInitCellWidth(0), m_nInitCellHeight(0),
      m_bInitialized(0), m_nLastDblClkPiece(0), m_nLastDblClkDir(0) {}

CTolvexView::~CTolvexView() = default;

CTolvexDoc* CTolvexView::GetDocument() const {
    return static_cast<CTolvexDoc*>(m_pDocument);
}

void CTolvexView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HR, m_btnHR);
    DDX_Control(pDX, IDC_VR0, m_btnVR[0]);
    DDX_Control(pDX, IDC_VR1, m_btnVR[1]);
    DDX_Control(pDX, IDC_VR2, m_btnVR[2]);
    DDX_Control(pDX, IDC_VR3, m_btnVR[3]);
    DDX_Control(pDX, IDC_BS, m_btnBS);
    DDX_Control(pDX, IDC_SS0, m_btnSS[0]);
    DDX_Control(pDX, IDC_SS1, m_btnSS[1]);
    DDX_Control(pDX, IDC_SS2, m_btnSS[2]);
    DDX_Control(pDX, IDC_SS3, m_btnSS[3]);
}

// Also run a second time when the game was opened through the framework's own
// open: everything is laid out again from the present size, and the data
// exchange binds only the buttons not bound yet.
void CTolvexView::OnInitialUpdate() {
    // The frame is fitted so that the client area shows the whole form.
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);

    GetWindowRect(&m_rectInitial);
    const CBoardGeometry g = InitialBoardGeometry(m_rectInitial.Width(), m_rectInitial.Height());
    m_nInitOriginX = m_nOriginX = g.m_nOriginX;
    m_nInitOriginY = m_nOriginY = g.m_nOriginY;
    m_nInitCellWidth = m_nCellWidth = g.m_nCellWidth;
    m_nInitCellHeight = m_nCellHeight = g.m_nCellHeight;

    m_bInitialized = 1;

    m_btnHR.m_nBitmapID = IDB_LABEL_HR;
    for (CPieceButton& btn : m_btnVR) btn.m_nBitmapID = IDB_LABEL_VR;
    for (CPieceButton& btn : m_btnSS) btn.m_nBitmapID = IDB_LABEL_SS;
    m_btnBS.m_nBitmapID = IDB_LABEL_BS;

    // Binds the buttons, then a full update places them.
    CFormView::OnInitialUpdate();

    if (CWnd* pMainWnd = AfxGetMainWnd()) pMainWnd->CenterWindow();
}

void CTolvexView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || !m_bInitialized) return;

    // Scaled from the initial outer size: an unchanged window, whose client
    // area is two pixels smaller each way, shrinks the board a little.
    const CBoardGeometry initial{m_nInitOriginX, m_nInitOriginY, m_nInitCellWidth, m_nInitCellHeight};
    const CBoardGeometry g = ScaledBoardGeometry(initial, m_rectInitial.Width(), m_rectInitial.Height(), cx, cy);
    m_nOriginX = g.m_nOriginX;
    m_nOriginY = g.m_nOriginY;
    m_nCellWidth = g.m_nCellWidth;
    m_nCellHeight = g.m_nCellHeight;

    for (const CBorderLine& line : BoardBorderLines(g)) {
        if (CWnd* pLine = GetDlgItem(line.m_nID)) pLine->MoveWindow(line.m_rect, TRUE);
    }

    SetScaleToFitSize(CSize(cx, cy));
    GetDocument()->UpdateAllViews(nullptr, 0, nullptr);
}

void CTolvexView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    const CBoardGeometry g{m_nOriginX, m_nOriginY, m_nCellWidth, m_nCellHeight};

    if (pHint == nullptr) {
        CFormView::OnUpdate(pSender, lHint, pHint);
        if (!m_bInitialized) return;
        const CObList& pieces = GetDocument()->m_layout.m_pieceList;
        for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
            const CPiece* pPiece = static_cast<const CPiece*>(pieces.GetNext(pos));
            if (CWnd* pButton = GetDlgItem(pPiece->m_nID))
                pButton->MoveWindow(PieceButtonRect(g, pPiece->m_nX, pPiece->m_nY, pPiece->m_nWidth, pPiece->m_nHeight),
                                    TRUE);
        }
        return;
    }

    // One piece has moved one cell: shift its button from where it is now.
    const CMoveHint* pMove = static_cast<const CMoveHint*>(pHint);
    CWnd* pButton = GetDlgItem(pMove->m_nPieceID);
    if (pButton == nullptr) return;
    CRect rect;
    pButton->GetWindowRect(&rect);
    CRect rectView;
    GetWindowRect(&rectView);
    rect.OffsetRect(-rectView.left - 1, -rectView.top - 1);
    rect.OffsetRect(OneCellShift(g, pMove->m_nDirection));
    pButton->MoveWindow(rect, TRUE);
}

int CTolvexView::TryMove(int nPieceID, int nDir) {
    CTolvexDoc* pDoc = GetDocument();
    // Every attempt, refused or not, resumes a stopped clock.
    pDoc->StartTimer();
    return TryBoardMove(nPieceID, nDir, m_nLastDblClkPiece, m_nLastDblClkDir,
                        [pDoc, nPieceID](int d) { return pDoc->MovePiece(nPieceID, d); });
}

LRESULT CTolvexView::OnPieceDragged(WPARAM wParam, LPARAM lParam) {
    const int nPieceID = static_cast<int>(wParam);
    const CDragVector v = UnpackDragVector(lParam);
    RunDragMoves(v.dx, v.dy, m_nCellWidth, m_nCellHeight, [this, nPieceID](int d) { return TryMove(nPieceID, d); });
    return 1;
}

LRESULT CTolvexView::OnPieceDblClk(WPARAM wParam, LPARAM) {
    TryMove(static_cast<int>(wParam), DIR_AUTO);
    return 0;
}

void CTolvexView::OnPlayStop() { GetDocument()->StopTimer(); }
void CTolvexView::OnUpdatePlayStop(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->m_bClockRunning != 0); }
void CTolvexView::OnPlayResume() { GetDocument()->StartTimer(); }
void CTolvexView::OnUpdatePlayResume(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->m_bClockRunning == 0); }
void CTolvexView::OnEditRedo() { GetDocument()->Redo(); }
void CTolvexView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->CanRedo() != 0); }
void CTolvexView::OnEditUndo() { GetDocument()->Undo(); }
void CTolvexView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->CanUndo() != 0); }
