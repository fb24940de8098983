// The vertical rectangle, 1 x 2.
#pragma once

#include "model/Piece.h"

class CVRectangle : public CPiece {
    DECLARE_SERIAL(CVRectangle)
public:
    // The serial macros need this default constructor to create a piece while loading.
    CVRectangle() : CPiece(1, 2) {}

    void Serialize(CArchive& ar) override;
    int Move(int nDir) override;
};
