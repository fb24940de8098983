// A position of the ten pieces as the solver sees it: a plain value, apart
// from the layout and its class-wide grid, that can be copied, moved and
// compared freely. Pieces keep the layout's list order (big square, small
// squares 0 to 3, vertical rectangles 0 to 3, horizontal rectangle) and their
// real ids, so that a move found here is a move CLayout::Move takes.
//
// The text form names the cells row by row from the top, four to a row:
//   B big square, H horizontal rectangle, V and v top and bottom of a
//   vertical rectangle, S small square, . free.
// Spaces between the cells are ignored; the starting position reads
// ".HH. VSSV vSSv VBBV vBBv".
#pragma once

#include "model/GameFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CLayout;

// One step as CLayout::Move takes it: a piece id and a direction code.
struct CSolverMove {
    int nID = 0;
    int nDir = 0;
    bool operator==(const CSolverMove&) const = default;
};

struct CPiecePlace {
    int nID = 0;
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    bool operator==(const CPiecePlace&) const = default;
};

// Why a board of cells holds no position: the first piece in board order that
// is not whole, or else the first kind (big square, horizontal rectangle,
// vertical rectangles, small squares) of the wrong number.
struct CCellFault {
    int nCode = 0;   // the cell code (model/PositionKey.h) of the piece or the kind
    int nCell = -1;  // CellIndex of the piece's first cell; -1 for a wrong number
    int nCount = 0;  // for a wrong number: how many the cells hold
};

class CPosition {
public:
    // The starting position, with the starting ids.
    CPosition();

    // The pieces of a layout as they stand (ids, kinds and cells).
    static CPosition FromLayout(const CLayout& layout);
    // The pieces of a game file's first GAME_LAYOUT_SIZE bytes (pieces and
    // grid, model/GameFile.h), without touching any layout or the grid in
    // play. FALSE, pos untouched, unless nSize covers them and they are an
    // image the game takes (IsValidGameImage).
    static BOOL FromGameImage(const BYTE* pBytes, UINT nSize, CPosition& pos);
    // Reads the text form. FALSE, with pos untouched, unless the text names
    // exactly 20 cells holding the ten pieces whole. Each piece takes the id
    // that its list place has at the start, the places of one kind going to
    // its pieces in board order (left to right, top to bottom), so the
    // starting position's text gives the starting ids. When the text names 20
    // cells of known letters that are no position, *pFault says why.
    static BOOL FromRows(std::string_view text, CPosition& pos, CCellFault* pFault = nullptr);

    // The text form, rows separated by one space.
    std::string Rows() const;
    // Puts the pieces and the grid of this position into layout, and clears
    // its won flag and the big square's flag.
    void ToLayout(CLayout& layout) const;

    // Slides the piece with id nID one cell in nDir under the rule of the
    // pieces; 1 when it moved, 0 when refused (nothing changes). The exit
    // step is not a slide: see IsAtExit.
    int Move(int nID, int nDir);
    // Whether every list place holds a piece of its own kind inside the
    // board, no two pieces share a cell and the ids are 1000 to 1009 once each.
    BOOL IsSound() const;
    // Whether the big square fills the exit gap, so that an up step wins.
    BOOL IsAtExit() const;

    // The same number for two positions exactly when they differ at most by
    // pieces of one kind changing places.
    std::uint64_t Key() const;
    // The position of a key, its pieces taking ids as FromRows gives them;
    // FALSE, with pos untouched, for a number that is no key of this piece set.
    static BOOL FromKey(std::uint64_t key, CPosition& pos);

    bool operator==(const CPosition&) const = default;

    std::array<CPiecePlace, LAYOUT_PIECES> m_pieces;
};
