// One arrangement of the ten pieces on the board, with the occupancy grid
// that all pieces share.
#pragma once

#include "framework/ObList.h"
#include "model/BigSqure.h"
#include "model/HRectangle.h"
#include "model/SmallSqure.h"
#include "model/VRectangle.h"

#include <array>

class CLayout : public CObject {
    DECLARE_SERIAL(CLayout)
public:
    // The starting position; this also resets the class-wide grid.
    CLayout();

    // Stores the ten pieces in list order, then the 20 grid values. Loading
    // takes the whole image first and checks it (see model/GameFile.h);
    // an image that ends early or fails the check raises an archive error
    // and leaves the pieces, the grid and m_bWon as they were.
    void Serialize(CArchive& ar) override;

    // Hands the move to the piece with id nID; 1 when it moved (or the big
    // square left the board), 0 when refused or when no piece has that id.
    int Move(int nID, int nDir);

    CObList m_pieceList;  // the ten members below, in their fixed order; not owning
    CBigSqure m_bigSqure;
    CHRectangle m_hRectangle;
    CSmallSqure m_smallSqure[4];
    CVRectangle m_vRectangle[4];
    BOOL m_bWon = 0;  // 1 once the big square has left the board

    // One grid for the whole program: cell (x, y) at CellIndex(x, y);
    // 0 is occupied, any other value free.
    static int m_grid[BOARD_CELLS];

    // Cell (x, y) of that grid: its raw value (a free cell holds 1, or the
    // nonzero value a game file gave it), whether it is free, and a new value.
    static int GetCell(int nX, int nY) { return m_grid[CellIndex(nX, nY)]; }
    static BOOL IsCellFree(int nX, int nY) { return m_grid[CellIndex(nX, nY)] != 0; }
    static void SetCell(int nX, int nY, int nValue) { m_grid[CellIndex(nX, nY)] = nValue; }

private:
    // The members in list order: the ten places of m_pieceList.
    std::array<CPiece*, LAYOUT_PIECES> Places();
};
