// File > Puzzles...: the dialog worked with its keys, a chosen puzzle started
// as New Game starts a game, and the best scores the profile keeps.
#include "board/BoardGeometry.h"
#include "board/SpokenBoard.h"
#include "framework/ListCtrl.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "framework/CmdUI.h"
#include "game/KeptGame.h"
#include "game/PuzzleRecord.h"
#include "model/Position.h"
#include "model/Puzzles.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/PuzzlesDlg.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using tolvex::test::ChooseFile;
using tolvex::test::ClickBoxButton;
using tolvex::test::ModalAnswerer;

// Binary mode keeps the bytes as they are on disk, which the size and offset checks on saved games
// need. A file that cannot be opened reads as an empty string, so callers that compare two files
// check a size first.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the collection's own entry, not a copy, so its address can be compared with what
// GetPuzzle gives. ASSERT cannot be used in a function that returns a value, so an unknown name
// fails the test through EXPECT and the first puzzle stands in to keep the reference valid.
const CPuzzle& Puzzle(const char* name) {
    const CPuzzle* puzzle = FindPuzzle(name);
    EXPECT_NE(puzzle, nullptr) << name;
    return puzzle != nullptr ? *puzzle : PuzzleCollection().front();
}

// Gives -1 both when no row has exactly this name in the first column and when several have it, so
// a doubled name fails a test instead of picking one row silently.
int RowOf(QTreeWidget* list, const QString& name) {
    const auto items = list->findItems(name, Qt::MatchExactly, 0);
    return items.size() == 1 ? list->indexOfTopLevelItem(items.front()) : -1;
}

