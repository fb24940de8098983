// A game started from a given position, as a puzzle starts: the save question
// first, then the position with the counter and the clock at zero, no history,
// no file and the caller's title; a position that is no position changes nothing.
#include "frame/MainFrame.h"
#include "model/PositionCode.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "tests/game/GameFixture.h"
#include "tests/support/GameState.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using tolvex::test::BoxText;
using tolvex::test::StateOf;

constexpr const char* kHardest = "SSVS/V.vV/vHHv/VBBS/vBB.";

CPosition Code(const char* code) {
    CPosition pos;
    EXPECT_TRUE(ReadPositionCode(code, pos)) << code;
    return pos;
}

TEST_F(GameTest, AGameFromAPositionStartsAsAPuzzleDoes) {
    WriteBytes(testDir / "played.tvx", WithTrailer(StartImage(), 0, 1, 2, 7));
    OpenGame(testDir / "played.tvx");
    Doc().StartTimer();
    TickClock(3000);
    ASSERT_TRUE(Doc().MovePiece(1004, DIR_LEFT));  // the horizontal rectangle into the free corner
    ASSERT_TRUE(Doc().CanUndo());
    TakeHints();

    QString question;
    answers->Expect([&](QWidget* box) {
        question = BoxText(box);
        AnswerNo(box);
    });
    ASSERT_TRUE(Doc().StartFromPosition(Code(kHardest), "Pasted SSVS/V.vV/vHHv/VBBS/vBB."));
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_EQ(question.toStdString(), "Do you want to save current game?");

    EXPECT_EQ(CPosition::FromLayout(Doc().m_layout), Code(kHardest));
    EXPECT_EQ(CSolver::Get().GetDistance(CPosition::FromLayout(Doc().m_layout)), 127);
    for (int y = 0; y < BOARD_HEIGHT; ++y)
        for (int x = 0; x < BOARD_WIDTH; ++x)
            EXPECT_EQ(bool(CLayout::IsCellFree(x, y)), kHardest[5 * y + x] == '.') << x << "," << y;
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{WholeHint()});
    EXPECT_EQ(Doc().m_nSteps, 0);
    EXPECT_STREQ(StepsPane(), "Steps: 0");
    EXPECT_STREQ(TimePane(), "00:00:00");
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().CanRedo());
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_TRUE(Doc().GetPathName().IsEmpty()) << "no file of its own";
    EXPECT_STREQ(Doc().GetTitle(), "Pasted SSVS/V.vV/vHHv/VBBS/vBB.");
    EXPECT_STREQ(Frame().GetWindowText(), "Pasted SSVS/V.vV/vHHv/VBBS/vBB. - Tolvex");
    EXPECT_EQ(Doc().GetPuzzle(), nullptr) << "its win keeps no best";
    EXPECT_FALSE(Doc().IsSolverHelped());

    // The clock starts from zero with the first move.
    Doc().StartTimer();
    TickClock(2000);
    EXPECT_STREQ(TimePane(), "00:00:02");
}

TEST_F(GameTest, APositionThatIsNoPositionAsksNothingAndChangesNothing) {
    WriteBytes(testDir / "kept.tvx", WithTrailer(StartImage(), 0, 0, 9, 3));
    OpenGame(testDir / "kept.tvx");
    TakeHints();
    const auto before = StateOf(Doc());

    CPosition overlapping = Code(kHardest);
    overlapping.m_pieces[1] = overlapping.m_pieces[2];  // two small squares on one cell, one id twice
    CPosition outside = Code(kHardest);
    outside.m_pieces[0].nY = 4;  // the big square half below the board
    CPosition wrongKind = Code(kHardest);
    std::swap(wrongKind.m_pieces[0].nID, wrongKind.m_pieces[1].nID);  // the big square with a small one's id
    for (const CPosition& bad : {overlapping, outside, wrongKind}) {
        EXPECT_FALSE(Doc().StartFromPosition(bad, "Pasted"));
        EXPECT_EQ(answers->Unexpected(), 0) << "no save question";
        EXPECT_EQ(StateOf(Doc()), before);
        EXPECT_TRUE(TakeHints().empty());
    }
}

// Ctrl+C and Ctrl+Insert copy the code of the position in play, also after
// moves have shuffled the pieces of one kind; nothing else changes.
TEST_F(GameTest, CopyPutsThePositionsCodeOnTheClipboard) {
    QGuiApplication::clipboard()->setText("something else");
    ASSERT_FALSE(Frame().ExecuteCommand(ID_EDIT_COPY)) << "no game in the logo state";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "something else");

    Doc().OnFileNewGame();
    TakeHints();
    const auto before = StateOf(Doc());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), ".HH./VSSV/vSSv/VBBV/vBBv");
    EXPECT_EQ(StateOf(Doc()), before);
    EXPECT_TRUE(TakeHints().empty());

    Doc().StartTimer();
    for (auto [id, dir] : {std::pair{1004, DIR_LEFT}, {1007, DIR_UP}, {1000, DIR_UP}, {1001, DIR_RIGHT}})
        ASSERT_TRUE(Doc().MovePiece(id, dir)) << id;
    QGuiApplication::clipboard()->clear();
    PressKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "HHSV/VS.v/vS.S/VBBV/vBBv");
}

// Ctrl+V and Shift+Insert start a game from the clipboard's code; a text that
// is no code gets the message that says what is wrong, and the game goes on.
TEST_F(GameTest, PasteStartsAGameFromTheClipboardsCode) {
    Doc().OnFileNewGame();
    Doc().StartTimer();
    ASSERT_TRUE(Doc().MovePiece(1004, DIR_LEFT));
    TakeHints();
    const auto before = StateOf(Doc());

    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"", "The position code is empty."},
        {"SSVS/V.vV/vHHv/VBBS", "The position code needs 5 rows of 4 cells, separated by /; it has 4."},
        {"SSVS/V.vV/vHHv/VBBS/vBBS", "Small squares (S): the position code has 5, a position has 4."},
    };
    for (const auto& row : bad) {
        QGuiApplication::clipboard()->setText(row.text);
        QString message;
        answers->Expect([&](QWidget* box) {
            message = BoxText(box);
            AnswerOk(box);
        });
        PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(answers->AllAnswered()) << row.text;
        EXPECT_EQ(message.toStdString(), row.message);
        EXPECT_EQ(StateOf(Doc()), before) << row.text;
        EXPECT_TRUE(Doc().CanUndo()) << "the history stays";
        EXPECT_TRUE(TakeHints().empty());
    }

    QGuiApplication::clipboard()->setText("  SSVS V.vV\nvHHv VBBS vBB.\n");
    answers->Expect(AnswerNo);  // the save question
    PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_EQ(CPosition::FromLayout(Doc().m_layout), Code(kHardest));
    EXPECT_STREQ(Doc().GetTitle(), "Pasted: SSVS/V.vV/vHHv/VBBS/vBB.");
    EXPECT_EQ(Doc().m_nSteps, 0);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());
}

TEST_F(GameTest, PasteInTheLogoStateAsksNothing) {
    QGuiApplication::clipboard()->setText("SSVS/V.vV/vHHv/VBBS/vBB.");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(answers->Unexpected(), 0);
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_EQ(CPosition::FromLayout(Doc().m_layout), Code(kHardest));
    EXPECT_STREQ(Frame().GetWindowText(), "Pasted: SSVS/V.vV/vHHv/VBBS/vBB. - Tolvex");
}

}  // namespace
