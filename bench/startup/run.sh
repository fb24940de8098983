#!/usr/bin/env bash
# Start-up and memory benchmark: Tolvex against a minimal Qt 6 Widgets program of
# the same shape, run in turn (A B A B ...) under one private Xvfb with no window
# manager. For each run: time from exec to the first top-level window mapped and to
# its first painted frame (both seen by tolvex_xwatch), then, after 1.5 s idle, the
# peak resident memory (VmHWM) and the PSS. Prints medians with min and max, the
# ratios Tolvex / minimal program, and the targets beside them.
#
#   bench/startup/run.sh [-n RUNS] [-w WARMUPS] [-b BENCH_BIN_DIR] [-o SUMMARY] [TOLVEX [MINIMAL]]
#
#   TOLVEX         program A (default: build/shell/tolvex under the repository)
#   MINIMAL        program B (default: tolvex_minimal_qt in BENCH_BIN_DIR)
#   -n RUNS        measured runs of each program (default 21; the report needs at least 11)
#   -w WARMUPS     unmeasured runs of each first (default 1: font and config caches)
#   -b DIR         where tolvex_minimal_qt and tolvex_xwatch are built (default
#                  build-bench, configured from bench/startup on its own if need be;
#                  inside the game's build tree use build/bench/startup)
#   -o FILE        machine-readable summary (default DIR/last-run.txt; the per-run
#                  figures go beside it as last-run.tsv)
#   -x ARGS        extra options for tolvex_xwatch (e.g. "-w" to read whole windows,
#                  "-i 500" to poll every 0.5 ms)
#
# Benchmarks report; they never fail on a missed target. The exit status is non-zero
# only when a run could not be measured.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=21
warmups=1
bindir=$repo/build-bench
summary=
idle_s=1.5
settle_ms=300

xwatch_args=
while getopts "n:w:b:o:x:h" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    w) warmups=$OPTARG ;;
    b) bindir=$OPTARG ;;
    o) summary=$OPTARG ;;
    x) xwatch_args=$OPTARG ;;
    *) sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
prog_a=${1:-$repo/build/shell/tolvex}
prog_b=${2:-}

# Build the yardstick and the watcher: inside whichever build tree holds bindir,
# or as a build of bench/startup on its own.
bindir=$(mkdir -p "$bindir" && cd "$bindir" && pwd)
tree=$bindir
while [[ $tree != / && ! -f $tree/CMakeCache.txt ]]; do tree=$(dirname "$tree"); done
if [[ ! -f $tree/CMakeCache.txt ]]; then
  tree=$bindir
  cmake -S "$repo/bench/startup" -B "$bindir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$tree" --target tolvex_minimal_qt tolvex_xwatch >/dev/null
xwatch=$bindir/tolvex_xwatch
prog_b=${prog_b:-$bindir/tolvex_minimal_qt}
summary=${summary:-$bindir/last-run.txt}
raw=${summary%.txt}.tsv

for p in "$prog_a" "$prog_b" "$xwatch"; do
  [[ -x $p ]] || { echo "run.sh: no program at $p" >&2; exit 1; }
done
prog_a=$(realpath "$prog_a")
prog_b=$(realpath "$prog_b")
command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvex-startup.XXXXXX")
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private home for both programs, kept across the runs so that every measured
# run finds the caches and settings the warm-up left, as a player's second start would.
mkdir -p "$work"/{home,config,data,cache,state,runtime}
chmod 700 "$work/runtime"

# -noreset: the server keeps its state between our clients. -br: a black root, so
# a window not yet painted is one flat colour.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(tr -d '\n' <"$work/display")

