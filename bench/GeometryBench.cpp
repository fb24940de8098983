// The board geometry of a size change, without windows: the scaled cells and
// origin, the seven border lines and the ten button rectangles.
#include "bench/Target.h"
#include "board/BoardGeometry.h"
#include "model/Layout.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SizeChangeGeometry(benchmark::State& state) {
    CLayout layout;
    const CBoardGeometry initial = InitialBoardGeometry(362, 457);
    int cx = 360, cy = 455;
    for (auto _ : state) {
        cx = cx == 360 ? 721 : 360;  // a different size every time
        cy = cy == 455 ? 911 : 455;
        const CBoardGeometry g = ScaledBoardGeometry(initial, 362, 457, cx, cy);
        auto lines = BoardBorderLines(g);
        benchmark::DoNotOptimize(lines);
        for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
            const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(pos));
            CRect rect = PieceButtonRect(g, p->m_nX, p->m_nY, p->m_nWidth, p->m_nHeight);
            benchmark::DoNotOptimize(rect);
        }
    }
    tolvex::bench::SetTimeTarget(state, 500'000, "<= 0.5 ms for the whole re-lay (this is its arithmetic)");
}

BENCHMARK(BM_SizeChangeGeometry)->Name("Board/size_change_geometry");

}  // namespace
