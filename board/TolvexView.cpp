#include "board/TolvexView.h"

#include "board/BoardGeometry.h"
#include "board/KeyboardRules.h"
#include "board/SpokenBoard.h"
#include "frame/TolvexStatusBar.h"
#include "frame/MainFrame.h"
#include "framework/CmdUI.h"
#include "framework/DataExchange.h"
#include "framework/Debug.h"
#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"
#include "framework/WinApp.h"
#include "game/MoveHint.h"
#include "game/PlayAssistant.h"
#include "game/TolvexDoc.h"
#include "model/Position.h"
#include "model/PositionCode.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"

namespace {

// Posted to the view by a key: wParam the piece id, lParam the direction code
// or DIR_AUTO.
constexpr UINT WM_KEYMOVE = WM_USER + 102;

}  // namespace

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
    afx::OnCommand<ID_PLAY_HINT, &CTolvexView::OnPlayHint>(),
    afx::OnUpdateCommand<ID_PLAY_HINT, &CTolvexView::OnUpdatePlayHint>(),
    afx::OnCommand<ID_PLAY_SOLVE, &CTolvexView::OnPlaySolve>(),
    afx::OnUpdateCommand<ID_PLAY_SOLVE, &CTolvexView::OnUpdatePlaySolve>(),
    afx::OnTimer<&CTolvexView::OnTimer>(),
    afx::OnMessage<WM_KEYMOVE, &CTolvexView::OnKeyMove>(),
END_MESSAGE_MAP()

CTolvexView::CTolvexView()
    : CFormView(IDD_TOLVEX_FORM),
      m_bInitialized(0), m_nLastDblClkPiece(0), m_nLastDblClkDir(0), m_nKeyPiece(0), m_nKeyGame(0),
      m_nMovedPiece(0), m_nDescribedPiece(0), m_nShownGame(0), m_bStoppingSolve(FALSE),
      m_bNoWayOutSaid(FALSE), m_nNoWayOutKey(0) {}

CTolvexView::~CTolvexView() {
    // Solve's run ends with the view that runs its timer.
    StopSolve();
}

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
// open: everything is laid out again from the present size, the lines with the
// same geometry as the buttons, and the data exchange binds only the buttons
// not bound yet.
void CTolvexView::OnInitialUpdate() {
    CMainFrame* pFrame = CMainFrame::FromChild(this);
    if (pFrame != nullptr) pFrame->KeepWindowSize();
    // The frame is fitted so that the client area shows the whole form. Fitted
    // twice on purpose, as the game always has been: the second fit, with the
    // frame at its new size, settles what the first left over.
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);

    GetWindowRect(&m_rectInitial);
    m_initialGeometry = m_geometry = InitialBoardGeometry(m_rectInitial.Width(), m_rectInitial.Height());
    PlaceBorderLines(m_geometry);

    m_bInitialized = 1;
    CString strBoard;
    strBoard.LoadString(IDS_SPOKEN_BOARD);
    SetAccessibleName(strBoard);

    m_btnHR.m_nBitmapID = IDB_LABEL_HR;
    for (CPieceButton& btn : m_btnVR) btn.m_nBitmapID = IDB_LABEL_VR;
    for (CPieceButton& btn : m_btnSS) btn.m_nBitmapID = IDB_LABEL_SS;
    m_btnBS.m_nBitmapID = IDB_LABEL_BS;

    // Binds the buttons, then a full update places them.
    CFormView::OnInitialUpdate();

    // Back to the player's size: the board is laid out again as after a resize.
    if (pFrame != nullptr) pFrame->RestoreWindowSize();
    CWnd* pMainWnd = AfxGetMainWnd();
    ASSERT(pMainWnd != nullptr);  // the view lives in the main frame
    if (pMainWnd != nullptr) pMainWnd->CenterWindow();
}

void CTolvexView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || !m_bInitialized) return;

    // Scaled from the initial outer size: an unchanged window, whose client
    // area is two pixels smaller each way, shrinks the board a little. Kept on
    // purpose: the board has always sized itself so.
    m_geometry = ScaledBoardGeometry(m_initialGeometry, m_rectInitial.Width(), m_rectInitial.Height(), cx, cy);
    const CBoardGeometry g = m_geometry;

    PlaceBorderLines(g);

    SetScaleToFitSize(CSize(cx, cy));
    GetDocument()->UpdateAllViews(nullptr, 0, nullptr);
}

