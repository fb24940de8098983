// Undo and redo of the position editor's changes: each placement, removal,
// Clear or Start is kept whole (a placement is ten pieces at most), so a step
// back restores exactly what the board and the tray held.
#pragma once

#include "model/Placement.h"

#include <vector>

class CPlacementHistory {
public:
    // Forgets every change: placement is where Undo stops.
    void Reset(const CPlacement& placement);
    // A change that led to placement: later undone changes are out of reach.
    // The same placement as the present one is no change.
    void Record(const CPlacement& placement);
    // Each outputs the placement to show and answers TRUE, or FALSE with
    // placement untouched when there is nothing to take back or redo.
    BOOL Undo(CPlacement& placement);
    BOOL Redo(CPlacement& placement);
    BOOL CanUndo() const { return m_nCurrent > 0; }
    BOOL CanRedo() const { return m_nCurrent + 1 < int(m_states.size()); }

private:
    std::vector<CPlacement> m_states{CPlacement()};
    int m_nCurrent = 0;
};
