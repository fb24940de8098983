// The board's integer rules: geometry, the drag-to-move rule and the memory of
// the double-click direction.
#include "board/BoardGeometry.h"
#include "board/KeyboardRules.h"
#include "board/MoveRules.h"
#include "board/PieceLook.h"
#include "framework/Defs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string DirNames(const std::vector<int>& dirs) {
    std::string s;
    for (int d : dirs) s += "?LRUD"[d >= 1 && d <= 4 ? d : 0];
    return s;
}

TEST(BoardGeometry, InitialCellsAreSixthAndSeventhOfTheOuterSize) {
    struct Case { int w, h; CBoardGeometry expected; };
    const Case cases[] = {
        {362, 457, {60, 65, 60, 65}},
        {365, 461, {60, 65, 60, 65}},  // remainders are dropped
        {480, 600, {80, 85, 80, 85}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialBoardGeometry(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

TEST(BoardGeometry, SizeChangeScalesEachAxisFromTheInitialValues) {
    const CBoardGeometry initial = InitialBoardGeometry(362, 457);
    struct Case { int cx, cy; CBoardGeometry expected; };
    const Case cases[] = {
        {360, 455, {59, 64, 59, 64}},    // same window: client vs outer size
        {362, 457, {60, 65, 60, 65}},
        {724, 914, {120, 130, 120, 130}},
        {724, 455, {120, 64, 120, 64}},  // x and y independent
        {181, 228, {30, 32, 30, 32}},    // 32.43 cut toward zero
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledBoardGeometry(initial, 362, 457, c.cx, c.cy), c.expected) << c.cx << " x " << c.cy;
}

TEST(BoardGeometry, BorderLinesFrameTheBoardAndLeaveTheGap) {
    const auto lines = BoardBorderLines({60, 65, 60, 65});
    const CBorderLine expected[] = {
        {1014, CRect(118, 0, 120, 65)},    // left post
        {1015, CRect(58, 63, 118, 65)},    // top edge left of the gap
        {1016, CRect(58, 63, 60, 392)},    // left edge
        {1017, CRect(58, 390, 302, 392)},  // bottom edge
        {1018, CRect(300, 63, 302, 392)},  // right edge
        {1019, CRect(240, 63, 302, 65)},   // top edge right of the gap
        {1020, CRect(240, 0, 242, 65)},    // right post
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].m_nID, expected[i].m_nID) << i;
        const CRect& a = lines[i].m_rect;
        const CRect& e = expected[i].m_rect;
        EXPECT_EQ(a, e) << expected[i].m_nID << ": " << a.left << "," << a.top << "," << a.right << "," << a.bottom;
    }
}

TEST(BoardGeometry, PieceButtonLeavesAOnePixelSeam) {
    const CBoardGeometry g{60, 65, 60, 65};
    struct Case { int x, y, w, h; CRect expected; };
    const Case cases[] = {
        {1, 0, 2, 2, CRect(120, 65, 239, 194)},  // big square
        {0, 1, 1, 2, CRect(60, 130, 119, 259)},  // vertical rectangle
        {1, 4, 2, 1, CRect(120, 325, 239, 389)}, // horizontal rectangle
        {3, 4, 1, 1, CRect(240, 325, 299, 389)}, // small square, bottom right
        {1, -2, 2, 2, CRect(120, -65, 239, 64)}, // big square gone out of the gap
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieceButtonRect(g, c.x, c.y, c.w, c.h), c.expected) << c.x << "," << c.y;
}

TEST(BoardGeometry, OneCellShiftFollowsTheDirection) {
    const CBoardGeometry g{59, 64, 59, 64};
    EXPECT_EQ(OneCellShift(g, DIR_LEFT), CSize(-59, 0));
    EXPECT_EQ(OneCellShift(g, DIR_RIGHT), CSize(59, 0));
    EXPECT_EQ(OneCellShift(g, DIR_UP), CSize(0, -64));
    EXPECT_EQ(OneCellShift(g, DIR_DOWN), CSize(0, 64));
}

TEST(DragRule, StepCountsCompareExactHalves) {
    struct Case { int delta, cell, expected; };
    const Case cases[] = {
        {0, 60, 0},  {29, 60, 0},  {30, 60, 1},  {-30, 60, 1}, {89, 60, 1},
        {-89, 60, 1}, {90, 60, 2}, {400, 60, 2}, {-400, 60, 2},
        {32, 65, 0}, {-32, 65, 0}, {33, 65, 1}, {97, 65, 1}, {98, 65, 2}, {-98, 65, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragStepCount(c.delta, c.cell), c.expected) << c.delta << " over " << c.cell;
}

TEST(DragRule, VectorPacksSigned16BitHalves) {
    const LPARAM l = PackDragVector(-5, 3);
    EXPECT_EQ(static_cast<DWORD>(l) & 0xFFFF, 0xFFFBu);
    EXPECT_EQ((static_cast<DWORD>(l) >> 16) & 0xFFFF, 3u);
    EXPECT_EQ(PackDragVector(0, 0), 0);
    struct Case { int dx, dy; };
    for (const Case& c : {Case{-5, 3}, Case{300, -200}, Case{-32768, 32767}, Case{0, -1}}) {
        const CDragVector v = UnpackDragVector(PackDragVector(c.dx, c.dy));
        EXPECT_EQ(v.dx, c.dx);
        EXPECT_EQ(v.dy, c.dy);
    }
}

// The moves a drag asks for (c = 60, r = 65), each move answered in turn from
// a script; a call beyond the script is a fault.
TEST(DragRule, MovesFollowTheStepTable) {
    struct Case { int dx, dy; std::vector<int> answers; std::string tried; int moved; };
    const Case cases[] = {
        {29, 0, {}, "", 0},
        {0, 32, {}, "", 0},
        {30, 0, {1}, "R", 1},
        {-89, 0, {1}, "L", 1},
        {0, -40, {0}, "U", 0},
        {90, 0, {1, 1}, "RR", 2},
        {90, 0, {0}, "R", 0},       // first step refused: no second try
        {400, 0, {1, 0}, "RR", 1},  // never more than two
        {0, 98, {0}, "D", 0},
        {-70, 70, {1, 1}, "LD", 2},
        {-70, 70, {1, 0}, "LD", 1},
        {-70, 70, {0, 1, 1}, "LDL", 2},  // left taken: down, then left
        {-70, 70, {0, 0}, "LD", 0},
        {130, 100, {1, 1}, "RR", 2},  // vertical part dropped
        {40, -200, {1, 1}, "UU", 2},  // horizontal part dropped
        {-100, -100, {1, 1}, "LL", 2},
    };
    for (const Case& c : cases) {
        std::vector<int> tried;
        std::size_t next = 0;
        const int moved = RunDragMoves(c.dx, c.dy, 60, 65, [&](int dir) {
            tried.push_back(dir);
            if (next >= c.answers.size()) {
                ADD_FAILURE() << "unexpected move for " << c.dx << "," << c.dy;
                return 0;
            }
            return c.answers[next++];
        });
        EXPECT_EQ(DirNames(tried), c.tried) << c.dx << "," << c.dy;
        EXPECT_EQ(moved, c.moved) << c.dx << "," << c.dy;
    }
}

// One game's double clicks and drags in a row: which directions each attempt
// tries, what it returns and what the view remembers afterwards.
TEST(DoubleClickChoice, RemembersPieceAndDirection) {
    struct Step {
        const char* what;
        int piece, dir;
        std::string open;  // directions in which the piece can move now
        std::string tried;
        int result, lastPiece, lastDir;
    };
    const Step steps[] = {
        {"first double click, right or down open", 1003, DIR_AUTO, "RD", "LUR", 1, 1003, DIR_RIGHT},
        {"again: left is the way back, not tried", 1003, DIR_AUTO, "LD", "URD", 1, 1003, DIR_DOWN},
        {"only the way back open: taken", 1003, DIR_AUTO, "U", "LRDU", 1, 1003, DIR_UP},
        {"all closed: direction reversed anyway", 1003, DIR_AUTO, "", "LURD", 0, 1003, DIR_DOWN},
        {"stuck other piece: memory kept", 1000, DIR_AUTO, "", "LURD", 0, 1003, DIR_DOWN},
        {"refused drag: memory kept", 1000, DIR_UP, "", "U", 0, 1003, DIR_DOWN},
        {"successful drag forgets the piece", 1003, DIR_LEFT, "L", "L", 1, 0, DIR_DOWN},
        {"same piece starts afresh", 1003, DIR_AUTO, "R", "LUR", 1, 1003, DIR_RIGHT},
        {"another piece starts afresh", 1009, DIR_AUTO, "L", "L", 1, 1009, DIR_LEFT},
    };
    int lastPiece = 0;
    int lastDir = 0;
    for (const Step& s : steps) {
        std::vector<int> tried;
        const int result = TryBoardMove(s.piece, s.dir, lastPiece, lastDir, [&](int dir) {
            tried.push_back(dir);
            return s.open.find("?LRUD"[dir]) != std::string::npos ? 1 : 0;
        });
        EXPECT_EQ(DirNames(tried), s.tried) << s.what;
        EXPECT_EQ(result, s.result) << s.what;
        EXPECT_EQ(lastPiece, s.lastPiece) << s.what;
        EXPECT_EQ(lastDir, s.lastDir) << s.what;
    }
}

TEST(KeyboardRules, TabWalksTheBoardInRowsFromTheTopLeft) {
    // The start, rows from the top: HR; VR0 SS0 SS1 VR1; SS2 SS3; VR2 BS VR3.
    const int order[] = {1004, 1008, 1003, 1000, 1007, 1002, 1001, 1009, 1005, 1006};
    const CPosition start;
    int id = 0;
    for (int expected : order) {
        id = NextPieceInBoardOrder(start, id, FALSE);
        EXPECT_EQ(id, expected);
    }
    EXPECT_EQ(NextPieceInBoardOrder(start, id, FALSE), order[0]);  // round again
    for (int i = 9; i >= 0; --i) {
        EXPECT_EQ(NextPieceInBoardOrder(start, order[(i + 1) % 10], TRUE), order[i]);
    }
    EXPECT_EQ(NextPieceInBoardOrder(start, 0, TRUE), 1006);  // none chosen: backwards from the end

    // The order follows the pieces as they stand.
    CPosition moved;
    ASSERT_EQ(moved.Move(1008, DIR_UP), 1);  // VR0 to (0, 0): first, before HR at (1, 0)
    EXPECT_EQ(NextPieceInBoardOrder(moved, 0, FALSE), 1008);
    EXPECT_EQ(NextPieceInBoardOrder(moved, 1008, FALSE), 1004);
}

TEST(KeyboardRules, ArrowsGiveDirectionsAndPiecesCountCellsFromOne) {
    EXPECT_EQ(DirectionOfArrowKey(VK_LEFT), DIR_LEFT);
    EXPECT_EQ(DirectionOfArrowKey(VK_RIGHT), DIR_RIGHT);
    EXPECT_EQ(DirectionOfArrowKey(VK_UP), DIR_UP);
    EXPECT_EQ(DirectionOfArrowKey(VK_DOWN), DIR_DOWN);
    EXPECT_EQ(DirectionOfArrowKey(VK_SPACE), 0);
    EXPECT_EQ(DirectionOfArrowKey('H'), 0);

    const struct {
        CPiecePlace piece;
        int firstColumn, lastColumn, firstRow, lastRow;
    } rows[] = {
        {{1008, 0, 1, 1, 2}, 1, 1, 2, 3},  // vertical rectangle
        {{1005, 1, 3, 2, 2}, 2, 3, 4, 5},  // big square at the bottom
        {{1004, 2, 0, 2, 1}, 3, 4, 1, 1},  // horizontal rectangle on the right
        {{1000, 3, 4, 1, 1}, 4, 4, 5, 5},  // small square in the corner
    };
    for (const auto& row : rows) {
        const CPieceCells cells = PieceCellsOf(row.piece);
        EXPECT_EQ(cells.nFirstColumn, row.firstColumn) << row.piece.nID;
        EXPECT_EQ(cells.nLastColumn, row.lastColumn) << row.piece.nID;
        EXPECT_EQ(cells.nFirstRow, row.firstRow) << row.piece.nID;
        EXPECT_EQ(cells.nLastRow, row.lastRow) << row.piece.nID;
    }
}

// The edges of a piece: the classic ones on the classic face; on any face,
// lighter at the left and top and darker at the right and bottom.
TEST(PieceLook, EdgesAreTheClassicOnesOnGreyAndKeepTheirReliefOnADarkFace) {
    const CPieceEdgeColors classic = PieceEdgeColors(RGB(192, 192, 192));
    EXPECT_EQ(classic.crOuterShadow, RGB(64, 64, 64));
    EXPECT_EQ(classic.crInnerShadow, RGB(0, 0, 0));
    EXPECT_EQ(classic.crOuterLight, RGB(192, 192, 192));
    EXPECT_EQ(classic.crInnerLight, RGB(255, 255, 255));
    auto lightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    for (COLORREF crFace : {RGB(53, 53, 53), RGB(30, 34, 40), RGB(0, 0, 0), RGB(90, 60, 120), RGB(255, 255, 255)}) {
        const CPieceEdgeColors e = PieceEdgeColors(crFace);
        const int face = lightness(crFace);
        EXPECT_GE(lightness(e.crInnerLight), face) << crFace;
        EXPECT_GE(lightness(e.crOuterLight), face) << crFace;
        EXPECT_LE(lightness(e.crOuterShadow), face) << crFace;
        EXPECT_LE(lightness(e.crInnerShadow), lightness(e.crOuterShadow)) << crFace;
        if (face > 0 && face < 3 * 255) {
            EXPECT_GT(lightness(e.crInnerLight), face) << crFace;  // the relief shows
            EXPECT_LT(lightness(e.crOuterShadow), face) << crFace;
        }
    }
}

}  // namespace
