// The figure a benchmark is held to, shown beside its result: a label for
// people and counters for bench/summary.py, which prints met or missed.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace tolvex::bench {

// A time per iteration (each benchmark's iteration is one operation).
inline void SetTimeTarget(benchmark::State& state, double nsTarget, const std::string& text) {
    state.counters["target_ns"] = nsTarget;
    state.SetLabel("target " + text);
}

// No figure is asked for: reported so that changes show.
inline void SetNoTarget(benchmark::State& state) { state.SetLabel("no target, reported"); }

}  // namespace tolvex::bench
