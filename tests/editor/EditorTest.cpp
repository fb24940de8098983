// Play > Edit Position... and Play > Review Game... in the whole game on the
// offscreen platform: the dialogs worked with their keys and the mouse, what
// they show against the solver, and the games they start.
#include "board/PositionEditor.h"
#include "board/ReviewChart.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "model/PositionCode.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/EditPositionDlg.h"
#include "shell/ReviewDlg.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tolvex::test::ClickBoxButton;
using tolvex::test::ModalAnswerer;

class EditorTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        Start();
        NewGame();
    }
    void TearDown() override { Stop(); }

    static void AnswerNoToTheSaveQuestion(QWidget* box) {
        EXPECT_EQ(tolvex::test::BoxText(box), "Do you want to save current game?");
        ClickBoxButton(box, QMessageBox::No);
    }

    // What the dialog shows must be the solver's answer for the editor's board.
    static void ExpectShownAsTheSolverSays(CEditPositionDlg& dlg, const char* rows) {
        SCOPED_TRACE(rows);
        CPosition expected;
        ASSERT_TRUE(ReadPositionCode(rows, expected));
        CPosition pos;
        ASSERT_TRUE(dlg.GetEditor().GetPlacement().ToPosition(pos));
        EXPECT_EQ(pos, expected);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_DISTANCE).str(),
                  "To win: " + std::to_string(CSolver::Get().GetDistance(expected)));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_CODE).str(), "Code: " + PositionCode(expected));
        EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    }

    // Play > Edit Position... through the frame's command path; answer works
    // the dialog while it is up. The save question, when OK starts a game,
    // is answered No.
    void WithEditor(const std::function<void(CEditPositionDlg& dlg, QWidget* board)>& answer, bool starts) {
        ModalAnswerer answers;
        answers.Expect([&](QWidget* dialog) {
            auto* dlg = dynamic_cast<CEditPositionDlg*>(CWnd::FromHandle(AfxHandleOf(dialog)));
            ASSERT_NE(dlg, nullptr);
            QWidget* board = AfxWidgetOf(dlg->GetEditor().GetSafeHwnd());
            ASSERT_TRUE(board->hasFocus()) << "the board takes the keys at once";
            answer(*dlg, board);
        });
        if (starts) answers.Expect(AnswerNoToTheSaveQuestion);
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_EDITPOSITION));
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(answers.Unexpected(), 0);
    }
};

