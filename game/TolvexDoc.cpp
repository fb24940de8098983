#include "game/TolvexDoc.h"

#include "frame/MainFrame.h"
#include "frame/TolvexStatusBar.h"
#include "framework/Archive.h"
#include "framework/CmdUI.h"
#include "framework/Debug.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/FilePaths.h"
#include "framework/FileDialog.h"
#include "framework/FrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/Module.h"
#include "framework/Translation.h"
#include "framework/View.h"
#include "game/ClockPause.h"
#include "game/MoveHint.h"
#include "game/StepCount.h"
#include "game/PuzzleRecord.h"
#include "game/UndoRedoArray.h"
#include "game/UndoRedoItem.h"
#include "model/GameFile.h"
#include "model/Position.h"
#include "model/Puzzles.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"


IMPLEMENT_DYNCREATE(CTolvexDoc, CDocument)

BEGIN_MESSAGE_MAP(CTolvexDoc, CDocument)
    afx::OnCommand<ID_FILE_NEWGAME, &CTolvexDoc::OnFileNewGame>(),
    afx::OnCommand<ID_FILE_OPENGAME, &CTolvexDoc::OnFileOpenGame>(),
    // Ctrl+N and Ctrl+O send the framework's new and open commands; the keys do
    // what the menu items they are shown beside do.
    afx::OnCommand<ID_FILE_NEW, &CTolvexDoc::OnFileNewGame>(),
    afx::OnCommand<ID_FILE_OPEN, &CTolvexDoc::OnFileOpenGame>(),
    afx::OnCommand<ID_FILE_SAVEGAME, &CTolvexDoc::OnFileSaveGame>(),
    afx::OnUpdateCommand<ID_FILE_SAVEGAME, &CTolvexDoc::OnUpdateFileSaveGame>(),
    afx::OnCommand<ID_FILE_EXIT, &CTolvexDoc::OnFileExit>(),
    afx::OnCommand<ID_FILE_CONTINUE, &CTolvexDoc::OnFileContinue>(),
    afx::OnUpdateCommand<ID_FILE_CONTINUE, &CTolvexDoc::OnUpdateFileContinue>(),
    afx::OnCommand<ID_EDIT_COPY, &CTolvexDoc::OnEditCopy>(),
    afx::OnUpdateCommand<ID_EDIT_COPY, &CTolvexDoc::OnUpdateEditCopy>(),
    afx::OnCommand<ID_EDIT_PASTE, &CTolvexDoc::OnEditPaste>(),
    afx::OnCommand<ID_VIEW_DISTANCE, &CTolvexDoc::OnViewDistance>(),
    afx::OnUpdateCommand<ID_VIEW_DISTANCE, &CTolvexDoc::OnUpdateViewDistance>(),
END_MESSAGE_MAP()

namespace {

// The game-file dialogs: one filter entry, replacing asks first, and the name
// typed is used exactly (no default extension).
// Translators: keep the bars and the pattern.
constexpr const char* kGameFileFilter = AfxText("Tolvex Files(*.tvx)|*.tvx||");
constexpr DWORD kGameFileFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

}  // namespace

CTolvexDoc::CTolvexDoc()
    : m_assistant(m_layout, [this](const CSolverMove& move) {
          // As a drag of that piece by one cell: the clock runs, the step counts.
          StartTimer();
          return MovePiece(move.nID, move.nDir);
      }) {
    m_pHistory = new CUndoRedoArray;
    m_pHistory->m_pLayout = &m_layout;
}

CTolvexDoc::~CTolvexDoc() { delete m_pHistory; }

void CTolvexDoc::Serialize(CArchive& ar) {
    // Reading or writing a game file puts the document in the game state,
    // even when the rest fails.
    m_bGameLoaded = TRUE;
    if (ar.IsStoring()) {
        // The time written is the one the clock shows: while it runs, the
        // clock fields still hold the time it was started from.
        WORD wHours = m_wHours, wMinutes = m_wMinutes, wSeconds = m_wSeconds;
        if (m_bClockRunning && m_pStatusBar != nullptr)
            m_pStatusBar->GetTime(&wHours, &wMinutes, &wSeconds);
        m_layout.Serialize(ar);
        ar << wHours << wMinutes << wSeconds << m_nSteps;
        return;
    }
    // A short file is refused before anything is taken from it, and the layout
    // takes its image whole: a refused read leaves the game as it was.
    ar.RequireAvailable(GAME_FILE_SIZE);
    m_layout.Serialize(ar);
    WORD wHours = 0, wMinutes = 0, wSeconds = 0;
    int nSteps = 0;
    ar >> wHours >> wMinutes >> wSeconds >> nSteps;
    m_wHours = wHours;
    m_wMinutes = wMinutes;
    m_wSeconds = wSeconds;
    m_nSteps = nSteps;
}

