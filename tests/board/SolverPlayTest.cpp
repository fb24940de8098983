// The game with its solver and its keys, on Qt's offscreen platform: Hint,
// Solve and how it is stopped, the distance pane, keyboard play with its
// outline, and the names assistive technology reads.
#include "board/TolvexView.h"
#include "framework/CmdUI.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "board/KeyboardRules.h"
#include "model/Puzzles.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "frame/MainFrame.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tolvex::test::BoxText;
using tolvex::test::ClickBoxButton;
using tolvex::test::ModalAnswerer;

constexpr const char* kNoWayOut = "VHHV vV.v SvBB SVBB SvS.";

class SolverPlayTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    CTolvexStatusBar& Bar() { return mainFrame->m_wndStatusBar; }
    std::string Pane(UINT id) { return std::string(Bar().GetPaneText(Bar().CommandToIndex(id)).GetString()); }
    std::string MessagePane() { return std::string(Bar().GetPaneText(0).GetString()); }
    CPosition Now() { return CPosition::FromLayout(gameDoc->m_layout); }
    int Distance() { return CSolver::Get().GetDistance(Now()); }
    const CPiecePlace& Place(int id) {
        for (const CPiecePlace& p : position.m_pieces)
            if (p.nID == id) return p;
        return position.m_pieces[0];
    }
    const CPiecePlace& PlaceNow(int id) {
        position = Now();
        return Place(id);
    }
    // Puts a position on the board, as an open would, with nSteps counted.
    void SetPosition(const char* rows, int steps) {
        CPosition pos;
        ASSERT_TRUE(CPosition::FromRows(rows, pos));
        pos.ToLayout(gameDoc->m_layout);
        gameDoc->m_nSteps = steps;
        Bar().SetSteps(steps);
        gameDoc->UpdateAllViews(nullptr, 0, nullptr);
    }
    CCmdUI State(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(mainFrame, TRUE);
        return ui;
    }
    // Key presses as the keyboard delivers them to the window in front.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(AfxWidgetOf(mainFrame->GetSafeHwnd()), key, mods);
        AfxPumpMessages();
    }
    // Waits for Solve's steps (about 0.3 s each) until done() or the limit.
    template <class F>
    void WaitFor(F done, int maxMs = 10000) {
        for (int t = 0; t < maxMs && !done(); t += 20) QTest::qWait(20);
    }
    // Pixels of the navy focus outline in a button's retained image.
    int OutlinePixels(int id) {
        const QImage image = ButtonWidget(id)->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 128);
        return n;
    }

    // The status bar's panes that take room.
    int ShownPanes() {
        int n = 0;
        for (QLabel* label : AfxWidgetOf(Bar().GetSafeHwnd())->findChildren<QLabel*>()) n += !label->isHidden();
        return n;
    }

    CPosition position;
};

TEST_F(SolverPlayTest, HintMovesThePieceTheSolverNamesAsOneCountedStep) {
    NewGame();
    CSolverMove expected;
    ASSERT_TRUE(CSolver::Get().GetNextStep(Now(), expected));
    const CPiecePlace before = PlaceNow(expected.nID);
    ASSERT_FALSE(gameDoc->m_bClockRunning);

    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    const CPiecePlace after = PlaceNow(expected.nID);
    EXPECT_EQ(after.nX - before.nX, expected.nDir == DIR_LEFT ? -1 : expected.nDir == DIR_RIGHT ? 1 : 0);
    EXPECT_EQ(after.nY - before.nY, expected.nDir == DIR_UP ? -1 : expected.nDir == DIR_DOWN ? 1 : 0);
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(Pane(ID_INDICATOR_STEPS), "Steps: 1");
    EXPECT_TRUE(gameDoc->m_bClockRunning);
    EXPECT_EQ(Distance(), 82);
    ASSERT_TRUE(gameDoc->CanUndo());
    gameDoc->Undo();
    EXPECT_EQ(Now(), CPosition());

    // The key H is the same command.
    Key(Qt::Key_H);
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(Distance(), 82);
}

