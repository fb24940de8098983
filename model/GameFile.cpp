/*
 * Decides whether the bytes of a game file make a position the layout can take. ReadGameImage only
 * decodes, and IsValidGameImage judges the decoded pieces and grid; IsValidGameFile runs both in
 * that order. CLayout::Serialize passes its scratch pieces straight to IsValidGameImage, so both
 * routes apply the same rules.
 */
#include "model/GameFile.h"

#include "model/StartPosition.h"

#include <cstdint>

namespace {

// The list place at which the starting position has the piece with id nID.
int HomePlace(int nID) {
    for (int i = 0; i < LAYOUT_PIECES; ++i) {
        if (kStartPlaces[i].nID == nID)
            return i;
    }
    return -1;
}

}  // namespace

BOOL IsValidGameImage(const CPieceImage (&pieces)[LAYOUT_PIECES], const int (&grid)[BOARD_CELLS]) {
    bool bIdSeen[LAYOUT_PIECES] = {};
    bool bCovered[BOARD_CELLS] = {};
    for (const CPieceImage& p : pieces) {
        // The range tests come first because the id then indexes bIdSeen; ten places without a
        // repeat use each id once.
        if (p.nID < PIECE_ID_FIRST || p.nID > PIECE_ID_LAST || bIdSeen[p.nID - PIECE_ID_FIRST])
            return FALSE;
        bIdSeen[p.nID - PIECE_ID_FIRST] = true;
        // The id must name a piece of this place's kind: the big square
        // answering to a small square's id could never win, and its button
        // would be drawn at the wrong size.
        const int nHome = HomePlace(p.nID);
        if (nHome < 0 || pieces[nHome].nWidth != p.nWidth || pieces[nHome].nHeight != p.nHeight)
            return FALSE;
        // Subtracting the size keeps a huge x or y from overflowing; a piece 2 wide may have x at
        // most 2. The cell loops below rely on these bounds.
        if (p.nWidth < 1 || p.nHeight < 1 || p.nX < 0 || p.nY < 0 ||
            p.nX > BOARD_WIDTH - p.nWidth || p.nY > BOARD_HEIGHT - p.nHeight)
            return FALSE;
        for (int dx = 0; dx < p.nWidth; ++dx) {
            for (int dy = 0; dy < p.nHeight; ++dy) {
                bool& bCell = bCovered[CellIndex(p.nX + dx, p.nY + dy)];
                if (bCell)
                    return FALSE;
                bCell = true;
            }
        }
    }
    for (int i = 0; i < BOARD_CELLS; ++i) {
        // Checks both ways: a covered cell must hold 0, an uncovered one anything else.
        if (bCovered[i] != (grid[i] == 0))
            return FALSE;
    }
    return TRUE;
}

BOOL ReadGameImage(const BYTE* pBytes, std::size_t nSize, CPieceImage (&pieces)[LAYOUT_PIECES],
                   int (&grid)[BOARD_CELLS]) {
    if (pBytes == nullptr || nSize < GAME_LAYOUT_SIZE)
        return FALSE;
    auto value = [pBytes](std::size_t nAt) {
        // Bytes widen to unsigned before shifting, so a high byte of 0x80 or more is well defined;
        // E8 03 00 00 gives 1000.
        const std::uint32_t n = std::uint32_t(pBytes[nAt]) | std::uint32_t(pBytes[nAt + 1]) << 8 |
                                std::uint32_t(pBytes[nAt + 2]) << 16 | std::uint32_t(pBytes[nAt + 3]) << 24;
        return int(n);
    };
    std::size_t nAt = 0;
    for (int i = 0; i < LAYOUT_PIECES; ++i, nAt += 12)
        pieces[i] = {value(nAt), value(nAt + 4), value(nAt + 8), kPlaceSizes[i].nWidth, kPlaceSizes[i].nHeight};
    // The grid starts at byte 120, after ten 12-byte records, and ends at 200.
    for (int& cell : grid) {
        cell = value(nAt);
        nAt += 4;
    }
    return TRUE;
}

BOOL IsValidGameFile(const BYTE* pBytes, std::size_t nSize) {
    // The trailer must be present, but its values are not checked.
    if (pBytes == nullptr || nSize < GAME_FILE_SIZE)
        return FALSE;
    CPieceImage pieces[LAYOUT_PIECES];
    int grid[BOARD_CELLS];
    return ReadGameImage(pBytes, nSize, pieces, grid) && IsValidGameImage(pieces, grid);
}
