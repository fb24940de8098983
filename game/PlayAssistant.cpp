#include "game/PlayAssistant.h"

#include "model/Layout.h"

#include <utility>

CPlayAssistant::CPlayAssistant(const CLayout& layout, CPlayMove playMove)
    : m_layout(layout), m_playMove(std::move(playMove)) {}

int CPlayAssistant::GetDistanceToWin() const {
    // The big square has left: the game is won, its New Game follows.
    if (m_layout.m_bWon) return 0;
    return CSolver::Get().GetDistance(CPosition::FromLayout(m_layout));
}

CPlayStep CPlayAssistant::PlayNextStep(BOOL bSolving) {
    CPlayStep step;
    const CPosition pos = CPosition::FromLayout(m_layout);
    const int nDistance = m_layout.m_bWon ? NO_WAY_OUT : CSolver::Get().GetDistance(pos);
    if (nDistance == NO_WAY_OUT || !CSolver::Get().GetNextStep(pos, step.move)) {
        step.nResult = PLAY_NO_WAY_OUT;
        step.move = CSolverMove();
        return step;
    }
    step.nDistance = nDistance - 1;
    // The winning step ends the run before it is played: the score and the
    // next game come inside the move, with Solve already over.
    if (bSolving && step.nDistance == 0) StopSolve();
    // Set before the move, which may be the win that reads it.
    m_bHelped = TRUE;
    step.nResult = m_playMove(step.move) ? PLAY_MOVED : PLAY_REFUSED;
    return step;
}

CPlayStep CPlayAssistant::Hint() { return PlayNextStep(FALSE); }

int CPlayAssistant::StartSolve(std::function<void()> onEnd) {
    StopSolve();
    if (GetDistanceToWin() <= 0) return PLAY_NO_WAY_OUT;
    m_bSolving = TRUE;
    m_nSolveKey = CPosition::FromLayout(m_layout).Key();
    m_onSolveEnd = std::move(onEnd);
    return PLAY_MOVED;
}

CPlayStep CPlayAssistant::SolveStep() {
    if (!m_bSolving) return CPlayStep();
    // Something else changed the position (a move of the player's, a game
    // opened meanwhile): the run ends.
    if (CPosition::FromLayout(m_layout).Key() != m_nSolveKey) {
        StopSolve();
        return CPlayStep();
    }
    const CPlayStep step = PlayNextStep(TRUE);
    if (step.nResult != PLAY_MOVED) StopSolve();
    if (m_bSolving) m_nSolveKey = CPosition::FromLayout(m_layout).Key();
    return step;
}

void CPlayAssistant::StopSolve() {
    if (!m_bSolving) return;
    m_bSolving = FALSE;
    // Taken first: the handler may start another run.
    std::function<void()> onEnd = std::move(m_onSolveEnd);
    m_onSolveEnd = nullptr;
    if (onEnd) onEnd();
}

void CPlayAssistant::OnGameLoaded() {
    m_bHelped = FALSE;
    StopSolve();
}
