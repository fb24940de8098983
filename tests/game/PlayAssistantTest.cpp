// Hint and Solve as plain steps over a real layout, with no window system:
// which step is played, when a run of Solve ends, and the flag that keeps a
// game so helped from the best scores.
#include "game/PlayAssistant.h"
#include "model/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The big square cannot reach the gap: the pieces are locked in two halves.
constexpr const char* kNoWayOut = "VHHV vV.v SvBB SVBB SvS.";

// The assistant is tested against a real layout. Its callback stands in for the game: it logs each
// step, then plays it on that same layout, so the distances the assistant reports follow every
// change a test makes there, whether through the assistant or behind its back.
class PlayAssistantTest : public ::testing::Test {
protected:
    // The steps the assistant hands the game, and whether Solve still ran
    // when each came; the game takes them as CLayout::Move does.
    struct CPlayed {
        CSolverMove move;
        // Sampled before the move is made, so it is already false for a step that the assistant
        // sends after closing its run.
        bool solving;
    };

    void SetUp() override { Put(CPosition()); }

    void Put(const CPosition& pos) { pos.ToLayout(layout); }
    // The start after the first n steps of a shortest way.
    void PutStepsFromTheWin(int left) {
        // The way is taken from the start and all but its last steps are played: with 83 steps and
        // left = 5, k runs from 0 to 77, which is 78 moves. Adding left to k, rather than
        // subtracting it from the size, keeps the unsigned arithmetic from wrapping.
        const std::vector<CSolverMove> way = CSolver::Get().GetShortestWay(CPosition());
        ASSERT_GE(int(way.size()), left);
        CPosition pos;
        for (std::size_t k = 0; k + std::size_t(left) < way.size(); ++k) pos.Move(way[k].nID, way[k].nDir);
        Put(pos);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_EQ(assistant.GetDistanceToWin(), left);
    }
    CPosition Now() const { return CPosition::FromLayout(layout); }

    // Declared before the assistant, as are the log and the refuse flag, because its callback uses
    // all three: members are destroyed in reverse order, so the assistant goes first.
    CLayout layout;
    std::vector<CPlayed> played;
    bool refuse = false;
    CPlayAssistant assistant{layout, [this](const CSolverMove& move) {
                                 // Logged before the refusal is decided, so a refused step also
                                 // adds an entry.
                                 played.push_back({move, assistant.IsSolving() != FALSE});
                                 return refuse ? FALSE : BOOL(layout.Move(move.nID, move.nDir));
                             }};
};

TEST_F(PlayAssistantTest, HintPlaysTheFirstStepOfAShortestWayAndMarksTheGameHelped) {
    EXPECT_EQ(assistant.GetDistanceToWin(), 83);
    EXPECT_FALSE(assistant.HasHelped());
    CSolverMove expected;
    // Asked before the hint, since the hint changes the position this answer depends on.
    ASSERT_TRUE(CSolver::Get().GetNextStep(Now(), expected));

    const CPlayStep step = assistant.Hint();
    EXPECT_EQ(step.nResult, PLAY_MOVED);
    EXPECT_EQ(step.move, expected);
    EXPECT_EQ(step.nDistance, 82);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].move, expected);
    EXPECT_EQ(assistant.GetDistanceToWin(), 82);
    EXPECT_TRUE(assistant.HasHelped());

    // A new game is the player's own again.
    assistant.OnGameLoaded();
    EXPECT_FALSE(assistant.HasHelped());
}

