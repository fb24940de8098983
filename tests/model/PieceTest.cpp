// The move rule of each kind of piece, and the big square's exit.
#include "model/BigSqure.h"
#include "model/HRectangle.h"
#include "model/SmallSqure.h"
#include "model/VRectangle.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace model_test;

struct Cell {
    int x;
    int y;
};

enum class Kind { small, hRect, vRect, big };

// The constructors set the width and height, while callers set the position. The caller owns the
// piece.
std::unique_ptr<CPiece> MakePiece(Kind kind) {
    switch (kind) {
    case Kind::small:
        return std::make_unique<CSmallSqure>();
    case Kind::hRect:
        return std::make_unique<CHRectangle>();
    case Kind::vRect:
        return std::make_unique<CVRectangle>();
    case Kind::big:
        return std::make_unique<CBigSqure>();
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

// A grid where only the piece's own cells are occupied; free cells hold 2,
// which counts as free like 1.
Grid GridAround(const CPiece& p) {
    // The piece must lie wholly on the board, as the cell index is not checked. Filling with 2
    // also exposes stray writes: a move writes 1 to the cells it leaves, so a cell wrongly freed
    // shows up as 1 where 2 was expected.
    Grid grid;
    grid.fill(2);
    for (int dx = 0; dx < p.m_nWidth; ++dx)
        for (int dy = 0; dy < p.m_nHeight; ++dy)
            grid[CellIndex(p.m_nX + dx, p.m_nY + dy)] = 0;
    return grid;
}

// Every piece starts at (1, 1), where it can move in each direction.
struct MoveRow {
    const char* name;
    Kind kind;
    int dir;
    // Cells covered both before and after the move are in neither list. A horizontal rectangle
    // going left from (1, 1) frees (2, 1) and enters (0, 1), while (1, 1) stays 0.
    std::vector<Cell> freed;    // set to 1
    std::vector<Cell> entered;  // must be free, set to 0
    Cell edge;                  // a place where the piece touches the border on that side
};

// For the big square going up, the edge is (0, 0) or (2, 0) and never (1, 0), where the same move
// would succeed as the exit.
const MoveRow kMoves[] = {
    {"small left", Kind::small, DIR_LEFT, {{1, 1}}, {{0, 1}}, {0, 2}},
    {"small right", Kind::small, DIR_RIGHT, {{1, 1}}, {{2, 1}}, {3, 2}},
    {"small up", Kind::small, DIR_UP, {{1, 1}}, {{1, 0}}, {2, 0}},
    {"small down", Kind::small, DIR_DOWN, {{1, 1}}, {{1, 2}}, {2, 4}},
    {"hrect left", Kind::hRect, DIR_LEFT, {{2, 1}}, {{0, 1}}, {0, 3}},
    {"hrect right", Kind::hRect, DIR_RIGHT, {{1, 1}}, {{3, 1}}, {2, 3}},
    {"hrect up", Kind::hRect, DIR_UP, {{1, 1}, {2, 1}}, {{1, 0}, {2, 0}}, {1, 0}},
    {"hrect down", Kind::hRect, DIR_DOWN, {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}, {0, 4}},
    {"vrect left", Kind::vRect, DIR_LEFT, {{1, 1}, {1, 2}}, {{0, 1}, {0, 2}}, {0, 3}},
    {"vrect right", Kind::vRect, DIR_RIGHT, {{1, 1}, {1, 2}}, {{2, 1}, {2, 2}}, {3, 0}},
    {"vrect up", Kind::vRect, DIR_UP, {{1, 2}}, {{1, 0}}, {3, 0}},
    {"vrect down", Kind::vRect, DIR_DOWN, {{1, 1}}, {{1, 3}}, {2, 3}},
    {"big left", Kind::big, DIR_LEFT, {{2, 1}, {2, 2}}, {{0, 1}, {0, 2}}, {0, 3}},
    {"big right", Kind::big, DIR_RIGHT, {{1, 1}, {1, 2}}, {{3, 1}, {3, 2}}, {2, 0}},
    {"big up", Kind::big, DIR_UP, {{1, 2}, {2, 2}}, {{1, 0}, {2, 0}}, {0, 0}},
    {"big up, right of the exit", Kind::big, DIR_UP, {{1, 2}, {2, 2}}, {{1, 0}, {2, 0}}, {2, 0}},
    {"big down", Kind::big, DIR_DOWN, {{1, 1}, {2, 1}}, {{1, 3}, {2, 3}}, {1, 3}},
};

// GoogleTest finds this by argument lookup and prints the row's name in messages in place of the
// raw bytes of the struct.
void PrintTo(const MoveRow& row, std::ostream* os) { *os << row.name; }

// Each row of kMoves runs through all three tests below: the free move, the blocked move and the
// border.
class PieceMove : public ::testing::TestWithParam<MoveRow> {};

TEST_P(PieceMove, ChangesExactlyTheListedCells) {
    const MoveRow& row = GetParam();
    auto piece = MakePiece(row.kind);
    piece->m_nX = 1;
    piece->m_nY = 1;
    const Grid before = GridAround(*piece);
    SetGrid(before);

    EXPECT_EQ(piece->Move(row.dir), 1);
    const int dx = row.dir == DIR_LEFT ? -1 : row.dir == DIR_RIGHT ? 1 : 0;
    const int dy = row.dir == DIR_UP ? -1 : row.dir == DIR_DOWN ? 1 : 0;
    EXPECT_EQ(piece->m_nX, 1 + dx);
    EXPECT_EQ(piece->m_nY, 1 + dy);
    // Starts from the grid before the move, so a change to any cell outside the two lists fails
    // the comparison.
    Grid expected = before;
    for (const Cell& c : row.freed)
        expected[CellIndex(c.x, c.y)] = 1;
    for (const Cell& c : row.entered)
        expected[CellIndex(c.x, c.y)] = 0;
    EXPECT_EQ(GridNow(), expected);
}

TEST_P(PieceMove, RefusedWhenAnyEnteringCellIsOccupied) {
    const MoveRow& row = GetParam();
    // Blocks one cell at a time, so a move that enters two cells must check both: the big square
    // going left is stopped once by (0, 1) and once by (0, 2).
    for (const Cell& blocked : row.entered) {
        SCOPED_TRACE(testing::Message() << "blocked (" << blocked.x << ", " << blocked.y << ")");
        auto piece = MakePiece(row.kind);
        piece->m_nX = 1;
        piece->m_nY = 1;
        Grid before = GridAround(*piece);
        before[CellIndex(blocked.x, blocked.y)] = 0;
        SetGrid(before);
        EXPECT_EQ(piece->Move(row.dir), 0);
        EXPECT_EQ(piece->m_nX, 1);
        EXPECT_EQ(piece->m_nY, 1);
        // A refusal must come before the first write, or cells already freed would show here.
        EXPECT_EQ(GridNow(), before);
    }
}

TEST_P(PieceMove, RefusedAtTheBorder) {
    const MoveRow& row = GetParam();
    auto piece = MakePiece(row.kind);
    piece->m_nX = row.edge.x;
    piece->m_nY = row.edge.y;
    // Every cell around the piece is free, so only the border can refuse the move. The big square
    // going right stands at x 2 and already covers column 3.
    const Grid before = GridAround(*piece);
    SetGrid(before);
    EXPECT_EQ(piece->Move(row.dir), 0);
    EXPECT_EQ(piece->m_nX, row.edge.x);
    EXPECT_EQ(piece->m_nY, row.edge.y);
    EXPECT_EQ(GridNow(), before);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PieceMove, ::testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveRow>& row) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and the row names hold spaces and a comma.
                             return tolvex::test::SafeTestName(row.param.name);
                         });

