// The key of a position: three bits a cell, cell c at bits 3 c to 3 c + 2,
// saying what the cell holds. Pieces of one kind look alike in it. Shared by
// the position and the solver, which walks keys without building positions.
#pragma once

#include "model/Piece.h"

#include <cstdint>

namespace position_key {

enum CellCode : int { FREE = 0, SMALL, HORIZONTAL, VERTICAL_TOP, VERTICAL_BOTTOM, BIG };
inline constexpr int kCodeBits = 3;
inline constexpr std::uint64_t kCodeMask = (1u << kCodeBits) - 1;

constexpr int CodeAt(std::uint64_t key, int nCell) { return int((key >> (kCodeBits * nCell)) & kCodeMask); }

constexpr std::uint64_t WithCode(std::uint64_t key, int nCell, int nCode) {
    const int nShift = kCodeBits * nCell;
    return (key & ~(kCodeMask << nShift)) | (std::uint64_t(nCode) << nShift);
}

// The code of cell (dx, dy) of a piece of the given size.
constexpr int CodeOfPieceCell(int nWidth, int nHeight, int dy) {
    if (nWidth == 2 && nHeight == 2)
        return BIG;
    if (nWidth == 2)
        return HORIZONTAL;
    if (nHeight == 2)
        return dy == 0 ? VERTICAL_TOP : VERTICAL_BOTTOM;
    return SMALL;
}

}  // namespace position_key
