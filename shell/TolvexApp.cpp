#include "shell/TolvexApp.h"

#include "board/LogoView.h"
#include "frame/MainFrame.h"
#include "framework/CmdUI.h"
#include "framework/DocTemplate.h"
#include "framework/Translation.h"
#include "game/ClockPause.h"
#include "game/TolvexDoc.h"
#include "model/PositionCode.h"
#include "model/Puzzles.h"
#include "model/RandomPuzzle.h"
#include "res/ResourceIds.h"
#include "shell/AboutDlg.h"
#include "shell/EditPositionDlg.h"
#include "shell/PuzzlesDlg.h"
#include "shell/RandomPuzzleDlg.h"
#include "shell/ReviewDlg.h"

#include <random>

IMPLEMENT_DYNAMIC(CTolvexApp, CWinApp)

BEGIN_MESSAGE_MAP(CTolvexApp, CWinApp)
    afx::OnCommand<ID_APP_ABOUT, &CTolvexApp::OnAppAbout>(),
    afx::OnCommand<ID_FILE_PUZZLES, &CTolvexApp::OnFilePuzzles>(),
    afx::OnCommand<ID_FILE_RANDOMPUZZLE, &CTolvexApp::OnFileRandomPuzzle>(),
    afx::OnCommand<ID_PLAY_EDITPOSITION, &CTolvexApp::OnPlayEditPosition>(),
    afx::OnCommand<ID_PLAY_REVIEW, &CTolvexApp::OnPlayReview>(),
    afx::OnUpdateCommand<ID_PLAY_REVIEW, &CTolvexApp::OnUpdatePlayReview>(),
    // A new, empty document (the logo state). Ctrl+N sends this command, but
    // the document takes it first and starts a new game, as the menu item that
    // shows the key does; this handler serves it only when no document is there.
    afx::OnCommand<ID_FILE_NEW, &CWinApp::OnFileNew>(),
END_MESSAGE_MAP()

CTolvexApp::CTolvexApp() = default;
CTolvexApp::~CTolvexApp() = default;

BOOL CTolvexApp::InitInstance() {
    // The installed desktop entry's name (TOLVEX_APP_ID from CMakeLists.txt).
    SetAppID(TOLVEX_APP_ID);
    // Without the 3-D controls library dialogs keep their plain look.
    Enable3dControls();
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CTolvexDoc)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CMainFrame)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CLogoView))));

    // The document, the main frame and the logo view; the framework reports a
    // frame that cannot be made ("Failed to create empty document.").
    OnFileNew();
    if (m_pMainWnd == nullptr) return TRUE;  // nothing to show: the message loop ends at once

    // The whole command line is one game file's path.
    if (!m_strCmdLine.IsEmpty()) OpenDocumentFile(m_strCmdLine);

    // Dropped files are opened one after the other.
    m_pMainWnd->DragAcceptFiles(TRUE);

    // The desktop learns the game's file type once the window is on the
    // screen: reading and writing its files is nothing the first frame shows.
    AfterFirstFrame([this] { RegisterShellFileTypes(); });
    return TRUE;
}

void CTolvexApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTolvexDoc* CTolvexApp::GetGameDocument() const {
    auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    return pFrame != nullptr ? dynamic_cast<CTolvexDoc*>(pFrame->GetActiveDocument()) : nullptr;
}

void CTolvexApp::OnFilePuzzles() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;

    CClockPause pause(*pDoc);
    CPuzzlesDlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_pChosen == nullptr) return;  // the game goes on as it was
    pause.KeepStopped();  // a new game comes
    if (dlg.m_pChosen == &StartingPuzzle()) pDoc->OnFileNewGame();
    else pDoc->StartPuzzle(*dlg.m_pChosen);
}

void CTolvexApp::OnFileRandomPuzzle() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;

    CClockPause pause(*pDoc);
    CRandomPuzzleDlg dlg;
    CPosition pos;
    static std::mt19937_64 s_engine{std::random_device{}()};
    if (dlg.DoModal() != IDOK || !ChooseRandomPuzzle(CSolver::Get(), dlg.m_nChosen, s_engine, pos))
        return;  // the game goes on as it was
    pause.KeepStopped();  // a new game comes
    // The code in the title, so that the player can pass the puzzle on.
    CString strTitle;
    strTitle.Format(AfxTr("Random (least steps: %d): %s"), dlg.m_nChosen, AfxLeftToRight(PositionCode(pos).c_str()).c_str());
    pDoc->StartFromPosition(pos, strTitle);
}

void CTolvexApp::OnPlayEditPosition() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;
    CPosition start;
    if (!CTolvexDoc::ReadStartingPosition(start)) start = CPosition();
    // A won game's big square has left the board: the editor starts from New Game's.
    const BOOL bInPlay = pDoc->m_bGameLoaded && !pDoc->m_layout.m_bWon;
    const CPosition pos = bInPlay ? CPosition::FromLayout(pDoc->m_layout) : start;

    const BOOL bWasRunning = pDoc->m_bClockRunning;
    if (bWasRunning) pDoc->StopTimer();
    CEditPositionDlg dlg(pos, start);
    if (dlg.DoModal() != IDOK) {
        if (bWasRunning) pDoc->StartTimer();
        return;
    }
    CString strTitle;
    strTitle.LoadString(IDS_EDITOR_TITLE);
    pDoc->StartFromPosition(dlg.m_position, strTitle);
}

void CTolvexApp::OnPlayReview() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;
    const BOOL bWasRunning = pDoc->m_bClockRunning;
    if (bWasRunning) pDoc->StopTimer();
    CReviewDlg dlg(pDoc->GetReviewLine());
    if (dlg.DoModal() != IDOK) {
        if (bWasRunning) pDoc->StartTimer();
        return;
    }
    CString strFormat, strTitle;
    strFormat.LoadString(IDS_REVIEW_TITLE);
    strTitle.Format(strFormat, dlg.m_nStep);
    pDoc->StartFromPosition(dlg.m_position, strTitle);
}

void CTolvexApp::OnUpdatePlayReview(CCmdUI* pCmdUI) {
    const CTolvexDoc* pDoc = GetGameDocument();
    pCmdUI->Enable(pDoc != nullptr && (pDoc->m_bGameLoaded || pDoc->m_bHasLastWon));
}
