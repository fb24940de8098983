// The position editor's answer to a change, with the solver's table built: a
// piece moved on the board, the position read off the board, its exact
// distance and its code, which is what the editor shows after every change.
#include "bench/Target.h"
#include "model/Placement.h"
#include "model/PositionCode.h"
#include "model/Solver.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EditorChange(benchmark::State& state) {
    CPosition pos;
    if (!CPosition::FromRows("SSVS V.vV vHHv VBBS vBB.", pos)) {
        state.SkipWithError("unreadable position");
        return;
    }
    const CSolver& solver = CSolver::Get();  // built before the timing starts
    CPlacement placement = CPlacement::FromPosition(pos);
    // The small square at (3, 3) between its cell and the free one below.
    bool down = true;
    for (auto _ : state) {
        const int piece = placement.PieceAt(3, down ? 3 : 4);
        if (placement.MoveTo(piece, 3, down ? 4 : 3) < 0 || !placement.ToPosition(pos)) {
            state.SkipWithError("the editor refused the move");
            return;
        }
        const int distance = solver.GetDistance(pos);
        const std::string code = PositionCode(pos);
        benchmark::DoNotOptimize(distance);
        benchmark::DoNotOptimize(code.data());
        down = !down;
    }
    tolvex::bench::SetTimeTarget(state, 1e6, "<= 1 ms (a change in the editor to its distance and code)");
}
BENCHMARK(BM_EditorChange)->Name("Editor/change_to_distance_and_code");

}  // namespace
