#include "game/UndoRedoItem.h"

#include "model/Piece.h"

IMPLEMENT_SERIAL(CUndoRedoItem, CObject, 1)

namespace {

constexpr int OppositeDirection(int nDirection) {
    switch (nDirection) {
    case DIR_LEFT: return DIR_RIGHT;
    case DIR_RIGHT: return DIR_LEFT;
    case DIR_UP: return DIR_DOWN;
    case DIR_DOWN: return DIR_UP;
    default: return 0;  // no move to take back
    }
}

}  // namespace

CUndoRedoItem::CUndoRedoItem(int nPieceID, int nDirection)
    : m_nPieceID(nPieceID), m_nUndoDirection(OppositeDirection(nDirection)), m_nDirection(nDirection) {}
