// The line of play under moves, undos and redos, and the review's figures of
// a line: the distance after each step, the steps that went away from the
// exit, and the way out as the last step.
#include "game/LineOfPlay.h"
#include "game/Review.h"
#include "model/Solver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// From the starting position: VR0 up, SS2 left into the cell VR0 left, VR1 up.
constexpr CSolverMove kM1{1008, DIR_UP};
constexpr CSolverMove kM2{1002, DIR_LEFT};
constexpr CSolverMove kM3{1007, DIR_UP};

enum class Op { add, takeBack };
struct LineStep {
    Op op;
    CSolverMove move;  // for add
};
struct LineCase {
    const char* name;
    std::vector<LineStep> steps;
    std::vector<CSolverMove> line;
};

const LineCase kLineCases[] = {
    {"moves follow one another", {{Op::add, kM1}, {Op::add, kM2}, {Op::add, kM3}}, {kM1, kM2, kM3}},
    {"an undo takes the last step off, a redo puts it back",
     {{Op::add, kM1}, {Op::add, kM2}, {Op::takeBack, {}}, {Op::add, kM2}},
     {kM1, kM2}},
    {"a new move after undos replaces them",
     {{Op::add, kM1}, {Op::add, kM2}, {Op::takeBack, {}}, {Op::takeBack, {}}, {Op::add, kM3}},
     {kM3}},
    {"an undo with nothing on the line changes nothing", {{Op::takeBack, {}}, {Op::add, kM1}}, {kM1}},
};

TEST(LineOfPlayTest, UndoAndRedo) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        CLineOfPlay line;
        line.Start(CPosition());
        for (const LineStep& step : c.steps) {
            if (step.op == Op::add) line.Add(step.move.nID, step.move.nDir);
            else line.TakeBack();
        }
        EXPECT_EQ(line.GetSteps(), c.line);
        EXPECT_EQ(line.GetStart(), CPosition());
    }
    // A new start forgets the steps.
    CLineOfPlay line;
    line.Add(kM1.nID, kM1.nDir);
    CPosition pos;
    ASSERT_TRUE(CPosition::FromRows("SSVS V.vV vHHv VBBS vBB.", pos));
    line.Start(pos);
    EXPECT_TRUE(line.GetSteps().empty());
    EXPECT_EQ(line.GetStart(), pos);
}

