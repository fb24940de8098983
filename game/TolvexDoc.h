// The game document: the position, the step counter, the last reading of the
// game clock, the undo/redo history and the File commands of the game.
#pragma once

#include "framework/Document.h"
#include "game/LineOfPlay.h"
#include "game/PlayAssistant.h"
#include "model/Layout.h"

class CCmdUI;
class CTolvexStatusBar;
class CPosition;
class CUndoRedoArray;
struct CPuzzle;

class CTolvexDoc : public CDocument {
    DECLARE_DYNCREATE(CTolvexDoc)
public:
    CTolvexDoc();
    ~CTolvexDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* lpszPathName) override;
    // Keeps no path for the starting position (see StartingPositionPath).
    void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE) override;
    // A save that first asks for a name pauses the clock while its dialog is
    // up, and so does the framework's question whether to save changes.
    BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE) override;
    BOOL SaveModified() override;

    // "default.int" in the program's folder: the file New Game reads.
    static CString StartingPositionPath();
    // Its position, read without touching the game in play; FALSE when the
    // file cannot be read or holds no position the game takes.
    static BOOL ReadStartingPosition(CPosition& pos);

    // A player's move: nonzero when the piece moved one cell.
    BOOL MovePiece(int nPieceID, int nDirection);
    void StartTimer();
    void StopTimer();

    void Undo();
    void Redo();
    BOOL CanUndo() const;
    BOOL CanRedo() const;

    // The File menu of the game.
    void OnFileNewGame();
    void OnFileOpenGame();
    void OnFileSaveGame();
    void OnUpdateFileSaveGame(CCmdUI* pCmdUI);
    void OnFileExit();

    // Starts a puzzle of the collection as New Game starts the starting
    // position: the save question first, then the puzzle's position with the
    // step counter and the clock at zero and the history empty. The game has
    // no file of its own (Ctrl+S asks for one); its title is the puzzle's name.
    void StartPuzzle(const CPuzzle& puzzle);
    // Starts a game from any position the same way: the save question first,
    // then pos with the counter and the clock at zero and the history empty,
    // no file of its own, and lpszTitle, which says where the position came
    // from (pasted, edited, a random puzzle, a point of a review). Its win
    // keeps no best. Paste Position and every other "play this position"
    // comes here. FALSE, with nothing asked and the game as it was, when pos
    // is not sound (CPosition::IsSound).
    BOOL StartFromPosition(const CPosition& pos, const char* lpszTitle);

    // Play > Copy Position (Ctrl+C): the position's code on the clipboard.
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    // Play > Paste Position (Ctrl+V): PastePosition with the clipboard's text.
    void OnEditPaste();
    // Starts a game from a position code (model/PositionCode.h) with StartFromPosition,
    // titled "Pasted: " and the code. A text that is no code gets a message
    // that says what is wrong, and the game stays as it was: FALSE.
    BOOL PastePosition(const char* lpszCode);

    // File > Continue Last Game: the game kept at the last close (game/KeptGame.h)
    // comes back as it was, scored as if never closed; a kept game that cannot
    // be read is refused with a message and dropped. Enabled while one is kept.
    void OnFileContinue();
    void OnUpdateFileContinue(CCmdUI* pCmdUI);
    // Every close (the close box, Alt+F4, Exit, the end of the session) keeps
    // the game first when it has steps made since it was started, opened or
    // last saved; no question is asked.
    void OnCloseDocument() override;
    // A save that went through: the game has no steps left to keep.
    BOOL OnSaveDocument(const char* lpszPathName) override;

    // Hint, Solve and the distance to the win, over this game.
    CPlayAssistant& GetPlayAssistant() { return m_assistant; }
    const CPlayAssistant& GetPlayAssistant() const { return m_assistant; }
    // Shows the distance to the win in the status bar's distance pane, when
    // the pane is shown.
    void ShowDistanceToWin();
    // View > Distance to Win: shows or hides the pane.
    void OnViewDistance();
    void OnUpdateViewDistance(CCmdUI* pCmdUI);

    // The line of play that Review Game shows: the game's own, or, while
    // it has no step yet, the game last won (kept until the next win).
    const CLineOfPlay& GetReviewLine() const;

    CLayout m_layout;
    CLineOfPlay m_line;     // since the game was started, opened or pasted
    CLineOfPlay m_lastWon;  // the line of the last game won
    BOOL m_bHasLastWon = FALSE;
    WORD m_wHours = 0;  // the clock as last copied from or to the status bar
    WORD m_wMinutes = 0;
    WORD m_wSeconds = 0;
    int m_nSteps = 0;
    CTolvexStatusBar* m_pStatusBar = nullptr;  // the main frame's; set by the first open
    BOOL m_bClockRunning = FALSE;
    BOOL m_bGameLoaded = FALSE;  // read from or written to a file since the logo state
    CUndoRedoArray* m_pHistory;  // owned

    // The puzzle being played, whose win is kept as a best score: the one
    // started from the collection, or New Game's starting position; nullptr
    // for a game opened from a file, and once the game is won.
    const CPuzzle* GetPuzzle() const { return m_pPuzzle; }
    // Hint or Solve has played a step of this game: its win is not the
    // player's own and keeps no best. Cleared when a game is loaded.
    BOOL IsSolverHelped() const { return m_assistant.HasHelped(); }
    // Changes whenever a game is loaded or won: a view that keeps something
    // of the game in play (the piece the keys chose) forgets it then.
    unsigned GetGameNumber() const { return m_nGameNumber; }

private:
    const CPuzzle* m_pPuzzle = nullptr;
    CPlayAssistant m_assistant;
    unsigned m_nGameNumber = 0;
    // Steps made since the game was started, opened or last saved: the close keeps it.
    BOOL m_bStepsToKeep = FALSE;

    // Writes the game to the kept game's file when it has steps to keep.
    void KeepGame();

    // The one way a game starts from a position: StartPuzzle and
    // StartFromPosition; pPuzzle is the puzzle whose win is kept, or nullptr.
    BOOL StartGameAt(const CPosition& pos, const char* lpszTitle, const CPuzzle* pPuzzle);
    // Another game is in play (loaded, or started from a position).
    void BeginGame(const CPuzzle* pPuzzle);
    // Asks "Do you want to save current game?" while a game is loaded; Yes
    // runs Save Game, and whatever comes of it the caller goes on (TRUE). FALSE
    // only when the question of a dropped file was cancelled (Escape or its
    // close button end the drop): the caller stops.
    BOOL AskToSaveCurrentGame();
    // Shows the game just loaded: its steps and time in the status bar, its
    // position on the board.
    void ShowLoadedGame();
    // The win of the puzzle being played goes into the player's record.
    void RecordPuzzleWin();
    // A move made or replayed: the step count changes by nStepDelta and the
    // views shift the piece's button by one cell.
    void ShowCountedMove(int nStepDelta, int nPieceID, int nDirection);

protected:
    // The main frame's status bar, found through the first view (also before
    // the first open, which keeps it in m_pStatusBar).
    CTolvexStatusBar* FrameStatusBar();

    DECLARE_MESSAGE_MAP()
};
