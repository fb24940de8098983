// Random puzzles: the figures offered are exactly the ratings that positions
// with the big square below the top row have, every draw has exactly the
// figure asked for, and the draw is even over the positions of that figure.
#include "model/RandomPuzzle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The figures found another way: through the positions themselves.
std::map<int, int> CountsByFigure(const CSolver& solver) {
    std::map<int, int> counts;
    for (int i = 0; i < solver.GetCount(); ++i) {
        const CPosition pos = solver.GetPosition(i);
        const int distance = solver.GetDistanceAt(i);
        if (pos.m_pieces[0].nY >= 1 && distance >= 10)
            ++counts[distance];
    }
    return counts;
}

TEST(RandomPuzzle, OffersEveryRatingFromTenUpThatAPuzzleCanHave) {
    const CSolver& solver = CSolver::Get();
    const std::map<int, int> expected = CountsByFigure(solver);
    std::vector<int> expectedFigures;
    for (const auto& [figure, count] : expected) expectedFigures.push_back(figure);

    const std::vector<int> figures = RandomPuzzleFigures(solver);
    EXPECT_EQ(figures, expectedFigures);
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures.front(), 10);
    EXPECT_EQ(figures.back(), 127);
    for (int figure = 0; figure <= 130; ++figure) {
        const auto it = expected.find(figure);
        EXPECT_EQ(CountRandomPuzzles(solver, figure), it != expected.end() ? it->second : 0) << figure;
    }
}

TEST(RandomPuzzle, EveryDrawHasExactlyTheFigureAskedFor) {
    const CSolver& solver = CSolver::Get();
    std::mt19937_64 engine(20270102);
    for (int figure : RandomPuzzleFigures(solver)) {
        for (int draw = 0; draw < 4; ++draw) {
            CPosition pos;
            ASSERT_TRUE(ChooseRandomPuzzle(solver, figure, engine, pos)) << figure;
            EXPECT_TRUE(pos.IsSound()) << figure;
            EXPECT_GE(pos.m_pieces[0].nY, 1) << figure << ": the big square is below the top row";
            EXPECT_EQ(solver.GetDistance(pos), figure);
        }
    }
    // Figures no puzzle has leave the position alone.
    for (int figure : {-1, 0, 1, 9, 128, 1000}) {
        CPosition pos;
        pos.m_pieces[0].nX = 0;  // a mark: untouched means still there
        const CPosition before = pos;
        EXPECT_FALSE(ChooseRandomPuzzle(solver, figure, engine, pos)) << figure;
        EXPECT_EQ(pos, before) << figure;
    }
}

// The draw is even: over many draws of one figure every position of it comes,
// each about as often as the others (the seed is fixed, so the run is the same
// every time; the bounds are wide for a fair draw and far too narrow for one
// that favours the start of the table).
TEST(RandomPuzzle, TheDrawIsEvenOverThePositionsOfTheFigure) {
    const CSolver& solver = CSolver::Get();
    std::mt19937_64 engine(7);
    for (int figure : {127, 121}) {  // 4 and 11 positions
        const int count = CountRandomPuzzles(solver, figure);
        ASSERT_GT(count, 1) << figure;
        const int draws = 100 * count;
        std::map<int, int> seen;
        for (int d = 0; d < draws; ++d) {
            CPosition pos;
            ASSERT_TRUE(ChooseRandomPuzzle(solver, figure, engine, pos));
            ++seen[solver.IndexOf(pos)];
        }
        EXPECT_EQ(int(seen.size()), count) << figure << ": every position of the figure is drawn";
        for (const auto& [index, times] : seen) {
            EXPECT_GT(times, 50) << figure << " index " << index;
            EXPECT_LT(times, 150) << figure << " index " << index;
        }
    }
}

}  // namespace
