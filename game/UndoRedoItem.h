// One recorded move of the history: which piece went which way, and the way
// that takes it back. No position is stored.
#pragma once

#include "framework/Object.h"

class CUndoRedoItem : public CObject {
    DECLARE_SERIAL(CUndoRedoItem)
public:
    CUndoRedoItem() = default;  // for dynamic creation; sets nothing
    CUndoRedoItem(int nPieceID, int nDirection);

    int m_nPieceID;
    int m_nUndoDirection;
    int m_nDirection;
};
