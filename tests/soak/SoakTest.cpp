// Soak: a long run of random moves, undos and redos through the real board
// view on Qt's offscreen platform. Most steps go through the view's own
// message handlers (WM_PIECEDRAGGED, WM_PIECEDBLCLK) and its Undo and Redo
// commands; a sample are real Qt mouse drags and double clicks on the piece
// buttons. After every step: the grid matches the pieces, the step count is
// moves - undos + redos, and every button stands on its piece's cells.
//
// TOLVEX_SOAK_STEPS sets the length (default 10^4; the benchmark command runs
// 10^5). Built with TOLVEX_SANITIZE=ON this runs under AddressSanitizer and
// LeakSanitizer.
#include "board/BoardGeometry.h"
#include "board/MoveRules.h"
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "model/GameFile.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "shell/TolvexApp.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

long SoakSteps() {
    const char* psz = std::getenv("TOLVEX_SOAK_STEPS");
    const long n = psz != nullptr ? std::strtol(psz, nullptr, 10) : 0;
    return n > 0 ? n : 10'000;
}

// The pieces' cells as (x, y) per list place: what a step changed.
using CPlaces = std::array<std::array<int, 2>, LAYOUT_PIECES>;

class SoakTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        Start();
        NewGame();
    }
    void TearDown() override { Stop(); }

    CPiece* PieceAt(int place) {
        POSITION pos = gameDoc->m_layout.m_pieceList.FindIndex(place);
        return static_cast<CPiece*>(gameDoc->m_layout.m_pieceList.GetAt(pos));
    }
    CPlaces Places() {
        CPlaces places{};
        for (int i = 0; i < LAYOUT_PIECES; ++i)
            places[std::size_t(i)] = {PieceAt(i)->m_nX, PieceAt(i)->m_nY};
        return places;
    }
    // One-cell moves between two positions: every move shifts one piece by one.
    static int CellsMoved(const CPlaces& a, const CPlaces& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i][0] - b[i][0]) + std::abs(a[i][1] - b[i][1]);
        return n;
    }

    // The three checks after every step; false (with a failure) when one fails.
    bool Consistent(long step, int expectedSteps) {
        CPieceImage image[LAYOUT_PIECES];
        for (int i = 0; i < LAYOUT_PIECES; ++i) {
            const CPiece* p = PieceAt(i);
            image[i] = {p->m_nID, p->m_nX, p->m_nY, p->m_nWidth, p->m_nHeight};
        }
        int grid[BOARD_CELLS];
        for (int x = 0; x < BOARD_WIDTH; ++x)
            for (int y = 0; y < BOARD_HEIGHT; ++y)
                grid[CellIndex(x, y)] = CLayout::GetCell(x, y);
        if (!IsValidGameImage(image, grid)) {
            ADD_FAILURE() << "step " << step << ": the grid does not match the pieces";
            return false;
        }
        if (gameDoc->m_nSteps != expectedSteps) {
            ADD_FAILURE() << "step " << step << ": step count " << gameDoc->m_nSteps << ", expected "
                          << expectedSteps;
            return false;
        }
        const CBoardGeometry& g = boardView->GetGeometry();
        for (const CPieceImage& p : image) {
            CWnd* button = boardView->GetDlgItem(p.nID);
            CRect rect;
            button->GetWindowRect(&rect);
            boardView->ScreenToClient(&rect);
            if (!(rect == PieceButtonRect(g, p.nX, p.nY, p.nWidth, p.nHeight))) {
                ADD_FAILURE() << "step " << step << ": button " << p.nID << " is off its piece's cells";
                return false;
            }
        }
        return true;
    }

    // A random piece next to a random free cell.
    template <class Pick>
    const CPiece* BesideAFreeCell(Pick& pick) {
        std::vector<int> free;
        for (int x = 0; x < BOARD_WIDTH; ++x)
            for (int y = 0; y < BOARD_HEIGHT; ++y)
                if (CLayout::IsCellFree(x, y)) free.push_back(CellIndex(x, y));
        const int cell = free[std::size_t(pick(int(free.size())))];
        const int cx = cell / BOARD_HEIGHT, cy = cell % BOARD_HEIGHT;
        std::vector<const CPiece*> beside;
        for (int i = 0; i < LAYOUT_PIECES; ++i) {
            const CPiece* p = PieceAt(i);
            const int dx = std::max({p->m_nX - cx, 0, cx - (p->m_nX + p->m_nWidth - 1)});
            const int dy = std::max({p->m_nY - cy, 0, cy - (p->m_nY + p->m_nHeight - 1)});
            if (dx + dy == 1) beside.push_back(p);
        }
        return beside.empty() ? PieceAt(pick(LAYOUT_PIECES)) : beside[std::size_t(pick(int(beside.size())))];
    }
};