// A running application for each test, begun with an empty profile. The usual path is StartByKeys,
// then Win, then RowTexts, Highlighted or Profile to see what was kept. Boxes are modal, so each
// helper queues its answers before it sends the command that raises them. A command may change the
// active view, so the dialog helpers read boardView and gameDoc anew afterwards; a pointer a test
// took earlier may be stale.
class PuzzlesTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        // Every test begins with no record, also when they share a process:
        // the profile is read at start-up.
        Start();
        // The path is known only from a started application, hence the first Start. The file is
        // removed after Stop, so that whatever the shutdown writes goes as well; removing a file
        // that does not exist is no error.
        const std::string profile = app.m_strProfileName.str();
        Stop();
        std::filesystem::remove(profile);
        Start();
    }
    void TearDown() override { Stop(); }

    // File > Puzzles... through the frame's command path; answer works the
    // dialog's own widgets; further boxes (the save question) follow in order.
    void WithPuzzlesDialog(const std::function<void(QWidget* dialog, QTreeWidget* list)>& answer,
                           ModalAnswerer& answers) {
        // The answer runs inside the dialog's own loop, while ExecuteCommand below has not yet
        // returned. An ASSERT that fails in it leaves only this lambda, not the test.
        answers.Expect([answer](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>();
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->hasFocus()) << "the list takes the keys at once";
            answer(dialog, list);
        });
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_PUZZLES));
        AfxPumpMessages();
        // If the active view is not a board view both pointers become null, and a test that goes
        // on to play stops at its null check.
        boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
        gameDoc = boardView != nullptr ? boardView->GetDocument() : nullptr;
    }

    // Home, Down to the row named, Return: the keys a player uses.
    static void ChooseRowByKeys(QTreeWidget* list, const QString& name) {
        // Row n is reached by n presses of Down after Home: row 0 needs none, row 3 needs three.
        // The current item is compared before Return, so a key that skipped or missed a row is not
        // mistaken for a wrong puzzle being started.
        const int row = RowOf(list, name);
        ASSERT_GE(row, 0) << name.toStdString();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentItem()->text(0), name);
        QTest::keyClick(list, Qt::Key_Return);
    }

    // Starts the puzzle through the dialog; with a game loaded the save
    // question comes after it, answered No.
    void StartByKeys(const QString& name) {
        ModalAnswerer answers;
        // Read before the command runs, because afterwards a game is loaded in either case. It
        // decides whether a second box is due: one that comes unasked for shows in Unexpected, one
        // that fails to come shows in AllAnswered.
        const bool loaded = gameDoc != nullptr && gameDoc->m_bGameLoaded;
        answers.Expect([&](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>();
            ASSERT_NE(list, nullptr);
            ChooseRowByKeys(list, name);
        });
        if (loaded) answers.Expect(AnswerNoToTheSaveQuestion);
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_PUZZLES));
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(answers.Unexpected(), 0);
        boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
        ASSERT_NE(boardView, nullptr) << "the board shows the puzzle";
        gameDoc = boardView->GetDocument();
    }

    // Checks the wording before it clicks, so that another box with a No button is not taken for
    // the save question.
    static void AnswerNoToTheSaveQuestion(QWidget* box) {
        EXPECT_EQ(tolvex::test::BoxText(box), "Do you want to save current game?");
        ClickBoxButton(box, QMessageBox::No);
    }

    // The texts of one row of the dialog, read when it is up, then Escape.
    QStringList RowTexts(const QString& name) {
        // The texts are copied out while the dialog is up, since its items go with it. A row that
        // is not found gives an empty list, and Escape is sent all the same so that the dialog
        // closes.
        QStringList texts;
        ModalAnswerer answers;
        WithPuzzlesDialog(
            [&](QWidget* dialog, QTreeWidget* list) {
                const int row = RowOf(list, name);
                if (row >= 0)
                    for (int c = 0; c < list->columnCount(); ++c) texts << list->topLevelItem(row)->text(c);
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            answers);
        EXPECT_TRUE(answers.AllAnswered());
        return texts;
    }

    // Gives the name of the one selected row, or an empty string when no row or more than one is
    // selected. Escape leaves the game in play as it was, so a test may ask between two games.
    QString Highlighted() {
        QString name;
        ModalAnswerer answers;
        WithPuzzlesDialog(
            [&](QWidget* dialog, QTreeWidget* list) {
                if (list->selectedItems().size() == 1) name = list->selectedItems().front()->text(0);
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            answers);
        return name;
    }

    // Plays the way out: detour times a move and its undoing move first, then
    // a shortest way, as the board view does (the clock started before each
    // move). The score box is answered OK and the save question No.
    void Win(int detour = 0) {
        // Works from the position now on the board, not from the puzzle's start, so it also
        // finishes a game that a hint or a detour has already changed.
        ASSERT_NE(gameDoc, nullptr);
        std::vector<CSolverMove> way;
        const CPosition start = CPosition::FromLayout(gameDoc->m_layout);
        const std::vector<CSolverMove> shortest = CSolver::Get().GetShortestWay(start);
        // A position without a way would leave nothing to play, and the detour below takes the
        // first move of this list.
        ASSERT_FALSE(shortest.empty());
        // Each round makes the first move and then the opposite one, so the board is back at the
        // start and the shortest way still fits. Both are real moves and not Undo, so the counter
        // rises by two: with detour 1 and a shortest way of 10, the way has 12 moves.
        for (int i = 0; i < detour; ++i) {
            const CSolverMove there = shortest.front();
            way.push_back(there);
            way.push_back({there.nID, OppositeDirection(there.nDir)});
        }
        way.insert(way.end(), shortest.begin(), shortest.end());

        // Steps made before this call belong to the same game and count in the score. After one
        // hint step, a remaining way of n moves must be reported as n + 1.
        const std::size_t before = std::size_t(gameDoc->m_nSteps);
        ModalAnswerer answers;
        QString score;
        // Both answers are queued before the first move, because the winning move at the end of
        // the loop brings up the score and then the save question.
        answers.Expect([&](QWidget* box) {
            score = tolvex::test::BoxText(box);
            ClickBoxButton(box, QMessageBox::Ok);
        });
        answers.Expect(AnswerNoToTheSaveQuestion);
        for (const CSolverMove& move : way) {
            gameDoc->StartTimer();
            ASSERT_TRUE(gameDoc->MovePiece(move.nID, move.nDir));
        }
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_TRUE(score.contains(QString("Steps: %1").arg(before + way.size()))) << score.toStdString();
        EXPECT_EQ(gameDoc->GetTitle(), "New") << "the game goes on with New Game";
    }

    // Reads the file afresh at each call, so the tests see what has really been written and not
    // what the application holds in memory.
    std::string Profile() const { return ReadFile(app.m_strProfileName.str()); }
};

// Begins from a game with a step made and the clock started, so that the zeros and the empty undo
// list checked later prove a reset and not merely a fresh start.
TEST_F(PuzzlesTest, AChosenPuzzleStartsWithExactlyItsPositionTheCounterAndClockAtZero) {
    // A game in play: a move made, the clock running.
    NewGame();
    gameDoc->StartTimer();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, DIR_UP));
    ASSERT_TRUE(gameDoc->CanUndo());

    const CPuzzle& puzzle = Puzzle("Orchard");
    StartByKeys(puzzle.pszName);  // the dialog, then the save question

    CPosition expected;
    ASSERT_TRUE(CPosition::FromRows(puzzle.pszRows, expected));
    EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), expected);
    // The grid agrees with the pieces: exactly the free cells of the puzzle.
    for (int x = 0; x < BOARD_WIDTH; ++x)
        for (int y = 0; y < BOARD_HEIGHT; ++y) {
            // The cells are stored row after row, five to a row: column 2 of row 3 is character 5
            // * 3 + 2 = 17. A dot is a free cell.
            const char cell = puzzle.pszRows[5 * y + x];
            // The grid is asked through the class and not through the document's layout, so it is
            // state apart from the pieces and could disagree with them.
            EXPECT_EQ(bool(CLayout::IsCellFree(x, y)), cell == '.') << x << "," << y;
        }
    // Each button stands on its piece's cells.
    const CBoardGeometry& g = boardView->GetGeometry();
    for (const CPiecePlace& piece : expected.m_pieces) {
        CRect rc;
        // GetWindowRect answers in screen coordinates, while PieceButtonRect reckons in those of
        // the view; the rectangle has to be converted before the two can be compared.
        boardView->GetDlgItem(piece.nID)->GetWindowRect(&rc);
        boardView->ScreenToClient(&rc);
        EXPECT_EQ(rc, PieceButtonRect(g, piece.nX, piece.nY, piece.nWidth, piece.nHeight)) << piece.nID;
    }
    EXPECT_EQ(gameDoc->m_nSteps, 0);
    EXPECT_EQ(gameDoc->m_wHours + gameDoc->m_wMinutes + gameDoc->m_wSeconds, 0);
    EXPECT_FALSE(gameDoc->m_bClockRunning);
    EXPECT_FALSE(gameDoc->CanUndo());
    EXPECT_FALSE(gameDoc->CanRedo());
    EXPECT_TRUE(gameDoc->m_bGameLoaded);
    EXPECT_EQ(gameDoc->GetTitle(), puzzle.pszName);
    EXPECT_EQ(mainFrame->GetWindowText(), CString(puzzle.pszName) + " - Tolvex");
    EXPECT_TRUE(gameDoc->GetPathName().IsEmpty()) << "a puzzle has no file of its own";
    CTolvexStatusBar& bar = mainFrame->m_wndStatusBar;
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_STEPS)), "Steps: 0");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_TIME)), "00:00:00");
}

