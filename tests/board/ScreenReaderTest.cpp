// What a screen reader is told of a game, on Qt's offscreen platform: the
// words for the board (board/SpokenBoard.h), and the accessibility events the
// game sends as it is played by keys, Hint, Undo, Solve and the reading keys,
// recorded with Qt's own update handler as a screen reader's bridge would get
// them.
#include "board/SpokenBoard.h"
#include "board/TolvexView.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "model/PositionCode.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CPosition FromRows(const char* rows) {
    CPosition pos;
    EXPECT_TRUE(CPosition::FromRows(rows, pos));
    return pos;
}

// The words come from the game's string table.
class SpokenBoard : public ::testing::Test {
protected:
    void SetUp() override { TolvexRegisterResources(); }
};

TEST_F(SpokenBoard, ReadsThePositionRowByRowFromTheTopEachRowFromTheLeft) {
    struct Row {
        const char* rows;
        const char* spoken;
    };
    const Row table[] = {
        {".HH. VSSV vSSv VBBV vBBv",
         "row 1: free, horizontal rectangle, horizontal rectangle, free; "
         "row 2: vertical rectangle, small square, small square, vertical rectangle; "
         "row 3: vertical rectangle, small square, small square, vertical rectangle; "
         "row 4: vertical rectangle, big square, big square, vertical rectangle; "
         "row 5: vertical rectangle, big square, big square, vertical rectangle"},
        {"SSVS V.vV vHHv VBBS vBB.",
         "row 1: small square, small square, vertical rectangle, small square; "
         "row 2: vertical rectangle, free, vertical rectangle, vertical rectangle; "
         "row 3: vertical rectangle, horizontal rectangle, horizontal rectangle, vertical rectangle; "
         "row 4: vertical rectangle, big square, big square, small square; "
         "row 5: vertical rectangle, big square, big square, free"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.rows);
        EXPECT_EQ(std::string(SpokenPosition(FromRows(row.rows)).GetString()), row.spoken);
    }
}

TEST_F(SpokenBoard, TellsTheFiguresAsAskedFor) {
    struct Row {
        CString spoken;
        const char* expected;
    };
    const Row table[] = {
        {SpokenSteps(1, 82, FALSE), "steps 1"},
        {SpokenSteps(3, 80, TRUE), "steps 3; 80 to win"},
        {SpokenSteps(7, NO_WAY_OUT, TRUE), "steps 7; No way out"},
        {SpokenDistance(83), "83 to win"},
        {SpokenFigures(12, 0, 1, 5, 71), "steps 12, time 00:01:05, 71 to win"},
        {SpokenFigures(0, 100, 59, 9, NO_WAY_OUT), "steps 0, time 100:59:09, No way out"},
        {SpokenPiece(CPiecePlace{1006, 0, 1, 1, 2}), "vertical rectangle, column 1, rows 2 to 3"},
        {SpokenPiece(CPiecePlace{1004, 1, 0, 2, 1}), "horizontal rectangle, columns 2 to 3, row 1"},
    };
    for (const Row& row : table) EXPECT_EQ(std::string(row.spoken.GetString()), row.expected);
}

// What a screen reader reads of a widget: its name and its description as
// Qt's accessibility interface gives them. (That each change is sent to the
// desktop's accessibility bus as it happens is the end-to-end test's part:
// tests/e2e/test_screen_reader.py.)
std::string NameOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : std::string();
}
std::string DescriptionOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Description).toStdString() : std::string();
}

class ScreenReaderTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        Start();
        NewGame();
        // The distance pane as at a first start (the choice is kept in the profile).
        if (mainFrame->m_wndStatusBar.IsDistancePaneShown()) {
            ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
        }
        QApplication::setActiveWindow(AfxWidgetOf(mainFrame->GetSafeHwnd()));
        AfxPumpMessages();
    }
    void TearDown() override { Stop(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : AfxWidgetOf(mainFrame->GetSafeHwnd()), key, mods);
        AfxPumpMessages();
    }
    CPosition Now() { return CPosition::FromLayout(gameDoc->m_layout); }
    CPiecePlace PlaceOf(int id) {
        for (const CPiecePlace& p : Now().m_pieces)
            if (p.nID == id) return p;
        return {};
    }
    // The main window's focus, also while a message box has just closed and
    // the offscreen platform has not made the window active again.
    QWidget* Focused() { return AfxWidgetOf(mainFrame->GetSafeHwnd())->focusWidget(); }
    QWidget* BoardWidget() { return AfxWidgetOf(boardView->GetSafeHwnd()); }
};

