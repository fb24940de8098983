// The big square, 2 x 2: the piece that leaves the board through the exit gap
// above cells (1, 0) and (2, 0). The class keeps the spelling "Squre" on
// purpose, as CSmallSqure does: the game's classes have always carried these names.
#pragma once

#include "model/Piece.h"

class CBigSqure : public CPiece {
    DECLARE_SERIAL(CBigSqure)
public:
    CBigSqure() : CPiece(2, 2) {}

    // Stores or loads like any piece; either way the big square is back in.
    void Serialize(CArchive& ar) override;
    // Up from (1, 0) leaves the board: m_bOut becomes 1, nothing else changes.
    // Once out it is off the board and refuses every move.
    int Move(int nDir) override;

    BOOL m_bOut = 0;  // 1 once it has left through the exit
};
