// The drawn look of a position, shared by the drawings that show one (the
// puzzle preview, the position editor, the review): the board with its exit
// gap, and each piece a filled rectangle with an outline, the big square in
// its own colour. The colours follow the desktop's palette; under the
// classic light one they are 192 grey around a white board, 128 grey pieces
// with black outlines and a dark red big square.
#pragma once

#include "framework/Geometry.h"
#include "framework/Types.h"

class CDC;

struct CPositionColours {
    COLORREF crBackground;
    COLORREF crBoard;
    COLORREF crPiece;
    COLORREF crBigSquare;
    COLORREF crEdge;
};
CPositionColours PositionColours();
// A line that stays in the background on the window's colour: halfway
// between it and the text, the classic 128 grey on white.
COLORREF FaintLineColour();

// The board rcBoard with a frame one pixel outside it, open above the two
// middle columns (cells nCell wide) for the exit.
void DrawBoardFrame(CDC& dc, const CRect& rcBoard, int nCell, const CPositionColours& colours);
// A piece filling the cells rcCells: an outline one pixel inside them, so
// that neighbours stay apart.
void DrawPieceBlock(CDC& dc, const CRect& rcCells, bool bBigSquare, const CPositionColours& colours);
