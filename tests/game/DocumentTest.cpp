// The game document in the real main frame: loading, moves, hints, the win,
// undo and redo, titles and the recent-file list.
#include "frame/MainFrame.h"
#include "framework/CmdUI.h"
#include "framework/Module.h"
#include "game/PlayAssistant.h"
#include "game/StepCount.h"
#include "model/Puzzles.h"
#include "res/ResourceIds.h"
#include "tests/game/GameFixture.h"

#include <QMessageBox>

#include <climits>

namespace {

using tolvex::test::BoxText;

std::string ModuleFolder() {
    char szPath[1024];
    GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    const std::string path(szPath);
    return path.substr(0, path.rfind('/') + 1);
}

bool SaveGameEnabled(CTolvexDoc& doc) {
    CCmdUI ui;
    ui.m_nID = ID_FILE_SAVEGAME;
    return ui.DoUpdate(&doc, TRUE) != FALSE;
}

TEST_F(GameTest, NewGameFromTheLogoLoadsTheStartingFileBesideTheProgram) {
    EXPECT_STREQ(Doc().GetTitle(), "Logo");
    EXPECT_FALSE(Doc().m_bGameLoaded);
    EXPECT_FALSE(SaveGameEnabled(Doc()));
    EXPECT_FALSE(Frame().ExecuteCommand(ID_FILE_SAVEGAME));  // no dialog comes up

    Doc().OnFileNewGame();  // no question in the logo state

    EXPECT_STREQ(Doc().GetTitle(), "New");
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());  // the starting position is no file of the game's
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_TRUE(SaveGameEnabled(Doc()));
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer, 0u);
    EXPECT_EQ(Doc().m_pStatusBar, &Frame().m_wndStatusBar);
    EXPECT_STREQ(StepsPane(), "Steps: 0");
    EXPECT_STREQ(TimePane(), "00:00:00");
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{WholeHint()});
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().CanRedo());
}

// A game one move from the win: the winning move is counted, the clock stops,
// the score shows, the save question follows, and the starting position is
// loaded with the title "New".
TEST_F(GameTest, MovesStepsHintsAndTheWin) {
    WriteBytes(testDir / "nearly.tvx", NearlyWonImage(1, 2, 3, 41));
    OpenGame(testDir / "nearly.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_STREQ(Doc().GetTitle(), "nearly.tvx");
    EXPECT_STREQ(StepsPane(), "Steps: 41");
    EXPECT_STREQ(TimePane(), "01:02:03");
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{WholeHint()});

    Doc().StartTimer();  // as the board does before every move
    TickClock(5000);
    EXPECT_STREQ(TimePane(), "01:02:08");

    EXPECT_FALSE(Doc().MovePiece(1008, DIR_UP));  // VR0 is at the top edge
    EXPECT_TRUE(TakeHints().empty());
    EXPECT_EQ(Doc().m_nSteps, 41);
    EXPECT_FALSE(Doc().CanUndo());

    EXPECT_TRUE(Doc().MovePiece(1003, DIR_DOWN));  // SS0 into the free row
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{MoveHint(1003, DIR_DOWN)});
    EXPECT_STREQ(StepsPane(), "Steps: 42");
    EXPECT_TRUE(Doc().CanUndo());

    QString score, question;
    QMessageBox::Icon scoreIcon = QMessageBox::NoIcon;
    answers->Expect([&](QWidget* box) {
        score = BoxText(box);
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            scoreIcon = mb->icon();
        AnswerOk(box);
    });
    answers->Expect([&](QWidget* box) {
        question = BoxText(box);
        AnswerNo(box);
    });
    EXPECT_TRUE(Doc().MovePiece(1005, DIR_UP));  // out through the gap
    EXPECT_TRUE(answers->AllAnswered());

    EXPECT_EQ(score.toStdString(), " Congratulation!\r\n Your score is:\r\nSteps: 43\r\nTime: 01:02:08");
    EXPECT_EQ(scoreIcon, QMessageBox::Warning);
    EXPECT_EQ(question.toStdString(), "Do you want to save current game?");
    EXPECT_EQ(TakeHints(), (std::vector<CHintRecord>{MoveHint(1005, DIR_UP), WholeHint()}));
    EXPECT_STREQ(Doc().GetTitle(), "New");
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());  // the starting position is no file of the game's
    EXPECT_STREQ(StepsPane(), "Steps: 0");
    EXPECT_STREQ(TimePane(), "00:00:00");
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(Doc().m_layout.m_bWon, 0);
    EXPECT_EQ(Doc().m_layout.m_bigSqure.m_nY, 3);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_TRUE(SaveGameEnabled(Doc()));
}

