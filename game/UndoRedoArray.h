// The undo and redo history of the current game: the moves made, in order.
// Slots 0 .. m_nCurrent - 1 are applied, m_nCurrent .. m_nTop - 1 undone and
// still replayable. Undo and Redo replay a move through the layout, so the
// history never stores a position. The slots hold shared records, one for
// each piece and direction, so a move costs one slot (8 bytes, with the
// array's growth a little more) and amortized constant time, however long
// the game.
#pragma once

#include "framework/ObArray.h"

class CLayout;
class CUndoRedoItem;

class CUndoRedoArray : public CObArray {
    DECLARE_SERIAL(CUndoRedoArray)
public:
    CUndoRedoArray() = default;
    ~CUndoRedoArray() override;

    // Takes ownership of pItem; every undone move is out of reach afterwards.
    void Add(CUndoRedoItem* pItem);
    // Each outputs the piece and the direction it actually moved, and leaves
    // the outputs alone when there is nothing to take back or replay.
    void Undo(int& nPieceID, int& nDirection);
    void Redo(int& nPieceID, int& nDirection);
    BOOL CanUndo() const { return m_nCurrent > 0; }
    BOOL CanRedo() const { return m_nCurrent < m_nTop; }
    // Destroys every record and gives the storage back.
    void Clear();

    int m_nCurrent = 0;
    int m_nTop = 0;
    CLayout* m_pLayout = nullptr;

private:
    // The base's Add would bypass the bookkeeping; only the history's own is used.
    using CObArray::Add;
};
