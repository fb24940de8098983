// The exact solver: the figures of the whole piece set, small positions whose
// answers can be checked by hand, shortest ways replayed through the layout,
// and the table checked against the move rule of the pieces.
#include "model/Solver.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace model_test;

constexpr const char* kHardest = "SSVS V.vV vHHv VBBS vBB.";

CPosition Rows(const char* rows) {
    CPosition pos;
    EXPECT_TRUE(CPosition::FromRows(rows, pos)) << rows;
    return pos;
}

TEST(Solver, KnowsThePieceSet) {
    const CSolver& solver = CSolver::Get();
    EXPECT_EQ(solver.GetCount(), 65880);
    int withWayOut = 0, most = 0;
    for (int i = 0; i < solver.GetCount(); ++i) {
        withWayOut += solver.GetDistanceAt(i) != NO_WAY_OUT;
        most = std::max(most, solver.GetDistanceAt(i));
    }
    EXPECT_EQ(withWayOut, 53954);
    EXPECT_EQ(most, 127);
    EXPECT_EQ(solver.GetDistance(CPosition()), 83);
    EXPECT_EQ(solver.GetDistance(Rows(kHardest)), 127);

    const int startSet = solver.GetComponentAt(solver.IndexOf(CPosition()));
    int reachable = 0;
    for (int i = 0; i < solver.GetCount(); ++i)
        reachable += solver.GetComponentAt(i) == startSet;
    EXPECT_EQ(reachable, 25955);
}

TEST(Solver, AnswersSmallPositions) {
    struct Row {
        const char* name;
        const char* rows;
        int distance;
        CSolverMove first;  // nID 0: none
        std::size_t neighbours;
    };
    // Small squares take the ids 1003, 1000, 1002, 1001 in board order,
    // vertical rectangles 1008, 1007, 1009, 1006.
    const Row rows[] = {
        {"big square in the gap: the exit step", "SBBS SBBS VHHV vVVv .vv.", 1, {1005, DIR_UP}, 2},
        {"gap free above the big square", "S..S VBBV vBBv VHHV vSSv", 2, {1005, DIR_UP}, 3},
        // The small square in the gap must go right twice; nothing else can
        // free both cells, and the big square has no other way up.
        {"small square blocks the big one", "VS.. vBBV VBBv vHHV SSSv", 4, {1003, DIR_RIGHT}, 2},
        // Only the small square at the bottom can move, into (3, 4) and back;
        // the big square never moves.
        {"no way out", "VHHV vV.v SvBB SVBB SvS.", NO_WAY_OUT, {}, 1},
        {"the start", ".HH. VSSV vSSv VBBV vBBv", 83, {}, 4},
    };
    const CSolver& solver = CSolver::Get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CPosition pos = Rows(row.rows);
        EXPECT_EQ(solver.GetDistance(pos), row.distance);
        EXPECT_EQ(solver.GetNeighbours(solver.IndexOf(pos)).size(), row.neighbours);
        CSolverMove move{-1, -1};
        const std::vector<CSolverMove> way = solver.GetShortestWay(pos);
        if (row.distance == NO_WAY_OUT) {
            EXPECT_FALSE(solver.GetNextStep(pos, move));
            EXPECT_EQ(move, (CSolverMove{-1, -1}));
            EXPECT_TRUE(way.empty());
            continue;
        }
        ASSERT_TRUE(solver.GetNextStep(pos, move));
        if (row.first.nID != 0) {
            EXPECT_EQ(move, row.first);
        }
        ASSERT_EQ(way.size(), std::size_t(row.distance));
        EXPECT_EQ(way.front(), move);
        EXPECT_EQ(way.back(), (CSolverMove{1005, DIR_UP}));
    }
}

