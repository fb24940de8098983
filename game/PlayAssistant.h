// Hint and Solve: the game's solver playing steps of a shortest way out in
// the game in play, the flag that keeps a game so helped from the best
// scores, and the distance to the win the status bar shows.
//
// Plain steps without window calls. The document owns one over its layout
// and plays the chosen steps as the player's moves (CTolvexDoc::
// GetPlayAssistant): counted, in the history, the clock running. The board
// view only starts and stops Solve's timer, calls SolveStep on each tick, and
// shows what the steps answer.
#pragma once

#include "framework/Types.h"
#include "model/Position.h"
#include "model/Solver.h"

#include <cstdint>
#include <functional>

class CLayout;

// What a step of Hint or Solve did.
enum EPlayResult {
    PLAY_MOVED,        // the step was played
    PLAY_NO_WAY_OUT,   // the position has no way out: nothing moved
    PLAY_REFUSED,      // the game refused the step: nothing moved
    PLAY_NOT_SOLVING,  // a Solve step with no Solve running: nothing moved
};

struct CPlayStep {
    int nResult = PLAY_NOT_SOLVING;
    CSolverMove move;            // the step chosen: piece id and direction (0 and 0 for none)
    int nDistance = NO_WAY_OUT;  // steps left on the shortest way after it; 0: the step won
};

class CPlayAssistant {
public:
    // Plays one step as the player's move; nonzero when the piece moved.
    using CPlayMove = std::function<BOOL(const CSolverMove& move)>;

    CPlayAssistant(const CLayout& layout, CPlayMove playMove);
    CPlayAssistant(const CPlayAssistant&) = delete;
    CPlayAssistant& operator=(const CPlayAssistant&) = delete;

    // The least number of steps from the position in play to the win: 0 once
    // the big square has left the board, NO_WAY_OUT when there is no way out.
    int GetDistanceToWin() const;

    // Hint: plays the first step of a shortest way out.
    CPlayStep Hint();

    // Solve. StartSolve begins a run (PLAY_NO_WAY_OUT, and nothing begun, when
    // the position has no way out; PLAY_MOVED otherwise, nothing played yet);
    // each SolveStep then plays the next step of a shortest way. The run ends
    // with its winning step (before the step is played: the win shows the
    // score and loads the next game inside it), at the first step that finds
    // the position changed since the run's last step, and at StopSolve.
    // onEnd runs once when the run ends, however it ends.
    int StartSolve(std::function<void()> onEnd);
    CPlayStep SolveStep();
    void StopSolve();
    BOOL IsSolving() const { return m_bSolving; }

    // Whether Hint or Solve has played a step of this game: its win is not
    // the player's own and keeps no best.
    BOOL HasHelped() const { return m_bHelped; }
    // Another game is in play: no help given yet, and a running Solve ends.
    void OnGameLoaded();
    // A game taken back from the close (File > Continue Last Game) that Hint
    // or Solve had helped before it was kept.
    void SetHelped() { m_bHelped = TRUE; }

private:
    // Plays the first step of a shortest way from the position in play.
    CPlayStep PlayNextStep(BOOL bSolving);

    const CLayout& m_layout;
    CPlayMove m_playMove;
    BOOL m_bHelped = FALSE;
    BOOL m_bSolving = FALSE;
    std::uint64_t m_nSolveKey = 0;  // the position Solve's last step left
    std::function<void()> m_onSolveEnd;
};
