/*
 * Lays out the board in integer pixels. The initial geometry comes from the window's outer size,
 * later ones are scaled from that initial one rather than from each other, so rounding losses
 * don't add up. Lines, button rectangles and shifts are then derived from whichever geometry is
 * passed in.
 */
#include "board/BoardGeometry.h"

#include "model/Piece.h"
#include "res/WindowIds.h"

CBoardGeometry InitialBoardGeometry(int nOuterWidth, int nOuterHeight) {
    CBoardGeometry g;
    // Integer division drops the remainder: a width of 395 gives cells of 65 and leaves 5 pixels
    // over at the right.
    g.m_nCellWidth = nOuterWidth / BOARD_FORM_COLUMNS;
    g.m_nCellHeight = nOuterHeight / BOARD_FORM_ROWS;
    g.m_nOriginX = g.m_nCellWidth;
    g.m_nOriginY = g.m_nCellHeight;
    return g;
}

CBoardGeometry ScaledBoardGeometry(const CBoardGeometry& initial, int nInitialWidth, int nInitialHeight,
                                   int cx, int cy) {
    // Both initial sizes must be nonzero, since the quotient is later cast to int.
    const double sx = static_cast<double>(cx) / nInitialWidth;
    const double sy = static_cast<double>(cy) / nInitialHeight;
    // static_cast to int cuts toward zero.
    CBoardGeometry g;
    g.m_nOriginX = static_cast<int>(initial.m_nOriginX * sx);
    g.m_nOriginY = static_cast<int>(initial.m_nOriginY * sy);
    g.m_nCellWidth = static_cast<int>(initial.m_nCellWidth * sx);
    g.m_nCellHeight = static_cast<int>(initial.m_nCellHeight * sy);
    return g;
}

std::array<CBorderLine, BOARD_BORDER_LINES> BoardBorderLines(const CBoardGeometry& g) {
    const int X = g.m_nOriginX;
    const int Y = g.m_nOriginY;
    const int c = g.m_nCellWidth;
    const int r = g.m_nCellHeight;
    // CRect takes right and bottom, so the width and height are added here. With X and c both 65,
    // the bottom line spans 63 to 327, closing both corners.
    auto line = [](int nID, int l, int t, int w, int h) { return CBorderLine{nID, CRect(l, t, l + w, t + h)}; };
    // The gap in the top edge runs from X + c to X + 3c, over columns 1 and 2;
    // the posts reach from the top of the client area down to the board.
    return {
        line(IDC_LINE_LEFT_POST, X + c - 2, 0, 2, Y),
        line(IDC_LINE_TOP_LEFT, X - 2, Y - 2, c, 2),
        line(IDC_LINE_LEFT, X - 2, Y - 2, 2, 5 * r + 4),
        line(IDC_LINE_BOTTOM, X - 2, Y + 5 * r, 4 * c + 4, 2),
        line(IDC_LINE_RIGHT, X + 4 * c, Y - 2, 2, 5 * r + 4),
        line(IDC_LINE_TOP_RIGHT, X + 3 * c, Y - 2, c + 2, 2),
        line(IDC_LINE_RIGHT_POST, X + 3 * c, 0, 2, Y),
    };
}

CRect PieceButtonRect(const CBoardGeometry& g, int nX, int nY, int nWidth, int nHeight) {
    const int l = g.m_nOriginX + g.m_nCellWidth * nX;
    const int t = g.m_nOriginY + g.m_nCellHeight * nY;
    // With origin and cell width 65, a piece two wide at column 1 spans 130 to 259, and its right
    // neighbour starts at 260.
    return CRect(l, t, l + g.m_nCellWidth * nWidth - 1, t + g.m_nCellHeight * nHeight - 1);
}

CSize OneCellShift(const CBoardGeometry& g, int nDir) {
    switch (nDir) {
    case DIR_LEFT: return {-g.m_nCellWidth, 0};
    case DIR_RIGHT: return {g.m_nCellWidth, 0};
    case DIR_UP: return {0, -g.m_nCellHeight};
    case DIR_DOWN: return {0, g.m_nCellHeight};
    default: return {0, 0};
    }
}
