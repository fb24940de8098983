#include "board/PositionDrawing.h"

#include "framework/DC.h"
#include "framework/Wnd.h"

CPositionColours PositionColours() {
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNSHADOW), RGB(160, 0, 0),
            GetSysColor(COLOR_WINDOWTEXT)};
}

void DrawBoardFrame(CDC& dc, const CRect& rcBoard, int nCell, const CPositionColours& colours) {
    dc.FillSolidRect(CRect(rcBoard.left - 1, rcBoard.top - 1, rcBoard.right + 1, rcBoard.bottom + 1), colours.crEdge);
    dc.FillSolidRect(rcBoard, colours.crBoard);
    dc.FillSolidRect(CRect(rcBoard.left + nCell, rcBoard.top - 1, rcBoard.left + 3 * nCell, rcBoard.top), colours.crBoard);
}

void DrawPieceBlock(CDC& dc, const CRect& rcCells, bool bBigSquare, const CPositionColours& colours) {
    const CRect& rc = rcCells;
    dc.FillSolidRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), colours.crEdge);
    dc.FillSolidRect(CRect(rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2),
                     bBigSquare ? colours.crBigSquare : colours.crPiece);
}
