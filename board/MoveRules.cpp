#include "board/MoveRules.h"

int RunDragMoves(int dx, int dy, int c, int r, const CTryDirection& tryMove) {
    const int h = DragStepCount(dx, c);
    const int v = DragStepCount(dy, r);
    const int nHorz = dx < 0 ? DIR_LEFT : DIR_RIGHT;
    const int nVert = dy < 0 ? DIR_UP : DIR_DOWN;

    // Both steps of a pair are taken one after the other; the second is only
    // tried when the first succeeded.
    auto pair = [&](int nFirst, int nSecond) {
        if (!tryMove(nFirst)) return 0;
        return tryMove(nSecond) ? 2 : 1;
    };

    if (h == 2) return pair(nHorz, nHorz);
    if (v == 2) return pair(nVert, nVert);
    if (h == 1 && v == 1) {
        if (tryMove(nHorz)) return tryMove(nVert) ? 2 : 1;
        return pair(nVert, nHorz);
    }
    if (h == 1) return tryMove(nHorz) ? 1 : 0;
    if (v == 1) return tryMove(nVert) ? 1 : 0;
    return 0;
}

int TryBoardMove(int nPiece, int nDir, int& rnLastDblClkPiece, int& rnLastDblClkDir, const CTryDirection& move) {
    if (nDir != DIR_AUTO) {
        const int nResult = move(nDir);
        if (nResult) rnLastDblClkPiece = 0;
        return nResult;
    }

    static constexpr int s_order[] = {DIR_LEFT, DIR_UP, DIR_RIGHT, DIR_DOWN};
    if (nPiece != rnLastDblClkPiece) {
        for (int d : s_order) {
            if (const int nResult = move(d)) {
                rnLastDblClkPiece = nPiece;
                rnLastDblClkDir = d;
                return nResult;
            }
        }
        return 0;
    }

    // Same piece again: do not undo its last double-click move while another
    // way is open.
    const int nBack = OppositeDirection(rnLastDblClkDir);
    for (int d : s_order) {
        if (d == nBack) continue;
        if (const int nResult = move(d)) {
            rnLastDblClkDir = d;
            return nResult;
        }
    }
    rnLastDblClkDir = nBack;
    return move(nBack);
}
