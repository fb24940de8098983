// The position editor's rule: where a piece may go, the tray's counts, the
// keyboard's places, and the undo and redo of placements.
#include "model/Placement.h"
#include "model/PlacementHistory.h"
#include "model/Solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Op { place, move, takeOff, clear };
struct Step {
    Op op;
    int kind;  // for place
    int fromX;  // for move and takeOff: a cell of the piece
    int fromY;
    int x;  // where it goes
    int y;
    bool done;  // whether the rule takes the step
};

struct PlacementCase {
    const char* name;
    const char* start;  // the text form of a whole position, or nullptr for an empty board
    std::vector<Step> steps;
    const char* rows;   // the cells afterwards
    int toPlace;
};

const PlacementCase kCases[] = {
    {"a piece goes to free cells on an empty board", nullptr,
     {{Op::place, KIND_BIG, 0, 0, 1, 3, true}, {Op::place, KIND_HORIZONTAL, 0, 0, 1, 0, true}},
     ".HH. .... .... .BB. .BB.", 8},
    {"no cell outside the board, at any edge", nullptr,
     {{Op::place, KIND_BIG, 0, 0, 3, 0, false},
      {Op::place, KIND_BIG, 0, 0, 0, 4, false},
      {Op::place, KIND_HORIZONTAL, 0, 0, -1, 0, false},
      {Op::place, KIND_VERTICAL, 0, 0, 0, 4, false},
      {Op::place, KIND_SMALL, 0, 0, 4, 0, false},
      {Op::place, KIND_SMALL, 0, 0, 3, 4, true}},
     ".... .... .... .... ...S", 9},
    {"no cell another piece covers, not even one of four", nullptr,
     {{Op::place, KIND_SMALL, 0, 0, 2, 2, true},
      {Op::place, KIND_BIG, 0, 0, 1, 1, false},
      {Op::place, KIND_BIG, 0, 0, 2, 2, false},
      {Op::place, KIND_VERTICAL, 0, 0, 2, 1, false},
      {Op::place, KIND_VERTICAL, 0, 0, 2, 3, true}},
     ".... .... ..S. ..V. ..v.", 8},
    {"the tray has four of a kind and no fifth", nullptr,
     {{Op::place, KIND_SMALL, 0, 0, 0, 0, true},
      {Op::place, KIND_SMALL, 0, 0, 1, 0, true},
      {Op::place, KIND_SMALL, 0, 0, 2, 0, true},
      {Op::place, KIND_SMALL, 0, 0, 3, 0, true},
      {Op::place, KIND_SMALL, 0, 0, 0, 1, false},
      {Op::place, KIND_BIG, 0, 0, 0, 1, true},
      {Op::place, KIND_BIG, 0, 0, 2, 1, false}},
     "SSSS BB.. BB.. .... ....", 5},
    {"a piece moves to free cells, its own among them, not onto another's", "SSVS V.vV vHHv VBBS vBB.",
     {{Op::move, 0, 1, 3, 1, 2, false},
      {Op::move, 0, 3, 4, 0, 0, false},  // no piece moves: the cell is free
      {Op::move, 0, 3, 3, 1, 1, true},
      {Op::move, 0, 2, 4, 2, 3, true}},
     "SSVS VSvV vHHv V.BB v.BB", 0},
    {"a piece taken off goes to the tray and its cells are free", "SSVS V.vV vHHv VBBS vBB.",
     {{Op::takeOff, 0, 2, 4, 0, 0, true},
      {Op::takeOff, 0, 1, 4, 0, 0, false},
      {Op::place, KIND_SMALL, 0, 0, 1, 3, false},  // no small square in the tray
      {Op::place, KIND_BIG, 0, 0, 2, 3, false}},
     "SSVS V.vV vHHv V..S v...", 1},
    {"clear puts all ten in the tray", ".HH. VSSV vSSv VBBV vBBv",
     {{Op::clear, 0, 0, 0, 0, 0, true}}, ".... .... .... .... ....", 10},
};

TEST(PlacementTest, RuleTable) {
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CPlacement placement;
        if (c.start != nullptr) {
            CPosition pos;
            ASSERT_TRUE(CPosition::FromRows(c.start, pos));
            placement = CPlacement::FromPosition(pos);
            ASSERT_EQ(placement.Rows(), pos.Rows());
        }
        for (const Step& step : c.steps) {
            const CPlacement before = placement;
            bool done = false;
            switch (step.op) {
            case Op::place: done = placement.Place(step.kind, step.x, step.y) >= 0; break;
            case Op::move: done = placement.MoveTo(placement.PieceAt(step.fromX, step.fromY), step.x, step.y) >= 0; break;
            case Op::takeOff: done = placement.TakeOff(placement.PieceAt(step.fromX, step.fromY)) != FALSE; break;
            case Op::clear: placement.Clear(); done = true; break;
            }
            EXPECT_EQ(done, step.done) << "step at (" << step.x << ", " << step.y << ")";
            if (!done) {
                EXPECT_EQ(placement, before) << "a refused step changes nothing";
            }
        }
        EXPECT_EQ(placement.Rows(), c.rows);
        EXPECT_EQ(placement.GetToPlace(), c.toPlace);
    }
}

