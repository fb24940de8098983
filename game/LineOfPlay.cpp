/*
 * Keeps the steps as a stack above one start position; Start empties it.
 */
#include "game/LineOfPlay.h"

void CLineOfPlay::Start(const CPosition& pos) {
    m_start = pos;
    m_steps.clear();
}

void CLineOfPlay::Add(int nPieceID, int nDirection) { m_steps.push_back(CSolverMove{nPieceID, nDirection}); }

void CLineOfPlay::TakeBack() {
    if (!m_steps.empty()) m_steps.pop_back();
}