void CTolvexDoc::DeleteContents() { m_pHistory->Clear(); }

BOOL CTolvexDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bGameLoaded = FALSE;
    SetTitle(AfxTr("Logo"));
    return TRUE;
}

BOOL CTolvexDoc::OnOpenDocument(const char* lpszPathName) {
    // The path may point into a string that the save below replaces.
    const CString strPath(lpszPathName);
    if (!AskToSaveCurrentGame())
        return FALSE;  // the question of a dropped file cancelled: nothing is read

    if (!CDocument::OnOpenDocument(strPath))
        return FALSE;
    SetPathName(strPath, TRUE);
    BeginGame(nullptr);  // a game from a file; New Game names its own puzzle

    CString strDefault;
    strDefault.LoadString(IDS_DEFAULT_GAME_FILE);
    if (strPath.Right(strDefault.GetLength()) == strDefault)  // case-sensitive
        SetTitle(AfxTr("New"));

    ShowLoadedGame();
    return TRUE;
}

BOOL CTolvexDoc::AskToSaveCurrentGame() {
    if (!m_bGameLoaded)
        return TRUE;
    // However the next game comes (the recent-file list, a drop), no time
    // counts while the question and its Save dialog are up.
    CClockPause pause(*this);
    switch (AfxMessageBox(IDP_SAVE_CURRENT_GAME, MB_YESNO, IDP_SAVE_CURRENT_GAME)) {
    case IDYES:
        OnFileSaveGame();  // saved, failed or cancelled: the caller goes on
        return TRUE;
    case IDNO:
        return TRUE;
    default:
        return FALSE;  // only while dropped files open: Escape ends the drop
    }
}

void CTolvexDoc::ShowLoadedGame() {
    // A game started, opened or pasted: its line of play starts here.
    m_line.Start(CPosition::FromLayout(m_layout));
    if (m_pStatusBar == nullptr) m_pStatusBar = FrameStatusBar();
    ASSERT(m_pStatusBar != nullptr);  // a game is shown in the main frame
    m_pStatusBar->SetSteps(m_nSteps);
    m_pStatusBar->SetTime(m_wHours, m_wMinutes, m_wSeconds);
    ShowDistanceToWin();

    UpdateAllViews(nullptr, 0, nullptr);
}

void CTolvexDoc::StartPuzzle(const CPuzzle& puzzle) {
    CPosition pos;
    if (!CPosition::FromRows(puzzle.pszRows, pos))
        return;  // every entry of the collection is a position (its test reads them all)
    if (StartGameAt(pos, AfxTr(puzzle.pszName), &puzzle))
        WriteNextPuzzle(puzzle);
}

BOOL CTolvexDoc::StartFromPosition(const CPosition& pos, const char* lpszTitle) {
    return StartGameAt(pos, lpszTitle, nullptr);
}

BOOL CTolvexDoc::StartGameAt(const CPosition& pos, const char* lpszTitle, const CPuzzle* pPuzzle) {
    if (!pos.IsSound())
        return FALSE;
    // The title may point into a string that the save below replaces.
    const CString strTitle(lpszTitle);
    StopTimer();
    AskToSaveCurrentGame();

    DeleteContents();
    pos.ToLayout(m_layout);
    m_nSteps = 0;
    m_wHours = m_wMinutes = m_wSeconds = 0;
    m_bGameLoaded = TRUE;
    SetModifiedFlag(FALSE);  // a whole game is loaded, as after a successful open
    ClearPathName();
    SetTitle(strTitle);
    BeginGame(pPuzzle);
    ShowLoadedGame();
    return TRUE;
}

void CTolvexDoc::BeginGame(const CPuzzle* pPuzzle) {
    m_pPuzzle = pPuzzle;
    m_bStepsToKeep = FALSE;
    m_assistant.OnGameLoaded();
    ++m_nGameNumber;
}