void CTolvexView::PlaceBorderLines(const CBoardGeometry& g) {
    for (const CBorderLine& line : BoardBorderLines(g)) {
        if (CWnd* pLine = GetDlgItem(line.m_nID)) pLine->MoveWindow(line.m_rect, TRUE);
    }
}

void CTolvexView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    const CBoardGeometry g = m_geometry;
    ForgetNoWayOut();
    ForgetKeyPieceOfAnotherGame();

    if (pHint == nullptr) {
        CFormView::OnUpdate(pSender, lHint, pHint);
        if (!m_bInitialized) return;
        const CObList& pieces = GetDocument()->m_layout.m_pieceList;
        for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
            const CPiece* pPiece = static_cast<const CPiece*>(pieces.GetNext(pos));
            CWnd* pButton = GetDlgItem(pPiece->m_nID);
            ASSERT(pButton != nullptr);  // every piece has its button on the form
            if (pButton != nullptr)
                pButton->MoveWindow(PieceButtonRect(g, pPiece->m_nX, pPiece->m_nY, pPiece->m_nWidth, pPiece->m_nHeight),
                                    TRUE);
        }
        DescribePieces();
        if (m_nShownGame != GetDocument()->GetGameNumber()) FocusBoardOfNewGame();
        return;
    }

    // One piece has moved one cell: shift its button from where it is now.
    const CMoveHint* pMove = static_cast<const CMoveHint*>(pHint);
    CWnd* pButton = GetDlgItem(pMove->m_nPieceID);
    ASSERT(pButton != nullptr);
    if (pButton == nullptr) return;
    CRect rect;
    pButton->GetWindowRect(&rect);
    ScreenToClient(&rect);  // the client area lies inside the view's one-pixel border
    rect.OffsetRect(OneCellShift(g, pMove->m_nDirection));
    pButton->MoveWindow(rect, TRUE);
    DescribePieces(pMove->m_nPieceID);
    m_nMovedPiece = pMove->m_nPieceID;
}

int CTolvexView::TryMove(int nPieceID, int nDir) {
    CTolvexDoc* pDoc = GetDocument();
    // Every attempt, refused or not, resumes a stopped clock.
    pDoc->StartTimer();
    const int nResult = TryBoardMove(nPieceID, nDir, m_nLastDblClkPiece, m_nLastDblClkDir,
                                     [pDoc, nPieceID](int d) { return pDoc->MovePiece(nPieceID, d); });
    // A win whose next game could not be loaded changes no view.
    ForgetKeyPieceOfAnotherGame();
    return nResult;
}

LRESULT CTolvexView::OnPieceDragged(WPARAM wParam, LPARAM lParam) {
    const int nPieceID = static_cast<int>(wParam);
    const CDragVector v = UnpackDragVector(lParam);
    RunDragMoves(v.dx, v.dy, m_geometry.m_nCellWidth, m_geometry.m_nCellHeight, [this, nPieceID](int d) { return TryMove(nPieceID, d); });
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
void CTolvexView::OnEditRedo() {
    const unsigned nGame = GetDocument()->GetGameNumber();
    m_nMovedPiece = 0;
    GetDocument()->Redo();
    HearMove(nGame);
}
void CTolvexView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->CanRedo() != 0); }
void CTolvexView::OnEditUndo() {
    const unsigned nGame = GetDocument()->GetGameNumber();
    m_nMovedPiece = 0;
    GetDocument()->Undo();
    HearMove(nGame);
}
void CTolvexView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDocument()->CanUndo() != 0); }

CPieceButton* CTolvexView::ButtonOf(int nPieceID) {
    CPieceButton* buttons[] = {&m_btnHR,    &m_btnBS,    &m_btnVR[0], &m_btnVR[1], &m_btnVR[2],
                               &m_btnVR[3], &m_btnSS[0], &m_btnSS[1], &m_btnSS[2], &m_btnSS[3]};
    for (CPieceButton* pButton : buttons) {
        if (pButton->GetSafeHwnd() != nullptr && pButton->GetDlgCtrlID() == nPieceID) return pButton;
    }
    return nullptr;
}

