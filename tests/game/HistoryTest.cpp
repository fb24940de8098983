// The undo/redo history on a real layout, with no window system.
#include "game/UndoRedoArray.h"
#include "game/UndoRedoItem.h"
#include "model/Layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Pieces (list order) and grid: the whole position.
struct CPosition {
    std::array<std::array<int, 3>, 10> pieces{};
    std::array<int, BOARD_CELLS> grid{};
    bool operator==(const CPosition&) const = default;
};

CPosition PositionOf(CLayout& layout) {
    CPosition pos;
    int i = 0;
    for (POSITION p = layout.m_pieceList.GetHeadPosition(); p != nullptr; ++i) {
        const auto* piece = static_cast<const CPiece*>(layout.m_pieceList.GetNext(p));
        pos.pieces[std::size_t(i)] = {piece->m_nID, piece->m_nX, piece->m_nY};
    }
    for (int x = 0; x < BOARD_WIDTH; ++x)
        for (int y = 0; y < BOARD_HEIGHT; ++y)
            pos.grid[std::size_t(CellIndex(x, y))] = CLayout::IsCellFree(x, y) ? 1 : 0;
    return pos;
}

struct CMoveCode {
    int pieceId;
    int direction;
    bool operator==(const CMoveCode&) const = default;
};

// From the starting position: VR0 up, SS2 left into the cell VR0 left, VR1 up.
constexpr CMoveCode kM1{1008, DIR_UP};
constexpr CMoveCode kM2{1002, DIR_LEFT};
constexpr CMoveCode kM3{1007, DIR_UP};
constexpr CMoveCode kNone{-1, -1};  // outputs left untouched

// outside: a move of the layout that the history does not see, so that a
// later replay no longer fits.
enum class Op { move, outside, undo, redo };
struct CStep {
    Op op;
    CMoveCode move;      // for Op::move: the move made
    CMoveCode expected;  // for undo and redo: what the history reports
    bool moves = true;  // for undo and redo of a move: the layout moves the piece
};

struct CHistoryCase {
    const char* name;
    std::vector<CStep> steps;
    std::vector<CMoveCode> finalMoves;  // the position must be the start plus these
    bool canUndo;
    bool canRedo;
};

CStep Move(CMoveCode m) { return {Op::move, m, kNone}; }
CStep Outside(CMoveCode m) { return {Op::outside, m, kNone}; }
CStep RefusedUndo(CMoveCode m) { return {Op::undo, kNone, m, false}; }
CStep RefusedRedo(CMoveCode m) { return {Op::redo, kNone, m, false}; }
CStep Undo(CMoveCode m) { return {Op::undo, kNone, m}; }
CStep Redo(CMoveCode m) { return {Op::redo, kNone, m}; }

const CHistoryCase kCases[] = {
    {"Empty", {Undo(kNone), Redo(kNone)}, {}, false, false},
    {"NothingUndone", {Move(kM1), Redo(kNone)}, {kM1}, true, false},
    {"ThreeMovesTwoUndos",
     {Move(kM1), Move(kM2), Move(kM3), Undo({1007, DIR_DOWN}), Undo({1002, DIR_RIGHT})},
     {kM1}, true, true},
    {"TwoUndosThenRedoBringsBackSecond",
     {Move(kM1), Move(kM2), Move(kM3), Undo({1007, DIR_DOWN}), Undo({1002, DIR_RIGHT}), Redo(kM2)},
     {kM1, kM2}, true, true},
    {"NewMoveDropsUndone",
     {Move(kM1), Move(kM2), Move(kM3), Undo({1007, DIR_DOWN}), Undo({1002, DIR_RIGHT}), Move(kM3),
      Redo(kNone), Undo({1007, DIR_DOWN}), Undo({1008, DIR_DOWN})},
     {}, false, true},
    {"UndoAllThenRedoAll",
     {Move(kM1), Move(kM2), Undo({1002, DIR_RIGHT}), Undo({1008, DIR_DOWN}), Undo(kNone), Redo(kM1),
      Redo(kM2), Redo(kNone)},
     {kM1, kM2}, true, false},
    // A replay that the layout refuses is reported as refused; the position stays.
    {"RefusedUndoMovesNothing", {Move(kM1), Outside({1002, DIR_LEFT}), RefusedUndo({1008, DIR_DOWN})},
     {kM1, {1002, DIR_LEFT}}, false, true},
    // Each direction's undo is the opposite move, and its redo the move again.
    {"UndoOfARightMoveMovesLeft", {Move({1004, DIR_RIGHT}), Undo({1004, DIR_LEFT}), Redo({1004, DIR_RIGHT})},
     {{1004, DIR_RIGHT}}, true, false},
    {"UndoOfADownMoveMovesUp",
     {Outside(kM1), Move({1008, DIR_DOWN}), Undo({1008, DIR_UP}), Redo({1008, DIR_DOWN})}, {}, true, false},
    {"RefusedRedoMovesNothing",
     {Move(kM1), Undo({1008, DIR_DOWN}), Outside({1004, DIR_LEFT}), RefusedRedo(kM1)},
     {{1004, DIR_LEFT}}, true, false},
};

