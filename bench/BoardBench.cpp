// The board on Qt's offscreen platform, in process: the real application,
// frame, document and board view. Timed from the release of a drag on a piece
// button (WM_PIECEDRAGGED to the view, the document's move and its hint) to
// the moved button repainted; and from a size change of the main window to
// the board re-laid and repainted. Each operation is timed on its own, so the
// figures are medians of single operations. Beside them, the memory a move
// costs in the running game: resident growth over 10^5 accepted moves.
#include "bench/HeapCounter.h"
#include "bench/Target.h"
#include "board/BoardGeometry.h"
#include "board/MoveRules.h"
#include "board/PositionEditor.h"
#include "board/ReviewChart.h"
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "model/PositionCode.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "shell/TolvexApp.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

CTolvexApp* gameApp = nullptr;
CMainFrame* mainFrame = nullptr;
CTolvexView* boardView = nullptr;

QWidget* WidgetOf(CWnd* wnd) { return AfxWidgetOf(wnd->GetSafeHwnd()); }

// Notes when its widget got an event of one type (start) and when the
// widget's own handling of it was done (at): painted, or resized and so,
// for the board view, re-laid.
class CEventWatch : public QObject {
public:
    CEventWatch(QObject* watched, QEvent::Type type) : watchedType(type) { watched->installEventFilter(this); }
    bool seen = false;
    Clock::time_point start;
    Clock::time_point at;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != watchedType || inside)
            return false;
        inside = true;
        start = Clock::now();
        watched->event(e);
        inside = false;
        seen = true;
        at = Clock::now();
        return true;
    }

private:
    QEvent::Type watchedType;
    bool inside = false;
};

// Runs the event loop until the watch has seen its event; false after a
// second without it.
bool PumpUntil(const CEventWatch& watch) {
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (!watch.seen) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (Clock::now() > deadline)
            return false;
    }
    return true;
}

const CPiece& Piece(int id) {
    CTolvexDoc* doc = boardView->GetDocument();
    for (POSITION pos = doc->m_layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        auto* p = static_cast<const CPiece*>(doc->m_layout.m_pieceList.GetNext(pos));
        if (p->m_nID == id)
            return *p;
    }
    std::abort();
}

void Report(benchmark::State& state, std::vector<double>& samples, const char* median, const char* p90) {
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    state.counters[median] = samples[samples.size() / 2];
    state.counters[p90] = samples[samples.size() * 9 / 10];
}

enum class DragWay { mouse, message };

// VR0 up one cell and down again, one move per iteration: from the start the
// cell above it is free.
void BM_DragRelease(benchmark::State& state, DragWay way) {
    QWidget* button = WidgetOf(boardView->GetDlgItem(IDC_VR0));
    const CPiece& vr0 = Piece(IDC_VR0);
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        const int y = vr0.m_nY;
        const int sign = y == 1 ? -1 : 1;  // between rows 1 and 0
        const QPoint start = button->rect().center();
        const QPoint offset(3, sign * boardView->GetGeometry().m_nCellHeight * 3 / 4);
        if (way == DragWay::mouse) {
            QTest::mousePress(button, Qt::LeftButton, {}, start);
            QTest::mouseMove(button, start + offset / 2);
            QTest::mouseMove(button, start + offset);
            QCoreApplication::processEvents();
        }
        CEventWatch painted(button, QEvent::Paint);
        const auto t0 = Clock::now();
        if (way == DragWay::mouse)
            QTest::mouseRelease(button, Qt::LeftButton, {}, start + offset);
        else
            boardView->SendMessage(WM_PIECEDRAGGED, IDC_VR0, PackDragVector(offset.x(), offset.y()));
        if (!PumpUntil(painted)) {
            state.SkipWithError("the moved button was not repainted");
            return;
        }
        const double ns = std::chrono::duration<double, std::nano>(painted.at - t0).count();
        state.SetIterationTime(ns * 1e-9);
        samples.push_back(ns);
        if (vr0.m_nY != y + sign) {
            state.SkipWithError("the drag did not move the piece");
            return;
        }
    }
    Report(state, samples, "median_ns", "p90_ns");
    tolvex::bench::SetTimeTarget(state, 1e6, "<= 1 ms median (release to moved button repainted)");
}