// A line from start: the shortest way, with detours of one step away from
// the exit and back. Each detour is made at the first step from the one
// named in detourAfter on where some slide leads farther away (at some
// positions every slide keeps or shortens the distance).
CLineOfPlay LineWithDetours(const CPosition& start, const std::vector<int>& detourAfter, std::vector<int>& awaySteps) {
    const CSolver& solver = CSolver::Get();
    CLineOfPlay line;
    line.Start(start);
    CPosition pos = start;
    std::size_t detourCount = 0;
    const std::vector<CSolverMove> way = solver.GetShortestWay(start);
    auto detour = [&] {
        const int here = solver.GetDistance(pos);
        for (const CPiecePlace& piece : pos.m_pieces) {
            for (int dir = DIR_LEFT; dir <= DIR_DOWN; ++dir) {
                CPosition next = pos;
                if (next.Move(piece.nID, dir) == 0 || solver.GetDistance(next) <= here) continue;
                line.Add(piece.nID, dir);
                awaySteps.push_back(int(line.GetSteps().size()));
                line.Add(piece.nID, OppositeDirection(dir));
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < way.size(); ++i) {
        while (detourCount < detourAfter.size() && detourAfter[detourCount] <= int(i) && detour()) ++detourCount;
        line.Add(way[i].nID, way[i].nDir);
        if (i + 1 < way.size()) pos.Move(way[i].nID, way[i].nDir);
    }
    EXPECT_EQ(detourCount, detourAfter.size()) << "every detour found its place";
    return line;
}

TEST(ReviewTest, FiguresOfAGameWithDetours) {
    const CSolver& solver = CSolver::Get();
    struct Case {
        const char* rows;
        std::vector<int> detourAfter;
    };
    const Case cases[] = {
        {".HH. VSSV vSSv VBBV vBBv", {}},
        {".HH. VSSV vSSv VBBV vBBv", {0, 10, 10, 40}},
        {"SSVS V.vV vHHv VBBS vBB.", {5, 126}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CPosition start;
        ASSERT_TRUE(CPosition::FromRows(c.rows, start));
        std::vector<int> awaySteps;
        const CLineOfPlay line = LineWithDetours(start, c.detourAfter, awaySteps);
        const CReviewFigures figures = ReviewOf(line);
        const int least = solver.GetDistance(start);
        EXPECT_EQ(figures.nLeast, least);
        EXPECT_EQ(figures.nSteps, least + 2 * int(c.detourAfter.size()));
        EXPECT_TRUE(figures.bWon);
        EXPECT_EQ(figures.anAway, awaySteps);
        ASSERT_EQ(figures.anDistance.size(), std::size_t(figures.nSteps) + 1);
        EXPECT_EQ(figures.anDistance.front(), least);
        EXPECT_EQ(figures.anDistance.back(), 0);
        // Each distance is the solver's for the position after that step.
        for (int i = 0; i < figures.nSteps; ++i) {
            CPosition pos;
            ASSERT_TRUE(PositionAfterStep(line, i, pos));
            EXPECT_EQ(figures.anDistance[std::size_t(i)], solver.GetDistance(pos)) << "after step " << i;
        }
        // After the way out: the position the big square left from; nothing beyond.
        CPosition last;
        ASSERT_TRUE(PositionAfterStep(line, figures.nSteps, last));
        EXPECT_TRUE(last.IsAtExit());
        EXPECT_FALSE(PositionAfterStep(line, figures.nSteps + 1, last));
        EXPECT_FALSE(PositionAfterStep(line, -1, last));
    }
}

// A step to a position just as far from the win goes nowhere: no mark.
TEST(ReviewTest, AStepThatKeepsTheDistanceIsNoStepAway) {
    const CSolver& solver = CSolver::Get();
    for (int index = 0; index < solver.GetCount(); ++index) {
        const int here = solver.GetDistanceAt(index);
        if (here == NO_WAY_OUT) continue;
        const CPosition start = solver.GetPosition(index);
        for (const CPiecePlace& piece : start.m_pieces) {
            for (int dir = DIR_LEFT; dir <= DIR_DOWN; ++dir) {
                CPosition next = start;
                if (next.Move(piece.nID, dir) == 0 || solver.GetDistance(next) != here) continue;
                CLineOfPlay line;
                line.Start(start);
                line.Add(piece.nID, dir);
                line.Add(piece.nID, OppositeDirection(dir));
                const CReviewFigures figures = ReviewOf(line);
                EXPECT_EQ(figures.anDistance, (std::vector<int>{here, here, here}));
                EXPECT_TRUE(figures.anAway.empty());
                return;
            }
        }
    }
    FAIL() << "no slide that keeps the distance in the whole table";
}

TEST(ReviewTest, LinesThatDoNotReachTheWin) {
    // Nothing played: the start alone.
    CLineOfPlay line;
    line.Start(CPosition());
    CReviewFigures figures = ReviewOf(line);
    EXPECT_EQ(figures.nSteps, 0);
    EXPECT_EQ(figures.anDistance, std::vector<int>{83});
    EXPECT_FALSE(figures.bWon);

    // A step the position does not take ends the line before it.
    line.Add(kM1.nID, kM1.nDir);
    line.Add(kM1.nID, kM1.nDir);  // VR0 is at the top already
    line.Add(kM2.nID, kM2.nDir);
    figures = ReviewOf(line);
    EXPECT_EQ(figures.nSteps, 1);
    EXPECT_EQ(figures.anDistance.size(), 2u);

    // A position with no way out: no distances to compare, no step away.
    CPosition stuck;
    for (int index = 0; index < CSolver::Get().GetCount(); ++index) {
        if (CSolver::Get().GetDistanceAt(index) == NO_WAY_OUT) {
            stuck = CSolver::Get().GetPosition(index);
            break;
        }
    }
    ASSERT_EQ(CSolver::Get().GetDistance(stuck), NO_WAY_OUT);
    line.Start(stuck);
    for (int n = 0; n < 6; ++n) {
        for (const CPiecePlace& piece : stuck.m_pieces) {
            bool moved = false;
            for (int dir = DIR_LEFT; dir <= DIR_DOWN; ++dir) {
                CPosition next = stuck;
                if (next.Move(piece.nID, dir) != 0) {
                    line.Add(piece.nID, dir);
                    stuck = next;
                    moved = true;
                    break;
                }
            }
            if (moved) break;
        }
    }
    figures = ReviewOf(line);
    EXPECT_GT(figures.nSteps, 0);
    EXPECT_EQ(figures.nLeast, NO_WAY_OUT);
    EXPECT_TRUE(figures.anAway.empty());
    for (int d : figures.anDistance) EXPECT_EQ(d, NO_WAY_OUT);
}

}  // namespace
