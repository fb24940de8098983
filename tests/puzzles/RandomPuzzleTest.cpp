// File > Random Puzzle...: the dialog's list of figures and presets worked by
// keys and buttons, the puzzle drawn with exactly the figure chosen, started as
// a pasted position starts with its code in the title; Cancel changes nothing.
#include "framework/ListCtrl.h"
#include "framework/qt/WidgetAccess.h"
#include "model/PositionCode.h"
#include "model/RandomPuzzle.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/RandomPuzzleDlg.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using tolvex::test::ClickBoxButton;
using tolvex::test::ModalAnswerer;

// Works the random puzzle dialog with real key and mouse events, then checks the game left behind.
// The fixture starts a game session before each test and stops it afterwards. A modal dialog holds
// up its caller until it closes, so a test hands its dialog steps over beforehand as a callback,
// and that callback has to close the dialog. One test runs the dialog object by itself; the others
// go through the frame's command with RunDialog, which also refreshes the view and document
// pointers for the checks that follow.
class RandomPuzzleTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    // Returns null after recording the failure: a fatal ASSERT needs a void function, so the
    // caller has to stop by itself before using the list.
    QTreeWidget* List(QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>();
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Column 0 holds the figure as text. Without a current row the result is empty, which matches
    // no expected figure.
    static QString Current(QTreeWidget* list) {
        return list->currentItem() != nullptr ? list->currentItem()->text(0) : QString();
    }
    // Compares the whole label, mnemonic sign included: "&Easy" finds the button, "Easy" does not.
    static QPushButton* Button(QWidget* dialog, const QString& text) {
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text) return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // File > Random Puzzle... through the frame's command path.
    void RunDialog(const std::function<void(QWidget*)>& answer, bool saveQuestion) {
        ModalAnswerer answers;
        answers.Expect(answer);
        // The save question comes after the dialog is accepted, so its answer is queued second. No
        // lets the puzzle replace the game unsaved.
        if (saveQuestion) answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::No); });
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_RANDOMPUZZLE));
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(answers.Unexpected(), 0);
        // The command may have replaced the view and its document, so earlier pointers cannot be
        // relied on.
        boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
        gameDoc = boardView != nullptr ? boardView->GetDocument() : gameDoc;
    }
};

TEST_F(RandomPuzzleTest, TheListHasEveryFigureAndThePresetsHighlightTheirs) {
    CRandomPuzzleDlg dlg;
    ModalAnswerer answers;
    answers.Expect([&](QWidget* dialog) {
        QTreeWidget* list = List(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->hasFocus()) << "the list takes the keys at once";
        const CSolver& solver = CSolver::Get();
        const std::vector<int> figures = RandomPuzzleFigures(solver);
        EXPECT_EQ(dlg.GetFigures(), figures);
        // Fatal, because the loop below indexes figures by row number.
        ASSERT_EQ(list->topLevelItemCount(), int(figures.size()));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            EXPECT_EQ(list->topLevelItem(i)->text(0).toInt(), figures[std::size_t(i)]);
            EXPECT_EQ(list->topLevelItem(i)->text(1).toInt(), CountRandomPuzzles(solver, figures[std::size_t(i)]));
        }
        EXPECT_EQ(Current(list), "50") << "Medium at first";
        const struct {
            const char* button;
            const char* figure;
        } presets[] = {{"&Easy", "20"}, {"Ha&rd", "90"}, {"Hardes&t", "127"}, {"&Medium", "50"}};
        // Medium is clicked last: the list opens on 50, so only a click made from another row,
        // here 127, shows that the button works. It also leaves 50 current for the Down key.
        for (const auto& preset : presets) {
            QTest::mouseClick(Button(dialog, preset.button), Qt::LeftButton);
            EXPECT_EQ(Current(list), preset.figure) << preset.button;
            EXPECT_TRUE(list->hasFocus()) << "the arrows go on from the preset";
        }
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(Current(list), "51");
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(Current(list), "10");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    // Zero means no figure was chosen; moving through the rows and presets alone does not set it.
    EXPECT_EQ(dlg.m_nChosen, 0);
}

TEST_F(RandomPuzzleTest, APuzzleOfTheChosenFigureStartsWithItsCodeInTheTitle) {
    NewGame();
    // A running clock and one step give the later checks for zero steps, a stopped clock and no
    // undo something to be reset from.
    gameDoc->StartTimer();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));

    // Sixty: Medium, then Down ten times, then Return.
    RunDialog(
        [&](QWidget* dialog) {
            QTreeWidget* list = List(dialog);
            ASSERT_NE(list, nullptr);
            QTest::mouseClick(Button(dialog, "&Medium"), Qt::LeftButton);
            for (int i = 0; i < 10; ++i) QTest::keyClick(list, Qt::Key_Down);
            ASSERT_EQ(Current(list), "60");
            QTest::keyClick(list, Qt::Key_Return);
        },
        true);
    ASSERT_NE(gameDoc, nullptr);
    const CPosition pos = CPosition::FromLayout(gameDoc->m_layout);
    // Solves the position on the board afresh, so the figure is not merely taken from the title.
    EXPECT_EQ(CSolver::Get().GetDistance(pos), 60);
    EXPECT_GE(pos.m_pieces[0].nY, 1);
    EXPECT_EQ(std::string(gameDoc->GetTitle()), "Random (least steps: 60): " + PositionCode(pos));
    EXPECT_EQ(gameDoc->m_nSteps, 0);
    EXPECT_FALSE(gameDoc->m_bClockRunning);
    EXPECT_FALSE(gameDoc->CanUndo());
    EXPECT_TRUE(gameDoc->GetPathName().IsEmpty());
    EXPECT_EQ(gameDoc->GetPuzzle(), nullptr) << "its win keeps no best";

    // The dialog comes back at the figure chosen last.
    RunDialog(
        [&](QWidget* dialog) {
            // Sixty instead of the initial 50 shows that the choice outlives the dialog object
            // that made it.
            EXPECT_EQ(Current(List(dialog)), "60");
            QTest::keyClick(dialog, Qt::Key_Escape);
        },
        false);
}

TEST_F(RandomPuzzleTest, CancelLeavesTheGameAndItsClockAsTheyWere) {
    NewGame();
    gameDoc->StartTimer();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
    CTolvexDoc* doc = gameDoc;
    // Starts as true so that a callback that never ran fails the check below.
    bool ranWhileUp = true;
    RunDialog(
        [&](QWidget* dialog) {
            // Read before the click, because closing the dialog sets the clock going again.
            ranWhileUp = doc->m_bClockRunning != FALSE;
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        },
        false);
    EXPECT_FALSE(ranWhileUp) << "the clock pauses while the dialog is up";
    EXPECT_TRUE(gameDoc->m_bClockRunning);
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_EQ(gameDoc->GetTitle(), "New");
}

}  // namespace
