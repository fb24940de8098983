#include "model/RandomPuzzle.h"

#include "model/PositionKey.h"

namespace {

using namespace position_key;

// Whether the big square of the position at nIndex stands below the top row:
// none of its cells is in row 0.
bool BigSquareBelowTopRow(const CSolver& solver, int nIndex) {
    const std::uint64_t key = solver.GetKeyAt(nIndex);
    for (int x = 0; x < BOARD_WIDTH; ++x) {
        if (CodeAt(key, CellIndex(x, 0)) == BIG)
            return false;
    }
    return true;
}

bool IsPuzzle(const CSolver& solver, int nIndex, int nSteps) {
    return solver.GetDistanceAt(nIndex) == nSteps && BigSquareBelowTopRow(solver, nIndex);
}

}  // namespace

std::vector<int> RandomPuzzleFigures(const CSolver& solver) {
    std::vector<bool> bSeen;
    for (int i = 0; i < solver.GetCount(); ++i) {
        const int nDistance = solver.GetDistanceAt(i);
        if (nDistance < RANDOM_PUZZLE_LEAST || !BigSquareBelowTopRow(solver, i))
            continue;
        if (std::size_t(nDistance) >= bSeen.size())
            bSeen.resize(std::size_t(nDistance) + 1);
        bSeen[std::size_t(nDistance)] = true;
    }
    std::vector<int> figures;
    for (std::size_t d = 0; d < bSeen.size(); ++d) {
        if (bSeen[d])
            figures.push_back(int(d));
    }
    return figures;
}

int CountRandomPuzzles(const CSolver& solver, int nSteps) {
    if (nSteps < RANDOM_PUZZLE_LEAST)
        return 0;
    int nCount = 0;
    for (int i = 0; i < solver.GetCount(); ++i)
        nCount += IsPuzzle(solver, i, nSteps);
    return nCount;
}

BOOL ChooseRandomPuzzle(const CSolver& solver, int nSteps, std::mt19937_64& engine, CPosition& pos) {
    const int nCount = CountRandomPuzzles(solver, nSteps);
    if (nCount == 0)
        return FALSE;
    // The k-th puzzle of that rating in the table's order, k drawn evenly.
    int k = std::uniform_int_distribution<int>(0, nCount - 1)(engine);
    for (int i = 0; i < solver.GetCount(); ++i) {
        if (IsPuzzle(solver, i, nSteps) && k-- == 0) {
            pos = solver.GetPosition(i);
            return TRUE;
        }
    }
    return FALSE;  // not reached: the count was taken over the same table
}