// Guards the file that New Game starts from: a puzzle has no path, so saving must ask for one and
// must not fall back on the starting position's file.
TEST_F(PuzzlesTest, CtrlSAfterAPuzzleAsksForAFileNameAndWritesOnlyThere) {
    NewGame();
    const std::string defaultPath = CTolvexDoc::StartingPositionPath().str();
    const std::string defaultBytes = ReadFile(defaultPath);
    // Without this check a missing file would read as empty both times, and the comparison at the
    // end would pass while proving nothing.
    ASSERT_EQ(defaultBytes.size(), 210u);
    StartByKeys("Brook");
    gameDoc->StartTimer();
    // The first move of a shortest way is sure to be possible, so the test need not know how the
    // puzzle is laid out.
    const CSolverMove first = CSolver::Get().GetShortestWay(CPosition::FromLayout(gameDoc->m_layout)).front();
    ASSERT_TRUE(gameDoc->MovePiece(first.nID, first.nDir));

    const std::string target = tolvex::test::MakeTempDir("puzzle") + "/brook.tvx";
    ModalAnswerer answers;
    answers.Expect([&](QWidget* dialog) { ChooseFile(dialog, QString::fromStdString(target)); });
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_SAVE));
    AfxPumpMessages();
    EXPECT_TRUE(answers.AllAnswered()) << "Ctrl+S asked for a name";
    EXPECT_EQ(answers.Unexpected(), 0);
    const std::string saved = ReadFile(target);
    ASSERT_EQ(saved.size(), 210u);
    EXPECT_EQ(saved[206], 1) << "one step saved";
    EXPECT_EQ(ReadFile(defaultPath), defaultBytes) << "the starting position is untouched";
}

// Plays the same puzzle three times, with two steps too many, four too many and none. For a least
// of 10 that is 12, 14 and 10: the first is kept, the second changes nothing, the third replaces
// it.
TEST_F(PuzzlesTest, AWinKeepsTheBestAndOnlyABetterWinReplacesIt) {
    const CPuzzle& puzzle = Puzzle("Meadow");
    StartByKeys(puzzle.pszName);
    Win(1);  // two steps more than the least
    EXPECT_NE(Profile().find("[Best Scores]"), std::string::npos);
    // The last digit of the seconds is left open, since the real clock runs during the moves; the
    // match holds for a win in less than ten seconds.
    EXPECT_NE(Profile().find(std::string("Meadow=") + std::to_string(puzzle.nLeastSteps + 2) + " 00:00:0"),
              std::string::npos)
        << Profile();
    QStringList row = RowTexts(puzzle.pszName);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[1], QString::number(puzzle.nLeastSteps));
    EXPECT_TRUE(row[2].startsWith(QString("%1 steps in 00:00:0").arg(puzzle.nLeastSteps + 2))) << row[2].toStdString();
    EXPECT_FALSE(row[2].contains("perfect"));

    // A win goes on to New Game, so the puzzle has to be started again before each further win.
    StartByKeys(puzzle.pszName);
    Win(2);  // worse: kept as it was
    EXPECT_TRUE(RowTexts(puzzle.pszName)[2].startsWith(QString("%1 steps").arg(puzzle.nLeastSteps + 2)));

    StartByKeys(puzzle.pszName);
    Win(0);  // the least number of steps: better, and perfect
    row = RowTexts(puzzle.pszName);
    EXPECT_TRUE(row[2].startsWith(QString("%1 steps in 00:00:0").arg(puzzle.nLeastSteps))) << row[2].toStdString();
    EXPECT_TRUE(row[2].endsWith(", perfect")) << row[2].toStdString();
    // Another puzzle's best stays blank.
    EXPECT_EQ(RowTexts("Brook")[2], "");
}

