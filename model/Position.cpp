/*
 * Turns the ten pieces into a board of cell codes and back, and checks and moves them on that
 * board. CellsOf paints the pieces onto cells, which Rows, Key, ToLayout and Move then read;
 * PositionOfCells finds the pieces in cells, and both FromRows and FromKey end in it, so text and
 * keys obey the same rules. The readers that can fail write to pos only after every check has
 * passed. List places 0 to 9 tie m_pieces to kStartPlaces and kPlaceSizes.
 */
#include "model/Position.h"

#include "model/Layout.h"
#include "model/PositionKey.h"
#include "model/StartPosition.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace position_key;

// The letter of each cell code in the text form.
constexpr char kCellLetters[] = ".SHVvB";

// By the code of a piece's top-left cell: its kind's first list place and count.
constexpr int kFirstPlaceOfKind[] = {0, 1, 9, 5, 0, 0};
constexpr int kPiecesOfKind[] = {0, 4, 1, 4, 0, 1};

using Cells = std::array<int, BOARD_CELLS>;



// The letters stand in code order, so the index is the code. Stopping at BIG keeps the array's
// closing null from matching.
int CodeOfLetter(char c) {
    for (int code = FREE; code <= BIG; ++code) {
        if (kCellLetters[code] == c)
            return code;
    }
    return -1;
}

// The pieces of a board of cell codes, or FALSE (and the fault, when asked
// for) when the cells are not the ten pieces whole with two free cells.
BOOL PositionOfCells(const Cells& cells, CPosition& pos, CCellFault* pFault = nullptr) {
    bool bTaken[BOARD_CELLS] = {};
    int nFound[BIG + 1] = {};
    CPosition found;
    auto fail = [pFault](const CCellFault& fault) {
        if (pFault != nullptr)
            *pFault = fault;
        return FALSE;
    };
    // Claims one cell for the piece being read. Only the right and bottom edges are tested, as
    // callers step right and down from a cell on the board.
    auto take = [&](int x, int y, int nCode) {
        if (x >= BOARD_WIDTH || y >= BOARD_HEIGHT)
            return false;
        const int i = CellIndex(x, y);
        if (bTaken[i] || cells[i] != nCode)
            return false;
        bTaken[i] = true;
        return true;
    };
    for (int y = 0; y < BOARD_HEIGHT; ++y) {
        for (int x = 0; x < BOARD_WIDTH; ++x) {
            // Going row by row, the first unclaimed cell of a piece is its top-left one; its other
            // cells are claimed with it and skipped later.
            if (bTaken[CellIndex(x, y)])
                continue;
            const int nCode = cells[CellIndex(x, y)];
            take(x, y, nCode);
            bool bWhole = true;
            switch (nCode) {
            case FREE:
            case SMALL:
                break;
            case HORIZONTAL:
                bWhole = take(x + 1, y, HORIZONTAL);
                break;
            case VERTICAL_TOP:
                bWhole = take(x, y + 1, VERTICAL_BOTTOM);
                break;
            case BIG:
                bWhole = take(x + 1, y, BIG) && take(x, y + 1, BIG) && take(x + 1, y + 1, BIG);
                break;
            // Other unlisted codes stop here as well, before they can index nFound.
            default:  // the bottom of a vertical rectangle without its top
                bWhole = false;
                break;
            }
            if (!bWhole)
                return fail({nCode, CellIndex(x, y), 0});
            // Pieces beyond their kind's number are counted, not placed.
            if (nCode != FREE && nFound[nCode] < kPiecesOfKind[nCode]) {
                // The third small square finds nFound at 2 and takes place 1 + 2 = 3 with that
                // place's id.
                const int nPlace = kFirstPlaceOfKind[nCode] + nFound[nCode];
                found.m_pieces[nPlace] = {kStartPlaces[nPlace].nID, x, y, kPlaceSizes[nPlace].nWidth,
                                          kPlaceSizes[nPlace].nHeight};
            }
            ++nFound[nCode];
        }
    }
    // With every kind right the free cells are right too.
    for (int nCode : {BIG, HORIZONTAL, VERTICAL_TOP, SMALL}) {
        if (nFound[nCode] != kPiecesOfKind[nCode])
            return fail({nCode, -1, nFound[nCode]});
    }
    pos = found;
    return TRUE;
}