void CTolvexView::DescribePieces(int nOnlyID) {
    for (const CPiecePlace& place : CPosition::FromLayout(GetDocument()->m_layout).m_pieces) {
        CPieceButton* pButton = ButtonOf(place.nID);
        if (pButton == nullptr || (nOnlyID != 0 && place.nID != nOnlyID)) continue;
        pButton->SetAccessibleName(SpokenPiece(place));
    }
}

void CTolvexView::HearMove(unsigned nGame) {
    CTolvexDoc* pDoc = GetDocument();
    // A winning move has put the next game in; that game's board is heard.
    if (m_nMovedPiece == 0 || pDoc->GetGameNumber() != nGame) return;
    CPieceButton* pButton = ButtonOf(m_nMovedPiece);
    if (pButton == nullptr) return;
    if (m_nDescribedPiece != m_nMovedPiece) ForgetDescribedPiece();
    m_nDescribedPiece = m_nMovedPiece;
    // Described first: a screen reader reads the description with the name
    // when the focus comes, or as it changes on the piece that has the focus.
    // The distance only when it is shown: asking builds the solver's table.
    const BOOL bDistance = IsDistanceShown();
    pButton->SetAccessibleDescription(
        SpokenSteps(pDoc->m_nSteps, bDistance ? pDoc->GetPlayAssistant().GetDistanceToWin() : 0, bDistance));
    const BOOL bWasChosen = m_nKeyPiece == m_nMovedPiece;
    ChoosePieceByKey(m_nMovedPiece);
    if (bWasChosen) {
        // The chosen piece moved: read out again where it stands now.
        pButton->SetFocus();
        AfxRetellFocus();
    }
}

void CTolvexView::ForgetDescribedPiece() {
    if (CPieceButton* pButton = ButtonOf(m_nDescribedPiece)) pButton->SetAccessibleDescription("");
    m_nDescribedPiece = 0;
}

BOOL CTolvexView::IsDistanceShown() const {
    const CTolvexStatusBar* pBar = GetDocument()->m_pStatusBar;
    return pBar != nullptr && pBar->IsDistancePaneShown();
}

void CTolvexView::FocusBoardOfNewGame() {
    CTolvexDoc* pDoc = GetDocument();
    m_nShownGame = pDoc->GetGameNumber();
    ChoosePieceByKey(0);
    ForgetDescribedPiece();
    // The distance only when it is shown: asking builds the solver's table,
    // which a start with a game file would otherwise build before its first frame.
    SetAccessibleDescription(IsDistanceShown() ? SpokenDistance(pDoc->GetPlayAssistant().GetDistanceToWin())
                                 : SpokenSteps(pDoc->m_nSteps, 0, FALSE));
    SetFocus();
}

