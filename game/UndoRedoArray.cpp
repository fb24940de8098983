#include "game/UndoRedoArray.h"

#include "game/UndoRedoItem.h"
#include "model/Layout.h"

#include <memory>

IMPLEMENT_SERIAL(CUndoRedoArray, CObArray, 1)

namespace {

// A record holds nothing but its piece and direction, and a game has only
// forty of those. The history keeps one shared record for each and fills its
// slots with those, so a move costs its slot alone rather than a heap object
// of its own; a record of any other move is kept as it came.
constexpr int kSharedDirections = DIR_DOWN;  // DIR_LEFT .. DIR_DOWN
constexpr int kSharedPieces = PIECE_ID_LAST - PIECE_ID_FIRST + 1;

// Made once and never destroyed, so a history may outlive anything static.
CUndoRedoItem* SharedRecords() {
    static CUndoRedoItem* const s_pRecords = [] {
        auto* p = new CUndoRedoItem[kSharedPieces * kSharedDirections];
        for (int i = 0; i < kSharedPieces * kSharedDirections; ++i) {
            std::destroy_at(&p[i]);
            std::construct_at(&p[i], PIECE_ID_FIRST + i / kSharedDirections, DIR_LEFT + i % kSharedDirections);
        }
        return p;
    }();
    return s_pRecords;
}

CUndoRedoItem* SharedRecord(const CUndoRedoItem& item) {
    const int nPiece = item.m_nPieceID - PIECE_ID_FIRST;
    const int nDir = item.m_nDirection - DIR_LEFT;
    if (nPiece < 0 || nPiece >= kSharedPieces || nDir < 0 || nDir >= kSharedDirections)
        return nullptr;
    CUndoRedoItem* pShared = &SharedRecords()[nPiece * kSharedDirections + nDir];
    return pShared->m_nUndoDirection == item.m_nUndoDirection ? pShared : nullptr;
}

bool IsShared(const CObject* pObject) {
    const CUndoRedoItem* pFirst = SharedRecords();
    const auto* p = static_cast<const CUndoRedoItem*>(pObject);
    return p >= pFirst && p < pFirst + kSharedPieces * kSharedDirections;
}

// Destroys a record that the history owns; shared ones stay.
void Release(CObject* pObject) {
    if (pObject != nullptr && !IsShared(pObject))
        delete pObject;
}

}  // namespace

CUndoRedoArray::~CUndoRedoArray() { Clear(); }

void CUndoRedoArray::Add(CUndoRedoItem* pItem) {
    // The history owns pItem from here: a move it has a shared record for is
    // stored as that record and pItem is destroyed at once.
    if (CUndoRedoItem* pShared = SharedRecord(*pItem)) {
        delete pItem;
        pItem = pShared;
    }
    // A slot at m_nCurrent can still hold a move undone before this one.
    if (m_nCurrent < GetSize())
        Release(GetAt(m_nCurrent));
    SetAtGrow(m_nCurrent, pItem);  // geometric growth: amortized constant time
    ++m_nCurrent;
    m_nTop = m_nCurrent;
}

void CUndoRedoArray::Undo(int& nPieceID, int& nDirection) {
    if (m_nCurrent == 0)
        return;
    --m_nCurrent;
    const auto* pItem = static_cast<const CUndoRedoItem*>(GetAt(m_nCurrent));
    nPieceID = pItem->m_nPieceID;
    nDirection = pItem->m_nUndoDirection;
    // Every recorded move was made on this position, so its opposite fits.
    m_pLayout->Move(nPieceID, nDirection);
}

void CUndoRedoArray::Redo(int& nPieceID, int& nDirection) {
    if (m_nCurrent >= m_nTop)
        return;
    const auto* pItem = static_cast<const CUndoRedoItem*>(GetAt(m_nCurrent));
    nPieceID = pItem->m_nPieceID;
    nDirection = pItem->m_nDirection;
    m_pLayout->Move(nPieceID, nDirection);
    ++m_nCurrent;
}

void CUndoRedoArray::Clear() {
    for (INT_PTR i = 0; i < GetSize(); ++i)
        Release(GetAt(i));  // empty slots hold nullptr
    SetSize(0);             // releases the storage
    m_nCurrent = 0;
    m_nTop = 0;
}
