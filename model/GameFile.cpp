#include "model/GameFile.h"

BOOL IsValidGameImage(const CPieceImage (&pieces)[LAYOUT_PIECES], const int (&grid)[BOARD_CELLS]) {
    bool bIdSeen[LAYOUT_PIECES] = {};
    bool bCovered[BOARD_CELLS] = {};
    for (const CPieceImage& p : pieces) {
        if (p.nID < PIECE_ID_FIRST || p.nID > PIECE_ID_LAST || bIdSeen[p.nID - PIECE_ID_FIRST])
            return FALSE;
        bIdSeen[p.nID - PIECE_ID_FIRST] = true;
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
        if (bCovered[i] != (grid[i] == 0))
            return FALSE;
    }
    return TRUE;
}