TEST_F(SolverPlayTest, HintAndSolveWithNoWayOutMoveNothingAndSaySo) {
    NewGame();
    SetPosition(kNoWayOut, 7);
    const CPosition before = Now();
    for (UINT id : {ID_PLAY_HINT, ID_PLAY_SOLVE}) {
        SCOPED_TRACE(id);
        Bar().SetPaneText(0, "Ready");
        ASSERT_TRUE(mainFrame->ExecuteCommand(id));
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(gameDoc->m_nSteps, 7);
        EXPECT_FALSE(gameDoc->CanUndo());
        EXPECT_FALSE(gameDoc->GetPlayAssistant().IsSolving());
        EXPECT_EQ(MessagePane(), "No way out here.");

        // The board laid out anew keeps it: the window resized (as a status
        // bar that changes its height resizes the board), a full update.
        CRect rect;
        mainFrame->GetWindowRect(&rect);
        mainFrame->SetWindowPos(nullptr, 0, 0, rect.Width() + 40, rect.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
        AfxPumpMessages();
        gameDoc->UpdateAllViews(nullptr, 0, nullptr);
        AfxPumpMessages();
        EXPECT_EQ(MessagePane(), "No way out here.");
        mainFrame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
        AfxPumpMessages();
    }

    // The message speaks of that position: a move, an undo, a redo take it
    // away (so it covers the step counter and the clock no longer), a menu
    // prompt shown since stays.
    int free = 0;
    for (POSITION pos = gameDoc->m_layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        const CPiece* piece = static_cast<const CPiece*>(gameDoc->m_layout.m_pieceList.GetNext(pos));
        if (piece->m_nX == 2 && piece->m_nY == 4) free = piece->m_nID;  // the small square beside the free cell
    }
    ASSERT_NE(free, 0);
    using Step = std::function<void()>;
    const std::pair<const char*, Step> steps[] = {
        {"move", [&] { boardView->TryMove(free, DIR_RIGHT); }},
        {"undo", [&] { gameDoc->Undo(); }},
        {"redo", [&] { gameDoc->Redo(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
        ASSERT_EQ(MessagePane(), "No way out here.");
        step();
        AfxPumpMessages();
        EXPECT_EQ(MessagePane(), "Ready");
    }
    EXPECT_EQ(gameDoc->m_nSteps, 8);
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    mainFrame->SetMessageText(ID_PLAY_SOLVE);
    gameDoc->Undo();
    EXPECT_EQ(MessagePane(), "Play the way out");
}

TEST_F(SolverPlayTest, TheWinningDragShowsTheScoreUnderTheArrowAndTheArrowStays) {
    NewGame();
    // One step from the win: the start after all but the last step of a shortest way.
    const std::vector<CSolverMove> way = CSolver::Get().GetShortestWay(Now());
    ASSERT_FALSE(way.empty());
    CPosition pos;
    for (std::size_t k = 0; k + 1 < way.size(); ++k) pos.Move(way[k].nID, way[k].nDir);
    SetPosition(pos.Rows().c_str(), 20);
    AfxPumpMessages();
    const CSolverMove last = way.back();
    const QPoint offset(last.nDir == DIR_LEFT ? -50 : last.nDir == DIR_RIGHT ? 50 : 0,
                        last.nDir == DIR_UP ? -50 : last.nDir == DIR_DOWN ? 50 : 0);

    ModalAnswerer answers;
    QString score;
    bool arrowAtScore = false;
    std::string stepsAtScore;
    answers.Expect([&](QWidget* box) {
        score = BoxText(box);
        arrowAtScore = QGuiApplication::overrideCursor() == nullptr;
        stepsAtScore = StepsLabel()->text().toStdString();
        ClickBoxButton(box, QMessageBox::Ok);
    });
    answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });  // save the game? no
    QWidget* w = ButtonWidget(last.nID);
    const QPoint start = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(w, start + offset * i / 4);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // the hand while dragging
    QTest::mouseRelease(w, Qt::LeftButton, {}, start + offset);
    AfxPumpMessages();

    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_TRUE(score.contains("Congratulation!")) << score.toStdString();
    EXPECT_TRUE(arrowAtScore);
    EXPECT_EQ(stepsAtScore, "Steps: 21");  // the winning step is on the screen with the score
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Now(), CPosition());  // the next game is in
}

TEST_F(SolverPlayTest, SolveFromFiveStepsEndsInTheScoreWithFiveMoreSteps) {
    NewGame();
    // Five steps from the win: the start after 78 steps of a shortest way.
    const std::vector<CSolverMove> way = CSolver::Get().GetShortestWay(Now());
    ASSERT_EQ(way.size(), 83u);
    CPosition pos;
    for (std::size_t k = 0; k < 78; ++k) pos.Move(way[k].nID, way[k].nDir);
    ASSERT_EQ(CSolver::Get().GetDistance(pos), 5);
    SetPosition(pos.Rows().c_str(), 40);

    ModalAnswerer answers;
    QString score;
    answers.Expect([&score](QWidget* box) {
        score = BoxText(box);
        ClickBoxButton(box, QMessageBox::Ok);
    });
    answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });  // save the game? no
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_SOLVE));
    EXPECT_TRUE(gameDoc->GetPlayAssistant().IsSolving());
    EXPECT_EQ(gameDoc->m_nSteps, 41);  // the first step at once
    WaitFor([&] { return answers.AllAnswered(); });

    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.Unexpected(), 0);
    EXPECT_TRUE(score.contains("Congratulation!")) << score.toStdString();
    EXPECT_TRUE(score.contains("Steps: 45")) << score.toStdString();
    // The next game is in, and Solve is over.
    EXPECT_FALSE(gameDoc->GetPlayAssistant().IsSolving());
    EXPECT_EQ(Now(), CPosition());
    EXPECT_EQ(gameDoc->m_nSteps, 0);
}