// The main window between two sizes: the view gets its size change
// (WM_SIZE), lays the board out again (cells, lines, the ten buttons), and
// its buttons are repainted. The figure is the view's own handling of the
// size change; from the main window's resize to the board re-laid and to the
// buttons repainted are reported beside it.
void BM_SizeChange(benchmark::State& state) {
    QWidget* frameWidget = WidgetOf(mainFrame);
    QWidget* viewWidget = WidgetOf(boardView);
    QWidget* bigSquareWidget = WidgetOf(boardView->GetDlgItem(IDC_BS));
    const QSize small = frameWidget->size();
    const QSize large = small + QSize(120, 90);
    std::vector<double> relaid, fromFrame, repainted;
    bool isLarge = false;
    for (auto _ : state) {
        isLarge = !isLarge;
        const int cellBefore = boardView->GetGeometry().m_nCellWidth;
        CEventWatch resized(viewWidget, QEvent::Resize);
        CEventWatch painted(bigSquareWidget, QEvent::Paint);
        const auto t0 = Clock::now();
        frameWidget->resize(isLarge ? large : small);
        if (!PumpUntil(resized) || !PumpUntil(painted)) {
            state.SkipWithError("the board was not re-laid and repainted");
            return;
        }
        const double ns = std::chrono::duration<double, std::nano>(resized.at - resized.start).count();
        state.SetIterationTime(ns * 1e-9);
        relaid.push_back(ns);
        fromFrame.push_back(std::chrono::duration<double, std::nano>(resized.at - t0).count());
        repainted.push_back(std::chrono::duration<double, std::nano>(painted.at - t0).count());
        if (boardView->GetGeometry().m_nCellWidth == cellBefore) {
            state.SkipWithError("the cells kept their size");
            return;
        }
    }
    Report(state, relaid, "median_ns", "p90_ns");
    Report(state, fromFrame, "from_frame_resize_median_ns", "from_frame_resize_p90_ns");
    Report(state, repainted, "repainted_median_ns", "repainted_p90_ns");
    frameWidget->resize(small);
    QCoreApplication::processEvents();
    tolvex::bench::SetTimeTarget(state, 0.5e6, "<= 0.5 ms median (the view's size change re-laid)");
}