run_env=(env -i PATH="$PATH" DISPLAY="$display" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime")

field() { awk -v k="$1" '$1 == k { print $2; exit }' "$2"; }

# One run of a program: prints "map_ms paint_ms settled_ms vmhwm_kb pss_kb capture_us changes".
run_one() {
  local prog=$1 out=$work/run.out pid= ok=
  : >"$out"
  "${run_env[@]}" "$xwatch" -t 30 -s "$settle_ms" $xwatch_args -- "$prog" >"$out" 2>"$work/run.err" &
  local watch_pid=$!
  for _ in $(seq 1000); do
    grep -q '^ready$\|^exited' "$out" && { ok=1; break; }
    kill -0 "$watch_pid" 2>/dev/null || break
    sleep 0.04
  done
  pid=$(field pid "$out")
  local map paint settled hwm=NA pss=NA
  map=$(field map_ms "$out"); paint=$(field paint_ms "$out"); settled=$(field settled_ms "$out")
  if [[ -n $ok && -n $pid ]] && ! grep -q '^exited' "$out"; then
    sleep "$idle_s"
    hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    pss=$(awk '$1 == "Pss:" { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
  fi
  kill -TERM "$watch_pid" 2>/dev/null || true
  wait "$watch_pid" 2>/dev/null || true
  local capture changes
  capture=$(field capture_us "$out")
  changes=$(awk '$1 == "settled_ms" { print $4; exit }' "$out")
  echo "${map:-NA} ${paint:-NA} ${settled:-NA} ${hwm:-NA} ${pss:-NA} ${capture:-NA} ${changes:-NA}"
}

echo "Start-up benchmark under Xvfb $display (1280x1024x24, no window manager)"
echo "  A: $prog_a"
echo "  B: $prog_b"
echo "  $warmups warm-up and $runs measured runs of each, in turn A B A B ..."
((runs >= 11)) || echo "  (fewer than 11 runs: the figures only show that the benchmark works)"
for ((i = 0; i < warmups; ++i)); do run_one "$prog_a" >/dev/null; run_one "$prog_b" >/dev/null; done

printf 'prog\trun\tmap_ms\tpaint_ms\tsettled_ms\tvmhwm_kb\tpss_kb\tcapture_us\tchanges\n' >"$raw"
failed=0
for ((i = 1; i <= runs; ++i)); do
  for side in A B; do
    if [[ $side == A ]]; then prog=$prog_a; else prog=$prog_b; fi
    read -r map paint settled hwm pss capture changes < <(run_one "$prog")
    printf '%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$side" "$i" "$map" "$paint" "$settled" \
      "$hwm" "$pss" "$capture" "$changes" >>"$raw"
    [[ $map == NA || $paint == NA || $hwm == NA || $pss == NA ]] && failed=$((failed + 1))
  done
  [[ -t 2 ]] && printf '  run %2d/%d done\r' "$i" "$runs" >&2
done
[[ -t 2 ]] && echo >&2

# Medians with min and max, the ratios of the medians, and the targets.
awk -F'\t' -v a="$prog_a" -v b="$prog_b" -v runs="$runs" -v failed="$failed" \
  -v display="$display" -v summary="$summary" -v raw="$raw" '
function sortn(arr, n,   i, j, t) {
  for (i = 2; i <= n; ++i) { t = arr[i]; for (j = i - 1; j >= 1 && arr[j] > t; --j) arr[j + 1] = arr[j]; arr[j + 1] = t }
}
function stats(side, col,   n, i, v) {
  n = 0
  for (i = 1; i <= rows; ++i) if (S[i] == side && V[i, col] != "NA") v[++n] = V[i, col] + 0
  if (n == 0) { MED = MIN = MAX = "NA"; return }
  sortn(v, n)
  MED = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  MIN = v[1]; MAX = v[n]; N = n
}
NR == 1 { for (c = 3; c <= NF; ++c) COL[c] = $c; next }
{ ++rows; S[rows] = $1; for (c = 3; c <= NF; ++c) V[rows, c] = $c }
END {
  split("3 4 6 7", cols, " ")
  name[3] = "first window mapped";    unit[3] = "ms";  scale[3] = 1;    target[3] = ""
  name[4] = "first painted frame";    unit[4] = "ms";  scale[4] = 1;    target[4] = 1.15
  name[6] = "peak resident (VmHWM)";  unit[6] = "MiB"; scale[6] = 1024; target[6] = 1.15
  name[7] = "PSS after 1.5 s idle";   unit[7] = "MiB"; scale[7] = 1024; target[7] = ""
  printf "\n%-22s %-27s %-27s %6s  %s\n", "", "A median [min - max]", "B median [min - max]", "A/B", "target"
  print "runs=" runs > summary
  print "failed_runs=" failed > summary
  print "display=" display > summary
  print "a=" a > summary
  print "b=" b > summary
  print "raw=" raw > summary
  for (k = 1; k <= 4; ++k) {
    c = cols[k]; key = COL[c]
    stats("A", c); am = MED; an = MIN; ax = MAX
    stats("B", c); bm = MED; bn = MIN; bx = MAX
    ratio = (am != "NA" && bm != "NA" && bm > 0) ? am / bm : "NA"
    if (target[c] == "") { verdict = "none (for information)"; met = "" }
    else if (ratio == "NA") { verdict = "<= " target[c] "  not measured"; met = "no" }
    else { met = (ratio <= target[c]) ? "yes" : "no"; verdict = sprintf("<= %.2f  %s", target[c], met == "yes" ? "met" : "MISSED") }
    fa = (am == "NA") ? "NA" : sprintf("%.1f [%.1f - %.1f] %s", am / scale[c], an / scale[c], ax / scale[c], unit[c])
    fb = (bm == "NA") ? "NA" : sprintf("%.1f [%.1f - %.1f] %s", bm / scale[c], bn / scale[c], bx / scale[c], unit[c])
    printf "%-22s %-27s %-27s %6s  %s\n", name[c], fa, fb, (ratio == "NA") ? "NA" : sprintf("%.3f", ratio), verdict
    split("median min max", what, " ")
    print key ".a.median=" am > summary; print key ".a.min=" an > summary; print key ".a.max=" ax > summary
    print key ".b.median=" bm > summary; print key ".b.min=" bn > summary; print key ".b.max=" bx > summary
    print key ".ratio=" ((ratio == "NA") ? "NA" : sprintf("%.4f", ratio)) > summary
    if (target[c] != "") { print key ".target=" target[c] > summary; print key ".met=" met > summary }
  }
}' "$raw"
echo
echo "Summary: $summary (per run: $raw)"
if ((failed > 0)); then
  echo "run.sh: $failed run(s) could not be measured" >&2
  exit 1
fi
