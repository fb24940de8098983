// The board view: the form on which a game is played. It lays the board out to
// its window, keeps the ten piece buttons in step with the document, turns drags
// and double clicks on the buttons, and the keys, into moves, and carries the
// Play commands. Hint and Solve are the document's (game/PlayAssistant.h): the
// view starts and stops Solve's timer and shows what their steps answer.
//
// Keys: Tab and Shift+Tab choose a piece in board order and outline it; the
// arrows move the chosen piece one cell, as a drag of one cell; Space and
// Return do what a double click does. While Solve plays, any key, any click
// on the board or any command stops it. B, S and C read out the board row by
// row, the steps, clock and distance, and the position's code.
//
// A screen reader hears a game through the focus and the descriptions
// (board/SpokenBoard.h): a move by key, Hint, Undo or Redo makes the moved
// piece the chosen one, described with the steps; Solve's piece follows the
// focus without a word and its end is told; another game puts the focus on
// the board itself, described with its figures.
#pragma once

#include "board/BoardGeometry.h"
#include "board/MoveRules.h"
#include "board/PieceButton.h"
#include "framework/FormView.h"

#include <cstdint>

class CCmdUI;
struct CPlayStep;
class CTolvexDoc;

class CTolvexView : public CFormView {
    DECLARE_DYNCREATE(CTolvexView)
public:
    CTolvexView();
    ~CTolvexView() override;

    CTolvexDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // One move of piece nPieceID in direction nDir (DIR_AUTO: the view chooses);
    // nonzero when the piece moved. Resumes a stopped clock on every call.
    int TryMove(int nPieceID, int nDir);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;
    // Solve plays one step every s_nSolvePeriod ms on timer s_nSolveEvent.
    BOOL IsSolving() const;
    void StopSolve();
    static constexpr UINT_PTR s_nSolveEvent = 200;
    static constexpr UINT s_nSolvePeriod = 300;

    // The board in the client area (origin and cell size, client pixels), and
    // as the initial update laid it out: a resize scales from the latter.
    const CBoardGeometry& GetGeometry() const { return m_geometry; }
    const CBoardGeometry& GetInitialGeometry() const { return m_initialGeometry; }

    CPieceButton m_btnHR;     // control 1004
    CPieceButton m_btnVR[4];  // "VR0".."VR3": controls 1008, 1007, 1009, 1006
    CPieceButton m_btnSS[4];  // "SS0".."SS3": controls 1003, 1000, 1002, 1001
    CPieceButton m_btnBS;     // control 1005
    CRect m_rectInitial;      // outer window rectangle at the initial update
    int m_bInitialized;
    int m_nLastDblClkPiece;   // piece moved by the last double click, 0 for none
    int m_nLastDblClkDir;     // and the direction it went
    int m_nKeyPiece;          // the piece the keys chose, outlined; 0 for none
    unsigned m_nKeyGame;      // the document's game number when it was chosen
    int m_nMovedPiece;        // the piece the last move shifted, 0 for none
    int m_nDescribedPiece;    // the piece whose description tells the steps, 0 for none
    unsigned m_nShownGame;    // the game number the board last showed
    BOOL m_bStoppingSolve;    // the view itself ends Solve's run

protected:
    CBoardGeometry m_geometry;
    CBoardGeometry m_initialGeometry;

    // Moves the seven border lines to where the geometry g puts them.
    void PlaceBorderLines(const CBoardGeometry& g);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnPieceDragged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPieceDblClk(WPARAM wParam, LPARAM lParam);
    void OnPlayStop();
    void OnUpdatePlayStop(CCmdUI* pCmdUI);
    void OnPlayResume();
    void OnUpdatePlayResume(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnPlayHint();
    void OnUpdatePlayHint(CCmdUI* pCmdUI);
    void OnPlaySolve();
    void OnUpdatePlaySolve(CCmdUI* pCmdUI);
    void OnTimer(UINT_PTR nIDEvent);
    // A key's move, posted so that it runs from the message loop (a winning
    // move shows the score and loads the next game before it returns).
    LRESULT OnKeyMove(WPARAM wParam, LPARAM lParam);

    BOOL OnBoardKey(UINT nVirtKey);
    // Outlines the piece nPieceID (0: none) and gives its button the focus.
    void ChoosePieceByKey(int nPieceID);
    // Once another game is in play (loaded or won), no piece stays chosen.
    void ForgetKeyPieceOfAnotherGame();
    // What a step of Hint or Solve answered, shown: the no-way-out message,
    // or after a move the board's own memory of the last move brought along.
    void ShowPlayStep(const CPlayStep& step);
    // Tells the player in the message pane that no way out is left.
    void SayNoWayOut();
    // Once the position changes, the message pane shows "Ready" again instead.
    void ForgetNoWayOut();
    BOOL m_bNoWayOutSaid;         // the message was given, for the position of
    std::uint64_t m_nNoWayOutKey; // this key (CPosition::Key)
    // The kind and cells of each piece (or one), for assistive technology.
    void DescribePieces(int nOnlyID = 0);
    // A move by key, Hint, Undo or Redo made in game nGame is heard: the
    // moved piece becomes the chosen one, described with the steps.
    void HearMove(unsigned nGame);
    // Another game is in play: the focus on the board, described with the
    // game's figures, and no piece chosen.
    void FocusBoardOfNewGame();
    // The board's keys for a screen reader: B, S and C; TRUE when nVirtKey is one.
    BOOL OnReadingKey(UINT nVirtKey);
    // The piece that told the steps tells them no longer (none does after).
    void ForgetDescribedPiece();
    // Whether the status bar shows the distance to the win (the spoken texts
    // say it only then; asking for it builds the solver's table).
    BOOL IsDistanceShown() const;
    // What Solve's end says: the win it played, or where it was stopped.
    void HearSolveEnd();
    // One step of Solve's run, its piece taking the focus.
    void PlaySolveStep();
    CPieceButton* ButtonOf(int nPieceID);

    DECLARE_MESSAGE_MAP()
};