TEST(BigSqureExit, LeavesFromTheMiddleOfTheTopRowOnly) {
    CBigSqure big;
    big.m_nX = 1;
    big.m_nY = 0;
    const Grid before = GridAround(big);
    SetGrid(before);
    // Leaving counts as a move and returns 1, but only m_bOut changes; the coordinates and the
    // grid stay as they were.
    EXPECT_EQ(big.Move(DIR_UP), 1);
    EXPECT_EQ(big.m_bOut, 1);
    EXPECT_EQ(big.m_nX, 1);
    EXPECT_EQ(big.m_nY, 0);
    EXPECT_EQ(GridNow(), before);

    // Once out it is off the board: every move is refused, leaving included,
    // and nothing changes (an undo of the exit cannot bring it back).
    for (int dir : {DIR_DOWN, DIR_UP, DIR_LEFT, DIR_RIGHT}) {
        EXPECT_EQ(big.Move(dir), 0) << "direction " << dir;
        EXPECT_EQ(big.m_nX, 1);
        EXPECT_EQ(big.m_nY, 0);
        EXPECT_EQ(big.m_bOut, 1);
        EXPECT_EQ(GridNow(), before);
    }

    // Either side of the exit the top row is a plain border. The y is not set here, so the case
    // relies on a new piece standing at y 0.
    for (int x : {0, 2}) {
        CBigSqure aside;
        aside.m_nX = x;
        SetGrid(GridAround(aside));
        EXPECT_EQ(aside.Move(DIR_UP), 0) << "x " << x;
        EXPECT_EQ(aside.m_bOut, 0);
    }

    // As wide as the big square and in the same place, yet refused: the exit is for the big square
    // alone.
    CHRectangle horizontal;
    horizontal.m_nX = 1;
    SetGrid(GridAround(horizontal));
    EXPECT_EQ(horizontal.Move(DIR_UP), 0);
}

