#include "shell/TolvexApp.h"

#include "board/LogoView.h"
#include "frame/MainFrame.h"
#include "framework/DocTemplate.h"
#include "game/TolvexDoc.h"
#include "framework/Translation.h"
#include "model/PositionCode.h"
#include "model/Puzzles.h"
#include "model/RandomPuzzle.h"
#include "res/ResourceIds.h"
#include "shell/AboutDlg.h"
#include "shell/PuzzlesDlg.h"
#include "shell/RandomPuzzleDlg.h"

#include <random>

IMPLEMENT_DYNAMIC(CTolvexApp, CWinApp)

BEGIN_MESSAGE_MAP(CTolvexApp, CWinApp)
    afx::OnCommand<ID_APP_ABOUT, &CTolvexApp::OnAppAbout>(),
    afx::OnCommand<ID_FILE_PUZZLES, &CTolvexApp::OnFilePuzzles>(),
    afx::OnCommand<ID_FILE_RANDOMPUZZLE, &CTolvexApp::OnFileRandomPuzzle>(),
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
    auto* pFrame = static_cast<CFrameWnd*>(m_pMainWnd);
    return pFrame != nullptr ? static_cast<CTolvexDoc*>(pFrame->GetActiveDocument()) : nullptr;
}

void CTolvexApp::OnFilePuzzles() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;

    const BOOL bWasRunning = pDoc->m_bClockRunning;
    if (bWasRunning) pDoc->StopTimer();
    CPuzzlesDlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_pChosen == nullptr) {
        if (bWasRunning) pDoc->StartTimer();
        return;
    }
    if (dlg.m_pChosen == &StartingPuzzle()) pDoc->OnFileNewGame();
    else pDoc->StartPuzzle(*dlg.m_pChosen);
}

void CTolvexApp::OnFileRandomPuzzle() {
    CTolvexDoc* pDoc = GetGameDocument();
    if (pDoc == nullptr) return;

    const BOOL bWasRunning = pDoc->m_bClockRunning;
    if (bWasRunning) pDoc->StopTimer();
    CRandomPuzzleDlg dlg;
    CPosition pos;
    static std::mt19937_64 s_engine{std::random_device{}()};
    if (dlg.DoModal() != IDOK || !ChooseRandomPuzzle(CSolver::Get(), dlg.m_nChosen, s_engine, pos)) {
        if (bWasRunning) pDoc->StartTimer();
        return;
    }
    // The code in the title, so that the player can pass the puzzle on.
    CString strTitle;
    strTitle.Format(AfxTr("Random (least steps: %d): %s"), dlg.m_nChosen, PositionCode(pos).c_str());
    pDoc->StartFromPosition(pos, strTitle);
}