TEST_F(ScreenReaderTest, AnotherGameGivesTheFocusToTheBoardWithItsFiguresAndNoPieceChosen) {
    EXPECT_EQ(Focused(), BoardWidget());  // New Game's own
    Key(Qt::Key_Tab);
    ASSERT_NE(Focused(), BoardWidget());
    for (bool distance : {false, true}) {
        SCOPED_TRACE(distance ? "distance shown" : "distance hidden");
        if (mainFrame->m_wndStatusBar.IsDistancePaneShown() != (distance ? TRUE : FALSE)) {
            ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
        }
        tolvex::test::ModalAnswerer answers;  // "Do you want to save current game?": No
        answers.Expect([](QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::No); });
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_NEWGAME));
        AfxPumpMessages();
        boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
        ASSERT_NE(boardView, nullptr);
        EXPECT_EQ(Focused(), BoardWidget());
        EXPECT_EQ(boardView->m_nKeyPiece, 0);
        EXPECT_EQ(NameOf(BoardWidget()), "board");
        EXPECT_EQ(DescriptionOf(BoardWidget()), distance ? "83 to win" : "steps 0");
    }
}

TEST_F(ScreenReaderTest, AHintChoosesTheMovedPieceDescribedWithTheSteps) {
    CSolverMove next;
    ASSERT_TRUE(CSolver::Get().GetNextStep(Now(), next));
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    AfxPumpMessages();
    QWidget* moved = ButtonWidget(next.nID);
    EXPECT_EQ(Focused(), moved);
    EXPECT_EQ(boardView->m_nKeyPiece, next.nID);
    // Heard as the focus comes: where the piece stands now, then the steps.
    EXPECT_EQ(NameOf(moved), std::string(SpokenPiece(PlaceOf(next.nID)).GetString()));
    EXPECT_EQ(DescriptionOf(moved), "steps 1");

    // The next hint: its piece tells the steps, the first one no longer.
    CSolverMove second;
    ASSERT_TRUE(CSolver::Get().GetNextStep(Now(), second));
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    AfxPumpMessages();
    ASSERT_EQ(Focused(), ButtonWidget(second.nID));
    EXPECT_EQ(DescriptionOf(Focused()), "steps 2");
    if (second.nID != next.nID) {
        EXPECT_EQ(DescriptionOf(moved), "");
    }

    // Undo takes the step back on the piece it moves, which is then heard.
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_EDIT_UNDO));
    AfxPumpMessages();
    EXPECT_EQ(Focused(), ButtonWidget(second.nID));
    EXPECT_EQ(DescriptionOf(Focused()), "steps 1");
    EXPECT_EQ(NameOf(Focused()), std::string(SpokenPiece(PlaceOf(second.nID)).GetString()));
}

TEST_F(ScreenReaderTest, AKeyMoveIsHeardOnThePieceThatHasTheFocus) {
    // The horizontal rectangle of the start moves left into the free corner.
    for (int guard = 0; boardView->m_nKeyPiece != IDC_HR && guard < 12; ++guard) Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), ButtonWidget(IDC_HR));
    EXPECT_EQ(DescriptionOf(Focused()), "");  // chosen by Tab: its name alone
    Key(Qt::Key_Left);
    ASSERT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(Focused(), ButtonWidget(IDC_HR));
    EXPECT_EQ(NameOf(Focused()), "horizontal rectangle, columns 1 to 2, row 1");
    EXPECT_EQ(DescriptionOf(Focused()), "steps 1");
}

// The board's description and a moved piece's tell the distance only while
// it is shown, so neither builds the solver's table: a start with a game file
// would build it before its first frame, a key move would wait for it. CTest
// runs each test in a process of its own, so the table is this test's.
TEST_F(ScreenReaderTest, TheDescriptionsAskForTheDistanceOnlyWhenItIsShown) {
    EXPECT_EQ(DescriptionOf(BoardWidget()), "steps 0");
    EXPECT_FALSE(CSolver::IsBuilt()) << "New Game with the distance hidden built the solver's table";
    for (int guard = 0; boardView->m_nKeyPiece != IDC_HR && guard < 12; ++guard) Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), ButtonWidget(IDC_HR));
    Key(Qt::Key_Left);
    ASSERT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(DescriptionOf(Focused()), "steps 1");
    EXPECT_FALSE(CSolver::IsBuilt()) << "a key move with the distance hidden built the solver's table";

    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
    AfxPumpMessages();
    EXPECT_TRUE(CSolver::IsBuilt());
    Key(Qt::Key_Right);
    ASSERT_EQ(gameDoc->m_nSteps, 2);
    EXPECT_EQ(DescriptionOf(Focused()), "steps 2; 83 to win");
}

