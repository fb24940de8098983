// The layout: starting position, list order, dispatch by id and the won flag.
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace model_test;

TEST(Layout, StartsInTheStartingPosition) {
    CLayout::SetCell(1, 2, 5);  // construction resets the class-wide grid
    CLayout layout;
    EXPECT_EQ(layout.m_bWon, 0);
    EXPECT_EQ(layout.m_bigSqure.m_bOut, 0);
    EXPECT_EQ(PlacesNow(layout), kStart);
    Grid expected{};
    expected[CellIndex(0, 0)] = 1;
    expected[CellIndex(3, 0)] = 1;
    EXPECT_EQ(GridNow(), expected);

    const CPiece* members[] = {
        &layout.m_bigSqure,      &layout.m_smallSqure[0], &layout.m_smallSqure[1], &layout.m_smallSqure[2],
        &layout.m_smallSqure[3], &layout.m_vRectangle[0], &layout.m_vRectangle[1], &layout.m_vRectangle[2],
        &layout.m_vRectangle[3], &layout.m_hRectangle,
    };
    const auto pieces = Pieces(layout);
    ASSERT_EQ(pieces.size(), std::size(members));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i], members[i]) << "list place " << i + 1;
}

TEST(Layout, DispatchesByIdFromTheStart) {
    struct Row {
        const char* name;
        int id;
        int dir;
        int result;
        std::size_t place;  // list place of the piece that moves, when it does
        int x, y;
    };
    const Row rows[] = {
        {"unknown id", 999, DIR_UP, 0, 0, 0, 0},
        {"horizontal rectangle at the top edge", 1004, DIR_UP, 0, 0, 0, 0},
        {"blocked small square", 1003, DIR_DOWN, 0, 0, 0, 0},
        {"big square at the bottom edge", 1005, DIR_DOWN, 0, 0, 0, 0},
        {"VR0 up frees (0, 2)", 1008, DIR_UP, 1, 5, 0, 0},
        {"VR1 up", 1007, DIR_UP, 1, 6, 3, 0},
        {"HR left", 1004, DIR_LEFT, 1, 9, 0, 0},
        {"HR right", 1004, DIR_RIGHT, 1, 9, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CLayout layout;
        EXPECT_EQ(layout.Move(row.id, row.dir), row.result);
        Places expected = kStart;
        if (row.result) {
            expected[row.place].x = row.x;
            expected[row.place].y = row.y;
        }
        EXPECT_EQ(PlacesNow(layout), expected);
        EXPECT_EQ(GridNow(), GridOf(expected));
        EXPECT_EQ(layout.m_bWon, 0);
    }
}

TEST(Layout, MoveFollowsTheIdNotTheListPlace) {
    CLayout layout;
    Places swapped = kStart;
    std::swap(swapped[1].id, swapped[2].id);  // SS0 (1, 1) now answers to 1000, SS1 (2, 1) to 1003
    SetPosition(layout, swapped);
    ASSERT_EQ(layout.Move(1008, DIR_UP), 1);   // frees (0, 2)
    ASSERT_EQ(layout.Move(1002, DIR_LEFT), 1); // SS2 to (0, 2), frees (1, 2)
    EXPECT_EQ(layout.Move(1003, DIR_DOWN), 0); // SS1: (2, 2) holds SS3
    EXPECT_EQ(layout.Move(1000, DIR_DOWN), 1); // SS0 into (1, 2)
    EXPECT_EQ(layout.m_smallSqure[0].m_nY, 2);
    EXPECT_EQ(layout.m_smallSqure[1].m_nY, 1);
}

// The big square just below the exit gap, the gap free.
const Places kBelowExit = {{
    {1005, 1, 1}, {1003, 1, 4}, {1000, 2, 4}, {1002, 0, 4}, {1001, 3, 4},
    {1008, 0, 0}, {1007, 3, 0}, {1009, 0, 2}, {1006, 3, 2}, {1004, 1, 3},
}};

TEST(Layout, WonFlagFollowsTheBigSquareOut) {
    CLayout layout;
    SetPosition(layout, kBelowExit);
    EXPECT_EQ(layout.Move(1005, DIR_LEFT), 0);  // refused before the exit: still not won
    EXPECT_EQ(layout.m_bWon, 0);
    ASSERT_EQ(layout.Move(1005, DIR_UP), 1);  // to (1, 0)
    EXPECT_EQ(layout.m_bWon, 0);
    const Places atExit = PlacesNow(layout);
    const Grid gridAtExit = GridNow();

    EXPECT_EQ(layout.Move(1005, DIR_UP), 1);  // out
    EXPECT_EQ(layout.m_bWon, 1);
    EXPECT_EQ(layout.m_bigSqure.m_bOut, 1);
    EXPECT_EQ(PlacesNow(layout), atExit);
    EXPECT_EQ(GridNow(), gridAtExit);

    EXPECT_EQ(layout.Move(1004, DIR_UP), 1);  // another piece: the flag stays
    EXPECT_EQ(layout.m_bWon, 1);
    EXPECT_EQ(layout.Move(1005, DIR_LEFT), 0);  // refused, m_bOut copied again
    EXPECT_EQ(layout.m_bWon, 1);
    EXPECT_EQ(layout.Move(1005, DIR_UP), 0);  // out once: no second exit
    EXPECT_EQ(layout.Move(1005, DIR_DOWN), 0);
    EXPECT_EQ(layout.m_bWon, 1);
}

}  // namespace
