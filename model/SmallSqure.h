// The small square, 1 x 1. The class keeps the spelling "Squre" on purpose,
// as CBigSqure does: the game's classes have always carried these names.
#pragma once

#include "model/Piece.h"

class CSmallSqure : public CPiece {
    DECLARE_SERIAL(CSmallSqure)
public:
    CSmallSqure() : CPiece(1, 1) {}

    void Serialize(CArchive& ar) override;
    int Move(int nDir) override;
};