TEST_F(SolverPlayTest, KeyClickOrTheMenuItemStopsSolveAndUndoTakesItsStepsBack) {
    NewGame();
    struct Row {
        const char* name;
        std::function<void()> stop;
    };
    const Row rows[] = {
        {"a key", [this] { Key(Qt::Key_X); }},
        {"an arrow, which moves nothing then", [this] { Key(Qt::Key_Left); }},
        {"a click on a piece", [this] { QTest::mouseClick(ButtonWidget(IDC_BS), Qt::LeftButton); }},
        {"a click on the board beside the pieces",
         [this] { QTest::mouseClick(AfxWidgetOf(boardView->GetSafeHwnd()), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"Solve again", [this] { mainFrame->ExecuteCommand(ID_PLAY_SOLVE); }},
        {"another command", [this] { mainFrame->ExecuteCommand(ID_PLAY_STOP); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Now(), CPosition());
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_SOLVE));
        EXPECT_EQ(State(ID_PLAY_SOLVE).m_nCheck, 1);
        WaitFor([this] { return gameDoc->m_nSteps >= 2; });
        ASSERT_GE(gameDoc->m_nSteps, 2);

        row.stop();
        EXPECT_FALSE(gameDoc->GetPlayAssistant().IsSolving());
        EXPECT_EQ(State(ID_PLAY_SOLVE).m_nCheck, 0);
        const int steps = gameDoc->m_nSteps;
        const CPosition stopped = Now();
        QTest::qWait(700);  // two more steps' time
        EXPECT_EQ(gameDoc->m_nSteps, steps);
        EXPECT_EQ(Now(), stopped);
        EXPECT_EQ(Distance(), 83 - steps);  // every step was on a shortest way

        // One undo for each step played, back to the start.
        int undone = 0;
        while (gameDoc->CanUndo()) {
            ASSERT_TRUE(mainFrame->ExecuteCommand(ID_EDIT_UNDO));
            ++undone;
            EXPECT_EQ(Distance(), 83 - steps + undone);
        }
        EXPECT_EQ(undone, steps);
        EXPECT_EQ(gameDoc->m_nSteps, 0);
    }
}

TEST_F(SolverPlayTest, DistancePaneFollowsMovesUndoRedoAndOpenAndIsRemembered) {
    // Off by default, and empty: the pane takes no room.
    EXPECT_FALSE(Bar().IsDistancePaneShown());
    EXPECT_EQ(State(ID_VIEW_DISTANCE).m_nCheck, 0);
    NewGame();
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "");
    EXPECT_EQ(ShownPanes(), 3);

    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
    EXPECT_TRUE(Bar().IsDistancePaneShown());
    EXPECT_EQ(State(ID_VIEW_DISTANCE).m_nCheck, 1);
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: 83");
    EXPECT_EQ(ShownPanes(), 4);

    Drag(IDC_VR0, QPoint(0, -50));  // up: away from the way out
    ASSERT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: " + std::to_string(Distance()));
    EXPECT_NE(Distance(), 83);
    gameDoc->Undo();
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: 83");
    gameDoc->Redo();
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: " + std::to_string(Distance()));
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: " + std::to_string(Distance()));

    // An opened game shows its own distance: here the start again.
    ModalAnswerer answers;
    answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });  // save the game? no
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_NEWGAME));
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "To win: 83");
    SetPosition(kNoWayOut, 0);
    gameDoc->ShowDistanceToWin();
    EXPECT_EQ(Pane(ID_INDICATOR_DISTANCE), "No way out");

    // The choice outlives the run: the next start shows the pane at once.
    Stop();
    Start();
    EXPECT_TRUE(mainFrame->m_wndStatusBar.IsDistancePaneShown());
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
    EXPECT_FALSE(mainFrame->m_wndStatusBar.IsDistancePaneShown());
    Stop();
    Start();
    EXPECT_FALSE(mainFrame->m_wndStatusBar.IsDistancePaneShown());
}