// Plays a shortest way through the layout the game moves: every step is
// taken, each brings the distance one nearer, the last one wins.
void ExpectWayWins(CLayout& layout) {
    const CSolver& solver = CSolver::Get();
    const int distance = solver.GetDistance(CPosition::FromLayout(layout));
    ASSERT_NE(distance, NO_WAY_OUT);
    const std::vector<CSolverMove> way = solver.GetShortestWay(CPosition::FromLayout(layout));
    ASSERT_EQ(way.size(), std::size_t(distance));
    for (std::size_t k = 0; k < way.size(); ++k) {
        ASSERT_EQ(layout.m_bWon, 0) << "won before step " << k + 1;
        EXPECT_EQ(solver.GetDistance(CPosition::FromLayout(layout)), distance - int(k));
        ASSERT_EQ(layout.Move(way[k].nID, way[k].nDir), 1)
            << "step " << k + 1 << ": piece " << way[k].nID << " direction " << way[k].nDir;
    }
    EXPECT_EQ(layout.m_bWon, 1);
}

TEST(Solver, ShortestWaysWinInTheLayout) {
    {
        SCOPED_TRACE("the start, 83 steps");
        CLayout layout;
        ExpectWayWins(layout);
    }
    {
        SCOPED_TRACE("the hardest position, 127 steps");
        CLayout layout;
        Rows(kHardest).ToLayout(layout);
        EXPECT_EQ(GridNow(), GridOf(PlacesNow(layout)));
        ExpectWayWins(layout);
    }
    {
        // A file may give the pieces of one kind other ids: the way names them.
        SCOPED_TRACE("the start with small squares and vertical rectangles renumbered");
        CLayout layout;
        Places renumbered = kStart;
        std::swap(renumbered[1].id, renumbered[4].id);
        std::swap(renumbered[5].id, renumbered[8].id);
        SetPosition(layout, renumbered);
        ExpectWayWins(layout);
    }
}

TEST(Solver, NoWayOutWhereTheGameCannotCountTheWin) {
    const CSolver& solver = CSolver::Get();
    // The big square answers to another id: its exit would not end the game,
    // and the game refuses such a file (an id stands at a place of its kind).
    CPosition pos = Rows("SBBS SBBS VHHV vVVv .vv.");
    std::swap(pos.m_pieces[0].nID, pos.m_pieces[1].nID);
    EXPECT_FALSE(pos.IsSound());
    EXPECT_EQ(solver.GetDistance(pos), NO_WAY_OUT);
    CSolverMove move;
    EXPECT_FALSE(solver.GetNextStep(pos, move));

    // Not a position of the piece set at all.
    struct Row {
        const char* name;
        void (*change)(CPosition&);
    };
    const Row unsound[] = {
        {"two pieces on one cell", [](CPosition& p) { p.m_pieces[1].nX = p.m_pieces[2].nX; }},
        {"a piece off the board", [](CPosition& p) { p.m_pieces[9].nX = 3; }},
        {"an id twice", [](CPosition& p) { p.m_pieces[3].nID = p.m_pieces[4].nID; }},
        {"a piece of the wrong size", [](CPosition& p) { p.m_pieces[1].nWidth = 2; }},
    };
    for (const Row& row : unsound) {
        SCOPED_TRACE(row.name);
        CPosition bad;
        row.change(bad);
        EXPECT_FALSE(bad.IsSound());
        EXPECT_EQ(solver.IndexOf(bad), -1);
        EXPECT_EQ(solver.GetDistance(bad), NO_WAY_OUT);
        EXPECT_TRUE(solver.GetShortestWay(bad).empty());
    }
}

TEST(Solver, ReadsAndWritesTheTextForm) {
    EXPECT_EQ(Rows(".HH. VSSV vSSv VBBV vBBv"), CPosition());
    EXPECT_EQ(CPosition().Rows(), ".HH. VSSV vSSv VBBV vBBv");
    EXPECT_EQ(Rows(".HH.VSSVvSSvVBBVvBBv"), CPosition());  // spaces are optional

    const char* bad[] = {
        "",
        ".HH. VSSV vSSv VBBV vBB",         // 19 cells
        ".HH. VSSV vSSv VBBV vBBv .",      // 21 cells
        ".HX. VSSV vSSv VBBV vBBv",        // unknown letter
        ".HH. vSSV VSSv VBBV vBBv",        // a bottom half above its top
        ".HH. VSSV vS.v VBBV vBBv",        // a third free cell
        ".HH. VSSV vSBv VSBV vBBv",        // big square not whole
        "SHH. VSSV vSSv VBBV vBBv",        // five small squares
        ".H.H VSSV vSSv VBBV vBBv",        // horizontal rectangle in halves
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        CPosition pos = Rows(kHardest);
        const CPosition before = pos;
        EXPECT_FALSE(CPosition::FromRows(text, pos));
        EXPECT_EQ(pos, before);
    }
}