// Subtracting the size from the board, not adding it to the place, keeps a huge nX or nY from
// overflowing.
BOOL IsInside(const CPiecePlace& p) {
    return p.nWidth >= 1 && p.nHeight >= 1 && p.nX >= 0 && p.nY >= 0 && p.nX <= BOARD_WIDTH - p.nWidth &&
           p.nY <= BOARD_HEIGHT - p.nHeight;
}

// A piece outside the board paints nothing, and where pieces overlap the later one in the list
// shows.
Cells CellsOf(const CPosition& pos) {
    Cells cells{};  // all FREE
    for (const CPiecePlace& p : pos.m_pieces) {
        if (!IsInside(p))
            continue;
        for (int dx = 0; dx < p.nWidth; ++dx) {
            for (int dy = 0; dy < p.nHeight; ++dy)
                cells[CellIndex(p.nX + dx, p.nY + dy)] = CodeOfPieceCell(p.nWidth, p.nHeight, dy);
        }
    }
    return cells;
}

}  // namespace

CPosition::CPosition() {
    for (int i = 0; i < LAYOUT_PIECES; ++i)
        m_pieces[i] = {kStartPlaces[i].nID, kStartPlaces[i].nX, kStartPlaces[i].nY, kPlaceSizes[i].nWidth,
                       kPlaceSizes[i].nHeight};
}

CPosition CPosition::FromLayout(const CLayout& layout) {
    CPosition pos;
    int i = 0;
    // A list shorter than ten leaves the remaining places at their starting values.
    for (POSITION it = layout.m_pieceList.GetHeadPosition(); it != nullptr && i < LAYOUT_PIECES; ++i) {
        const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(it));
        pos.m_pieces[i] = {p->m_nID, p->m_nX, p->m_nY, p->m_nWidth, p->m_nHeight};
    }
    return pos;
}

BOOL CPosition::FromGameImage(const BYTE* pBytes, UINT nSize, CPosition& pos) {
    CPieceImage pieces[LAYOUT_PIECES];
    int grid[BOARD_CELLS];
    if (!ReadGameImage(pBytes, nSize, pieces, grid) || !IsValidGameImage(pieces, grid))
        return FALSE;
    for (int i = 0; i < LAYOUT_PIECES; ++i)
        pos.m_pieces[std::size_t(i)] = {pieces[i].nID, pieces[i].nX, pieces[i].nY, pieces[i].nWidth, pieces[i].nHeight};
    return TRUE;
}

BOOL CPosition::FromRows(std::string_view text, CPosition& pos, CCellFault* pFault) {
    Cells cells{};
    int nCells = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        const int nCode = CodeOfLetter(c);
        // A 21st letter is refused before it could be written past the array; neither refusal here
        // sets *pFault.
        if (nCode < 0 || nCells == BOARD_CELLS)
            return FALSE;
        // Letters run along rows but cells are numbered down columns: the seventh letter, nCells
        // 6, is x 2, y 1.
        cells[CellIndex(nCells % BOARD_WIDTH, nCells / BOARD_WIDTH)] = nCode;
        ++nCells;
    }
    if (nCells != BOARD_CELLS)
        return FALSE;
    return PositionOfCells(cells, pos, pFault);
}

std::string CPosition::Rows() const {
    const Cells cells = CellsOf(*this);
    std::string text;
    for (int y = 0; y < BOARD_HEIGHT; ++y) {
        if (y > 0)
            text += ' ';
        for (int x = 0; x < BOARD_WIDTH; ++x)
            text += kCellLetters[cells[CellIndex(x, y)]];
    }
    return text;
}