BOOL CTolvexView::OnReadingKey(UINT nVirtKey) {
    // With Ctrl or Alt the letters are the menus' and accelerators' (Ctrl+C copies).
    if (!m_bInitialized || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    CTolvexDoc* pDoc = GetDocument();
    const CPosition pos = CPosition::FromLayout(pDoc->m_layout);
    switch (nVirtKey) {
    case 'B':
        AfxAnnounce(SpokenPosition(pos));
        return TRUE;
    case 'S': {
        WORD wHours = pDoc->m_wHours, wMinutes = pDoc->m_wMinutes, wSeconds = pDoc->m_wSeconds;
        if (pDoc->m_pStatusBar != nullptr) pDoc->m_pStatusBar->GetTime(&wHours, &wMinutes, &wSeconds);
        AfxAnnounce(SpokenFigures(pDoc->m_nSteps, wHours, wMinutes, wSeconds,
                                  pDoc->GetPlayAssistant().GetDistanceToWin()));
        return TRUE;
    }
    case 'C':
        AfxAnnounce(PositionCode(pos).c_str());
        return TRUE;
    default:
        return FALSE;
    }
}

void CTolvexView::HearSolveEnd() {
    const CTolvexDoc* pDoc = GetDocument();
    const int nDistance = pDoc->GetPlayAssistant().GetDistanceToWin();
    CString strText;
    if (!m_bStoppingSolve && nDistance == 1) {
        // The run ends before its winning step: the win is one step on.
        CString strFormat;
        strFormat.LoadString(IDS_SPOKEN_SOLVED, pDoc->m_nSteps + 1);
        strText.Format(strFormat, pDoc->m_nSteps + 1);
    } else {
        CString strFormat;
        strFormat.LoadString(IDS_SPOKEN_SOLVE_STOPPED);
        strText.Format(strFormat, SpokenSteps(pDoc->m_nSteps, nDistance, IsDistanceShown()).GetString());
    }
    AfxAnnounce(strText);
}

BOOL CTolvexView::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        CWnd* pTarget = CWnd::FromHandle(pMsg->hwnd);
        if (pTarget != this && !IsChild(pTarget)) return FALSE;
        if (IsSolving()) {
            StopSolve();
            return TRUE;  // the click only stops Solve
        }
        // The mouse plays without the keyboard's outline.
        ChoosePieceByKey(0);
        return FALSE;
    }
    case WM_KEYDOWN:
        if (IsSolving()) {
            StopSolve();
            return TRUE;  // the key only stops Solve
        }
        return OnBoardKey(UINT(pMsg->wParam)) || OnReadingKey(UINT(pMsg->wParam));
    default:
        return FALSE;
    }
}

BOOL CTolvexView::OnBoardKey(UINT nVirtKey) {
    // Keys with Ctrl or Alt belong to the menus and accelerators.
    if (!m_bInitialized || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    // While the mouse drags a piece the board's keys wait.
    if (CPieceButton::s_bDragging) return nVirtKey == VK_TAB || DirectionOfArrowKey(nVirtKey) != 0 ||
                                          nVirtKey == VK_SPACE || nVirtKey == VK_RETURN;
    if (nVirtKey == VK_TAB) {
        const BOOL bBackward = GetKeyState(VK_SHIFT) < 0;
        const int nNext = NextPieceInBoardOrder(CPosition::FromLayout(GetDocument()->m_layout), m_nKeyPiece, bBackward);
        // A piece chosen by Tab is heard by its name alone.
        if (nNext == m_nDescribedPiece) ForgetDescribedPiece();
        ChoosePieceByKey(nNext);
        return TRUE;
    }
    int nDir = DirectionOfArrowKey(nVirtKey);
    if (nVirtKey == VK_SPACE || nVirtKey == VK_RETURN) nDir = DIR_AUTO;
    if (nDir == 0) return FALSE;
    if (m_nKeyPiece != 0) PostMessage(WM_KEYMOVE, WPARAM(m_nKeyPiece), LPARAM(nDir));
    return TRUE;
}

LRESULT CTolvexView::OnKeyMove(WPARAM wParam, LPARAM lParam) {
    const unsigned nGame = GetDocument()->GetGameNumber();
    m_nMovedPiece = 0;
    TryMove(int(wParam), int(lParam));
    HearMove(nGame);
    return 0;
}

void CTolvexView::ChoosePieceByKey(int nPieceID) {
    m_nKeyGame = GetDocument()->GetGameNumber();
    if (nPieceID == m_nKeyPiece) return;
    if (CPieceButton* pOld = ButtonOf(m_nKeyPiece)) {
        pOld->m_bKeyFocus = 0;
        pOld->Invalidate();
    }
    m_nKeyPiece = nPieceID;
    if (CPieceButton* pNew = ButtonOf(nPieceID)) {
        pNew->m_bKeyFocus = 1;
        pNew->Invalidate();
        pNew->SetFocus();  // assistive technology follows the focus
    }
}

void CTolvexView::SayNoWayOut() {
    m_bNoWayOutSaid = TRUE;
    m_nNoWayOutKey = CPosition::FromLayout(GetDocument()->m_layout).Key();
    CString strMessage;
    strMessage.LoadString(IDS_NO_WAY_OUT_MESSAGE);
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetMessageText(strMessage);
    AfxAnnounce(strMessage);  // a status-bar label's change is not heard
}

void CTolvexView::ForgetNoWayOut() {
    // Only another position makes the message wrong: a board laid out anew
    // (a resize, a status bar that changed its height) keeps it.
    if (!m_bNoWayOutSaid || CPosition::FromLayout(GetDocument()->m_layout).Key() == m_nNoWayOutKey) return;
    m_bNoWayOutSaid = FALSE;
    // The message spoke of the position before; one the pane shows since stays.
    CFrameWnd* pFrame = GetParentFrame();
    CControlBar* pBar = pFrame != nullptr ? pFrame->GetControlBar(AFX_IDW_STATUS_BAR) : nullptr;
    if (pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CStatusBar))) return;
    CString strMessage;
    strMessage.LoadString(IDS_NO_WAY_OUT_MESSAGE);
    if (static_cast<CStatusBar*>(pBar)->GetPaneText(0) == strMessage) pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void CTolvexView::ForgetKeyPieceOfAnotherGame() {
    if (m_nKeyPiece != 0 && m_nKeyGame != GetDocument()->GetGameNumber()) ChoosePieceByKey(0);
}