// The program's resident memory, in bytes.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// 10^5 moves (TOLVEX_HISTORY_MOVES) of a random walk, each a drag release of
// one cell sent to the view as the button sends it, with the events (paints
// included) run after every few: the document's move, its history record, the
// step count and the moved button, as in play. The big square never leaves (a
// win would end the game). The figure is the growth of the resident memory per
// accepted move; the heap's growth is beside it.
void BM_HistoryGrowth(benchmark::State& state) {
    long moves = 100000;
    if (const char* psz = std::getenv("TOLVEX_HISTORY_MOVES"))
        moves = std::max(1L, std::atol(psz));
    CTolvexDoc* doc = boardView->GetDocument();
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const std::size_t residentBefore = ResidentBytes();
        const std::size_t heapBefore = tolvex::bench::HeapBytesInUse();
        long accepted = 0, tried = 0;
        while (accepted < moves) {
            seed = seed * 1664525u + 1013904223u;
            const int id = PIECE_ID_FIRST + int((seed >> 8) % 10);
            const int dir = DIR_LEFT + int((seed >> 20) % 4);
            const CPiece& piece = Piece(id);
            if (id == PIECE_ID_BIGSQURE && dir == DIR_UP && piece.m_nX == 1 && piece.m_nY == 0)
                continue;
            const int dx = dir == DIR_LEFT ? -1 : dir == DIR_RIGHT ? 1 : 0;
            const int dy = dir == DIR_UP ? -1 : dir == DIR_DOWN ? 1 : 0;
            const int stepsBefore = doc->m_nSteps;
            boardView->SendMessage(WM_PIECEDRAGGED, WPARAM(id),
                                 PackDragVector(dx * boardView->GetGeometry().m_nCellWidth, dy * boardView->GetGeometry().m_nCellHeight));
            if (doc->m_nSteps != stepsBefore)
                ++accepted;
            if (++tried % 16 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        state.counters["bytes_per_record"] = double(ResidentBytes() - residentBefore) / double(moves);
        state.counters["heap_bytes_per_move"] =
            (double(tolvex::bench::HeapBytesInUse()) - double(heapBefore)) / double(moves);
        state.counters["moves"] = double(moves);
    }
    state.counters["target_bytes_per_record"] = 12;
    state.SetLabel("target <= 12 B resident per move (VmRSS growth over the moves)");
}

// The review chart of a game of 10^4 steps (a random walk from the start)
// drawn whole into its image: axes, labels, the shortest way, the game's
// line and the marks of the steps that went away from the exit.
void BM_ReviewChart(benchmark::State& state) {
    CLineOfPlay line;
    CPosition pos;
    line.Start(pos);
    std::uint32_t seed = 4242;
    while (line.GetSteps().size() < 10000) {
        seed = seed * 1664525u + 1013904223u;
        const int id = PIECE_ID_FIRST + int((seed >> 8) % 10);
        const int dir = DIR_LEFT + int((seed >> 20) % 4);
        if (pos.Move(id, dir) != 0) line.Add(id, dir);
    }
    const CReviewFigures figures = ReviewOf(line);
    if (figures.nSteps != 10000) {
        state.SkipWithError("the line was cut short");
        return;
    }
    CReviewChart chart;
    if (!chart.Create(CRect(0, 0, 372, 258), boardView, IDC_STATIC)) {
        state.SkipWithError("no chart window");
        return;
    }
    chart.SetFigures(figures);
    chart.SetChosen(5000);
    std::vector<double> samples;
    for (auto _ : state) {
        chart.Invalidate();
        const auto t0 = Clock::now();
        chart.UpdateWindow();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        state.SetIterationTime(ns * 1e-9);
        samples.push_back(ns);
    }
    chart.DestroyWindow();
    Report(state, samples, "median_ns", "p90_ns");
    state.counters["marks"] = double(figures.anAway.size());
    tolvex::bench::SetTimeTarget(state, 16e6, "<= 16 ms median (the chart of 10^4 steps drawn)");
}

// The position editor's board after a change, in process: the small square
// of the 127-step position moved to the free cell below it and back, the
// distance and code the dialog shows worked out, and the editor repainted.
void BM_EditorChangeRepainted(benchmark::State& state) {
    CPosition pos;
    if (!CPosition::FromRows("SSVS V.vV vHHv VBBS vBB.", pos)) {
        state.SkipWithError("unreadable position");
        return;
    }
    CPositionEditor editor;
    if (!editor.Create(CRect(0, 0, 372, 223), boardView, IDC_STATIC)) {
        state.SkipWithError("no editor window");
        return;
    }
    editor.SetPlacement(CPlacement::FromPosition(pos), FALSE);
    editor.UpdateWindow();
    const CSolver& solver = CSolver::Get();  // built before the timing starts
    std::vector<double> samples;
    bool down = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        CPlacement placement = editor.GetPlacement();
        placement.MoveTo(placement.PieceAt(3, down ? 3 : 4), 3, down ? 4 : 3);
        editor.SetPlacement(placement, TRUE);
        if (!editor.GetPlacement().ToPosition(pos)) {
            state.SkipWithError("the editor refused the move");
            return;
        }
        CString shown;
        shown.Format("To win: %d %s", solver.GetDistance(pos), PositionCode(pos).c_str());
        editor.UpdateWindow();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(shown.GetString());
        state.SetIterationTime(ns * 1e-9);
        samples.push_back(ns);
        down = !down;
    }
    editor.DestroyWindow();
    Report(state, samples, "median_ns", "p90_ns");
    tolvex::bench::SetTimeTarget(state, 1e6, "<= 1 ms median (a change to its distance shown and the board repainted)");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TolvexRegisterResources();
    CTolvexApp tolvex;
    gameApp = &tolvex;
    if (!AfxWinInit(gameApp, ""))
        return 1;
    mainFrame = static_cast<CMainFrame*>(AfxGetMainWnd());
    // New Game reads default.int beside this program.
    if (mainFrame == nullptr || !mainFrame->ExecuteCommand(ID_FILE_NEWGAME))
        return 1;
    AfxPumpMessages();
    boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
    if (boardView == nullptr)
        return 1;

    benchmark::RegisterBenchmark("Board/drag_release_to_repaint/mouse", BM_DragRelease, DragWay::mouse)
        ->UseManualTime();
    benchmark::RegisterBenchmark("Board/drag_release_to_repaint/WM_PIECEDRAGGED", BM_DragRelease, DragWay::message)
        ->UseManualTime();
    benchmark::RegisterBenchmark("Board/size_change_to_relaid", BM_SizeChange)->UseManualTime();
    benchmark::RegisterBenchmark("Review/chart_of_10000_steps_drawn", BM_ReviewChart)->UseManualTime();
    benchmark::RegisterBenchmark("Editor/change_to_repainted", BM_EditorChangeRepainted)->UseManualTime();
    // Last: its random walk leaves the pieces anywhere.
    benchmark::RegisterBenchmark("Board/history_resident_growth", BM_HistoryGrowth)->Iterations(1)->Repetitions(1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxWinTerm(gameApp);
    return 0;
}