TEST_F(ScreenReaderTest, TheReadingKeysTellTheBoardTheFiguresAndTheCode) {
    Key(Qt::Key_Tab);
    QWidget* focused = Focused();
    ASSERT_NE(focused, nullptr);
    struct Row {
        Qt::Key key;
        std::string expected;
    };
    const Row table[] = {
        {Qt::Key_B, std::string(SpokenPosition(Now()).GetString())},
        {Qt::Key_S, "steps 0, time 00:00:00, 83 to win"},
        {Qt::Key_C, PositionCode(Now())},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.expected);
        Key(row.key);
        EXPECT_EQ(Focused(), focused);
        EXPECT_EQ(DescriptionOf(focused), row.expected);
    }
    EXPECT_EQ(gameDoc->m_nSteps, 0);  // reading moves nothing

    // With Ctrl the letter is the accelerator's (Ctrl+C copies), not a reading.
    Key(Qt::Key_B);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(DescriptionOf(focused), table[0].expected);
}

TEST_F(ScreenReaderTest, NoWayOutIsToldToTheFocusAndTheClockKeepsAFixedName) {
    CPosition pos;
    ASSERT_TRUE(CPosition::FromRows("VHHV vV.v SvBB SVBB SvS.", pos));
    pos.ToLayout(gameDoc->m_layout);
    gameDoc->UpdateAllViews(nullptr, 0, nullptr);
    Key(Qt::Key_Tab);
    Key(Qt::Key_H);
    EXPECT_EQ(DescriptionOf(Focused()), "No way out here.");

    // The clock's label has a name of its own: its text changes every second
    // without a change of its name for listeners.
    CTolvexStatusBar& bar = mainFrame->m_wndStatusBar;
    const int index = bar.CommandToIndex(ID_INDICATOR_TIME);
    QLabel* clock = AfxWidgetOf(bar.GetSafeHwnd())->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).at(index);
    bar.SetTime(0, 0, 5);
    EXPECT_EQ(clock->text().toStdString(), "00:00:05");
    EXPECT_EQ(NameOf(clock), "Game time");
}

TEST_F(ScreenReaderTest, SolvesPieceTakesTheFocusWithoutAWordAndWhereItStoppedIsTold) {
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_SOLVE));  // the first step at once
    AfxPumpMessages();
    ASSERT_TRUE(gameDoc->GetPlayAssistant().IsSolving());
    QWidget* piece = Focused();
    ASSERT_NE(piece, BoardWidget());
    EXPECT_EQ(DescriptionOf(piece), "");
    Key(Qt::Key_Shift);  // any key stops it
    EXPECT_FALSE(gameDoc->GetPlayAssistant().IsSolving());
    EXPECT_EQ(DescriptionOf(Focused()), "Solve stopped: steps 1.");
}

TEST_F(ScreenReaderTest, SolvesWinIsToldBeforeTheScore) {
    // Two steps from the win: the big square below the gap, the cell above it free.
    CPosition pos;
    ASSERT_TRUE(CPosition::FromRows("V..V vBBv VBBV vHHv SSSS", pos));
    ASSERT_EQ(CSolver::Get().GetDistance(pos), 2);
    pos.ToLayout(gameDoc->m_layout);
    gameDoc->UpdateAllViews(nullptr, 0, nullptr);
    std::string toldAtTheScore;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {  // the score
        toldAtTheScore = DescriptionOf(Focused());
        tolvex::test::ClickBoxButton(box, QMessageBox::Ok);
    });
    answers.Expect([](QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::No); });  // save?
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_SOLVE));
    for (int t = 0; t < 5000 && !answers.AllAnswered(); t += 20) QTest::qWait(20);
    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_EQ(toldAtTheScore, "Solved in 2 steps.");
}

}  // namespace