TEST_F(EditorTest, KeysSetUpAPositionTheDialogShowsItsDistanceAndOkPlaysIt) {
    WithEditor(
        [](CEditPositionDlg& dlg, QWidget* board) {
            ExpectShownAsTheSolverSays(dlg, ".HH./VSSV/vSSv/VBBV/vBBv");
            EXPECT_FALSE(dlg.GetDlgItem(IDC_EDITOR_UNDO)->IsWindowEnabled());
            // Tab: the first piece in board order, the horizontal rectangle;
            // Return takes it to the tray.
            QTest::keyClick(board, Qt::Key_Tab);
            QTest::keyClick(board, Qt::Key_Return);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_DISTANCE).str(), "1 piece still to place");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_CODE).str(), "");
            EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled()) << "OK waits for all ten pieces";
            // Return again: back from the tray onto the first free place.
            QTest::keyClick(board, Qt::Key_Return);
            ExpectShownAsTheSolverSays(dlg, "HH../VSSV/vSSv/VBBV/vBBv");
            // The arrows: to the next free place on the right, twice.
            QTest::keyClick(board, Qt::Key_Right);
            ExpectShownAsTheSolverSays(dlg, ".HH./VSSV/vSSv/VBBV/vBBv");
            QTest::keyClick(board, Qt::Key_Right);
            ExpectShownAsTheSolverSays(dlg, "..HH/VSSV/vSSv/VBBV/vBBv");
            // The editor's Undo and Redo, by key and by button.
            QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
            ExpectShownAsTheSolverSays(dlg, ".HH./VSSV/vSSv/VBBV/vBBv");
            QTest::keyClick(board, Qt::Key_A, Qt::ControlModifier);
            ExpectShownAsTheSolverSays(dlg, "..HH/VSSV/vSSv/VBBV/vBBv");
            EXPECT_TRUE(dlg.GetDlgItem(IDC_EDITOR_UNDO)->IsWindowEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(IDC_EDITOR_REDO)->IsWindowEnabled());
            // Clear, then Start: New Game's position from default.int.
            dlg.SendMessage(WM_COMMAND, IDC_EDITOR_CLEAR, LPARAM(dlg.GetDlgItem(IDC_EDITOR_CLEAR)->GetSafeHwnd()));
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_DISTANCE).str(), "10 pieces still to place");
            dlg.SendMessage(WM_COMMAND, IDC_EDITOR_START, LPARAM(dlg.GetDlgItem(IDC_EDITOR_START)->GetSafeHwnd()));
            ExpectShownAsTheSolverSays(dlg, ".HH./VSSV/vSSv/VBBV/vBBv");
            QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);  // back to no piece
            QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);  // and to "..HH/..."
            ExpectShownAsTheSolverSays(dlg, "..HH/VSSV/vSSv/VBBV/vBBv");
            // Nothing chosen: Return is the dialog's, OK.
            QTest::keyClick(board, Qt::Key_Tab);
            while (!dlg.GetEditor().GetChoice().IsNone()) QTest::keyClick(board, Qt::Key_Tab);
            QTest::keyClick(AfxWidgetOf(dlg.GetSafeHwnd()), Qt::Key_Return);
        },
        true);
    boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
    ASSERT_NE(boardView, nullptr);
    gameDoc = boardView->GetDocument();
    CPosition expected;
    ASSERT_TRUE(ReadPositionCode("..HH/VSSV/vSSv/VBBV/vBBv", expected));
    EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), expected);
    EXPECT_EQ(gameDoc->GetTitle(), "Edited position");
    EXPECT_EQ(gameDoc->m_nSteps, 0);
    EXPECT_TRUE(gameDoc->GetPathName().IsEmpty());
}

TEST_F(EditorTest, DragsBetweenTheBoardAndTheTrayAndCancelLeavesTheGame) {
    ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, DIR_UP));
    const CPosition inPlay = CPosition::FromLayout(gameDoc->m_layout);
    WithEditor(
        [&](CEditPositionDlg& dlg, QWidget* board) {
            EXPECT_EQ(dlg.GetEditor().GetPlacement(), CPlacement::FromPosition(inPlay)) << "the position in play";
            const CEditorGeometry g = dlg.GetEditor().GetGeometry();
            auto centre = [](const CRect& rc) { return QPoint(rc.CenterPoint().x, rc.CenterPoint().y); };
            auto drag = [board](QPoint from, QPoint to) {
                QTest::mousePress(board, Qt::LeftButton, {}, from);
                QTest::mouseMove(board, (from + to) / 2);
                QTest::mouseMove(board, to);
                QTest::mouseRelease(board, Qt::LeftButton, {}, to);
            };
            // The big square off the board into the tray, then back one row up.
            drag(centre(EditorPieceRect(g, KIND_BIG, 1, 3)), centre(EditorTrayRect(g)));
            EXPECT_EQ(dlg.GetEditor().GetPlacement().GetInTray(KIND_BIG), 1);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EDITOR_DISTANCE).str(), "1 piece still to place");
            // Onto cells that are not free: it stays in the tray.
            drag(centre(TraySlotRect(g, KIND_BIG, 0)), centre(EditorPieceRect(g, KIND_BIG, 1, 1)));
            EXPECT_EQ(dlg.GetEditor().GetPlacement().GetInTray(KIND_BIG), 1);
            // A small square from (1, 1) down would not fit; off the board it goes.
            drag(centre(EditorPieceRect(g, KIND_SMALL, 1, 1)), QPoint(1, 1));
            EXPECT_EQ(dlg.GetEditor().GetPlacement().GetInTray(KIND_SMALL), 1);
            // Both back: the small square to the top right corner, the big
            // square a little off its cells, which it snaps to.
            drag(centre(TraySlotRect(g, KIND_SMALL, 0)), centre(EditorPieceRect(g, KIND_SMALL, 3, 0)));
            drag(centre(TraySlotRect(g, KIND_BIG, 0)), centre(EditorPieceRect(g, KIND_BIG, 1, 3)) + QPoint(5, -5));
            ExpectShownAsTheSolverSays(dlg, "VHHS/v.SV/.SSv/VBBV/vBBv");
            QTest::keyClick(AfxWidgetOf(dlg.GetSafeHwnd()), Qt::Key_Escape);
        },
        false);
    EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), inPlay) << "Cancel leaves the game as it was";
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_TRUE(gameDoc->CanUndo());
}