TEST(PlainPiece, NeverMoves) {
    CPiece piece;
    piece.m_nX = 1;
    piece.m_nY = 1;
    // The size is given by hand so that GridAround marks one cell. All four neighbours are then
    // free, and the refusals come from the base class's own Move.
    piece.m_nWidth = 1;
    piece.m_nHeight = 1;
    const Grid before = GridAround(piece);
    SetGrid(before);
    for (int dir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN})
        EXPECT_EQ(piece.Move(dir), 0);
    EXPECT_EQ(GridNow(), before);
}

TEST(PieceMove, PieceOffTheBoardNeverTouchesTheGrid) {
    // No file can put a piece here; the move still stays inside the grid.
    const Cell places[] = {{-1, 0}, {3, 0}, {0, 4}, {0, -1}, {100000, 3}};
    // Some of these moves would bring the piece back onto the board, such as left from (3, 0) to
    // (2, 0). They are refused too, because the cells it would free lie partly outside the grid.
    for (const Cell& at : places) {
        for (int dir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
            CBigSqure big;
            big.m_nX = at.x;
            big.m_nY = at.y;
            // GridAround would index outside the array for these places, so the whole grid is
            // simply made free; no occupied cell can then be the reason for a refusal.
            Grid free;
            free.fill(1);
            SetGrid(free);
            EXPECT_EQ(big.Move(dir), 0);
            EXPECT_EQ(GridNow(), free);
        }
    }
}

TEST(PieceClasses, AreSerializableWithSchemaOne) {
    const std::pair<const CRuntimeClass*, const char*> rows[] = {
        {RUNTIME_CLASS(CPiece), "CPiece"},         {RUNTIME_CLASS(CSmallSqure), "CSmallSqure"},
        {RUNTIME_CLASS(CBigSqure), "CBigSqure"},   {RUNTIME_CLASS(CHRectangle), "CHRectangle"},
        {RUNTIME_CLASS(CVRectangle), "CVRectangle"}, {RUNTIME_CLASS(CLayout), "CLayout"},
    };
    for (const auto& [runtimeClass, name] : rows) {
        EXPECT_STREQ(runtimeClass->m_lpszClassName, name);
        EXPECT_EQ(runtimeClass->m_wSchema, 1u);
        // The pieces derive from CPiece, while CPiece itself and CLayout derive directly from
        // CObject.
        EXPECT_EQ(runtimeClass->m_pBaseClass,
                  runtimeClass == RUNTIME_CLASS(CPiece) || runtimeClass == RUNTIME_CLASS(CLayout) ? RUNTIME_CLASS(CObject)
                                                                                      : RUNTIME_CLASS(CPiece));
        // CreateObject hands over a new object, which the unique_ptr deletes at the end of each
        // pass.
        std::unique_ptr<CObject> p(runtimeClass->CreateObject());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetRuntimeClass(), runtimeClass);
    }
    const std::tuple<std::unique_ptr<CPiece>, int, int> sizes[] = {
        {MakePiece(Kind::small), 1, 1}, {MakePiece(Kind::hRect), 2, 1},
        {MakePiece(Kind::vRect), 1, 2}, {MakePiece(Kind::big), 2, 2},
    };
    // Bound by reference because the tuples hold unique_ptrs, which cannot be copied. GridAround
    // relies on these sizes in the tests above.
    for (const auto& [p, w, h] : sizes) {
        EXPECT_EQ(p->m_nWidth, w);
        EXPECT_EQ(p->m_nHeight, h);
    }
}

}  // namespace
