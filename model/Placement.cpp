/*
 * Holds a partly filled board as one sorted list of pieces; the tray is not stored but worked out
 * as each kind's full count less its pieces on the board. Place and MoveTo let a piece in only
 * through Fits, so the listed pieces stay inside the board and never overlap, and both sort
 * afterwards. An index is therefore good only until the next change. A finished board becomes a
 * CPosition by way of its text, written by Rows and read by CPosition::FromRows.
 */
#include "model/Placement.h"

#include <algorithm>

namespace {

// Indexed by PieceKind, so the rows must keep the enum's order. The counts add up to 1 + 1 + 4 + 4
// = 10 pieces.
constexpr CKindShape kShapes[PIECE_KINDS] = {
    {2, 2, 1},  // big square
    {2, 1, 1},  // horizontal rectangle
    {1, 2, 4},  // vertical rectangles
    {1, 1, 4},  // small squares
};

bool Covers(const CPlacedPiece& piece, int x, int y) {
    const CKindShape& shape = ShapeOfKind(piece.nKind);
    return x >= piece.nX && x < piece.nX + shape.nWidth && y >= piece.nY && y < piece.nY + shape.nHeight;
}

bool ValidKind(int nKind) { return nKind >= 0 && nKind < PIECE_KINDS; }

}  // namespace

const CKindShape& ShapeOfKind(int nKind) { return kShapes[ValidKind(nKind) ? nKind : KIND_SMALL]; }

int KindOfSize(int nWidth, int nHeight) {
    for (int nKind = 0; nKind < PIECE_KINDS; ++nKind) {
        if (kShapes[nKind].nWidth == nWidth && kShapes[nKind].nHeight == nHeight) return nKind;
    }
    return -1;
}

CPlacement CPlacement::FromPosition(const CPosition& pos) {
    CPlacement placement;
    for (const CPiecePlace& piece : pos.m_pieces) {
        const int nKind = KindOfSize(piece.nWidth, piece.nHeight);
        // Sizes of no kind are skipped, and Place drops a piece that does not fit beside the
        // earlier ones or exceeds its kind's count, so the result may hold fewer than ten.
        if (nKind >= 0) placement.Place(nKind, piece.nX, piece.nY);
    }
    return placement;
}

int CPlacement::GetInTray(int nKind) const {
    if (!ValidKind(nKind)) return 0;
    const auto nOnBoard = std::count_if(m_pieces.begin(), m_pieces.end(),
                                        [nKind](const CPlacedPiece& piece) { return piece.nKind == nKind; });
    return kShapes[nKind].nCount - int(nOnBoard);
}

int CPlacement::GetToPlace() const {
    int nCount = 0;
    for (int nKind = 0; nKind < PIECE_KINDS; ++nKind) nCount += GetInTray(nKind);
    return nCount;
}

int CPlacement::PieceAt(int x, int y) const {
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        if (Covers(m_pieces[i], x, y)) return int(i);
    }
    return -1;
}

BOOL CPlacement::Fits(int nKind, int x, int y, int nExcept) const {
    if (!ValidKind(nKind)) return FALSE;
    const CKindShape& shape = kShapes[nKind];
    if (x < 0 || y < 0 || x + shape.nWidth > BOARD_WIDTH || y + shape.nHeight > BOARD_HEIGHT) return FALSE;
    for (int dy = 0; dy < shape.nHeight; ++dy) {
        for (int dx = 0; dx < shape.nWidth; ++dx) {
            const int nAt = PieceAt(x + dx, y + dy);
            // A piece may overlap its own old place: a big square going from (0, 0) to (1, 0)
            // still covers (1, 0) and (1, 1).
            if (nAt >= 0 && nAt != nExcept) return FALSE;
        }
    }
    return TRUE;
}

void CPlacement::Sort() {
    std::sort(m_pieces.begin(), m_pieces.end(), [](const CPlacedPiece& a, const CPlacedPiece& b) {
        return a.nY != b.nY ? a.nY < b.nY : a.nX < b.nX;
    });
}