void CTolvexView::OnPlayHint() {
    if (CPieceButton::s_bDragging) return;  // the drag's own move comes first
    const unsigned nGame = GetDocument()->GetGameNumber();
    m_nMovedPiece = 0;
    ShowPlayStep(GetDocument()->GetPlayAssistant().Hint());
    HearMove(nGame);
}

void CTolvexView::OnUpdatePlayHint(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bInitialized != 0); }

BOOL CTolvexView::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) {
    // Any other command stops Solve before it is carried out.
    if (nCode == CN_COMMAND && nID != ID_PLAY_SOLVE) StopSolve();
    return CFormView::OnCmdMsg(nID, nCode, pCmdUI);
}

void CTolvexView::OnPlaySolve() {
    CPlayAssistant& play = GetDocument()->GetPlayAssistant();
    if (play.IsSolving()) {
        play.StopSolve();
        return;
    }
    const int nStart = play.StartSolve([this] {
        if (m_hWnd == nullptr) return;
        KillTimer(s_nSolveEvent);
        HearSolveEnd();
    });
    if (nStart == PLAY_NO_WAY_OUT) {
        SayNoWayOut();
        return;
    }
    if (SetTimer(s_nSolveEvent, s_nSolvePeriod) == 0) {
        play.StopSolve();
        return;
    }
    PlaySolveStep();  // the first step at once
}

void CTolvexView::OnUpdatePlaySolve(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bInitialized != 0);
    pCmdUI->SetCheck(IsSolving() ? 1 : 0);
}

BOOL CTolvexView::IsSolving() const {
    const CTolvexDoc* pDoc = GetDocument();
    return pDoc != nullptr && pDoc->GetPlayAssistant().IsSolving();
}

void CTolvexView::StopSolve() {
    CTolvexDoc* pDoc = GetDocument();
    if (pDoc == nullptr) return;
    m_bStoppingSolve = TRUE;
    pDoc->GetPlayAssistant().StopSolve();
    m_bStoppingSolve = FALSE;
}

void CTolvexView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == s_nSolveEvent) PlaySolveStep();
}

void CTolvexView::PlaySolveStep() {
    const unsigned nGame = GetDocument()->GetGameNumber();
    m_nMovedPiece = 0;
    ShowPlayStep(GetDocument()->GetPlayAssistant().SolveStep());
    // The focus follows Solve's piece without a word: no steps told each time.
    if (m_nMovedPiece == 0 || GetDocument()->GetGameNumber() != nGame) return;
    if (m_nDescribedPiece == m_nMovedPiece) ForgetDescribedPiece();
    ChoosePieceByKey(m_nMovedPiece);
}

void CTolvexView::ShowPlayStep(const CPlayStep& step) {
    if (step.nResult == PLAY_NO_WAY_OUT) SayNoWayOut();
    // A step played is a direct move: a double click after it starts afresh.
    if (step.nResult == PLAY_MOVED) m_nLastDblClkPiece = 0;
    ForgetKeyPieceOfAnotherGame();
}
