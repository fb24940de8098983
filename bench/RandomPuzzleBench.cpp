// Random puzzles, with the solver's table built: drawing a puzzle of a chosen
// least number of steps (the easiest, a middling, the hardest figure), and
// the list of figures the dialog shows.
#include "bench/Target.h"
#include "model/RandomPuzzle.h"

#include <benchmark/benchmark.h>

namespace {

using tolvex::bench::SetNoTarget;
using tolvex::bench::SetTimeTarget;

constexpr double kChooseTargetNs = 20'000'000;  // a random puzzle within 20 ms

void BM_RandomPuzzleChoose(benchmark::State& state) {
    const CSolver& solver = CSolver::Get();
    const int steps = int(state.range(0));
    std::mt19937_64 engine(1);
    CPosition pos;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseRandomPuzzle(solver, steps, engine, pos));
    if (solver.GetDistance(pos) != steps)
        state.SkipWithError("a puzzle of another figure");
    SetTimeTarget(state, kChooseTargetNs, "<= 20 ms");
}
BENCHMARK(BM_RandomPuzzleChoose)->Arg(10)->Arg(60)->Arg(127)->ArgName("steps")->Unit(benchmark::kMicrosecond);

// What the dialog lists: every figure and how many positions have it.
void BM_RandomPuzzleFigures(benchmark::State& state) {
    const CSolver& solver = CSolver::Get();
    for (auto _ : state) {
        int rows = 0;
        for (int figure : RandomPuzzleFigures(solver))
            rows += CountRandomPuzzles(solver, figure) > 0;
        benchmark::DoNotOptimize(rows);
    }
    SetNoTarget(state);
}
BENCHMARK(BM_RandomPuzzleFigures)->Unit(benchmark::kMillisecond);

}  // namespace