class HistorySequence : public ::testing::TestWithParam<CHistoryCase> {};

TEST_P(HistorySequence, ReportsMovesAndReplaysThemOnTheLayout) {
    const CHistoryCase& c = GetParam();

    CPosition expected;
    {
        CLayout reference;
        for (const CMoveCode& m : c.finalMoves)
            ASSERT_NE(reference.Move(m.pieceId, m.direction), 0);
        expected = PositionOf(reference);
    }

    CLayout layout;  // resets the class-wide grid to the start
    CUndoRedoArray history;
    history.m_pLayout = &layout;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const CStep& s = c.steps[i];
        if (s.op == Op::move || s.op == Op::outside) {
            ASSERT_NE(layout.Move(s.move.pieceId, s.move.direction), 0);
            if (s.op == Op::move)
                history.Add(new CUndoRedoItem(s.move.pieceId, s.move.direction));
            continue;
        }
        CMoveCode got = kNone;
        const BOOL moved = s.op == Op::undo ? history.Undo(got.pieceId, got.direction)
                                             : history.Redo(got.pieceId, got.direction);
        EXPECT_EQ(got, s.expected);
        EXPECT_EQ(bool(moved), !(s.expected == kNone) && s.moves);
        EXPECT_LE(0, history.m_nCurrent);
        EXPECT_LE(history.m_nCurrent, history.m_nTop);
        EXPECT_LE(history.m_nTop, history.GetSize());
    }
    EXPECT_EQ(PositionOf(layout), expected);
    EXPECT_EQ(bool(history.CanUndo()), c.canUndo);
    EXPECT_EQ(bool(history.CanRedo()), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(History, HistorySequence, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UndoRedoItem, ClassesAreSerializableWithSchemaOne) {
    for (const CRuntimeClass* runtimeClass : {RUNTIME_CLASS(CUndoRedoItem), RUNTIME_CLASS(CUndoRedoArray)}) {
        EXPECT_EQ(runtimeClass->m_wSchema, 1u) << runtimeClass->m_lpszClassName;
        CObject* object = runtimeClass->CreateObject();
        ASSERT_NE(object, nullptr) << runtimeClass->m_lpszClassName;
        EXPECT_EQ(object->GetRuntimeClass(), runtimeClass);
        delete object;
    }
    EXPECT_TRUE(RUNTIME_CLASS(CUndoRedoArray)->IsDerivedFrom(RUNTIME_CLASS(CObArray)));
    EXPECT_STREQ(RUNTIME_CLASS(CUndoRedoItem)->m_lpszClassName, "CUndoRedoItem");
}

TEST(UndoRedoArray, ClearDropsEveryRecordAndItsStorage) {
    CLayout layout;
    CUndoRedoArray history;
    history.m_pLayout = &layout;
    for (const CMoveCode& m : {kM1, kM2, kM3}) {
        ASSERT_NE(layout.Move(m.pieceId, m.direction), 0);
        history.Add(new CUndoRedoItem(m.pieceId, m.direction));
    }
    int id = 0, dir = 0;
    history.Undo(id, dir);
    history.Undo(id, dir);
    history.Clear();
    EXPECT_EQ(history.m_nCurrent, 0);
    EXPECT_EQ(history.m_nTop, 0);
    EXPECT_EQ(history.GetSize(), 0);
    EXPECT_EQ(history.GetCapacity(), 0);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// Records the game never makes (a piece off the board, no direction, an undo
// direction of its own) are kept as they came, among ordinary moves, and one
// that a new move overwrites is released.
TEST(UndoRedoArray, ARecordOfAnyOtherMoveIsKeptAsItCame) {
    struct CCase {
        const char* name;
        int pieceId, direction, undoDirection;
    };
    const CCase kOtherMoves[] = {
        {"a piece off the board", 999, DIR_LEFT, DIR_RIGHT},
        {"no direction", 1003, 0, 0},
        {"an undo direction of its own", 1003, DIR_UP, DIR_LEFT},
    };
    for (const CCase& c : kOtherMoves) {
        SCOPED_TRACE(c.name);
        CLayout layout;
        CUndoRedoArray history;
        history.m_pLayout = &layout;
        ASSERT_NE(layout.Move(1008, DIR_UP), 0);
        history.Add(new CUndoRedoItem(1008, DIR_UP));
        auto* item = new CUndoRedoItem(c.pieceId, c.direction);
        item->m_nUndoDirection = c.undoDirection;
        history.Add(item);

        int id = 0, dir = 0;
        history.Undo(id, dir);
        EXPECT_EQ(CMoveCode({id, dir}), CMoveCode({c.pieceId, c.undoDirection}));
        history.Redo(id, dir);
        EXPECT_EQ(CMoveCode({id, dir}), CMoveCode({c.pieceId, c.direction}));
        history.Undo(id, dir);
        history.Add(new CUndoRedoItem(1008, DIR_DOWN));  // in the undone record's place
        EXPECT_EQ(history.m_nTop, 2);
        history.Undo(id, dir);
        EXPECT_EQ(CMoveCode({id, dir}), CMoveCode({1008, DIR_UP}));
        history.Undo(id, dir);
        EXPECT_EQ(CMoveCode({id, dir}), CMoveCode({1008, DIR_DOWN}));
        EXPECT_FALSE(history.CanUndo());
    }
}

// A long game: nothing but memory limits the history, a record is small and
// the array grows geometrically.
TEST(UndoRedoArray, AMillionMovesAreKeptAndTakenBack) {
    constexpr int kMoves = 1'000'000;
    CLayout layout;
    const CPosition start = PositionOf(layout);
    CUndoRedoArray history;
    history.m_pLayout = &layout;
    for (int i = 0; i < kMoves; ++i) {
        const int dir = i % 2 == 0 ? DIR_UP : DIR_DOWN;  // VR0 up and down again
        ASSERT_NE(layout.Move(1008, dir), 0);
        history.Add(new CUndoRedoItem(1008, dir));
    }
    EXPECT_EQ(history.m_nTop, kMoves);
    EXPECT_LE(history.GetCapacity(), 2 * kMoves);

    // Take everything back, then replay one move: the position follows.
    int id = 0, dir = 0;
    for (int i = 0; i < kMoves; ++i)
        history.Undo(id, dir);
    EXPECT_EQ(id, 1008);
    EXPECT_EQ(dir, DIR_DOWN);  // the first move, VR0 up, taken back last
    EXPECT_EQ(PositionOf(layout), start);
    EXPECT_FALSE(history.CanUndo());
    history.Redo(id, dir);
    EXPECT_EQ(dir, DIR_UP);
    EXPECT_EQ(history.m_nCurrent, 1);
    EXPECT_EQ(history.m_nTop, kMoves);
}

}  // namespace
