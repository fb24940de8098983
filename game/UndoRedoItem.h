// One recorded move of the history: which piece went which way, and the way
// that takes it back. No position is stored.
#pragma once

#include "framework/Object.h"

#include <cstddef>

class CUndoRedoItem : public CObject {
    DECLARE_SERIAL(CUndoRedoItem)
public:
    CUndoRedoItem() = default;  // for dynamic creation; sets nothing
    CUndoRedoItem(int nPieceID, int nDirection);

    // Records come and go on every move (the history keeps shared ones and
    // destroys the record it is handed), so a few freed ones are kept for the
    // next. User-interface thread only, like the history.
    static void* operator new(std::size_t nSize);
    static void operator delete(void* p, std::size_t nSize) noexcept;

    int m_nPieceID;
    int m_nUndoDirection;
    int m_nDirection;
};