// The position of New Game is scored like a puzzle, but under other names: its row reads "New
// Game", its profile key is Start, and the title of the game is "New".
TEST_F(PuzzlesTest, NewGamesStartingPositionKeepsItsBestToo) {
    NewGame();
    Win(0);
    const QStringList row = RowTexts("New Game");
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[1], "83");
    EXPECT_TRUE(row[2].startsWith("83 steps in ")) << row[2].toStdString();
    EXPECT_TRUE(row[2].endsWith(", perfect"));
    // The blank after the number closes it, so that a longer number beginning with 83 would not
    // match.
    EXPECT_NE(Profile().find("Start=83 "), std::string::npos) << Profile();

    // Its row runs New Game itself.
    StartByKeys("New Game");
    EXPECT_EQ(gameDoc->GetTitle(), "New");
}

// The entry is looked for between Stop and Start, which separates the two halves: first that it
// was written, then that the next start reads it back.
TEST_F(PuzzlesTest, TheBestSurvivesARestart) {
    StartByKeys("Meadow");
    Win(0);
    Stop();
    EXPECT_NE(Profile().find("Meadow=10 "), std::string::npos) << Profile();
    Start();
    const QStringList row = RowTexts("Meadow");
    ASSERT_EQ(row.size(), 3);
    EXPECT_TRUE(row[2].startsWith("10 steps in ")) << row[2].toStdString();
}

// Each bad entry is wrong in its own way, and one sound entry stands among them to show that the
// section is read and that its neighbours do not spoil it.
TEST_F(PuzzlesTest, ADamagedOrImpossibleEntryIsIgnoredAndTheNextWinReplacesIt) {
    const std::string profile = app.m_strProfileName.str();
    // The entries are added while the application is down, as it reads the profile when it starts.
    Stop();
    {
        std::ofstream out(profile, std::ios::binary | std::ios::app);
        out << "[Best Scores]\n"
               "Meadow=5 00:00:01\n"      // below the least number of steps: impossible
               "Brook=twelve 00:00:01\n"  // damaged
               "Orchard=13 00:01:00\n"    // sound, and perfect
               "Hedge=17 00:61:00\n";     // no such time
        // The length is given because a string built from the literal alone would end at the NUL.
        // The 22 bytes are 16 up to the NUL, the NUL itself, four of junk and the line end.
        out << std::string("Lane=19 00:01:00\0junk\n", 22);  // sound only up to a NUL byte
        out << "[Puzzles]\n"
               "Next=Nowhere\n";          // no such puzzle
    }
    Start();
    EXPECT_EQ(RowTexts("Meadow")[2], "");
    EXPECT_EQ(RowTexts("Brook")[2], "");
    EXPECT_EQ(RowTexts("Orchard")[2], "13 steps in 00:01:00, perfect");
    EXPECT_EQ(RowTexts("Hedge")[2], "");
    EXPECT_EQ(RowTexts("Lane")[2], "");
    // Two rules meet here: the unknown name under Next is passed over, and the impossible 5 does
    // not count Meadow as won.
    EXPECT_EQ(Highlighted(), "Meadow") << "the first puzzle without a best that can be trusted";

    StartByKeys("Meadow");
    // Twelve steps are worse than the 5 in the file. They can replace it only if that entry was
    // not taken as a best, which is what this win shows.
    Win(1);
    EXPECT_TRUE(RowTexts("Meadow")[2].startsWith("12 steps in ")) << "the impossible 5 is gone";
    EXPECT_EQ(Profile().find("Meadow=5 "), std::string::npos) << Profile();
}