void CTolvexDoc::RecordPuzzleWin() {
    const CPuzzle* pPuzzle = m_pPuzzle;
    m_pPuzzle = nullptr;  // the game is over: one win, one record
    if (pPuzzle == nullptr)
        return;
    if (!m_assistant.HasHelped())
        RecordWin(*pPuzzle, CBestScore{m_nSteps, m_wHours, m_wMinutes, m_wSeconds});
    if (const CPuzzle* pNext = NextHarderPuzzle(*pPuzzle))
        WriteNextPuzzle(*pNext);
}

BOOL CTolvexDoc::MovePiece(int nPieceID, int nDirection) {
    const BOOL bWonBefore = m_layout.m_bWon;
    const int nResult = m_layout.Move(nPieceID, nDirection);
    if (nResult == 0)
        return 0;

    m_pHistory->Add(new CUndoRedoItem(nPieceID, nDirection));
    m_line.Add(nPieceID, nDirection);
    ShowCountedMove(1, nPieceID, nDirection);

    // The move that takes the big square out wins. When no new game can be
    // loaded after it, the game stays won and play goes on without the big
    // square: the win is announced once.
    if (m_layout.m_bWon && !bWonBefore) {
        StopTimer();
        ++m_nGameNumber;
        RecordPuzzleWin();
        m_lastWon = m_line;  // reviewed until the next win
        m_bHasLastWon = TRUE;
        CString strScore;
        strScore.Format(AfxTr(" Congratulation!\r\n Your score is:\r\nSteps: %d\r\nTime: %02d:%02d:%02d"), m_nSteps,
                        unsigned(m_wHours), unsigned(m_wMinutes), unsigned(m_wSeconds));
        AfxMessageBox(strScore, MB_OK, 0);
        OnFileNewGame();
    }
    return nResult;
}

void CTolvexDoc::StopTimer() {
    if (m_pStatusBar == nullptr)
        return;
    // Also when already stopped: the fields then take the reading once more.
    m_bClockRunning = FALSE;
    m_pStatusBar->StopClock();
    m_pStatusBar->GetTime(&m_wHours, &m_wMinutes, &m_wSeconds);
}

void CTolvexDoc::StartTimer() {
    if (m_pStatusBar == nullptr || m_bClockRunning)
        return;
    m_bClockRunning = TRUE;
    m_pStatusBar->SetTime(m_wHours, m_wMinutes, m_wSeconds);
    m_pStatusBar->StartClock();
}

BOOL CTolvexDoc::CanUndo() const { return m_pHistory->CanUndo(); }

BOOL CTolvexDoc::CanRedo() const { return m_pHistory->CanRedo(); }

// A replay that the layout refuses changes neither the count nor any button.
void CTolvexDoc::Undo() {
    int nPieceID = 0, nDirection = 0;
    if (m_pHistory->Undo(nPieceID, nDirection)) {
        m_line.TakeBack();
        ShowCountedMove(-1, nPieceID, nDirection);
    }
}

void CTolvexDoc::Redo() {
    int nPieceID = 0, nDirection = 0;
    if (m_pHistory->Redo(nPieceID, nDirection)) {
        m_line.Add(nPieceID, nDirection);
        ShowCountedMove(1, nPieceID, nDirection);
    }
}

void CTolvexDoc::ShowCountedMove(int nStepDelta, int nPieceID, int nDirection) {
    m_bStepsToKeep = TRUE;
    m_nSteps = StepCountAfter(m_nSteps, nStepDelta);
    m_pStatusBar->SetSteps(m_nSteps);
    ShowDistanceToWin();
    CMoveHint hint(nPieceID, nDirection);
    UpdateAllViews(nullptr, 0, &hint);
}

CString CTolvexDoc::StartingPositionPath() {
    CString strName;
    strName.LoadString(IDS_DEFAULT_GAME_FILE);

    // The starting position lies beside the program, whatever the current
    // folder. The program's path is cut after its last '/', which stays.
    // An empty path when the program's own is unknown.
    const CString strModule = AfxGetModuleFileName();  // of any length
    if (strModule.IsEmpty())
        return CString();
    return strModule.Left(strModule.ReverseFind('/') + 1) + strName;
}

BOOL CTolvexDoc::ReadStartingPosition(CPosition& pos) {
    const CString strPath = StartingPositionPath();
    CFile file;
    if (strPath.IsEmpty() || !file.Open(strPath, CFile::modeRead)) return FALSE;
    BYTE bytes[GAME_LAYOUT_SIZE];
    const UINT nRead = file.Read(bytes, GAME_LAYOUT_SIZE);
    return CPosition::FromGameImage(bytes, nRead, pos);
}

