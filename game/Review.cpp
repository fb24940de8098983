/*
 * Replays a line of play on a copy of its start position, asking the solver for the distance after
 * each step. ReviewOf and PositionAfterStep both go through TakeStep, so they agree on which steps
 * count and where the line ends.
 */
#include "game/Review.h"

#include "model/Solver.h"

namespace {

// Takes step move from pos: 1 for a slide, 2 for the way out, 0 when refused.
int TakeStep(CPosition& pos, const CSolverMove& move) {
    // The way out is tested before Move and leaves pos unchanged.
    if (move.nID == PIECE_ID_BIGSQURE && move.nDir == DIR_UP && pos.IsAtExit()) return 2;
    return pos.Move(move.nID, move.nDir) != 0 ? 1 : 0;
}

}  // namespace

CReviewFigures ReviewOf(const CLineOfPlay& line) {
    const CSolver& solver = CSolver::Get();
    CReviewFigures figures;
    CPosition pos = line.GetStart();
    figures.nLeast = solver.GetDistance(pos);
    figures.anDistance.reserve(line.GetSteps().size() + 1);
    figures.anDistance.push_back(figures.nLeast);
    for (const CSolverMove& move : line.GetSteps()) {
        const int nTaken = TakeStep(pos, move);
        if (nTaken == 0) break;
        const int nBefore = figures.anDistance.back();
        // After the way out pos still holds the big square at the exit, so the zero is set here.
        const int nAfter = nTaken == 2 ? 0 : solver.GetDistance(pos);
        figures.anDistance.push_back(nAfter);
        ++figures.nSteps;
        // Distances 5, 4, 5, 4 put step 2 alone in anAway.
        if (nBefore != NO_WAY_OUT && nAfter > nBefore) figures.anAway.push_back(figures.nSteps);
        if (nTaken == 2) {
            figures.bWon = TRUE;
            break;
        }
    }
    return figures;
}

BOOL PositionAfterStep(const CLineOfPlay& line, int nStep, CPosition& pos) {
    if (nStep < 0) return FALSE;
    CPosition at = line.GetStart();
    const std::vector<CSolverMove>& steps = line.GetSteps();
    for (int i = 0; i < nStep; ++i) {
        if (std::size_t(i) >= steps.size()) return FALSE;
        const int nTaken = TakeStep(at, steps[std::size_t(i)]);
        if (nTaken == 0) return FALSE;
        if (nTaken == 2 && i + 1 < nStep) return FALSE;  // nothing follows the way out
    }
    pos = at;
    return TRUE;
}