TEST_F(PlayAssistantTest, WithNoWayOutOrAWonGameNothingIsPlayedOrBegun) {
    struct Row {
        const char* name;
        std::function<void()> put;
        int distance;
    };
    const Row rows[] = {
        {"no way out", [this] {
             CPosition pos;
             ASSERT_TRUE(CPosition::FromRows(kNoWayOut, pos));
             Put(pos);
         }, NO_WAY_OUT},
        {"won, the big square gone", [this] {
             PutStepsFromTheWin(1);
             // The last step is made on the layout directly, so the assistant plays no part in the
             // win and its helped flag must stay clear.
             ASSERT_TRUE(layout.Move(1005, DIR_UP));
             ASSERT_TRUE(layout.m_bWon);
         }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.put();
        played.clear();
        assistant.OnGameLoaded();
        const CPosition before = Now();
        EXPECT_EQ(assistant.GetDistanceToWin(), row.distance);

        const CPlayStep hint = assistant.Hint();
        // A won game has distance 0, yet gets the same answer as a locked one: there is no step
        // left to play.
        EXPECT_EQ(hint.nResult, PLAY_NO_WAY_OUT);
        EXPECT_EQ(hint.move, CSolverMove());
        int ended = 0;
        EXPECT_EQ(assistant.StartSolve([&ended] { ++ended; }), PLAY_NO_WAY_OUT);
        EXPECT_FALSE(assistant.IsSolving());
        EXPECT_EQ(assistant.SolveStep().nResult, PLAY_NOT_SOLVING);

        EXPECT_TRUE(played.empty());
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(ended, 0) << "nothing begun, nothing ends";
        EXPECT_FALSE(assistant.HasHelped()) << "no step was played";
    }
}

TEST_F(PlayAssistantTest, SolvePlaysAShortestWayAndEndsBeforeItsWinningStep) {
    PutStepsFromTheWin(5);
    int ended = 0;
    ASSERT_EQ(assistant.StartSolve([&ended] { ++ended; }), PLAY_MOVED);
    EXPECT_TRUE(assistant.IsSolving());
    EXPECT_TRUE(played.empty()) << "starting plays nothing yet";

    std::vector<int> left;
    // The cap of 10 stops the loop should the run never end; five steps are expected.
    while (assistant.IsSolving() && left.size() < 10) {
        const CPlayStep step = assistant.SolveStep();
        ASSERT_EQ(step.nResult, PLAY_MOVED);
        left.push_back(step.nDistance);
    }
    // Each distance is the one after its step, so a run begun 5 from the win reports 4 first and 0
    // last.
    EXPECT_EQ(left, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_TRUE(layout.m_bWon);
    ASSERT_EQ(played.size(), 5u);
    for (std::size_t k = 0; k + 1 < played.size(); ++k) EXPECT_TRUE(played[k].solving) << k;
    // The win shows the score and loads the next game inside its move: the
    // run is over by then.
    EXPECT_FALSE(played.back().solving);
    EXPECT_EQ(played.back().move, (CSolverMove{1005, DIR_UP}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(assistant.HasHelped());

    EXPECT_EQ(assistant.SolveStep().nResult, PLAY_NOT_SOLVING);
    EXPECT_EQ(played.size(), 5u);
    EXPECT_EQ(ended, 1);
}

TEST_F(PlayAssistantTest, ARunEndsOnceWhateverEndsIt) {
    struct Row {
        const char* name;
        std::function<void()> end;
        int result;  // what the next step answers
    };
    const Row rows[] = {
        {"StopSolve", [this] { assistant.StopSolve(); }, PLAY_NOT_SOLVING},
        {"another game", [this] { assistant.OnGameLoaded(); }, PLAY_NOT_SOLVING},
        {"a move the run did not make (its own step taken back)",
         [this] {
             // Taken back on the layout itself, without telling the assistant, so the run can find
             // out only at its next step, when the position is not the one it left.
             const CSolverMove last = played.back().move;
             ASSERT_TRUE(layout.Move(last.nID, OppositeDirection(last.nDir)));
         },
         PLAY_NOT_SOLVING},
        {"a step the game refuses", [this] { refuse = true; }, PLAY_REFUSED},
        {"a new run", [this] { assistant.StartSolve(nullptr); }, PLAY_MOVED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Put(CPosition());
        refuse = false;
        int ended = 0;
        ASSERT_EQ(assistant.StartSolve([&ended] { ++ended; }), PLAY_MOVED);
        ASSERT_EQ(assistant.SolveStep().nResult, PLAY_MOVED);
        EXPECT_EQ(ended, 0);

        row.end();
        // The log is not cleared between rows, so the count is compared with its size at this
        // point.
        const std::size_t before = played.size();
        const CPosition at = Now();
        EXPECT_EQ(assistant.SolveStep().nResult, row.result);
        // Checked after the step, not straight after row.end(), because the refusal and the
        // foreign move come to light only inside SolveStep.
        EXPECT_EQ(ended, 1);
        if (row.result == PLAY_NOT_SOLVING) {
            EXPECT_EQ(played.size(), before) << "nothing more is played";
            EXPECT_EQ(Now(), at);
            EXPECT_FALSE(assistant.IsSolving());
        }
        if (row.result == PLAY_REFUSED) {
            EXPECT_FALSE(assistant.IsSolving()) << "a refused step ends the run";
            EXPECT_EQ(Now(), at);
        }
        // For the new run this stops the second one, which was given no callback, so the first
        // run's count must stay at 1. It also leaves no run open for the next row.
        assistant.StopSolve();
        EXPECT_EQ(ended, 1) << "ended once";
    }
}

}  // namespace
