// The puzzle collection: the checked-in table is what the generator makes,
// and every rating is the solver's.
#include "model/Position.h"
#include "model/Puzzles.h"
#include "model/Solver.h"
#include "tools/puzzles/PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Holds the checked-in puzzle table against the two sources it must agree with: the generator,
// whose output is compared with the source file as text, and the solver, which is asked again for
// each puzzle's distance. The remaining tests look at the collection as a whole: order, spread of
// difficulty, names, and repeats. Puzzles are turned from text rows into a CPosition first, since
// the solver works on positions.
std::string ReadSourceFile(const char* relative) {
    std::ifstream in(std::string(TOLVEX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A parse failure is recorded but does not stop the test. FromRows then leaves pos alone, so the
// caller gets the starting position.
CPosition PositionOf(const CPuzzle& puzzle) {
    CPosition pos;
    EXPECT_TRUE(CPosition::FromRows(puzzle.pszRows, pos)) << puzzle.pszName;
    return pos;
}

TEST(PuzzleTable, IsWhatTheGeneratorMakes) {
    const std::string checkedIn = ReadSourceFile("model/PuzzleTable.cpp");
    // A file that cannot be opened reads as an empty string, so this tells a wrong path from an
    // outdated table.
    ASSERT_FALSE(checkedIn.empty());
    EXPECT_EQ(MakePuzzleTable(CSolver::Get()), checkedIn)
        << "run: cmake --build build --target tolvex_update_puzzles";
}

TEST(PuzzleTable, EveryRatingIsTheSolversLeastNumberOfSteps) {
    const CSolver& solver = CSolver::Get();
    for (const CPuzzle& puzzle : PuzzleCollection())
        EXPECT_EQ(solver.GetDistance(PositionOf(puzzle)), puzzle.nLeastSteps) << puzzle.pszName;
    EXPECT_EQ(StartingPuzzle().nLeastSteps, 83);
    EXPECT_EQ(solver.GetDistance(PositionOf(StartingPuzzle())), 83);
    // Key() treats pieces of one kind alike, so this compares the arrangement and not which id
    // stands where.
    EXPECT_EQ(PositionOf(StartingPuzzle()).Key(), CPosition().Key());
}

TEST(PuzzleTable, SpansTheRangeFromEasyToTheHardestOfAll) {
    const auto puzzles = PuzzleCollection();
    // Fatal, because front() and back() below need a collection that is not empty.
    ASSERT_GE(puzzles.size(), 40u);
    EXPECT_GE(puzzles.front().nLeastSteps, 10);
    EXPECT_LE(puzzles.front().nLeastSteps, 12);
    EXPECT_EQ(puzzles.back().nLeastSteps, 127);
    int largestGap = 0;
    for (std::size_t i = 1; i < puzzles.size(); ++i) {
        EXPECT_LE(puzzles[i - 1].nLeastSteps, puzzles[i].nLeastSteps) << "sorted by difficulty";
        largestGap = std::max(largestGap, puzzles[i].nLeastSteps - puzzles[i - 1].nLeastSteps);
    }
    EXPECT_LE(largestGap, 5) << "no stretch of the range is left out";
}

TEST(PuzzleTable, EachStartLeavesTheBigSquareAWayToGoAndNoPuzzleComesTwice) {
    const CSolver& solver = CSolver::Get();
    std::set<std::string> names;
    // Seeded with the starting position, so a puzzle that repeats it fails the insert below like
    // any other duplicate.
    std::set<int> positions{solver.IndexOf(CPosition())};
    std::set<int> sets;
    for (const CPuzzle& puzzle : PuzzleCollection()) {
        const CPosition pos = PositionOf(puzzle);
        EXPECT_GE(pos.m_pieces[0].nY, 1) << puzzle.pszName << ": the big square is in the top row";
        // A plain word: it is also the puzzle's key in the profile.
        const std::string name = puzzle.pszName;
        EXPECT_FALSE(name.empty());
        for (char ch : name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_NE(name, StartingPuzzle().pszName);
        // Neither the same position nor its mirror image twice, nor the starting position.
        const int index = solver.IndexOf(pos);
        ASSERT_GE(index, 0) << puzzle.pszName;
        EXPECT_TRUE(positions.insert(index).second) << puzzle.pszName << " repeats a position";
        const int mirror = MirrorIndex(solver, index);
        // A symmetrical position is its own mirror image; inserting its index again would report a
        // repeat that is none.
        if (mirror != index) {
            EXPECT_TRUE(positions.insert(mirror).second) << puzzle.pszName << " is a mirror image";
        }
        sets.insert(solver.GetComponentAt(index));
    }
    // The large sets and the smaller ones whose starts are worth a puzzle.
    EXPECT_GE(sets.size(), 5u);
}

}  // namespace