TEST_F(EditorTest, TheReviewShowsTheLineOfPlayAndPlaysFromAChosenStep) {
    // VR0 up (toward the exit), down (away), up, down (away), up; an undo and
    // a redo leave the line as it was.
    for (int dir : {DIR_UP, DIR_DOWN, DIR_UP, DIR_DOWN, DIR_UP}) ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, dir));
    gameDoc->Undo();
    gameDoc->Redo();
    ModalAnswerer answers;
    answers.Expect([&](QWidget* dialog) {
        auto* dlg = dynamic_cast<CReviewDlg*>(CWnd::FromHandle(AfxHandleOf(dialog)));
        ASSERT_NE(dlg, nullptr);
        const CReviewFigures& figures = dlg->GetChart().GetFigures();
        EXPECT_EQ(figures.nSteps, 5);
        EXPECT_EQ(figures.nLeast, 83);
        EXPECT_EQ(figures.anAway, (std::vector<int>{2, 4}));
        EXPECT_EQ(figures.anDistance, (std::vector<int>{83, 82, 83, 82, 83, 82}));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_REVIEW_SUMMARY).str(),
                  "Steps taken: 5    Least from the start: 83    Away from the exit: 2");
        EXPECT_EQ(dlg->GetChart().GetChosen(), 5) << "where the game stands";
        QWidget* chart = AfxWidgetOf(dlg->GetChart().GetSafeHwnd());
        ASSERT_TRUE(chart->hasFocus());
        QTest::keyClick(chart, Qt::Key_Left);
        QTest::keyClick(chart, Qt::Key_Left);
        EXPECT_EQ(dlg->GetDlgItemText(IDC_REVIEW_STEP).str(), "After step 3");
        EXPECT_EQ(dlg->GetDlgItemText(IDC_REVIEW_DISTANCE).str(), "To win: 82");
        // A click on the chart chooses the step nearest to it: the start.
        const CChartGeometry g = dlg->GetChart().GetGeometry();
        const CPoint at = ChartPoint(g, 0, 83);
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(at.x + 1, at.y));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_REVIEW_STEP).str(), "The start");
        EXPECT_EQ(dlg->GetPreview().GetPosition(), CPosition());
        QTest::keyClick(chart, Qt::Key_Right);
        dlg->SendMessage(WM_COMMAND, IDC_REVIEW_PLAY, LPARAM(dlg->GetDlgItem(IDC_REVIEW_PLAY)->GetSafeHwnd()));
    });
    answers.Expect(AnswerNoToTheSaveQuestion);
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_REVIEW));
    AfxPumpMessages();
    EXPECT_TRUE(answers.AllAnswered());
    boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
    gameDoc = boardView->GetDocument();
    CPosition afterOne;
    ASSERT_EQ(afterOne.Move(IDC_VR0, DIR_UP), 1);
    EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), afterOne);
    EXPECT_EQ(gameDoc->GetTitle(), "From step 1 of a review");
    EXPECT_EQ(gameDoc->m_nSteps, 0);
    EXPECT_TRUE(gameDoc->m_line.GetSteps().empty()) << "the new game's line starts there";
}

