/*
 * Keeps up to 16 freed move records in a linked list and hands them out again, last freed first,
 * before turning to the global heap.
 */
#include "game/UndoRedoItem.h"

#include "model/Piece.h"

#include <new>

IMPLEMENT_SERIAL(CUndoRedoItem, CObject, 1)

namespace {

struct CFreeRecord {
    CFreeRecord* pNext;
};
CFreeRecord* s_pFreeRecords = nullptr;
int s_nFreeRecords = 0;
constexpr int kMaxFreeRecords = 16;

}  // namespace

void* CUndoRedoItem::operator new(std::size_t nSize) {
    // A derived class of another size bypasses the list, whose blocks have exactly this class's
    // size.
    if (nSize == sizeof(CUndoRedoItem) && s_pFreeRecords != nullptr) {
        CFreeRecord* p = s_pFreeRecords;
        s_pFreeRecords = p->pNext;
        --s_nFreeRecords;
        return p;
    }
    return ::operator new(nSize);
}

void CUndoRedoItem::operator delete(void* p, std::size_t nSize) noexcept {
    if (p == nullptr)
        return;
    if (nSize == sizeof(CUndoRedoItem) && s_nFreeRecords < kMaxFreeRecords) {
        // The link is built inside the freed block itself, so the list allocates nothing.
        s_pFreeRecords = new (p) CFreeRecord{s_pFreeRecords};
        ++s_nFreeRecords;
        return;
    }
    ::operator delete(p);
}

CUndoRedoItem::CUndoRedoItem(int nPieceID, int nDirection)
    : m_nPieceID(nPieceID), m_nUndoDirection(OppositeDirection(nDirection)), m_nDirection(nDirection) {}