const CLineOfPlay& CTolvexDoc::GetReviewLine() const {
    return m_line.GetSteps().empty() && m_bHasLastWon ? m_lastWon : m_line;
}

void CTolvexDoc::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    // The starting position is no game's own file, however it was opened: a
    // save of the game asks for a name instead of overwriting it.
    if (AfxIsSameFile(GetPathName().GetString(), StartingPositionPath().GetString()))
        ClearPathName();
}

void CTolvexDoc::OnFileNewGame() {
    const CString strPath = StartingPositionPath();
    StopTimer();
    if (strPath.IsEmpty()) {
        // Without its own path the program cannot tell where the file is: the
        // player hears of it as of a missing file, and the game stays as it was.
        CString strName;
        strName.LoadString(IDS_DEFAULT_GAME_FILE);
        CFileException fe(CFileException::fileNotFound, -1, strName);
        ReportSaveLoadException(strName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return;
    }
    // Failures are reported there; the clock stays stopped.
    if (!OnOpenDocument(strPath))
        return;
    // The starting position's wins are kept like a puzzle's.
    if (CPosition::FromLayout(m_layout).Key() == CPosition().Key())
        m_pPuzzle = &StartingPuzzle();
}

void CTolvexDoc::OnFileOpenGame() {
    CClockPause pause(*this);
    CFileDialog dlg(TRUE, nullptr, nullptr, kGameFileFlags, AfxTr(kGameFileFilter));
    if (dlg.DoModal() == IDOK) {
        pause.KeepStopped();
        OnOpenDocument(dlg.GetPathName());
    }
}

void CTolvexDoc::OnFileSaveGame() {
    CClockPause pause(*this);  // also so that the time written is the current one
    CFileDialog dlg(FALSE, nullptr, nullptr, kGameFileFlags, AfxTr(kGameFileFilter));
    if (dlg.DoModal() == IDOK) {
        pause.KeepStopped();
        // The framework reports a failure; the file on disk stays whole.
        OnSaveDocument(dlg.GetPathName());
        m_pHistory->Clear();
    }
}

BOOL CTolvexDoc::SaveModified() {
    // The framework's own question, for a game whose read failed part-way:
    // the clock waits for the answer too.
    if (!IsModified())
        return TRUE;
    CClockPause pause(*this);
    return CDocument::SaveModified();
}

BOOL CTolvexDoc::DoSave(const char* lpszPathName, BOOL bReplace) {
    // Straight to the game's own file: no dialog, and the clock runs on (the
    // time written is the one it shows).
    if (lpszPathName != nullptr && *lpszPathName != '\0') return CDocument::DoSave(lpszPathName, bReplace);
    // The Save As dialog first (Ctrl+S on a game without a file of its own).
    CClockPause pause(*this);
    return CDocument::DoSave(lpszPathName, bReplace);
}

void CTolvexDoc::OnUpdateFileSaveGame(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bGameLoaded); }

void CTolvexDoc::OnFileExit() {
    if (m_bGameLoaded)
        OnFileSaveGame();  // Cancel just skips the save
    OnCloseDocument();     // the document is gone afterwards
}

CTolvexStatusBar* CTolvexDoc::FrameStatusBar() {
    if (m_pStatusBar != nullptr) return m_pStatusBar;
    POSITION pos = GetFirstViewPosition();
    CMainFrame* pFrame = CMainFrame::FromChild(pos != nullptr ? GetNextView(pos) : nullptr);
    return pFrame != nullptr ? &pFrame->m_wndStatusBar : nullptr;
}

void CTolvexDoc::ShowDistanceToWin() {
    CTolvexStatusBar* pBar = FrameStatusBar();
    // The solver's table is built only once the player asks for the pane.
    if (pBar == nullptr || !pBar->IsDistancePaneShown()) return;
    if (m_bGameLoaded) pBar->SetDistance(m_assistant.GetDistanceToWin());
    else pBar->ClearDistance();
}

void CTolvexDoc::OnViewDistance() {
    CTolvexStatusBar* pBar = FrameStatusBar();
    if (pBar == nullptr) return;
    pBar->ShowDistancePane(!pBar->IsDistancePaneShown());
    ShowDistanceToWin();
}

void CTolvexDoc::OnUpdateViewDistance(CCmdUI* pCmdUI) {
    const CTolvexStatusBar* pBar = FrameStatusBar();
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar != nullptr && pBar->IsDistancePaneShown());
}
