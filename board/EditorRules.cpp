/*
 * Lays out the editor's board and tray and resolves points, drops and key choices against that
 * layout. EditorGeometry fixes one cell size and two corners, from which CellsRect builds each
 * rectangle, so hit tests and drops share the same grid. No state is kept between calls: the
 * caller passes in the geometry, the placement and the current choice.
 */
#include "board/EditorRules.h"

#include <algorithm>
#include <vector>

namespace {

struct CSlot {
    int x;
    int y;
};
// The tray's slots of each kind, in cells from the tray's corner.
constexpr CSlot kBigSlots[] = {{0, 0}};
constexpr CSlot kHorizontalSlots[] = {{0, 4}};
constexpr CSlot kVerticalSlots[] = {{2, 0}, {3, 0}, {2, 2}, {3, 2}};
constexpr CSlot kSmallSlots[] = {{0, 2}, {1, 2}, {0, 3}, {1, 3}};
// Indexed by kind, so the order must follow the kind numbers. Each table needs at least nCount
// slots, as TraySlotRect limits the slot by that count alone.
constexpr const CSlot* kSlots[PIECE_KINDS] = {kBigSlots, kHorizontalSlots, kVerticalSlots, kSmallSlots};

CRect CellsRect(CPoint ptCorner, int nCell, int x, int y, int nWidth, int nHeight) {
    return CRect(ptCorner.x + x * nCell, ptCorner.y + y * nCell, ptCorner.x + (x + nWidth) * nCell,
                 ptCorner.y + (y + nHeight) * nCell);
}

// Division cuts toward zero, so a negative offset is rounded as a positive one and negated back:
// with cells of 40, -25 gives -(45 / 40) = -1.
int RoundedCell(int nOffset, int nCell) {
    // To the nearest cell, also left of or above the corner.
    return nOffset >= 0 ? (nOffset + nCell / 2) / nCell : -((-nOffset + nCell / 2) / nCell);
}

// The order built here is the Tab order. A kind appears once however many of its pieces are in the
// tray.
std::vector<CEditorChoice> AllChoices(const CPlacement& placement) {
    std::vector<CEditorChoice> choices;
    for (const CPlacedPiece& piece : placement.GetPieces()) choices.push_back(CEditorChoice{piece.nX, piece.nY, -1});
    for (int nKind = 0; nKind < PIECE_KINDS; ++nKind) {
        if (placement.GetInTray(nKind) > 0) choices.push_back(TrayChoice(nKind));
    }
    return choices;
}

}  // namespace

CEditorGeometry EditorGeometry(int cx, int cy) {
    // Nine cells of drawing and a cell of margin across; five cells, half a
    // cell of exit and a cell of margin down (13 half cells).
    CEditorGeometry g;
    // For 800 x 600 this is min(80, 92) = 80. The lower limit of 1 keeps RoundedCell from dividing
    // by zero in a tiny window.
    g.nCell = std::max(1, std::min(cx / 10, 2 * cy / 13));
    const int x0 = (cx - 9 * g.nCell) / 2;
    // The half cell for the exit is added before halving, so board and exit are centred together:
    // (600 - 400 + 40) / 2 = 120 leaves 80 pixels above the exit and 80 below the board.
    const int y0 = (cy - 5 * g.nCell + g.nCell / 2) / 2;
    g.ptBoard = CPoint(x0, y0);
    g.ptTray = CPoint(x0 + 5 * g.nCell, y0);
    return g;
}

CRect EditorBoardRect(const CEditorGeometry& g) {
    return CellsRect(g.ptBoard, g.nCell, 0, 0, BOARD_WIDTH, BOARD_HEIGHT);
}

CRect EditorTrayRect(const CEditorGeometry& g) { return CellsRect(g.ptTray, g.nCell, 0, 0, BOARD_WIDTH, BOARD_HEIGHT); }

