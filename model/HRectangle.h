// The horizontal rectangle, 2 x 1.
#pragma once

#include "model/Piece.h"

class CHRectangle : public CPiece {
    DECLARE_SERIAL(CHRectangle)
public:
    // With width 2, Slide tests two cells going up or down, one sideways.
    CHRectangle() : CPiece(2, 1) {}

    void Serialize(CArchive& ar) override;
    int Move(int nDir) override;
};
