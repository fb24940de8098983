/*
 * Turns key presses into a piece choice or a direction, and piece places into spoken-style cell
 * numbers, keeping no state between calls.
 */
#include "board/KeyboardRules.h"

#include "framework/Defs.h"

#include <algorithm>
#include <vector>

int NextPieceInBoardOrder(const CPosition& pos, int nCurrentID, BOOL bBackward) {
    // Sorting a copy leaves the position's own piece order alone.
    std::vector<CPiecePlace> order(pos.m_pieces.begin(), pos.m_pieces.end());
    std::sort(order.begin(), order.end(), [](const CPiecePlace& a, const CPiecePlace& b) {
        return a.nY != b.nY ? a.nY < b.nY : a.nX < b.nX;
    });
    const int n = int(order.size());
    const auto it = std::find_if(order.begin(), order.end(), [nCurrentID](const CPiecePlace& p) { return p.nID == nCurrentID; });
    // Needs at least one piece, as front and back do.
    if (it == order.end()) return bBackward ? order.back().nID : order.front().nID;
    const int i = int(it - order.begin());
    // Adding n - 1 steps back without a negative remainder: from 0 of 10, 9 % 10 gives the last.
    return order[std::size_t((i + (bBackward ? n - 1 : 1)) % n)].nID;
}

int DirectionOfArrowKey(UINT nVirtKey) {
    switch (nVirtKey) {
    case VK_LEFT: return DIR_LEFT;
    case VK_RIGHT: return DIR_RIGHT;
    case VK_UP: return DIR_UP;
    case VK_DOWN: return DIR_DOWN;
    default: return 0;
    }
}

CPieceCells PieceCellsOf(const CPiecePlace& piece) {
    return {piece.nX + 1, piece.nX + piece.nWidth, piece.nY + 1, piece.nY + piece.nHeight};
}
