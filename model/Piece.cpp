/*
 * Stores and loads a piece and holds the sliding rule that the kinds share. Slide works on
 * CLayout::m_grid, so a piece's coordinates and the grid must agree before the call; it then
 * updates both together. Serialize touches the piece alone: CLayout::Serialize checks what was
 * read and sets the grid.
 */
#include "model/Piece.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "model/Layout.h"

IMPLEMENT_SERIAL(CPiece, CObject, 1)

void CPiece::Serialize(CArchive& ar) {
    BYTE block[8];
    if (ar.IsStoring()) {
        ar << m_nID;
        const DWORD values[2] = {DWORD(m_nX), DWORD(m_nY)};
        // Low byte first whatever the machine's own order: x = 1 is written as 1, 0, 0, 0.
        for (int i = 0; i < 8; ++i)
            block[i] = BYTE(values[i / 4] >> (8 * (i % 4)));
        ar.Write(block, sizeof block);
    } else {
        int nID = 0;
        ar >> nID;
        if (ar.Read(block, sizeof block) != sizeof block)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        DWORD values[2] = {0, 0};
        for (int i = 0; i < 8; ++i)
            values[i / 4] |= DWORD(block[i]) << (8 * (i % 4));
        // Assigned only once the block is whole, so a short one leaves the piece unchanged.
        m_nID = nID;
        m_nX = int(values[0]);
        m_nY = int(values[1]);
    }
}

int CPiece::Move(int) { return 0; }

BOOL CPiece::IsInsideBoard() const {
    // Taking the size from the board, rather than adding it to m_nX, cannot overflow on huge
    // loaded values.
    return m_nWidth >= 1 && m_nHeight >= 1 && m_nX >= 0 && m_nY >= 0 &&
           m_nX <= BOARD_WIDTH - m_nWidth && m_nY <= BOARD_HEIGHT - m_nHeight;
}

int CPiece::Slide(int nDir) {
    // A piece off the board (never after a checked read) is not moved, so no
    // move reaches outside the grid.
    if (!IsInsideBoard())
        return 0;
    int* grid = CLayout::m_grid;
    const int x = m_nX, y = m_nY, w = m_nWidth, h = m_nHeight;
    // The edge entered is a line of cells (dx, dy apart); the edge left is
    // the opposite line of the piece itself.
    int nEnterX, nEnterY, nLeaveX, nLeaveY, nCount, dx, dy;
    switch (nDir) {
    case DIR_LEFT:
        if (x == 0)
            return 0;
        // A 2 x 2 piece at (1, 3) enters (0, 3) and (0, 4) and leaves (2, 3) and (2, 4).
        nEnterX = x - 1, nEnterY = y, nLeaveX = x + w - 1, nLeaveY = y, nCount = h, dx = 0, dy = 1;
        break;
    case DIR_RIGHT:
        if (x == BOARD_WIDTH - w)
            return 0;
        nEnterX = x + w, nEnterY = y, nLeaveX = x, nLeaveY = y, nCount = h, dx = 0, dy = 1;
        break;
    case DIR_UP:
        if (y == 0)
            return 0;
        nEnterX = x, nEnterY = y - 1, nLeaveX = x, nLeaveY = y + h - 1, nCount = w, dx = 1, dy = 0;
        break;
    case DIR_DOWN:
        if (y == BOARD_HEIGHT - h)
            return 0;
        nEnterX = x, nEnterY = y + h, nLeaveX = x, nLeaveY = y, nCount = w, dx = 1, dy = 0;
        break;
    default:
        return 0;
    }
    // All entering cells are tested before the first write, so a refusal changes nothing.
    for (int i = 0; i < nCount; ++i) {
        if (grid[CellIndex(nEnterX + i * dx, nEnterY + i * dy)] == 0)
            return 0;
    }
    for (int i = 0; i < nCount; ++i)
        grid[CellIndex(nLeaveX + i * dx, nLeaveY + i * dy)] = 1;
    if (nDir == DIR_LEFT || nDir == DIR_RIGHT)
        m_nX += nDir == DIR_LEFT ? -1 : 1;
    else
        m_nY += nDir == DIR_UP ? -1 : 1;
    for (int i = 0; i < nCount; ++i)
        grid[CellIndex(nEnterX + i * dx, nEnterY + i * dy)] = 0;
    return 1;
}
