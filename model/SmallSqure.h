// The small square, 1 x 1.
#pragma once

#include "model/Piece.h"

class CSmallSqure : public CPiece {
    DECLARE_SERIAL(CSmallSqure)
public:
    CSmallSqure() : CPiece(1, 1) {}

    void Serialize(CArchive& ar) override;
    int Move(int nDir) override;
};
