// A piece of the puzzle: a rectangle of cells that slides one cell at a time
// into free cells of the layout's occupancy grid.
#pragma once

#include "framework/Object.h"

// Direction codes of a move; 1 and 2, 3 and 4 are opposites.
inline constexpr int DIR_LEFT = 1;
inline constexpr int DIR_RIGHT = 2;
inline constexpr int DIR_UP = 3;  // towards the top edge with the exit gap
inline constexpr int DIR_DOWN = 4;

// The direction that takes a move back (0 for a code that is no move).
constexpr int OppositeDirection(int nDir) {
    switch (nDir) {
    case DIR_LEFT: return DIR_RIGHT;
    case DIR_RIGHT: return DIR_LEFT;
    case DIR_UP: return DIR_DOWN;
    case DIR_DOWN: return DIR_UP;
    default: return 0;
    }
}

// The cell a step in nDir goes to, as an offset in x and in y (0 for a code
// that is no move).
constexpr int StepX(int nDir) { return nDir == DIR_LEFT ? -1 : nDir == DIR_RIGHT ? 1 : 0; }
constexpr int StepY(int nDir) { return nDir == DIR_UP ? -1 : nDir == DIR_DOWN ? 1 : 0; }

// The board: 4 columns by 5 rows. Cell (x, y) is element 5 x + y of the grid.
inline constexpr int BOARD_WIDTH = 4;
inline constexpr int BOARD_HEIGHT = 5;
inline constexpr int BOARD_CELLS = BOARD_WIDTH * BOARD_HEIGHT;
constexpr int CellIndex(int x, int y) { return BOARD_HEIGHT * x + y; }

// Piece ids are the control ids of the piece buttons.
inline constexpr int PIECE_ID_FIRST = 1000;
inline constexpr int PIECE_ID_LAST = 1009;
inline constexpr int PIECE_ID_BIGSQURE = 1005;
// The ten pieces of a layout, one per id.
inline constexpr int LAYOUT_PIECES = PIECE_ID_LAST - PIECE_ID_FIRST + 1;

class CPiece : public CObject {
    DECLARE_SERIAL(CPiece)
public:
    CPiece() = default;

    // Id, then x and y as one 8-byte block.
    void Serialize(CArchive& ar) override;
    // Moves one cell in nDir and returns 1, or refuses with 0 and changes
    // nothing. A plain piece never moves.
    virtual int Move(int nDir);

    // Whether the piece lies wholly on the board.
    BOOL IsInsideBoard() const;

    int m_nX = 0;
    int m_nY = 0;
    int m_nID = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    CPiece(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}
    // The move of any kind: refused at the border or when an entering cell is
    // occupied; otherwise the trailing edge is freed and the leading edge taken.
    int Slide(int nDir);
};
