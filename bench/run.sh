#!/usr/bin/env bash
# The benchmark command. Builds Tolvex with -DTOLVEX_BENCH=ON in Release in its
# own build folder, runs the micro-benchmarks (window-free ones, then the board
# on Qt's offscreen platform), the long soak of 10^5 steps, then the start-up
# and memory benchmark against the bare Qt window with the profile-size series
# (bench/startup/run.sh), the input and resize latency through the X server
# (bench/startup/input.sh), and prints every figure beside its target. Benchmarks report: a missed target does not fail the command; a
# benchmark or the soak that cannot run does.
#
#   bench/run.sh [--quick] [--no-soak] [--no-startup]
#
#   --quick        one repetition of each micro-benchmark, short runs, fewer
#                  start-ups and input rounds, 10^4 moves for the history's growth
#   --no-soak      skip the soak of 10^5 steps
#   --no-startup   skip the start-up, memory and input benchmarks under Xvfb
#
# Environment: TOLVEX_BENCH_BUILD (build folder, default build-bench-micro),
# TOLVEX_BENCH_REPS (repetitions of each micro-benchmark, default 5),
# TOLVEX_SOAK_STEPS (steps of the long soak, default 100000), TOLVEX_HISTORY_MOVES
# (moves of the history's growth, default 100000).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BUILD="${TOLVEX_BENCH_BUILD:-$ROOT/build-bench-micro}"
REPS="${TOLVEX_BENCH_REPS:-5}"
MIN_TIME=0.5
STARTUP_RUNS=15
PROFILE_RUNS=7
INPUT_BLOCKS=4
SOAK_STEPS="${TOLVEX_SOAK_STEPS:-100000}"
soak=1
startup=1
for arg in "$@"; do
  case "$arg" in
    --quick) REPS=1 MIN_TIME=0.1 STARTUP_RUNS=5 PROFILE_RUNS=3 INPUT_BLOCKS=2
      export TOLVEX_HISTORY_MOVES="${TOLVEX_HISTORY_MOVES:-10000}" ;;
    --no-soak) soak=0 ;;
    --no-startup) startup=0 ;;
    *) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done

tools/install-deps.sh
cmake -S . -B "$BUILD" -DTOLVEX_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
known_targets="$(cmake --build "$BUILD" --target help)"
has_target() { grep -q -- "\.\.\. $1\$" <<<"$known_targets"; }
targets=(tolvex_bench_model)
for t in tolvex_bench_board tolvex_soak_tests tolvex tolvex_bare_qt tolvex_minimal_qt tolvex_xwatch tolvex_xinput; do
  if has_target "$t"; then targets+=("$t"); fi
done
cmake --build "$BUILD" -j"${TOLVEX_JOBS:-$(nproc)}" --target "${targets[@]}"

# Everything the programs write goes below a scratch folder of their own.
SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/tolvex-bench-XXXXXX")"
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$SCRATCH/home/.config" "$SCRATCH/home/.local/share" "$SCRATCH/tmp" "$SCRATCH/runtime"
chmod 700 "$SCRATCH/runtime"
export HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/home/.config" XDG_DATA_HOME="$SCRATCH/home/.local/share"
export XDG_RUNTIME_DIR="$SCRATCH/runtime" TMPDIR="$SCRATCH/tmp"
RESULTS="$BUILD/bench/results"
mkdir -p "$RESULTS"

# One CPU for the micro-benchmarks: no migrations in the middle of a run.
PIN=()
if command -v taskset >/dev/null; then PIN=(taskset -c "$(( $(nproc) - 1 ))"); fi
bench_args=(--benchmark_repetitions="$REPS" --benchmark_min_time="$MIN_TIME"
  --benchmark_display_aggregates_only=true --benchmark_out_format=json)

echo "== micro-benchmarks, window-free (median of $REPS repetitions)"
"${PIN[@]}" "$BUILD/bench/tolvex_bench_model" "${bench_args[@]}" --benchmark_out="$RESULTS/model.json"
jsons=("$RESULTS/model.json")
if [ -x "$BUILD/bench/tolvex_bench_board" ]; then
  echo "== micro-benchmarks, the board on the offscreen platform"
  QT_QPA_PLATFORM=offscreen "${PIN[@]}" "$BUILD/bench/tolvex_bench_board" "${bench_args[@]}" \
    --benchmark_out="$RESULTS/board.json"
  jsons+=("$RESULTS/board.json")
else
  echo "== the board benchmarks are not built (no window layer yet)"
fi

soak_line="soak: not run"
if [ "$soak" -eq 1 ] && [ -x "$BUILD/tests/soak/tolvex_soak_tests" ]; then
  echo "== soak: $SOAK_STEPS random moves, undos and redos through the board view"
  start_ns=$(date +%s%N)
  QT_QPA_PLATFORM=offscreen TOLVEX_SOAK_STEPS="$SOAK_STEPS" "$BUILD/tests/soak/tolvex_soak_tests" \
    | tee "$RESULTS/soak.log" | grep -E '^(soak:|\[  (PASSED|FAILED) )' || true
  soak_s=$(( ($(date +%s%N) - start_ns) / 1000000 ))
  if ! grep -q '^\[  PASSED  \]' "$RESULTS/soak.log" || grep -q '^\[  FAILED  \]' "$RESULTS/soak.log"; then
    echo "bench/run.sh: the soak failed (log: $RESULTS/soak.log)"
    exit 1
  fi
  soak_line="soak: $SOAK_STEPS steps passed in $(( soak_s / 1000 )).$(( soak_s % 1000 / 100 )) s ($(grep -E '^soak:' "$RESULTS/soak.log" | tail -1))"
fi

startup_table=""
input_table=""
if [ "$startup" -eq 1 ] && [ -x "$BUILD/shell/tolvex" ]; then
  echo "== start-up and memory against the bare Qt window ($STARTUP_RUNS runs each, in turn), profile sizes, German and Japanese against English"
  bench/startup/run.sh -n "$STARTUP_RUNS" -m "$PROFILE_RUNS" -P "0 65536 1048576 5242880" -L "de ja" \
    -b "$BUILD/bench/startup" -o "$RESULTS/startup.txt" "$BUILD/shell/tolvex" | tee "$RESULTS/startup.log"
  startup_table="$(sed -n '/^figure (ratio/,$p' "$RESULTS/startup.log" | grep -v '^Summary:')"
  if [ -x "$BUILD/bench/startup/tolvex_xinput" ]; then
    echo "== input and resize through the X server against the bare Qt window ($INPUT_BLOCKS blocks each, in turn)"
    bench/startup/input.sh -k "$INPUT_BLOCKS" -b "$BUILD/bench/startup" -o "$RESULTS/input.txt" \
      "$BUILD/shell/tolvex" | tee "$RESULTS/input.log"
    input_table="$(sed -n '/^figure (through/,$p' "$RESULTS/input.log" | grep -v '^Summary:')"
  else
    echo "== no tolvex_xinput (it needs libxtst-dev and libxdamage-dev): input latency not measured"
  fi
fi

echo
echo "== figures and targets ($(nproc) x $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(date -u +%Y-%m-%d))"
python3 bench/summary.py "${jsons[@]}"
echo "$soak_line"
if [ -n "$startup_table" ]; then
  echo
  echo "$startup_table"
fi
if [ -n "$input_table" ]; then
  echo
  echo "$input_table"
fi
echo
echo "Start-up runs take turns (logo, bare, board, shape ...) and input blocks take turns"
echo "(game, bare, ...), so load from other work on the machine hits both sides alike."