TEST_F(SolverPlayTest, KeysChooseAPieceInBoardOrderAndMoveItAsADragOfOneCell) {
    NewGame();
    // Nothing is outlined until a key chooses.
    EXPECT_EQ(boardView->m_nKeyPiece, 0);
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id) EXPECT_EQ(OutlinePixels(id), 0) << id;

    // Board order: the horizontal rectangle (1, 0), then VR0 (0, 1), SS0 (1, 1) ...
    Key(Qt::Key_Tab);
    EXPECT_EQ(boardView->m_nKeyPiece, IDC_HR);
    EXPECT_GT(OutlinePixels(IDC_HR), 0);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(boardView->m_nKeyPiece, IDC_SS0);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(boardView->m_nKeyPiece, IDC_VR0);
    EXPECT_EQ(OutlinePixels(IDC_HR), 0);
    EXPECT_EQ(OutlinePixels(IDC_SS0), 0);
    EXPECT_GT(OutlinePixels(IDC_VR0), 0);

    // An arrow: one cell, counted, in the history, the clock started.
    Key(Qt::Key_Down);  // blocked by VR2: refused, but the clock runs
    EXPECT_EQ(gameDoc->m_nSteps, 0);
    EXPECT_TRUE(gameDoc->m_bClockRunning);
    Key(Qt::Key_Up);
    EXPECT_EQ(PlaceNow(IDC_VR0).nY, 0);
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_TRUE(gameDoc->CanUndo());
    EXPECT_GT(OutlinePixels(IDC_VR0), 0);  // the outline moved with it

    // Space does what a double click does: left, up and right are shut, down is open.
    Key(Qt::Key_Space);
    EXPECT_EQ(PlaceNow(IDC_VR0).nY, 1);
    EXPECT_EQ(boardView->m_nLastDblClkPiece, IDC_VR0);
    Key(Qt::Key_Return);  // the same piece again: back up it goes, nothing else is open
    EXPECT_EQ(PlaceNow(IDC_VR0).nY, 0);
    EXPECT_EQ(gameDoc->m_nSteps, 3);

    // Ctrl with a key belongs to the accelerators: Ctrl+Z undoes.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gameDoc->m_nSteps, 2);

    // The mouse plays without the outline.
    Drag(IDC_VR1, QPoint(0, -50));
    EXPECT_EQ(PlaceNow(IDC_VR1).nY, 0);
    EXPECT_EQ(boardView->m_nKeyPiece, 0);
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id) EXPECT_EQ(OutlinePixels(id), 0) << id;
    DoubleClick(IDC_HR);
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id) EXPECT_EQ(OutlinePixels(id), 0) << id;
    // Without a chosen piece an arrow moves nothing.
    const CPosition before = Now();
    Key(Qt::Key_Left);
    EXPECT_EQ(Now(), before);
}