// Hint and Solve play through the document as the player's own moves do, and
// the game they helped is marked until another game is loaded.
TEST_F(GameTest, HintAndSolveStepsAreCountedMovesOfAGameMarkedHelped) {
    Doc().OnFileNewGame();
    TakeHints();
    EXPECT_EQ(Doc().GetPuzzle(), &StartingPuzzle());
    EXPECT_FALSE(Doc().IsSolverHelped());
    CPlayAssistant& play = Doc().GetPlayAssistant();
    const unsigned game = Doc().GetGameNumber();

    const CPlayStep hint = play.Hint();
    ASSERT_EQ(hint.nResult, PLAY_MOVED);
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{MoveHint(hint.move.nID, hint.move.nDir)});
    EXPECT_STREQ(StepsPane(), "Steps: 1");
    EXPECT_TRUE(Doc().m_bClockRunning);
    EXPECT_TRUE(Doc().CanUndo());
    EXPECT_TRUE(Doc().IsSolverHelped());
    EXPECT_EQ(play.GetDistanceToWin(), 82);

    ASSERT_EQ(play.StartSolve(nullptr), PLAY_MOVED);
    const CPlayStep step = play.SolveStep();
    ASSERT_EQ(step.nResult, PLAY_MOVED);
    EXPECT_EQ(step.nDistance, 81);
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{MoveHint(step.move.nID, step.move.nDir)});
    EXPECT_STREQ(StepsPane(), "Steps: 2");
    EXPECT_EQ(Doc().GetGameNumber(), game) << "the same game";

    // The next game ends the run and is the player's own.
    answers->Expect(AnswerNo);  // save the game? no
    Doc().OnFileNewGame();
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_FALSE(play.IsSolving());
    EXPECT_FALSE(Doc().IsSolverHelped());
    EXPECT_NE(Doc().GetGameNumber(), game);
    EXPECT_EQ(Doc().GetPuzzle(), &StartingPuzzle());
    EXPECT_EQ(play.GetDistanceToWin(), 83);

    // A game from a file is no puzzle of the collection.
    WriteBytes(testDir / "start.tvx", StartImage());
    OpenGame(testDir / "start.tvx");
    EXPECT_EQ(Doc().GetPuzzle(), nullptr);
}

// Undo and redo through the document, from the starting position: the
// hints they send, the step count, and the clock left alone.
struct CDocStep {
    char cOp;  // 'm' move, 'u' undo, 'r' redo
    int pieceId;
    int direction;
};
struct CDocHistoryCase {
    const char* name;
    std::vector<CDocStep> steps;
    std::vector<CHintRecord> hints;
    int stepCount;
    bool canUndo;
    bool canRedo;
};

constexpr CDocStep M1{'m', 1008, DIR_UP};
constexpr CDocStep M2{'m', 1002, DIR_LEFT};
constexpr CDocStep M3{'m', 1007, DIR_UP};
constexpr CDocStep U{'u', 0, 0};
constexpr CDocStep R{'r', 0, 0};

const CDocHistoryCase kDocCases[] = {
    {"NothingToUndoAtTheStart", {U, R}, {}, 0, false, false},
    {"ThreeMovesTwoUndos",
     {M1, M2, M3, U, U},
     {MoveHint(1008, DIR_UP), MoveHint(1002, DIR_LEFT), MoveHint(1007, DIR_UP), MoveHint(1007, DIR_DOWN),
      MoveHint(1002, DIR_RIGHT)},
     1, true, true},
    {"OneRedoBringsBackTheSecondMove",
     {M1, M2, M3, U, U, R},
     {MoveHint(1008, DIR_UP), MoveHint(1002, DIR_LEFT), MoveHint(1007, DIR_UP), MoveHint(1007, DIR_DOWN),
      MoveHint(1002, DIR_RIGHT), MoveHint(1002, DIR_LEFT)},
     2, true, true},
    {"ANewMoveEndsRedo",
     {M1, M2, M3, U, U, M3, R, U, U},
     {MoveHint(1008, DIR_UP), MoveHint(1002, DIR_LEFT), MoveHint(1007, DIR_UP), MoveHint(1007, DIR_DOWN),
      MoveHint(1002, DIR_RIGHT), MoveHint(1007, DIR_UP), MoveHint(1007, DIR_DOWN), MoveHint(1008, DIR_DOWN)},
     0, false, true},
    {"UndoThenRedo", {M1, U, R, R}, {MoveHint(1008, DIR_UP), MoveHint(1008, DIR_DOWN), MoveHint(1008, DIR_UP)}, 1,
     true, false},
};

class DocumentHistory : public GameTest, public ::testing::WithParamInterface<CDocHistoryCase> {};