// Follows the highlight through its stages: the first puzzle when nothing has been played, the
// started one while it is not won, and the next harder one after the win.
TEST_F(PuzzlesTest, AfterAWinTheDialogHighlightsTheNextHarderPuzzle) {
    EXPECT_EQ(Highlighted(), PuzzleCollection().front().pszName);
    StartByKeys("Brook");
    EXPECT_EQ(Highlighted(), "Brook") << "the last puzzle started, not yet won";
    Win(0);
    const CPuzzle* next = NextHarderPuzzle(Puzzle("Brook"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Highlighted(), next->pszName);
    // After the hardest the hardest stays.
    EXPECT_EQ(NextHarderPuzzle(PuzzleCollection().back()), &PuzzleCollection().back());

    // The rule holds for New Game's starting position too: after its win the
    // row below "New Game" in the list, a puzzle rated above it. (The win
    // above went on to New Game.)
    ASSERT_EQ(gameDoc->GetPuzzle(), &StartingPuzzle());
    // The game played here is the New Game that followed Brook's win.
    Win(0);
    QString below;
    int rating = 0;
    {
        ModalAnswerer answers;
        WithPuzzlesDialog(
            [&](QWidget* dialog, QTreeWidget* list) {
                const int row = RowOf(list, "New Game");
                // If the row is missing or is the last one, the name stays empty and the check
                // after the dialog stops the test.
                if (row >= 0 && row + 1 < list->topLevelItemCount()) {
                    below = list->topLevelItem(row + 1)->text(0);
                    rating = list->topLevelItem(row + 1)->text(1).toInt();
                }
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            answers);
    }
    ASSERT_FALSE(below.isEmpty());
    // The list is sorted but may hold equal ratings side by side, so being the row below does not
    // by itself mean harder; the strict comparison asks for that.
    EXPECT_GT(rating, StartingPuzzle().nLeastSteps);
    EXPECT_EQ(Highlighted(), below);
}

// Builds the dialog itself instead of using the frame's command, because it needs the rows, the
// list control and the drawing, which the other tests do not reach. DoModal returns only after the
// queued answer has pressed Escape.
TEST_F(PuzzlesTest, TheListIsSortedByDifficultyAndTheDrawingFollowsTheArrowKeys) {
    CPuzzlesDlg dlg;
    ModalAnswerer answers;
    // Counts the cells compared. If an ASSERT leaves the lambda early the total falls short, so a
    // half-done check cannot look complete.
    int checked = 0;
    answers.Expect([&](QWidget* dialog) {
        const std::vector<const CPuzzle*>& rows = dlg.GetRows();
        ASSERT_EQ(rows.size(), PuzzleCollection().size() + 1) << "the puzzles and New Game";
        CListCtrl* listCtrl = dlg.GetList();
        ASSERT_NE(listCtrl, nullptr);
        ASSERT_EQ(listCtrl->GetItemCount(), int(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                // Equal neighbours are allowed; only a fall in the rating is wrong.
                EXPECT_LE(rows[i - 1]->nLeastSteps, rows[i]->nLeastSteps);
            }
            EXPECT_EQ(listCtrl->GetItemText(int(i), 1), std::to_string(rows[i]->nLeastSteps));
            EXPECT_EQ(listCtrl->GetItemText(int(i), 0),
                      rows[i] == &StartingPuzzle() ? CString("New Game") : CString(rows[i]->pszName));
        }
        QWidget* list = AfxWidgetOf(listCtrl->GetSafeHwnd());
        // Home puts the highlight on row 0 whichever row the dialog chose at first, so the loop
        // presses Down only from its second round on.
        QTest::keyClick(list, Qt::Key_Home);
        // Down through a few rows: the drawing shows each highlighted position,
        // cell by cell.
        for (int row = 0; row < 4; ++row) {
            if (row > 0) QTest::keyClick(list, Qt::Key_Down);
            ASSERT_EQ(dlg.GetHighlighted(), row);
            const CPositionPreview& preview = dlg.GetPreview();
            // The widget is drawn into an image, and one pixel at the centre of each cell is
            // compared, clear of whatever is drawn along the cell's edges.
            const QImage shown = AfxWidgetOf(preview.GetSafeHwnd())->grab().toImage();
            const char* pieceRows = rows[std::size_t(row)]->pszRows;
            for (int y = 0; y < BOARD_HEIGHT; ++y)
                for (int x = 0; x < BOARD_WIDTH; ++x) {
                    const CRect rc = preview.CellRect(x, y);
                    const QColor colour = shown.pixelColor(rc.CenterPoint().x, rc.CenterPoint().y);
                    const char cell = pieceRows[5 * y + x];
                    // Three colours tell the cells apart: dark red for B, white for a free cell,
                    // grey for the other pieces.
                    const QColor expected = cell == 'B'   ? QColor(160, 0, 0)
                                            : cell == '.' ? QColor(255, 255, 255)
                                                          : QColor(128, 128, 128);
                    EXPECT_EQ(colour, expected) << "row " << row << " cell " << x << "," << y << " " << cell;
                    ++checked;
                }
            // A screen reader hears the drawing as the position in words, and
            // each cell of the row as the whole row.
            CPosition pos;
            ASSERT_TRUE(CPosition::FromRows(pieceRows, pos));
            EXPECT_EQ(AfxWidgetOf(preview.GetSafeHwnd())->accessibleDescription().toStdString(),
                      std::string(SpokenPosition(pos).GetString()));
            const QString name = QString::fromUtf8(listCtrl->GetItemText(row, 0).GetString());
            // For Meadow this gives "Meadow, Least steps: 10". Each of the three columns must
            // begin with it, whatever follows, so a reader on a single cell still hears which
            // puzzle it belongs to.
            const QString told = QString("%1, Least steps: %2").arg(name).arg(rows[std::size_t(row)]->nLeastSteps);
            for (int column = 0; column < 3; ++column)
                EXPECT_TRUE(static_cast<QTreeWidget*>(list)->topLevelItem(row)->data(column, Qt::AccessibleTextRole)
                                .toString().startsWith(told))
                    << column;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(checked, 4 * BOARD_CELLS);
    // Moving the highlight is not choosing: four rows were visited, yet after Escape no puzzle is
    // handed back.
    EXPECT_EQ(dlg.m_pChosen, nullptr);
}

}  // namespace

namespace {

// About and Help are no pause: the clock runs on while they are up.
TEST_F(PuzzlesTest, TheClockRunsOnUnderAboutAndHelp) {
    NewGame();
    gameDoc->StartTimer();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, DIR_UP));
    CTolvexDoc* doc = gameDoc;
    // Set inside the box and checked after it, since the state in question exists only while the
    // box is up. It starts as false, so an answer that never ran fails the test.
    bool runningUnderAbout = false;
    {
        ModalAnswerer answers;
        answers.Expect([&](QWidget* box) {
            // Asks both sides of the clock: the flag in the document and the timer of the status
            // bar. Either alone could be right while the other had stopped.
            runningUnderAbout = doc->m_bClockRunning != FALSE && mainFrame->m_wndStatusBar.m_nTimer != 0;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_APP_ABOUT));
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
    }
    EXPECT_TRUE(runningUnderAbout);
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_HELP_INDEX));
    AfxPumpMessages();
    QWidget* help = nullptr;
    // Help is not modal: the command returns with its window still up, so the window is searched
    // for among the top-level ones instead of being met by an answerer.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTextBrowser")) help = w;
    ASSERT_NE(help, nullptr) << "the help window is up";
    EXPECT_TRUE(gameDoc->m_bClockRunning);
    EXPECT_NE(mainFrame->m_wndStatusBar.m_nTimer, 0u);
    help->close();
    AfxPumpMessages();
    EXPECT_TRUE(gameDoc->m_bClockRunning);
}

// The opposite of About and Help: this dialog stops the clock while it is up, and Escape must
// start it again without touching the steps, the undo list or the title.
TEST_F(PuzzlesTest, TheClockPausesWhileTheDialogIsUpAndGoesOnWhenItIsCancelled) {
    NewGame();
    gameDoc->StartTimer();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_VR0, DIR_UP));
    ASSERT_TRUE(gameDoc->m_bClockRunning);
    CTolvexDoc* doc = gameDoc;
    // Starts as true, the failing value, so the test cannot pass if the dialog was never answered.
    bool ranWhileUp = true;
    ModalAnswerer answers;
    WithPuzzlesDialog(
        [&](QWidget* dialog, QTreeWidget*) {
            ranWhileUp = doc->m_bClockRunning != FALSE;
            QTest::keyClick(dialog, Qt::Key_Escape);
        },
        answers);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_FALSE(ranWhileUp);
    EXPECT_TRUE(gameDoc->m_bClockRunning) << "cancelled: the game goes on as it was";
    EXPECT_EQ(gameDoc->m_nSteps, 1);
    EXPECT_TRUE(gameDoc->CanUndo());
    EXPECT_EQ(gameDoc->GetTitle(), "New");
}

}  // namespace