TEST_F(SolverPlayTest, PiecesAndToolbarButtonsHaveNames) {
    NewGame();
    struct Row {
        int id;
        const char* name;
    };
    const Row start[] = {
        {IDC_VR0, "vertical rectangle, column 1, rows 2 to 3"},
        {IDC_BS, "big square, columns 2 to 3, rows 4 to 5"},
        {IDC_SS0, "small square, column 2, row 2"},
        {IDC_HR, "horizontal rectangle, columns 2 to 3, row 1"},
    };
    for (const Row& row : start) {
        EXPECT_EQ(std::string(boardView->GetDlgItem(row.id)->GetAccessibleName().GetString()), row.name);
        // What a screen reader is given through Qt's accessibility interface.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ButtonWidget(row.id));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.name);
    }
    Drag(IDC_VR0, QPoint(0, -50));
    EXPECT_EQ(std::string(boardView->GetDlgItem(IDC_VR0)->GetAccessibleName().GetString()),
              "vertical rectangle, column 1, rows 1 to 2");
    Drag(IDC_HR, QPoint(50, 0));
    EXPECT_EQ(std::string(boardView->GetDlgItem(IDC_HR)->GetAccessibleName().GetString()),
              "horizontal rectangle, columns 3 to 4, row 1");

    CToolBar& bar = mainFrame->m_wndToolBar;
    int buttons = 0;
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetItemID(i) == ID_SEPARATOR) continue;
        ++buttons;
        EXPECT_FALSE(bar.GetButtonName(i).IsEmpty()) << bar.GetItemID(i);
        const std::string name = bar.GetButtonName(i).GetString();
        if (bar.GetItemID(i) == ID_EDIT_UNDO) {
            EXPECT_EQ(name, "Undo");
        }
        if (bar.GetItemID(i) == ID_CONTEXT_HELP) {
            EXPECT_EQ(name, "Context Help");
        }
    }
    EXPECT_EQ(buttons, 9);
}

}  // namespace

namespace {

// However the next game comes, it begins with no piece chosen by the keys and
// none outlined; the first Tab chooses the first piece in board order again.
TEST_F(SolverPlayTest, ThePieceTheKeysChoseIsForgottenWhenAnotherGameBegins) {
    NewGame();
    const std::string saved = CTolvexDoc::StartingPositionPath().str();
    struct Row {
        const char* name;
        std::function<void(ModalAnswerer&)> next;
    };
    const Row rows[] = {
        {"New Game",
         [this](ModalAnswerer& answers) {
             answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });  // save? no
             ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_NEWGAME));
         }},
        {"a file opened as the recent-file list opens it",
         [&](ModalAnswerer& answers) {
             answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });
             ASSERT_NE(app.OpenDocumentFile(saved.c_str()), nullptr);
         }},
        {"a puzzle",
         [this](ModalAnswerer& answers) {
             answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });
             gameDoc->StartPuzzle(PuzzleCollection().front());
         }},
        {"a win played by the keys",
         [this](ModalAnswerer& answers) {
             // One step from the win: all but the last step of a shortest way played.
             CPosition pos = Now();
             const std::vector<CSolverMove> way = CSolver::Get().GetShortestWay(pos);
             ASSERT_FALSE(way.empty());
             for (std::size_t k = 0; k + 1 < way.size(); ++k) pos.Move(way[k].nID, way[k].nDir);
             SetPosition(pos.Rows().c_str(), 20);
             // The keys choose the big square in this game.
             for (int i = 0; i < 10 && boardView->m_nKeyPiece != IDC_BS; ++i) Key(Qt::Key_Tab);
             ASSERT_EQ(boardView->m_nKeyPiece, IDC_BS);
             answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::Ok); });  // the score
             answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });
             Key(Qt::Key_Up);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (boardView->m_nKeyPiece == 0) Key(Qt::Key_Tab);
        ASSERT_NE(boardView->m_nKeyPiece, 0);
        const int chosen = boardView->m_nKeyPiece;
        AfxPumpMessages();
        ASSERT_GT(OutlinePixels(chosen), 0);

        ModalAnswerer answers;
        row.next(answers);
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(answers.Unexpected(), 0);
        EXPECT_EQ(boardView->m_nKeyPiece, 0);
        for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id) EXPECT_EQ(OutlinePixels(id), 0) << id;
        Key(Qt::Key_Tab);
        EXPECT_EQ(boardView->m_nKeyPiece,
                  NextPieceInBoardOrder(CPosition::FromLayout(gameDoc->m_layout), 0, FALSE));
    }
}

}  // namespace
