/*
 * Copies a document's state into plain values, so that snapshots taken before and after a command
 * can be compared with == and printed when they differ.
 */
#include "tests/support/GameState.h"

#include "game/TolvexDoc.h"
#include "model/Piece.h"

#include <iterator>

namespace tolvex::test {

GameState StateOf(const CTolvexDoc& doc) {
    GameState s{{}, {}, doc.m_nSteps, doc.m_wHours, doc.m_wMinutes, doc.m_wSeconds,
                doc.GetTitle().str(), doc.GetPathName().str(), doc.m_bGameLoaded};
    // GetNext returns the current piece and moves pos on, so the loop has no step of its own; an
    // empty list leaves pieces empty.
    for (POSITION pos = doc.m_layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        const auto* p = static_cast<const CPiece*>(doc.m_layout.m_pieceList.GetNext(pos));
        s.pieces.insert(s.pieces.end(), {p->m_nID, p->m_nX, p->m_nY});
    }
    // GetCell is static: the grid is read from CLayout, not through doc.
    for (int x = 0; x < BOARD_WIDTH; ++x)  // the grid in its own order, CellIndex(x, y)
        for (int y = 0; y < BOARD_HEIGHT; ++y)
            s.grid.push_back(CLayout::GetCell(x, y));
    return s;
}

void PrintTo(const GameState& s, std::ostream* os) {
    *os << "pieces";
    for (int v : s.pieces)
        *os << ' ' << v;
    *os << ", grid";
    for (int v : s.grid)
        *os << ' ' << v;
    *os << ", steps " << s.steps << ", clock " << s.hours << ':' << s.minutes << ':' << s.seconds
        << ", title " << s.title << ", path " << s.path << ", loaded " << s.gameLoaded;
}

}  // namespace tolvex::test
