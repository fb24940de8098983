#include "game/UndoRedoArray.h"

#include "game/UndoRedoItem.h"
#include "model/Layout.h"

IMPLEMENT_SERIAL(CUndoRedoArray, CObArray, 1)

namespace {

constexpr int kDirections = DIR_DOWN - DIR_LEFT + 1;  // DIR_LEFT .. DIR_DOWN
constexpr int kPieces = PIECE_ID_LAST - PIECE_ID_FIRST + 1;
constexpr std::uint8_t kOtherMove = 0xFF;
static_assert(kPieces * kDirections < kOtherMove);

// The byte of a move of one of the pieces in one of the four directions whose
// record takes it back the usual way, or kOtherMove.
std::uint8_t CodeOf(const CUndoRedoItem& item) {
    const int nPiece = item.m_nPieceID - PIECE_ID_FIRST;
    const int nDir = item.m_nDirection - DIR_LEFT;
    if (nPiece < 0 || nPiece >= kPieces || nDir < 0 || nDir >= kDirections)
        return kOtherMove;
    if (OppositeDirection(item.m_nDirection) != item.m_nUndoDirection)
        return kOtherMove;
    return std::uint8_t(nPiece * kDirections + nDir);
}

}  // namespace

CUndoRedoArray::~CUndoRedoArray() { Clear(); }

CUndoRedoArray::CMove CUndoRedoArray::MoveAt(int nIndex) const {
    const std::uint8_t nCode = m_moves[std::size_t(nIndex)];
    if (nCode == kOtherMove) {
        const CUndoRedoItem* pItem = m_otherMoves.at(nIndex);
        return {pItem->m_nPieceID, pItem->m_nDirection, pItem->m_nUndoDirection};
    }
    const int nDirection = DIR_LEFT + nCode % kDirections;
    return {PIECE_ID_FIRST + nCode / kDirections, nDirection, OppositeDirection(nDirection)};
}

void CUndoRedoArray::Release(int nIndex) {
    if (m_moves[std::size_t(nIndex)] != kOtherMove)
        return;
    const auto it = m_otherMoves.find(nIndex);
    delete it->second;
    m_otherMoves.erase(it);
}

void CUndoRedoArray::Add(CUndoRedoItem* pItem) {
    // The history owns pItem from here: a move it has a byte for is kept as
    // that byte and pItem is destroyed at once.
    const std::uint8_t nCode = CodeOf(*pItem);
    // The place at m_nCurrent can still hold a move undone before this one.
    if (m_nCurrent < GetSize())
        Release(m_nCurrent);
    if (m_nCurrent == GetSize())
        m_moves.push_back(nCode);  // geometric growth: amortized constant time
    else
        m_moves[std::size_t(m_nCurrent)] = nCode;
    if (nCode == kOtherMove)
        m_otherMoves[m_nCurrent] = pItem;
    else
        delete pItem;
    ++m_nCurrent;
    m_nTop = m_nCurrent;
}

BOOL CUndoRedoArray::Undo(int& nPieceID, int& nDirection) {
    if (m_nCurrent == 0)
        return FALSE;
    --m_nCurrent;
    const CMove move = MoveAt(m_nCurrent);
    nPieceID = move.nPieceID;
    nDirection = move.nUndoDirection;
    return m_pLayout->Move(nPieceID, nDirection) != 0;
}

BOOL CUndoRedoArray::Redo(int& nPieceID, int& nDirection) {
    if (m_nCurrent >= m_nTop)
        return FALSE;
    const CMove move = MoveAt(m_nCurrent);
    nPieceID = move.nPieceID;
    nDirection = move.nDirection;
    ++m_nCurrent;
    return m_pLayout->Move(nPieceID, nDirection) != 0;
}

void CUndoRedoArray::Clear() {
    for (const auto& [nIndex, pItem] : m_otherMoves)
        delete pItem;
    m_otherMoves.clear();
    std::vector<std::uint8_t>().swap(m_moves);  // gives the storage back
    m_nCurrent = 0;
    m_nTop = 0;
}