namespace {

// Two things a win does are held apart here: it keeps a best only when the player found the way
// alone, but it moves the highlight on in either case.
TEST_F(PuzzlesTest, AWinWithAHintKeepsNoBestButStillOffersTheNextPuzzle) {
    StartByKeys("Meadow");
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    ASSERT_EQ(gameDoc->m_nSteps, 1) << "the hint played one step";
    // Plays on from the position after the hint, so the game ends in a win like any other and
    // differs only in the step that the hint made.
    Win(0);
    EXPECT_EQ(RowTexts("Meadow")[2], "") << "the game found that way, not the player";
    EXPECT_EQ(Profile().find("Meadow="), std::string::npos) << Profile();
    EXPECT_EQ(Highlighted(), "Brook");

    // The next game of the same puzzle is the player's own again.
    StartByKeys("Meadow");
    // Shows that the mark of help belongs to one game and not to the puzzle: a new start of the
    // same puzzle earns a best again.
    Win(0);
    EXPECT_TRUE(RowTexts("Meadow")[2].endsWith(", perfect"));
}

}  // namespace

namespace {

TEST_F(PuzzlesTest, AWinPlayedBySolveKeepsNoBest) {
    StartByKeys("Meadow");
    {
        // The block ends this answerer before RowTexts sets up its own for the next dialog.
        ModalAnswerer answers;
        answers.Expect([](QWidget* box) { ClickBoxButton(box, QMessageBox::Ok); });  // the score
        answers.Expect(AnswerNoToTheSaveQuestion);
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_SOLVE));
        // The moves are played over time, not within the command, so the test runs the event loop
        // until both boxes are answered and New Game has followed, for 20 seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.AllAnswered() && gameDoc->GetTitle() == "New"; }, 20000));
    }
    EXPECT_EQ(RowTexts("Meadow")[2], "");
    EXPECT_EQ(Highlighted(), "Brook");
}

}  // namespace

// Nothing lost at close: a game with steps made goes to the kept game's file
// when the window closes, the next start takes it back with File > Continue
// Last Game, and it is scored as if never closed.
namespace {

class ContinueTest : public PuzzlesTest {
protected:
    void SetUp() override {
        PuzzlesTest::SetUp();
        // The kept game has a file apart from the profile, so removing the profile leaves it; one
        // left by an earlier test would make Continue available at once. It is dropped after the
        // base has started the application.
        DropKeptGame();
    }
    // The close box: the frame's WM_CLOSE, as the window manager sends it.
    void CloseWindow() {
        // SendMessage returns when the message has been handled, so the close has run its course
        // before the messages are pumped and the session is stopped. A test has to call Start
        // before it uses the window or the game again.
        mainFrame->SendMessage(WM_CLOSE, 0, 0);
        AfxPumpMessages();
        Stop();
    }
    bool ContinueEnabled() const {
        CCmdUI ui;
        ui.m_nID = ID_FILE_CONTINUE;
        // Takes the state through the document's command update, as a menu would, and so tests
        // what the player sees. Without an active document the answer is no.
        return mainFrame->GetActiveDocument() != nullptr &&
               ui.DoUpdate(mainFrame->GetActiveDocument(), TRUE) != FALSE;
    }
    // The caller hands over the answerer with its boxes already queued; an empty one states that
    // no box may come. The view and document are read anew because the command can bring in
    // another game.
    void Continue(ModalAnswerer& answers) {
        ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_CONTINUE));
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(answers.Unexpected(), 0);
        boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
        gameDoc = boardView != nullptr ? boardView->GetDocument() : nullptr;
    }
};

