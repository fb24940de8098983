// The exact solver: building its table of every position, and the questions
// the game asks after a move (the distance, the next step of a shortest
// way) from the start, from the hardest position and from one with no way
// out; the memory the table holds.
#include "bench/HeapCounter.h"
#include "bench/Target.h"
#include "model/Solver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using tolvex::bench::HeapBytesInUse;
using tolvex::bench::SetNoTarget;
using tolvex::bench::SetTimeTarget;

constexpr double kQuestionTargetNs = 2'000'000;    // a distance, at most 2 ms
constexpr double kMemoryTargetBytes = 4 * 1048576;  // the solver holds at most 4 MB

struct CCase {
    const char* rows;
    int distance;
};
const CCase kCases[] = {
    {".HH. VSSV vSSv VBBV vBBv", 83},     // the start
    {"SSVS V.vV vHHv VBBS vBB.", 127},    // one of the hardest
    {"VHHV vV.v SvBB SVBB SvS.", NO_WAY_OUT},
};

CPosition CaseAt(benchmark::State& state) {
    CPosition pos;
    if (!CPosition::FromRows(kCases[state.range(0)].rows, pos))
        state.SkipWithError("unreadable position");
    return pos;
}

void CheckDistance(benchmark::State& state, int distance) {
    if (distance != kCases[state.range(0)].distance)
        state.SkipWithError("wrong distance");
}

// One table built from nothing: enumeration, the search backwards from the
// exit and the connected sets; also the bytes it holds, counted by the heap.
void BM_SolverBuild(benchmark::State& state) {
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = HeapBytesInUse();
        auto solver = std::make_unique<CSolver>();
        held = HeapBytesInUse() - before;
        benchmark::DoNotOptimize(solver->GetCount());
    }
    state.counters["bytes"] = double(held);
    state.counters["target_bytes"] = kMemoryTargetBytes;
    state.SetLabel("no time target (once a run); memory target 4 MB");
}
BENCHMARK(BM_SolverBuild)->Unit(benchmark::kMillisecond);

void BM_SolverDistance(benchmark::State& state) {
    const CSolver& solver = CSolver::Get();
    const CPosition pos = CaseAt(state);
    int distance = 0;
    for (auto _ : state) {
        distance = solver.GetDistance(pos);
        benchmark::DoNotOptimize(distance);
    }
    CheckDistance(state, distance);
    SetTimeTarget(state, kQuestionTargetNs, "<= 2 ms");
}
BENCHMARK(BM_SolverDistance)->DenseRange(0, 2)->ArgName("start_hardest_noway");

// What Hint asks.
void BM_SolverNextStep(benchmark::State& state) {
    const CSolver& solver = CSolver::Get();
    const CPosition pos = CaseAt(state);
    CSolverMove move;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.GetNextStep(pos, move));
    SetNoTarget(state);
}
BENCHMARK(BM_SolverNextStep)->DenseRange(0, 2)->ArgName("start_hardest_noway");

// A whole shortest way, as Solve plays it.
void BM_SolverShortestWay(benchmark::State& state) {
    const CSolver& solver = CSolver::Get();
    const CPosition pos = CaseAt(state);
    std::size_t steps = 0;
    for (auto _ : state) {
        steps = solver.GetShortestWay(pos).size();
        benchmark::DoNotOptimize(steps);
    }
    CheckDistance(state, steps == 0 ? NO_WAY_OUT : int(steps));
    SetNoTarget(state);
}
BENCHMARK(BM_SolverShortestWay)->DenseRange(0, 2)->ArgName("start_hardest_noway")->Unit(benchmark::kMicrosecond);

}  // namespace
