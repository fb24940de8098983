// The position editor's board: pieces set on the board one by one, the rest
// waiting in the tray. Pieces of one kind are alike, so the tray holds counts
// of each kind, and a piece on the board is its kind and its top-left cell.
// A piece goes only to cells inside the board that no other piece covers.
// Pieces on the board are kept in board order (rows from the top, each from
// the left), so two placements of the same cells compare equal.
#pragma once

#include "framework/Types.h"
#include "model/Position.h"

#include <array>
#include <string>
#include <vector>

enum PieceKind : int { KIND_BIG, KIND_HORIZONTAL, KIND_VERTICAL, KIND_SMALL };
inline constexpr int PIECE_KINDS = 4;

// The cells a piece of a kind covers, and how many pieces of it the set has.
struct CKindShape {
    int nWidth;
    int nHeight;
    int nCount;
};
const CKindShape& ShapeOfKind(int nKind);
// The kind of a piece of the given size, or -1.
int KindOfSize(int nWidth, int nHeight);

struct CPlacedPiece {
    int nKind = KIND_SMALL;
    int nX = 0;
    int nY = 0;
    bool operator==(const CPlacedPiece&) const = default;
};

class CPlacement {
public:
    // An empty board: all ten pieces in the tray.
    CPlacement() = default;
    static CPlacement FromPosition(const CPosition& pos);

    const std::vector<CPlacedPiece>& GetPieces() const { return m_pieces; }
    int GetInTray(int nKind) const;
    // Pieces still in the tray, of all kinds.
    int GetToPlace() const;
    // The index of the piece covering cell (x, y), or -1.
    int PieceAt(int x, int y) const;

    // Whether a piece of nKind with its top-left cell at (x, y) lies inside
    // the board on cells that no piece covers, the piece nExcept apart.
    BOOL Fits(int nKind, int x, int y, int nExcept = -1) const;

    // Each changes nothing and answers -1 (FALSE) when refused. Place takes a
    // piece of nKind from the tray; MoveTo moves piece nIndex to another
    // place. Both answer the piece's index in board order afterwards.
    int Place(int nKind, int x, int y);
    int MoveTo(int nIndex, int x, int y);
    BOOL TakeOff(int nIndex);  // to the tray
    void Clear();              // every piece to the tray

    // The first place in board order where a piece of nKind fits.
    BOOL FirstFreePlace(int nKind, int& x, int& y) const;
    // The nearest place from piece nIndex in direction nDir (DIR_...), along
    // its row or column, where it fits: other pieces are jumped over.
    BOOL NextPlaceInDirection(int nIndex, int nDir, int& x, int& y) const;

    // The cells in the position's text form (model/Position.h), rows
    // separated by one space; a cell no piece covers is '.'.
    std::string Rows() const;
    // The position, when all ten pieces are on the board; FALSE (pos
    // untouched) while any is in the tray.
    BOOL ToPosition(CPosition& pos) const;

    bool operator==(const CPlacement&) const = default;

private:
    void Sort();

    std::vector<CPlacedPiece> m_pieces;
};
