// The undo/redo history at 10^3 to 10^6 records: Add, Undo and Redo, each
// timed per operation over a whole history of that length, and the heap bytes
// a record costs (the record and its slot, growth slack included).
#include "bench/HeapCounter.h"
#include "bench/Target.h"
#include "game/UndoRedoArray.h"
#include "game/UndoRedoItem.h"
#include "model/Layout.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

using tolvex::bench::HeapAllocations;
using tolvex::bench::HeapBytesInUse;
using tolvex::bench::SetTimeTarget;

constexpr double kOpTargetNs = 50;
constexpr double kBytesPerRecordTarget = 32;

struct CRecordedMove {
    int pieceId;
    int direction;
};

// n moves of a random walk from the starting position, every one accepted
// (the big square never leaves: that would end the game). Made once per n.
const std::vector<CRecordedMove>& Walk(std::size_t n) {
    static std::map<std::size_t, std::vector<CRecordedMove>> walks;
    auto [it, inserted] = walks.try_emplace(n);
    if (!inserted)
        return it->second;
    std::vector<CRecordedMove>& moves = it->second;
    moves.reserve(n);
    CLayout layout;
    std::uint32_t seed = 12345;
    while (moves.size() < n) {
        seed = seed * 1664525u + 1013904223u;
        const int id = PIECE_ID_FIRST + int((seed >> 8) % 10);
        const int dir = DIR_LEFT + int((seed >> 20) % 4);
        if (id == PIECE_ID_BIGSQURE && dir == DIR_UP && layout.m_bigSqure.m_nX == 1 &&
            layout.m_bigSqure.m_nY == 0)
            continue;
        if (layout.Move(id, dir) != 0)
            moves.push_back({id, dir});
    }
    return moves;
}

// A history holding the walk, applied to its layout as in a game.
struct CPlayedHistory {
    CLayout layout;  // resets the class-wide grid to the start
    CUndoRedoArray history;

    explicit CPlayedHistory(const std::vector<CRecordedMove>& moves) {
        history.m_pLayout = &layout;
        for (const CRecordedMove& m : moves) {
            layout.Move(m.pieceId, m.direction);
            history.Add(new CUndoRedoItem(m.pieceId, m.direction));
        }
    }
};

void ReportBytesPerRecord(benchmark::State& state, const std::vector<CRecordedMove>& moves) {
    CLayout layout;
    CUndoRedoArray history;
    history.m_pLayout = &layout;
    const std::size_t before = HeapBytesInUse();
    const std::uint64_t allocsBefore = HeapAllocations();
    for (const CRecordedMove& m : moves)
        history.Add(new CUndoRedoItem(m.pieceId, m.direction));
    const double n = double(moves.size());
    state.counters["bytes_per_record"] = double(HeapBytesInUse() - before) / n;
    state.counters["allocs_per_record"] = double(HeapAllocations() - allocsBefore) / n;
    state.counters["target_bytes_per_record"] = kBytesPerRecordTarget;
}

// The document's part of a move: a new record handed to the history.
void BM_Add(benchmark::State& state) {
    const auto& moves = Walk(std::size_t(state.range(0)));
    const auto n = benchmark::IterationCount(moves.size());
    ReportBytesPerRecord(state, moves);
    CLayout layout;
    CUndoRedoArray history;
    history.m_pLayout = &layout;
    while (state.KeepRunningBatch(n)) {
        for (const CRecordedMove& m : moves)
            history.Add(new CUndoRedoItem(m.pieceId, m.direction));
        state.PauseTiming();
        history.Clear();
        state.ResumeTiming();
    }
    SetTimeTarget(state, kOpTargetNs, "<= 50 ns/op, <= 32 B/record");
}

void BM_Undo(benchmark::State& state) {
    const auto& moves = Walk(std::size_t(state.range(0)));
    const auto n = benchmark::IterationCount(moves.size());
    CPlayedHistory played(moves);
    int id = 0, dir = 0;
    while (state.KeepRunningBatch(n)) {
        for (benchmark::IterationCount i = 0; i < n; ++i)
            played.history.Undo(id, dir);
        benchmark::DoNotOptimize(id);
        state.PauseTiming();
        while (played.history.CanRedo())
            played.history.Redo(id, dir);
        state.ResumeTiming();
    }
    SetTimeTarget(state, kOpTargetNs, "<= 50 ns/op");
}

void BM_Redo(benchmark::State& state) {
    const auto& moves = Walk(std::size_t(state.range(0)));
    const auto n = benchmark::IterationCount(moves.size());
    CPlayedHistory played(moves);
    int id = 0, dir = 0;
    while (played.history.CanUndo())
        played.history.Undo(id, dir);
    while (state.KeepRunningBatch(n)) {
        for (benchmark::IterationCount i = 0; i < n; ++i)
            played.history.Redo(id, dir);
        benchmark::DoNotOptimize(id);
        state.PauseTiming();
        while (played.history.CanUndo())
            played.history.Undo(id, dir);
        state.ResumeTiming();
    }
    SetTimeTarget(state, kOpTargetNs, "<= 50 ns/op");
}

// Undo and a new move in its place, as in play: the move made again by hand
// and recorded over the undone record, which is destroyed.
void BM_UndoThenAdd(benchmark::State& state) {
    const auto& moves = Walk(std::size_t(state.range(0)));
    CPlayedHistory played(moves);
    int id = 0, dir = 0;
    for (auto _ : state) {
        played.history.Undo(id, dir);
        const int again = dir == DIR_LEFT ? DIR_RIGHT : dir == DIR_RIGHT ? DIR_LEFT : dir == DIR_UP ? DIR_DOWN : DIR_UP;
        played.layout.Move(id, again);
        played.history.Add(new CUndoRedoItem(id, again));
    }
    tolvex::bench::SetNoTarget(state);
}

void HistorySizes(benchmark::internal::Benchmark* b) {
    for (int n : {1'000, 10'000, 100'000, 1'000'000})
        b->Arg(n);
}

BENCHMARK(BM_Add)->Name("History/Add")->Apply(HistorySizes);
BENCHMARK(BM_Undo)->Name("History/Undo")->Apply(HistorySizes);
BENCHMARK(BM_Redo)->Name("History/Redo")->Apply(HistorySizes);
BENCHMARK(BM_UndoThenAdd)->Name("History/UndoThenAdd")->Apply(HistorySizes);

}  // namespace