// Under a dark desktop palette the editor's board and tray and the review's
// chart take the palette's colours: the face around the board, the base in
// free cells and behind the chart, the text colour for the chart's axes, and
// pieces of a grey lighter than the face.
TEST_F(EditorTest, TheDrawingsFollowADarkPalette) {
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    QApplication::setPalette(dark);
    ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, DIR_UP));

    QImage editorImage, chartImage;
    CEditorGeometry editorGeometry;
    CChartGeometry chartGeometry;
    WithEditor(
        [&](CEditPositionDlg& dlg, QWidget*) {
            dlg.GetEditor().UpdateWindow();
            editorImage = AfxRetainedImage(dlg.GetEditor().GetSafeHwnd());
            editorGeometry = dlg.GetEditor().GetGeometry();
            QTest::keyClick(AfxWidgetOf(dlg.GetSafeHwnd()), Qt::Key_Escape);
        },
        false);
    ModalAnswerer answers;
    answers.Expect([&](QWidget* dialog) {
        auto* dlg = dynamic_cast<CReviewDlg*>(CWnd::FromHandle(AfxHandleOf(dialog)));
        ASSERT_NE(dlg, nullptr);
        dlg->GetChart().UpdateWindow();
        chartImage = AfxRetainedImage(dlg->GetChart().GetSafeHwnd());
        chartGeometry = dlg->GetChart().GetGeometry();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_REVIEW));
    AfxPumpMessages();
    QApplication::setPalette(saved);
    ASSERT_FALSE(editorImage.isNull());
    ASSERT_FALSE(chartImage.isNull());

    auto pixel = [](const QImage& image, CPoint pt) { return image.pixel(pt.x, pt.y) & 0xFFFFFFu; };
    EXPECT_EQ(pixel(editorImage, CPoint(1, 1)), 0x353535u) << "the face around the board";
    const CRect freeCell = EditorPieceRect(editorGeometry, KIND_SMALL, 0, 2);  // VR0 went up from it
    EXPECT_EQ(pixel(editorImage, freeCell.CenterPoint()), 0x232323u) << "a free cell in the base colour";
    EXPECT_EQ(pixel(chartImage, CPoint(chartGeometry.rcPlot.right - 2, chartGeometry.rcPlot.bottom - 3)), 0x232323u)
        << "the chart's background";
    const QRgb piece = editorImage.pixel(EditorPieceRect(editorGeometry, KIND_SMALL, 1, 1).CenterPoint().x,
                                         EditorPieceRect(editorGeometry, KIND_SMALL, 1, 1).CenterPoint().y);
    EXPECT_GT(qGray(piece), qGray(0x353535u) + 40) << "a piece stands out from the dark cells and the face";
    EXPECT_EQ(pixel(chartImage, CPoint(chartGeometry.rcPlot.left - 1, chartGeometry.rcPlot.top + 1)), 0xE6E6E6u)
        << "the axis in the text colour";
}

// Under a right-to-left language the chart is drawn as under any other:
// steps from the left, labels read left to right, pixel for pixel the same.
TEST_F(EditorTest, TheChartIsNotMirroredRightToLeft) {
    for (int dir : {DIR_UP, DIR_DOWN, DIR_UP}) ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, dir));
    auto chartShown = [this](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QImage image;
        ModalAnswerer answers;
        answers.Expect([&](QWidget* dialog) {
            auto* dlg = dynamic_cast<CReviewDlg*>(CWnd::FromHandle(AfxHandleOf(dialog)));
            ASSERT_NE(dlg, nullptr);
            dlg->GetChart().UpdateWindow();
            image = AfxRetainedImage(dlg->GetChart().GetSafeHwnd());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_REVIEW));
        AfxPumpMessages();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    const QImage leftToRight = chartShown(Qt::LeftToRight);
    const QImage rightToLeft = chartShown(Qt::RightToLeft);
    ASSERT_FALSE(leftToRight.isNull());
    EXPECT_EQ(leftToRight, rightToLeft);
}

}  // namespace