int CPlacement::Place(int nKind, int x, int y) {
    if (GetInTray(nKind) <= 0 || !Fits(nKind, x, y)) return -1;
    m_pieces.push_back({nKind, x, y});
    Sort();
    // Sorting may have moved the new piece away from the end; only it covers (x, y), so the lookup
    // finds its index.
    return PieceAt(x, y);
}

int CPlacement::MoveTo(int nIndex, int x, int y) {
    if (nIndex < 0 || std::size_t(nIndex) >= m_pieces.size()) return -1;
    CPlacedPiece& piece = m_pieces[std::size_t(nIndex)];
    if (!Fits(piece.nKind, x, y, nIndex)) return -1;
    piece.nX = x;
    piece.nY = y;
    // After this the reference may name another piece, as the sort moves values between slots.
    Sort();
    return PieceAt(x, y);
}

BOOL CPlacement::TakeOff(int nIndex) {
    if (nIndex < 0 || std::size_t(nIndex) >= m_pieces.size()) return FALSE;
    // Removal keeps the order, so no sort is needed; indexes after nIndex drop by one.
    m_pieces.erase(m_pieces.begin() + nIndex);
    return TRUE;
}

void CPlacement::Clear() { m_pieces.clear(); }

BOOL CPlacement::FirstFreePlace(int nKind, int& x, int& y) const {
    if (GetInTray(nKind) <= 0) return FALSE;
    for (int yAt = 0; yAt < BOARD_HEIGHT; ++yAt) {
        for (int xAt = 0; xAt < BOARD_WIDTH; ++xAt) {
            if (Fits(nKind, xAt, yAt)) {
                x = xAt;
                y = yAt;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CPlacement::NextPlaceInDirection(int nIndex, int nDir, int& x, int& y) const {
    if (nIndex < 0 || std::size_t(nIndex) >= m_pieces.size()) return FALSE;
    const CPlacedPiece& piece = m_pieces[std::size_t(nIndex)];
    const int dx = StepX(nDir), dy = StepY(nDir);
    // A zero step would find the piece's own place at once, as Fits leaves out nIndex.
    if (dx == 0 && dy == 0) return FALSE;
    for (int xAt = piece.nX + dx, yAt = piece.nY + dy;
         xAt >= 0 && yAt >= 0 && xAt < BOARD_WIDTH && yAt < BOARD_HEIGHT; xAt += dx, yAt += dy) {
        // A small square at (0, 2), with (1, 2) covered and (2, 2) free, is refused at x 1 and
        // answered x 2.
        if (Fits(piece.nKind, xAt, yAt, nIndex)) {
            x = xAt;
            y = yAt;
            return TRUE;
        }
    }
    return FALSE;
}

std::string CPlacement::Rows() const {
    std::array<char, BOARD_CELLS> cells;
    cells.fill('.');
    for (const CPlacedPiece& piece : m_pieces) {
        const CKindShape& shape = ShapeOfKind(piece.nKind);
        for (int dy = 0; dy < shape.nHeight; ++dy) {
            for (int dx = 0; dx < shape.nWidth; ++dx) {
                char c = 'S';
                if (piece.nKind == KIND_BIG) c = 'B';
                else if (piece.nKind == KIND_HORIZONTAL) c = 'H';
                else if (piece.nKind == KIND_VERTICAL) c = dy == 0 ? 'V' : 'v';
                // Numbered row by row, unlike CellIndex: x 2, y 3 is 3 * 4 + 2 = 14.
                cells[std::size_t((piece.nY + dy) * BOARD_WIDTH + piece.nX + dx)] = c;
            }
        }
    }
    std::string text;
    for (int y = 0; y < BOARD_HEIGHT; ++y) {
        if (y > 0) text += ' ';
        text.append(cells.data() + y * BOARD_WIDTH, BOARD_WIDTH);
    }
    return text;
}

BOOL CPlacement::ToPosition(CPosition& pos) const {
    if (GetToPlace() != 0) return FALSE;
    return CPosition::FromRows(Rows(), pos);
}
