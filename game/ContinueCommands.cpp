// Nothing lost at close: the game with steps to keep goes to the kept game's
// file at every close, and File > Continue Last Game takes it back.
#include "frame/TolvexStatusBar.h"
#include "framework/Archive.h"
#include "framework/CmdUI.h"
#include "framework/Exception.h"
#include "framework/FilePaths.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "framework/Translation.h"
#include "game/KeptGame.h"
#include "game/TolvexDoc.h"
#include "game/UndoRedoArray.h"
#include "model/GameFile.h"


void CTolvexDoc::OnCloseDocument() {
    KeepGame();
    CDocument::OnCloseDocument();
}

BOOL CTolvexDoc::OnSaveDocument(const char* lpszPathName) {
    if (!CDocument::OnSaveDocument(lpszPathName)) return FALSE;
    m_bStepsToKeep = FALSE;
    return TRUE;
}

void CTolvexDoc::KeepGame() {
    // A game won whose New Game could not follow has nothing left to play.
    if (!m_bGameLoaded || !m_bStepsToKeep || m_layout.m_bWon) return;
    // The time the clock shows now, while the status bar is there (a frame
    // torn down around its views has taken it already: the last reading stands).
    if (m_pStatusBar != nullptr && m_pStatusBar->GetSafeHwnd() != nullptr)
        StopTimer();
    else
        m_bClockRunning = FALSE;
    CKeptGame game;
    try {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            Serialize(ar);
            ar.Close();
        }
        game.strGameFile.assign(file.GetData().begin(), file.GetData().end());
    } catch (const CException&) {
        return;  // nothing to keep: memory is all it was written to
    }
    game.pPuzzle = m_pPuzzle;
    game.bHelped = m_assistant.HasHelped();
    game.strTitle = GetTitle();
    game.strPath = GetPathName();
    WriteKeptGame(game);  // a close never waits on a question
    m_bStepsToKeep = FALSE;
}

void CTolvexDoc::OnFileContinue() {
    CKeptGame game;
    const EKeptGame kept = ReadKeptGame(game);
    if (kept == EKeptGame::none) return;
    if (kept == EKeptGame::damaged) {
        DropKeptGame();
        AfxMessageBox(AfxTr("The game kept at the last close cannot be read; it is dropped."),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    StopTimer();
    AskToSaveCurrentGame();

    // The file was checked whole: its position is one a game file may hold.
    CMemFile file(game.strGameFile.data(), UINT(game.strGameFile.size()));
    try {
        CArchive ar(&file, CArchive::load);
        DeleteContents();
        Serialize(ar);
    } catch (const CException&) {
        DropKeptGame();
        AfxMessageBox(AfxTr("The game kept at the last close cannot be read; it is dropped."),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The file it belongs to, while it is still there: Ctrl+S saves to it again.
    if (!game.strPath.IsEmpty() && AfxIsRegularFile(game.strPath.GetString()))
        SetPathName(game.strPath, FALSE);
    else
        ClearPathName();
    SetTitle(game.strTitle);
    SetModifiedFlag(FALSE);
    BeginGame(game.pPuzzle);
    if (game.bHelped) m_assistant.SetHelped();
    // The steps made before the close are still unsaved: the next close keeps it again.
    m_bStepsToKeep = TRUE;
    DropKeptGame();
    ShowLoadedGame();
}

void CTolvexDoc::OnUpdateFileContinue(CCmdUI* pCmdUI) { pCmdUI->Enable(IsGameKept()); }
