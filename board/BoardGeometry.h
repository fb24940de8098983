// The board's integer geometry: cell size, origin, the seven border lines and
// the rectangle of a piece button, from the size of the board view's window.
// Plain functions without any window call, so they are tested on their own.
//
// The form is six cells wide and seven high: the 4 x 5 board plus one cell of
// margin on every side, the top margin holding the exit gap's two posts.
#pragma once

#include "framework/Geometry.h"

#include <array>

struct CBoardGeometry {
    int m_nOriginX = 0;  // top-left corner of cell (0, 0) in the view's client area
    int m_nOriginY = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    constexpr bool operator==(const CBoardGeometry&) const = default;
};

inline constexpr int BOARD_FORM_COLUMNS = 6;
inline constexpr int BOARD_FORM_ROWS = 7;

// The geometry at the initial update, from the view's outer size (border
// included): cells of W0 / 6 by H0 / 7, the board one cell in from the corner.
CBoardGeometry InitialBoardGeometry(int nOuterWidth, int nOuterHeight);

// The geometry after a size change to a client size of cx x cy: every value of
// the initial geometry scaled by cx / W0 and cy / H0 (W0 x H0 the initial outer
// size), in double precision and cut toward zero; x and y scale independently.
CBoardGeometry ScaledBoardGeometry(const CBoardGeometry& initial, int nInitialWidth, int nInitialHeight,
                                   int cx, int cy);

// One border line: its control id on the form and its rectangle in client pixels.
struct CBorderLine {
    int m_nID;
    CRect m_rect;
    constexpr bool operator==(const CBorderLine&) const = default;
};

inline constexpr int BOARD_BORDER_LINES = 7;

// The seven lines, 2 pixels thick, just outside the cells they border, in the
// order the view moves them: left post, top edge left of the gap, left edge,
// bottom edge, right edge, top edge right of the gap, right post (ids 1014-1020).
std::array<CBorderLine, BOARD_BORDER_LINES> BoardBorderLines(const CBoardGeometry& g);

// The button of a piece at cell (nX, nY) covering nWidth x nHeight cells: one
// pixel narrower and lower than its cells, leaving a seam between neighbours.
CRect PieceButtonRect(const CBoardGeometry& g, int nX, int nY, int nWidth, int nHeight);

// The shift of a button that has moved one cell in direction nDir (DIR_...).
CSize OneCellShift(const CBoardGeometry& g, int nDir);
