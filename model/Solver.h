// The exact solver: the least number of one-cell steps from any position of
// the ten pieces to the win, and a shortest way there.
//
// It holds one table for the whole piece set: every position the ten pieces
// can take on the board (pieces of one kind alike), each with its distance to
// the win, found by one breadth-first search backwards from the positions
// with the big square in the exit gap. A question then costs one look-up, so
// the game can ask after every move. Distances count the exit step, as the
// step counter does: a position with the big square in the gap is 1 step
// from the win.
//
// Positions are told by index too: 0 to GetCount() - 1, in the order of
// their keys (CPosition::Key). Moves that come out name the real piece ids
// of the position asked about, as CLayout::Move takes them.
#pragma once

#include "model/Position.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int NO_WAY_OUT = -1;

class CSolver {
public:
    // The table of the program, built on first use and kept to the end.
    static const CSolver& Get();
    // Whether Get() has built its table yet (the game builds it only when first asked).
    static BOOL IsBuilt();
    // Builds a table of its own (a few milliseconds); Get() serves the game.
    CSolver();

    // The positions of the piece set on the board, and the index of one.
    int GetCount() const { return int(m_keys.size()); }
    CPosition GetPosition(int nIndex) const;  // ids as CPosition::FromRows gives them
    int IndexOf(const CPosition& pos) const;  // -1 unless pos.IsSound()
    // The key of a position (CPosition::Key), to look at its cells without building it.
    std::uint64_t GetKeyAt(int nIndex) const { return m_keys[std::size_t(nIndex)]; }

    // The least number of steps to the win, or NO_WAY_OUT. A position that
    // is not sound, or whose big square does not carry the big square's id
    // (the game would not count its exit as a win), has no way out.
    int GetDistance(const CPosition& pos) const;
    int GetDistanceAt(int nIndex) const;
    // The first step of a shortest way; FALSE, with move untouched, when
    // there is no way out.
    BOOL GetNextStep(const CPosition& pos, CSolverMove& move) const;
    // A whole shortest way, the exit step last; empty when there is none.
    std::vector<CSolverMove> GetShortestWay(const CPosition& pos) const;

    // The positions one slide away from a position (the exit is no position).
    std::vector<int> GetNeighbours(int nIndex) const;
    // Positions that reach one another by slides share one number, from 0 to
    // GetComponentCount() - 1.
    int GetComponentAt(int nIndex) const { return m_component[std::size_t(nIndex)]; }
    int GetComponentCount() const { return m_nComponents; }

private:
    // An open-addressed hash of the keys to their indexes.
    void BuildIndex();
    int IndexOfKey(std::uint64_t key) const;

    std::vector<std::uint64_t> m_keys;     // increasing
    std::vector<std::uint8_t> m_distance;  // by index; kNoWayOut where none
    std::vector<std::int32_t> m_component;
    int m_nComponents = 0;
    std::vector<std::int32_t> m_slots;  // index by key hash, -1 where empty
};