TEST_P(DocumentHistory, SendsOneHintPerChangeAndCountsSteps) {
    const CDocHistoryCase& c = GetParam();
    Doc().OnFileNewGame();
    Doc().StartTimer();
    TakeHints();
    for (const CDocStep& s : c.steps) {
        if (s.cOp == 'm')
            ASSERT_TRUE(Doc().MovePiece(s.pieceId, s.direction));
        else if (s.cOp == 'u')
            Doc().Undo();
        else
            Doc().Redo();
    }
    EXPECT_EQ(TakeHints(), c.hints);
    EXPECT_EQ(Doc().m_nSteps, c.stepCount);
    EXPECT_EQ(StepsPane().str(), "Steps: " + std::to_string(c.stepCount));
    EXPECT_EQ(bool(Doc().CanUndo()), c.canUndo);
    EXPECT_EQ(bool(Doc().CanRedo()), c.canRedo);
    EXPECT_TRUE(Doc().m_bClockRunning);  // undo and redo leave the clock alone
    EXPECT_NE(Frame().m_wndStatusBar.m_nTimer, 0u);
}

INSTANTIATE_TEST_SUITE_P(Game, DocumentHistory, ::testing::ValuesIn(kDocCases),
                         [](const auto& p) { return std::string(p.param.name); });

// "New" goes by the case-sensitive end of the path.
struct CTitleCase {
    const char* file;
    const char* title;
};
class DocumentTitle : public GameTest, public ::testing::WithParamInterface<CTitleCase> {};

TEST_P(DocumentTitle, IsNewOnlyForNamesEndingInDefaultInt) {
    const std::filesystem::path path = testDir / GetParam().file;
    WriteBytes(path, StartImage());
    OpenGame(path);
    EXPECT_STREQ(Doc().GetTitle(), GetParam().title);
    EXPECT_EQ(Doc().GetPathName().str(), path.string());
}

INSTANTIATE_TEST_SUITE_P(Game, DocumentTitle,
                         ::testing::Values(CTitleCase{"mydefault.int", "New"}, CTitleCase{"DEFAULT.INT", "DEFAULT.INT"},
                                           CTitleCase{"default.int.tvx", "default.int.tvx"}),
                         [](const auto& p) { return std::string(p.index == 0 ? "MyDefault" : p.index == 1 ? "Capitals" : "Extension"); });

TEST_F(GameTest, RecentFilesGetDefaultIntAndOpenedGamesButNotSavedOnes) {
    Doc().OnFileNewGame();
    const std::string defaultFile = ModuleFolder() + "default.int";
    ASSERT_FALSE(RecentFiles().empty());
    EXPECT_EQ(RecentFiles()[0].str(), defaultFile);

    const std::filesystem::path game = testDir / "a.tvx";
    WriteBytes(game, WithTrailer(StartImage(), 0, 0, 9, 4));
    OpenGame(game);  // after the save question, a game being loaded
    ASSERT_TRUE(answers->AllAnswered());
    ASSERT_GE(RecentFiles().size(), 2u);
    EXPECT_EQ(RecentFiles()[0].str(), game.string());
    EXPECT_EQ(RecentFiles()[1].str(), defaultFile);
    EXPECT_STREQ(StepsPane(), "Steps: 4");
    EXPECT_STREQ(TimePane(), "00:00:09");

    const std::vector<CString> before = RecentFiles();
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "saved.tvx"); });
    Doc().OnFileSaveGame();
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(std::filesystem::exists(testDir / "saved.tvx"));
    EXPECT_EQ(RecentFiles(), before);
}

// A file may hold any step count: counting past the limit of the signed
// 32-bit field wraps as the field does (checked by the compiler too, which
// refuses an overflow in a constant expression).
static_assert(StepCountAfter(INT_MAX, 1) == INT_MIN);
static_assert(StepCountAfter(INT_MIN, -1) == INT_MAX);
static_assert(StepCountAfter(41, 1) == 42 && StepCountAfter(0, -1) == -1);

TEST_F(GameTest, StepCountWrapsAtTheLimitOfItsField) {
    WriteBytes(testDir / "long.tvx", WithTrailer(StartImage(), 0, 0, 0, INT_MAX - 1));
    OpenGame(testDir / "long.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    EXPECT_EQ(Doc().m_nSteps, INT_MAX);
    ASSERT_TRUE(Doc().MovePiece(1002, DIR_LEFT));  // the move at the limit
    EXPECT_EQ(Doc().m_nSteps, INT_MIN);
    EXPECT_STREQ(StepsPane(), "Steps: -2147483648");
    Doc().Undo();  // below the other end
    EXPECT_EQ(Doc().m_nSteps, INT_MAX);
    Doc().Redo();  // the redo at the limit
    EXPECT_EQ(Doc().m_nSteps, INT_MIN);
}

}  // namespace
