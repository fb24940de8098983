// The undo and redo history of the current game: the moves made, in order.
// Moves 0 .. m_nCurrent - 1 are applied, m_nCurrent .. m_nTop - 1 undone and
// still replayable. Undo and Redo replay a move through the layout, so the
// history never stores a position. A move of one of the ten pieces in one of
// the four directions is kept as one byte (with the array's growth at most two),
// so a game of any length costs amortized constant time and almost no memory;
// a record of any other move is kept as it came.
#pragma once

#include "framework/ObArray.h"

#include <cstdint>
#include <map>
#include <vector>

class CLayout;
class CUndoRedoItem;

class CUndoRedoArray : public CObArray {
    DECLARE_SERIAL(CUndoRedoArray)
public:
    CUndoRedoArray() = default;
    ~CUndoRedoArray() override;

    // Takes ownership of pItem; every undone move is out of reach afterwards.
    void Add(CUndoRedoItem* pItem);
    // Each takes the next move back or replays it through the layout, outputs
    // its piece and direction, and returns whether the layout moved the piece:
    // FALSE when it refused (the exit of a won game cannot be taken back),
    // and FALSE with the outputs left alone when there is nothing to take back
    // or replay.
    BOOL Undo(int& nPieceID, int& nDirection);
    BOOL Redo(int& nPieceID, int& nDirection);
    BOOL CanUndo() const { return m_nCurrent > 0; }
    BOOL CanRedo() const { return m_nCurrent < m_nTop; }
    // Destroys every record and gives the storage back.
    void Clear();

    // Moves held (applied, undone, and discarded ones not yet overwritten), and
    // how many fit without a reallocation.
    INT_PTR GetSize() const { return INT_PTR(m_moves.size()); }
    INT_PTR GetCapacity() const { return INT_PTR(m_moves.capacity()); }

    int m_nCurrent = 0;
    int m_nTop = 0;
    CLayout* m_pLayout = nullptr;

private:
    // The base's slots are not used: the moves live in m_moves.
    using CObArray::Add;
    using CObArray::GetAt;
    using CObArray::SetAtGrow;

    struct CMove {
        int nPieceID;
        int nDirection;
        int nUndoDirection;
    };
    CMove MoveAt(int nIndex) const;
    void Release(int nIndex);

    // One byte a move: (piece - first piece) * 4 + (direction - left), or
    // kOtherMove for a record kept in m_otherMoves under its index.
    std::vector<std::uint8_t> m_moves;
    std::map<int, CUndoRedoItem*> m_otherMoves;
};
