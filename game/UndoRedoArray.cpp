#include "game/UndoRedoArray.h"

#include "game/UndoRedoItem.h"
#include "model/Layout.h"

IMPLEMENT_SERIAL(CUndoRedoArray, CObArray, 1)

CUndoRedoArray::~CUndoRedoArray() { Clear(); }

void CUndoRedoArray::Add(CUndoRedoItem* pItem) {
    // A slot at m_nCurrent can still hold a move undone before this one.
    if (m_nCurrent < GetSize())
        delete GetAt(m_nCurrent);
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
        delete GetAt(i);  // empty slots hold nullptr
    SetSize(0);           // releases the storage
    m_nCurrent = 0;
    m_nTop = 0;
}
