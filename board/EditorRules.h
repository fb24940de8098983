// The position editor's drawing as plain rules: where the board, its cells
// and the tray lie in the client area, what a point hits, where a dragged
// piece lands, and the keys' choice of a piece. No window calls.
//
// The drawing is the board (4 x 5 cells, the exit gap above it) on the left
// and the tray on the right, one cell apart. The tray is a board of its own
// size with a slot for each of the ten pieces: the big square at the top
// left, the vertical rectangles beside it, the small squares below the big
// square and the horizontal rectangle at the bottom. A kind's pieces in the
// tray fill its first slots.
#pragma once

#include "framework/Geometry.h"
#include "model/Placement.h"

struct CEditorGeometry {
    int nCell = 1;
    CPoint ptBoard;  // top-left corner of board cell (0, 0)
    CPoint ptTray;   // top-left corner of the tray's first cell
    bool operator==(const CEditorGeometry&) const = default;
};

// Square cells, as large as fit a client area of cx x cy with half a cell of
// margin around the drawing and half a cell above the board for the exit.
CEditorGeometry EditorGeometry(int cx, int cy);
CRect EditorBoardRect(const CEditorGeometry& g);
CRect EditorTrayRect(const CEditorGeometry& g);
// A piece of nKind with its top-left cell at (x, y) on the board.
CRect EditorPieceRect(const CEditorGeometry& g, int nKind, int x, int y);
// Slot nSlot (0 to the kind's count - 1) of nKind in the tray.
CRect TraySlotRect(const CEditorGeometry& g, int nKind, int nSlot);

// What a point hits: a piece on the board (its index in board order), a
// piece of a kind in the tray, or nothing; rcPiece is the piece's rectangle.
struct CEditorHit {
    int nPiece = -1;
    int nTrayKind = -1;
    CRect rcPiece;
};
CEditorHit EditorHitTest(const CEditorGeometry& g, const CPlacement& placement, CPoint pt);

// A piece of nKind dragged so that its rectangle's top-left corner is at pt
// lands on the board when its centre is over the board: at the nearest cell,
// kept inside the board. FALSE when it is dropped beside the board.
BOOL EditorDropCell(const CEditorGeometry& g, int nKind, CPoint pt, int& x, int& y);

// The keys' choice: a piece on the board (by its top-left cell) or a kind in
// the tray; none when both are -1.
struct CEditorChoice {
    int nX = -1;
    int nY = -1;
    int nTrayKind = -1;
    bool IsNone() const { return nTrayKind < 0 && nX < 0; }
    bool operator==(const CEditorChoice&) const = default;
};
CEditorChoice BoardChoice(const CPlacement& placement, int nPiece);
CEditorChoice TrayChoice(int nKind);
// Tab's next choice: the pieces on the board in board order, then each kind
// the tray holds; none after the last (Shift+Tab: backward, none before the
// first). From none Tab takes the first and Shift+Tab the last.
CEditorChoice NextEditorChoice(const CPlacement& placement, const CEditorChoice& choice, BOOL bBackward);
