// The game file: 210 bytes, no header. The ten piece records (id, x, y; 12
// bytes each, in the layout's list order) and the 20 grid values come from
// CLayout::Serialize; the document adds the trailer of hours, minutes and
// seconds (16 bits each) and the step count (32 bits). Bytes after the 210th
// are ignored.
//
// A reader takes a file only when its whole image is a sound position, so
// that no later move can reach outside the grid.
#pragma once

#include "framework/Types.h"
#include "model/Piece.h"

#include <cstddef>

inline constexpr UINT GAME_FILE_SIZE = 210;
inline constexpr UINT GAME_LAYOUT_SIZE = 200;  // pieces and grid, before the trailer

// A piece as read, with the size of the kind at its list place.
struct CPieceImage {
    int nID;
    int nX;
    int nY;
    int nWidth;
    int nHeight;
};

// True when every piece lies inside the board, the ids are 1000 to 1009 each
// once, each id stands at a place of its own kind (the kind of the place the
// starting position gives it: an id names a button of one size and label),
// no two pieces cover one cell, and the grid is 0 exactly on the covered
// cells (any nonzero value counts as free).
BOOL IsValidGameImage(const CPieceImage (&pieces)[LAYOUT_PIECES], const int (&grid)[BOARD_CELLS]);

// The pieces (each with the size of its list place) and the grid of a game
// file's first GAME_LAYOUT_SIZE bytes, 32-bit values with the low byte first,
// as they stand (unchecked). FALSE for fewer bytes.
BOOL ReadGameImage(const BYTE* pBytes, std::size_t nSize, CPieceImage (&pieces)[LAYOUT_PIECES],
                   int (&grid)[BOARD_CELLS]);

// The same check on the bytes of a game file as they stand (its first
// GAME_LAYOUT_SIZE bytes, 32-bit values with the low byte first, each piece
// taking the size of its list place): whether a reader would take the file.
// FALSE for fewer than GAME_FILE_SIZE bytes.
BOOL IsValidGameFile(const BYTE* pBytes, std::size_t nSize);