TEST_F(SoakTest, RandomMovesUndosAndRedosKeepBoardButtonsAndCountInStep) {
    // A message box would mean a won game or a failure: neither may come.
    tolvex::test::ModalAnswerer answers;
    const long steps = SoakSteps();
    std::mt19937 random(20261218);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };

    long moves = 0, undos = 0, redos = 0, mouseDrags = 0, mouseDblClks = 0, refused = 0;
    const int startSteps = gameDoc->m_nSteps;
    for (long step = 0; step < steps; ++step) {
        const CPlaces before = Places();
        const int c = boardView->GetGeometry().m_nCellWidth, r = boardView->GetGeometry().m_nCellHeight;
        const int kind = pick(100);
        if (kind < 15) {
            const BOOL can = gameDoc->CanUndo();
            EXPECT_EQ(mainFrame->ExecuteCommand(ID_EDIT_UNDO), can);
            const int cells = CellsMoved(before, Places());
            ASSERT_EQ(cells, can ? 1 : 0) << "step " << step << ": undo";
            undos += cells;
        } else if (kind < 28) {
            const BOOL can = gameDoc->CanRedo();
            EXPECT_EQ(mainFrame->ExecuteCommand(ID_EDIT_REDO), can);
            const int cells = CellsMoved(before, Places());
            ASSERT_EQ(cells, can ? 1 : 0) << "step " << step << ": redo";
            redos += cells;
        } else {
            // Mostly a piece beside a free cell, so that most attempts can move.
            const CPiece* piece = pick(4) != 0 ? BesideAFreeCell(pick) : PieceAt(pick(LAYOUT_PIECES));
            const int id = piece->m_nID;
            // The big square in the exit gap would win and start a new game:
            // the soak stays in one game.
            const bool atExit = id == PIECE_ID_BIGSQURE && piece->m_nX == 1 && piece->m_nY == 0;
            const bool mouse = pick(100) < 2;
            if (kind < 40) {
                if (atExit)
                    continue;
                if (mouse) {
                    DoubleClick(id);
                    ++mouseDblClks;
                } else {
                    boardView->SendMessage(WM_PIECEDBLCLK, WPARAM(id), 0);
                }
            } else {
                // Up to two cells across or down, as far as a player drags.
                const int kSteps[] = {0, 1, 1, 1, 2};
                int dx = kSteps[pick(5)] * c * (pick(2) != 0 ? 1 : -1) * 3 / 4;
                int dy = kSteps[pick(5)] * r * (pick(2) != 0 ? 1 : -1) * 3 / 4;
                if (atExit && dy < 0)
                    dy = -dy;
                if (mouse) {
                    Drag(id, QPoint(dx, dy), 2);
                    ++mouseDrags;
                } else {
                    boardView->SendMessage(WM_PIECEDRAGGED, WPARAM(id), PackDragVector(dx, dy));
                }
            }
            const int cells = CellsMoved(before, Places());
            moves += cells;
            refused += cells == 0;
        }
        if (step % 64 == 0)
            AfxPumpMessages();
        ASSERT_TRUE(Consistent(step, startSteps + int(moves - undos + redos)));
        ASSERT_EQ(answers.Unexpected(), 0) << "step " << step << ": " << answers.Seen().join(" | ").toStdString();
    }
    AfxPumpMessages();
    EXPECT_EQ(answers.Unexpected(), 0);
    EXPECT_GT(moves, steps / 10);  // a soak that moved nothing proves nothing
    EXPECT_GT(undos, 0);
    EXPECT_GT(redos, 0);
    std::printf("soak: %ld steps: %ld moves (%ld attempts refused), %ld undos, %ld redos; %ld mouse drags, "
                "%ld mouse double clicks\n",
                steps, moves, refused, undos, redos, mouseDrags, mouseDblClks);
}

}  // namespace
