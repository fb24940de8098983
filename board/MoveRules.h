// How the board turns a finished drag or a double click on a piece into moves.
// Plain functions over a "try this direction" callback, without window calls.
#pragma once

#include "framework/Types.h"
#include "model/Piece.h"

#include <functional>

// Lets the board view choose the direction itself (a double click).
inline constexpr int DIR_AUTO = 5;

// The drag vector of a piece button's report: dx in the low 16 bits, dy in the
// high 16 bits, each the low half of a signed number.
constexpr LPARAM PackDragVector(int dx, int dy) {
    return static_cast<LPARAM>(static_cast<LONG>((static_cast<DWORD>(dy) << 16) | (static_cast<DWORD>(dx) & 0xFFFF)));
}
struct CDragVector {
    int dx;
    int dy;
};
constexpr CDragVector UnpackDragVector(LPARAM lParam) {
    return {static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
            static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}

// Cells a drag of nDelta pixels covers along an axis with cells of nCell
// pixels: 0 under half a cell, 1 under one and a half, else 2 (never more).
// Exact halves: with 65-pixel cells 32 is still 0 and 33 already 1.
constexpr int DragStepCount(int nDelta, int nCell) {
    const int nTwice = 2 * (nDelta < 0 ? -nDelta : nDelta);
    if (nTwice < nCell) return 0;
    if (nTwice < 3 * nCell) return 1;
    return 2;
}

// A move attempt of the piece in one direction: nonzero when it moved.
using CTryDirection = std::function<int(int nDir)>;

// The moves of a drag (dx, dy) with cells of c x r pixels, one tryMove call per
// step, a second step only after a first that succeeded:
//   one step in one axis: that move;
//   one step in each: horizontal then vertical, or, when the horizontal one is
//     refused, vertical then horizontal;
//   two steps across: horizontal twice, the vertical part dropped;
//   two steps down or up (and at most one across): vertical twice.
// Returns the number of moves that succeeded.
int RunDragMoves(int dx, int dy, int c, int r, const CTryDirection& tryMove);

// A move attempt of the board view with its memory of the last double click.
// nDir is a direction code or DIR_AUTO. A direct move that succeeds forgets the
// remembered piece. DIR_AUTO tries left, up, right, down in turn; on the piece
// moved by the last double click it leaves out the way back (the opposite of
// rnLastDir) unless nothing else is open, and then takes it back.
int TryBoardMove(int nPiece, int nDir, int& rnLastDblClkPiece, int& rnLastDblClkDir, const CTryDirection& move);
