/*
 * Keeps whole placements in a list with an index to the present one; Undo and Redo only move that
 * index.
 */
#include "model/PlacementHistory.h"

void CPlacementHistory::Reset(const CPlacement& placement) {
    m_states.assign(1, placement);
    m_nCurrent = 0;
}

void CPlacementHistory::Record(const CPlacement& placement) {
    if (m_states[std::size_t(m_nCurrent)] == placement) return;
    // With states A, B, C and the present at A, recording D leaves A, D.
    m_states.resize(std::size_t(m_nCurrent) + 1);
    m_states.push_back(placement);
    ++m_nCurrent;
}

BOOL CPlacementHistory::Undo(CPlacement& placement) {
    if (!CanUndo()) return FALSE;
    placement = m_states[std::size_t(--m_nCurrent)];
    return TRUE;
}

BOOL CPlacementHistory::Redo(CPlacement& placement) {
    if (!CanRedo()) return FALSE;
    placement = m_states[std::size_t(++m_nCurrent)];
    return TRUE;
}