TEST(Solver, PositionKeysCountPiecesOfAKindAlike) {
    CPosition swapped;
    std::swap(swapped.m_pieces[1], swapped.m_pieces[2]);   // two small squares
    std::swap(swapped.m_pieces[5].nID, swapped.m_pieces[6].nID);
    EXPECT_EQ(swapped.Key(), CPosition().Key());
    CPosition moved;
    ASSERT_EQ(moved.Move(1008, DIR_UP), 1);
    EXPECT_NE(moved.Key(), CPosition().Key());
}

// The table against the rule of the pieces, for every position: its
// neighbours are what the moves of CPosition give, the text form and the
// index lead back to it, and its distance is one more than the least of its
// neighbours' (1 in the gap), so it is the least number of steps.
TEST(Solver, TableAgreesWithTheMoveRule) {
    const CSolver& solver = CSolver::Get();
    std::map<int, bool> componentHasExit;
    for (int i = 0; i < solver.GetCount(); ++i) {
        const CPosition pos = solver.GetPosition(i);
        ASSERT_TRUE(pos.IsSound());
        ASSERT_EQ(solver.IndexOf(pos), i);
        CPosition reread;
        ASSERT_TRUE(CPosition::FromRows(pos.Rows(), reread));
        ASSERT_EQ(reread, pos);

        std::set<int> byRule;
        for (const CPiecePlace& piece : pos.m_pieces) {
            for (int dir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
                CPosition next = pos;
                if (next.Move(piece.nID, dir))
                    byRule.insert(solver.IndexOf(next));
            }
        }
        const std::vector<int> neighbours = solver.GetNeighbours(i);
        ASSERT_EQ(std::set<int>(neighbours.begin(), neighbours.end()), byRule) << pos.Rows();
        ASSERT_EQ(neighbours.size(), byRule.size()) << pos.Rows();

        const int d = solver.GetDistanceAt(i);
        componentHasExit[solver.GetComponentAt(i)] |= bool(pos.IsAtExit());
        int least = 1000;
        for (int j : neighbours) {
            ASSERT_EQ(solver.GetComponentAt(j), solver.GetComponentAt(i));
            const int dj = solver.GetDistanceAt(j);
            ASSERT_EQ(dj == NO_WAY_OUT, d == NO_WAY_OUT) << pos.Rows();
            if (dj != NO_WAY_OUT)
                least = std::min(least, dj);
        }
        if (d != NO_WAY_OUT) {
            ASSERT_EQ(d, pos.IsAtExit() ? 1 : least + 1) << pos.Rows();
        }
    }
    EXPECT_EQ(int(componentHasExit.size()), solver.GetComponentCount());
    for (int i = 0; i < solver.GetCount(); ++i) {
        ASSERT_EQ(solver.GetDistanceAt(i) != NO_WAY_OUT, componentHasExit[solver.GetComponentAt(i)])
            << solver.GetPosition(i).Rows();
    }
}

// CPosition::Move is the layout's rule: checked on every slide of a sample
// of positions spread over the table.
TEST(Solver, PositionMovesAsTheLayoutDoes) {
    const CSolver& solver = CSolver::Get();
    CLayout layout;
    for (int i = 0; i < solver.GetCount(); i += 97) {
        const CPosition pos = solver.GetPosition(i);
        for (const CPiecePlace& piece : pos.m_pieces) {
            for (int dir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
                pos.ToLayout(layout);
                CPosition next = pos;
                const int moved = next.Move(piece.nID, dir);
                const bool atExit = pos.IsAtExit() && piece.nID == 1005 && dir == DIR_UP;
                ASSERT_EQ(layout.Move(piece.nID, dir), moved || atExit) << pos.Rows() << " " << piece.nID;
                ASSERT_EQ(CPosition::FromLayout(layout), next);
                ASSERT_EQ(GridNow(), GridOf(PlacesNow(layout)));
            }
        }
    }
}

}  // namespace
