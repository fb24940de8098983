// The line of play of one game, for its review: the position it started from
// (started, opened or pasted) and the steps that lead from there to the
// position in play. It is kept apart from the undo history, which a save
// clears: an Undo takes the last step off the line, a Redo puts it back, and a
// new step after undos simply follows the steps still on the line, as it does
// on the board. Each step is a piece id and a direction, as CLayout::Move
// takes it; the last one may be the big square's way out.
#pragma once

#include "model/Position.h"

#include <vector>

class CLineOfPlay {
public:
    // A game from pos: no steps yet.
    void Start(const CPosition& pos);
    // A step made or redone.
    void Add(int nPieceID, int nDirection);
    // An undo: the last step leaves the line (nothing when there is none).
    void TakeBack();

    const CPosition& GetStart() const { return m_start; }
    const std::vector<CSolverMove>& GetSteps() const { return m_steps; }

private:
    CPosition m_start;
    std::vector<CSolverMove> m_steps;
};
