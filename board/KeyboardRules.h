// How the board is played by keyboard, and what it tells assistive technology
// about a piece: plain functions without window calls.
#pragma once

#include "framework/Types.h"
#include "model/Position.h"

// The piece after nCurrentID in board order (by top-left cell, rows from the
// top, each row from the left), or before it when bBackward; the first (or
// last) piece when nCurrentID is none of them. Wraps round at either end.
int NextPieceInBoardOrder(const CPosition& pos, int nCurrentID, BOOL bBackward);

// The direction code of an arrow key (VK_LEFT ...), or 0 for any other key.
int DirectionOfArrowKey(UINT nVirtKey);

// The cells a piece covers as people count them: columns and rows from 1,
// the left column and the top row.
struct CPieceCells {
    int nFirstColumn, nLastColumn;
    int nFirstRow, nLastRow;
};
CPieceCells PieceCellsOf(const CPiecePlace& piece);