TEST_F(ContinueTest, AGameClosedWithStepsComesBackAtTheNextStartAndIsScoredAsIfNeverClosed) {
    EXPECT_FALSE(ContinueEnabled()) << "nothing kept yet";
    const CPuzzle& puzzle = Puzzle("Meadow");
    StartByKeys(puzzle.pszName);
    // A detour of two steps, and the clock set as if the player took 65 s.
    const CSolverMove first = CSolver::Get().GetShortestWay(CPosition::FromLayout(gameDoc->m_layout)).front();
    ASSERT_TRUE(gameDoc->MovePiece(first.nID, first.nDir));
    ASSERT_TRUE(gameDoc->MovePiece(first.nID, OppositeDirection(first.nDir)));
    // The time is written while the clock is stopped. Starting and stopping it once more shows
    // that it goes on from the set value and does not begin again at zero, which the next check
    // confirms.
    gameDoc->StopTimer();
    gameDoc->m_wMinutes = 1;
    gameDoc->m_wSeconds = 5;
    gameDoc->StartTimer();
    gameDoc->StopTimer();
    ASSERT_EQ(gameDoc->m_wMinutes, 1);
    const CPosition before = CPosition::FromLayout(gameDoc->m_layout);

    {
        // An answerer that expects nothing: a box raised during the close would be counted, which
        // is how the test knows that the player was not asked.
        ModalAnswerer quiet;
        CloseWindow();
        EXPECT_EQ(quiet.Unexpected(), 0) << "no question at close";
    }
    ASSERT_TRUE(IsGameKept());

    Start();
    EXPECT_TRUE(ContinueEnabled());
    {
        ModalAnswerer answers;  // the logo state: no save question
        Continue(answers);
    }
    ASSERT_NE(gameDoc, nullptr);
    EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), before);
    EXPECT_EQ(gameDoc->m_nSteps, 2);
    EXPECT_EQ(gameDoc->m_wMinutes, 1);
    EXPECT_EQ(gameDoc->m_wSeconds, 5);
    EXPECT_EQ(gameDoc->GetTitle(), puzzle.pszName);
    EXPECT_TRUE(gameDoc->GetPathName().IsEmpty());
    // The tie to the puzzle must come back as well as the position, for a game without a puzzle
    // keeps no best, and the win at the end could not be recorded.
    EXPECT_EQ(gameDoc->GetPuzzle(), &puzzle);
    EXPECT_FALSE(gameDoc->IsSolverHelped());
    EXPECT_FALSE(gameDoc->m_bClockRunning);
    CTolvexStatusBar& bar = mainFrame->m_wndStatusBar;
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_STEPS)), "Steps: 2");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_TIME)), "00:01:05");
    EXPECT_FALSE(IsGameKept()) << "the game is in play again, no longer kept";
    EXPECT_FALSE(ContinueEnabled());

    // The win counts the steps before the close: the best is 10 + 2.
    Win(0);
    // Two detour steps from before the close and ten after it make 12. The clock goes on from
    // 00:01:05, and the open seconds let the match hold up to 00:01:59.
    EXPECT_NE(Profile().find("Meadow=12 00:01:"), std::string::npos) << Profile();
}

// The mark of help has to travel with the kept game; otherwise closing and continuing would turn a
// helped win into a best.
TEST_F(ContinueTest, AGameThatHintHelpedStaysHelpedAfterTheClose) {
    StartByKeys("Meadow");
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_HINT));
    ASSERT_EQ(gameDoc->m_nSteps, 1);
    CloseWindow();
    Start();
    {
        ModalAnswerer answers;
        Continue(answers);
    }
    ASSERT_NE(gameDoc, nullptr);
    EXPECT_TRUE(gameDoc->IsSolverHelped());
    Win(0);
    EXPECT_EQ(Profile().find("Meadow="), std::string::npos) << "a helped win keeps no best";
}

// Only a game with steps made since it was started, opened or saved is kept;
// a kept game stays until another replaces it or it is taken back.
TEST_F(ContinueTest, NoStepsNothingKeptAndAnOlderKeptGameStays) {
    NewGame();
    CloseWindow();
    EXPECT_FALSE(IsGameKept()) << "New Game and no step";

    Start();
    NewGame();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
    const std::string saved = tolvex::test::MakeTempDir("continue") + "/saved.tvx";
    // Saves through the document directly, which needs no file dialog and still marks the steps so
    // far as saved.
    ASSERT_TRUE(gameDoc->OnSaveDocument(saved.c_str()));
    CloseWindow();
    EXPECT_FALSE(IsGameKept()) << "saved since its last step";

    Start();
    NewGame();
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
    CloseWindow();
    ASSERT_TRUE(IsGameKept());
    Start();
    NewGame();  // not continued; no step
    CloseWindow();
    EXPECT_TRUE(IsGameKept()) << "the kept game waits";
}