void CPosition::ToLayout(CLayout& layout) const {
    const Cells cells = CellsOf(*this);
    int i = 0;
    for (POSITION it = layout.m_pieceList.GetHeadPosition(); it != nullptr && i < LAYOUT_PIECES; ++i) {
        // Sizes are not written, so the layout's list must already hold its kinds in the order of
        // m_pieces.
        auto* p = static_cast<CPiece*>(layout.m_pieceList.GetNext(it));
        p->m_nID = m_pieces[i].nID;
        p->m_nX = m_pieces[i].nX;
        p->m_nY = m_pieces[i].nY;
    }
    // The grid belongs to the class, so this changes it for every layout; 1 marks a free cell.
    for (int c = 0; c < BOARD_CELLS; ++c)
        CLayout::m_grid[c] = cells[c] == FREE ? 1 : 0;
    layout.m_bigSqure.m_bOut = 0;
    layout.m_bWon = 0;
}

int CPosition::Move(int nID, int nDir) {
    for (CPiecePlace& p : m_pieces) {
        if (p.nID != nID)
            continue;
        if (!IsInside(p))
            return 0;
        const int dx = StepX(nDir), dy = StepY(nDir);
        // Without this a direction with no step would count as a move.
        if (dx == 0 && dy == 0)
            return 0;
        const CPiecePlace moved{p.nID, p.nX + dx, p.nY + dy, p.nWidth, p.nHeight};
        if (!IsInside(moved))
            return 0;
        // The cells the piece enters must be free of every other piece.
        const Cells before = CellsOf(*this);
        for (int x = moved.nX; x < moved.nX + moved.nWidth; ++x) {
            for (int y = moved.nY; y < moved.nY + moved.nHeight; ++y) {
                // A big square sliding right from (0, 0) keeps (1, 0) and (1, 1), its own cells,
                // and needs only (2, 0) and (2, 1) free.
                const bool bOwn = x >= p.nX && x < p.nX + p.nWidth && y >= p.nY && y < p.nY + p.nHeight;
                if (!bOwn && before[CellIndex(x, y)] != FREE)
                    return 0;
            }
        }
        p = moved;
        return 1;
    }
    return 0;
}

BOOL CPosition::IsSound() const {
    CPieceImage image[LAYOUT_PIECES];
    int grid[BOARD_CELLS];
    std::fill(std::begin(grid), std::end(grid), 1);
    for (int i = 0; i < LAYOUT_PIECES; ++i) {
        const CPiecePlace& p = m_pieces[i];
        // IsInside must come before the grid is written, or CellIndex could leave the array.
        // Overlapping pieces would leave more than two cells at 1.
        if (p.nWidth != kPlaceSizes[i].nWidth || p.nHeight != kPlaceSizes[i].nHeight || !IsInside(p))
            return FALSE;
        image[i] = {p.nID, p.nX, p.nY, p.nWidth, p.nHeight};
        for (int dx = 0; dx < p.nWidth; ++dx)
            for (int dy = 0; dy < p.nHeight; ++dy)
                grid[CellIndex(p.nX + dx, p.nY + dy)] = 0;
    }
    return IsValidGameImage(image, grid);
}

BOOL CPosition::IsAtExit() const { return m_pieces[0].nX == 1 && m_pieces[0].nY == 0; }

std::uint64_t CPosition::Key() const {
    const Cells cells = CellsOf(*this);
    std::uint64_t key = 0;
    // Going from the last cell down puts cell 0 in the lowest bits. Ids are left out, so like
    // pieces that change places give the same key.
    for (int c = BOARD_CELLS - 1; c >= 0; --c)
        key = (key << kCodeBits) | std::uint64_t(cells[c]);
    return key;
}

BOOL CPosition::FromKey(std::uint64_t key, CPosition& pos) {
    Cells cells{};
    for (int c = 0; c < BOARD_CELLS; ++c)
        cells[c] = CodeAt(key, c);
    return PositionOfCells(cells, pos);
}