CRect EditorPieceRect(const CEditorGeometry& g, int nKind, int x, int y) {
    const CKindShape& shape = ShapeOfKind(nKind);
    return CellsRect(g.ptBoard, g.nCell, x, y, shape.nWidth, shape.nHeight);
}

CRect TraySlotRect(const CEditorGeometry& g, int nKind, int nSlot) {
    // An unknown kind is treated as a small piece, which keeps the index inside kSlots.
    const int nShown = nKind >= 0 && nKind < PIECE_KINDS ? nKind : KIND_SMALL;
    const CKindShape& shape = ShapeOfKind(nShown);
    const CSlot slot = kSlots[nShown][std::clamp(nSlot, 0, shape.nCount - 1)];
    return CellsRect(g.ptTray, g.nCell, slot.x, slot.y, shape.nWidth, shape.nHeight);
}

CEditorHit EditorHitTest(const CEditorGeometry& g, const CPlacement& placement, CPoint pt) {
    CEditorHit hit;
    const std::vector<CPlacedPiece>& pieces = placement.GetPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CRect rc = EditorPieceRect(g, pieces[i].nKind, pieces[i].nX, pieces[i].nY);
        if (rc.PtInRect(pt)) {
            hit.nPiece = int(i);
            hit.rcPiece = rc;
            return hit;
        }
    }
    for (int nKind = 0; nKind < PIECE_KINDS; ++nKind) {
        // Only filled slots are tested, so a point on an empty one hits nothing.
        for (int nSlot = 0; nSlot < placement.GetInTray(nKind); ++nSlot) {
            const CRect rc = TraySlotRect(g, nKind, nSlot);
            if (rc.PtInRect(pt)) {
                hit.nTrayKind = nKind;
                hit.rcPiece = rc;
                return hit;
            }
        }
    }
    return hit;
}

BOOL EditorDropCell(const CEditorGeometry& g, int nKind, CPoint pt, int& x, int& y) {
    const CKindShape& shape = ShapeOfKind(nKind);
    const CPoint ptCentre(pt.x + shape.nWidth * g.nCell / 2, pt.y + shape.nHeight * g.nCell / 2);
    // On FALSE x and y are left untouched.
    if (!EditorBoardRect(g).PtInRect(ptCentre)) return FALSE;
    // Clamping keeps the whole piece on the board: with cells of 80 and the board at 40, a piece
    // two cells wide at pt.x 250 rounds to column 3 and is moved to 2. Other pieces are not
    // considered, so the cell may be occupied.
    x = std::clamp(RoundedCell(pt.x - g.ptBoard.x, g.nCell), 0, BOARD_WIDTH - shape.nWidth);
    y = std::clamp(RoundedCell(pt.y - g.ptBoard.y, g.nCell), 0, BOARD_HEIGHT - shape.nHeight);
    return TRUE;
}

CEditorChoice BoardChoice(const CPlacement& placement, int nPiece) {
    if (nPiece < 0 || std::size_t(nPiece) >= placement.GetPieces().size()) return CEditorChoice();
    const CPlacedPiece& piece = placement.GetPieces()[std::size_t(nPiece)];
    return CEditorChoice{piece.nX, piece.nY, -1};
}

CEditorChoice TrayChoice(int nKind) { return CEditorChoice{-1, -1, nKind}; }

CEditorChoice NextEditorChoice(const CPlacement& placement, const CEditorChoice& choice, BOOL bBackward) {
    const std::vector<CEditorChoice> choices = AllChoices(placement);
    if (choices.empty()) return CEditorChoice();
    const auto found = std::find(choices.begin(), choices.end(), choice);
    // Reached from no choice, and also when the chosen piece has moved or its kind has left the
    // tray.
    if (found == choices.end()) return bBackward ? choices.back() : choices.front();
    if (bBackward) return found == choices.begin() ? CEditorChoice() : *(found - 1);
    return found + 1 == choices.end() ? CEditorChoice() : *(found + 1);
}