TEST(PlacementTest, AWholeBoardIsThePositionWithItsDistance) {
    // The position rated 127 set up piece by piece, in no particular order.
    CPlacement placement;
    const struct { int kind, x, y; } pieces[] = {
        {KIND_BIG, 1, 3},      {KIND_SMALL, 3, 3},    {KIND_HORIZONTAL, 1, 2}, {KIND_VERTICAL, 0, 3},
        {KIND_VERTICAL, 0, 1}, {KIND_VERTICAL, 2, 0}, {KIND_VERTICAL, 3, 1},   {KIND_SMALL, 0, 0},
        {KIND_SMALL, 1, 0},    {KIND_SMALL, 3, 0},
    };
    CPosition pos;
    for (const auto& piece : pieces) {
        EXPECT_FALSE(placement.ToPosition(pos)) << "not while a piece is in the tray";
        ASSERT_GE(placement.Place(piece.kind, piece.x, piece.y), 0);
    }
    ASSERT_TRUE(placement.ToPosition(pos));
    EXPECT_EQ(pos.Rows(), "SSVS V.vV vHHv VBBS vBB.");
    EXPECT_EQ(CSolver::Get().GetDistance(pos), 127);
    // The position's own ids: the starting position set up by hand is New Game's.
    CPosition start;
    EXPECT_TRUE(CPlacement::FromPosition(start).ToPosition(pos));
    EXPECT_EQ(pos, start);
}

TEST(PlacementTest, KeyboardPlaces) {
    CPosition pos;
    ASSERT_TRUE(CPosition::FromRows("SSVS V.vV vHHv VBBS vBB.", pos));
    CPlacement placement = CPlacement::FromPosition(pos);
    const int big = placement.PieceAt(1, 3);
    ASSERT_GE(big, 0);
    struct Case {
        int dir;
        bool found;
        int x, y;
    };
    // The big square at (1, 3) finds no place in any direction: the
    // rectangles, the small square at (3, 3) and the bottom edge block it.
    const Case cases[] = {
        {DIR_LEFT, false, 0, 0}, {DIR_RIGHT, false, 0, 0}, {DIR_UP, false, 0, 0}, {DIR_DOWN, false, 0, 0}};
    for (const Case& c : cases) {
        int x = -1, y = -1;
        EXPECT_EQ(placement.NextPlaceInDirection(big, c.dir, x, y) != FALSE, c.found) << c.dir;
    }
    // The small square at (3, 3) jumps down into the free cell, and up over
    // the vertical rectangle to nothing (the top row is full).
    const int small = placement.PieceAt(3, 3);
    int x = -1, y = -1;
    ASSERT_TRUE(placement.NextPlaceInDirection(small, DIR_DOWN, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_FALSE(placement.NextPlaceInDirection(small, DIR_UP, x, y));
    // A small square on an empty row jumps over a piece in its way.
    CPlacement row;
    ASSERT_GE(row.Place(KIND_SMALL, 0, 0), 0);
    ASSERT_GE(row.Place(KIND_VERTICAL, 1, 0), 0);
    ASSERT_TRUE(row.NextPlaceInDirection(row.PieceAt(0, 0), DIR_RIGHT, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    // The first free place in board order, and none once the kind is all out.
    ASSERT_TRUE(row.FirstFreePlace(KIND_BIG, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(row.FirstFreePlace(KIND_HORIZONTAL, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    CPlacement full = CPlacement::FromPosition(pos);
    EXPECT_FALSE(full.FirstFreePlace(KIND_SMALL, x, y));
}

TEST(PlacementTest, UndoAndRedoOfPlacements) {
    CPlacementHistory history;
    CPlacement placement;
    history.Reset(placement);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(placement));

    std::vector<CPlacement> states{placement};
    const struct { int kind, x, y; } steps[] = {{KIND_BIG, 1, 3}, {KIND_SMALL, 0, 0}, {KIND_VERTICAL, 3, 0}};
    for (const auto& step : steps) {
        ASSERT_GE(placement.Place(step.kind, step.x, step.y), 0);
        history.Record(placement);
        states.push_back(placement);
    }
    history.Record(placement);  // no change: no step
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(history.Undo(placement));
        EXPECT_EQ(placement, states[std::size_t(i)]);
    }
    EXPECT_FALSE(history.Undo(placement));
    ASSERT_TRUE(history.Redo(placement));
    EXPECT_EQ(placement, states[1]);
    // A new change after undos: the undone ones are gone.
    placement.Clear();
    history.Record(placement);
    EXPECT_FALSE(history.CanRedo());
    ASSERT_TRUE(history.Undo(placement));
    EXPECT_EQ(placement, states[1]);
    ASSERT_TRUE(history.Undo(placement));
    EXPECT_EQ(placement, states[0]);
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