// A game opened from a file comes back with its file: Ctrl+S writes there again.
TEST_F(ContinueTest, AGameFromAFileComesBackWithItsFile) {
    NewGame();
    const std::string path = tolvex::test::MakeTempDir("continue") + "/mine.tvx";
    ASSERT_TRUE(gameDoc->OnSaveDocument(path.c_str()));
    {
        ModalAnswerer answers;
        answers.Expect(AnswerNoToTheSaveQuestion);
        ASSERT_TRUE(app.OpenDocumentFile(path.c_str()) != nullptr);
        AfxPumpMessages();
    }
    // Opening the file may have changed the active view and its document, so the pointers from
    // NewGame are replaced before the next move.
    boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
    gameDoc = boardView->GetDocument();
    ASSERT_EQ(gameDoc->GetTitle(), "mine.tvx");
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
    CloseWindow();

    Start();
    {
        ModalAnswerer answers;
        Continue(answers);
    }
    ASSERT_NE(gameDoc, nullptr);
    EXPECT_EQ(gameDoc->GetTitle(), "mine.tvx");
    // Compared as paths and not as text, so a doubled separator between the folder and the name
    // makes no difference.
    EXPECT_EQ(std::filesystem::path(gameDoc->GetPathName().str()), std::filesystem::path(path));
    EXPECT_EQ(gameDoc->GetPuzzle(), nullptr) << "a game from a file keeps no best";
    // Expects nothing, so a file dialog or a question raised by the save would be counted and fail
    // the check below.
    ModalAnswerer none;
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_SAVE));  // straight to its file, no dialog
    AfxPumpMessages();
    EXPECT_EQ(none.Unexpected(), 0);
    EXPECT_EQ(ReadFile(path)[206], 1) << "the step is in the file";
}

TEST_F(ContinueTest, AKeptGameThatCannotBeReadIsRefusedWithAMessageAndDropped) {
    // The sound file comes from a real game that was closed, so the damaged ones differ from it
    // only where the test means them to. EXPECT is used because a lambda that returns a value
    // cannot hold an ASSERT.
    const std::string good = [this] {
        NewGame();
        EXPECT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
        CloseWindow();
        return ReadFile(KeptGamePath().str());
    }();
    // A kept game is longer than the 210 bytes of a saved one: lines of text follow. The cases
    // below cut the file on both sides of that border.
    ASSERT_GT(good.size(), 210u);
    std::string badPosition = good;
    badPosition[0] = 0x7f;  // the big square's id is no id
    // In order: nothing at all, one byte short of the 210, a piece id that does not exist, no text
    // part, its heading alone, a puzzle that is not in the collection, a value for Helped other
    // than 0 or 1, and a file without its last byte.
    const std::string cases[] = {
        "", good.substr(0, 209), badPosition, good.substr(0, 210), good.substr(0, 210) + "Tolvex kept game\n",
        good.substr(0, 210) + "Tolvex kept game\nPuzzle=Nowhere\nHelped=0\nTitle=x\n",
        good.substr(0, 210) + "Tolvex kept game\nHelped=2\nTitle=x\n", good.substr(0, good.size() - 1),
    };
    for (const std::string& bytes : cases) {
        Start();
        NewGame();
        // A different move from the one in the kept game, so the later comparison can tell the
        // game in play from a wrongly loaded one.
        ASSERT_TRUE(gameDoc->MovePiece(IDC_VR1, DIR_UP));
        const CPosition before = CPosition::FromLayout(gameDoc->m_layout);
        {
            std::ofstream out(KeptGamePath().str(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // The command is offered even for an empty file; what the file holds is judged only when
        // the command runs.
        ASSERT_TRUE(ContinueEnabled());
        ModalAnswerer answers;
        QString message;
        // The message is the one box expected. As Continue checks for unexpected ones, this also
        // shows that the file is refused before the player is asked about saving the game in play.
        answers.Expect([&](QWidget* box) {
            message = tolvex::test::BoxText(box);
            ClickBoxButton(box, QMessageBox::Ok);
        });
        Continue(answers);
        EXPECT_EQ(message.toStdString(), "The game kept at the last close cannot be read; it is dropped.")
            << bytes.size();
        EXPECT_FALSE(IsGameKept()) << bytes.size();
        EXPECT_EQ(CPosition::FromLayout(gameDoc->m_layout), before) << "the game in play stays";
        EXPECT_EQ(gameDoc->m_nSteps, 1);
        EXPECT_FALSE(ContinueEnabled());
        gameDoc->OnSaveDocument((tolvex::test::MakeTempDir("continue") + "/keep.tvx").c_str());  // nothing new to keep
        CloseWindow();
    }
}

}  // namespace
