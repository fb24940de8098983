#!/usr/bin/env bash
# Input and resize benchmark through the X server: Tolvex with a game on its board
# against the bare Qt window (tolvex_bare_qt), one program at a time under one
# private Xvfb with no window manager, in blocks that take turns (game, bare, game,
# bare ...) so that load on the machine hits both alike. tolvex_xinput sends XTest
# input and watches XDamage and the pixels:
#   - a mouse release ending a drag of a piece by one cell, to the moved piece
#     drawn on the screen, against a bare QPushButton's release to its repaint;
#   - a resize of the window by 120 x 90 pixels and back, to the last change drawn
#     (the board re-laid on the screen), against the bare window's resize to its
#     repaint.
# Prints medians with min and max, the ratios and the targets.
#
#   bench/startup/input.sh [-k BLOCKS] [-r ROUNDS] [-b BENCH_BIN_DIR] [-o SUMMARY] [-g GAMEFILE] [TOLVEX [BARE]]
#
#   -k BLOCKS   program starts of each (default 4)
#   -r ROUNDS   drags (presses) and resizes in each block (default 16; even, so that
#               the piece and the window end where they began)
#   -b DIR      where tolvex_bare_qt and tolvex_xinput are built (default build-bench)
#   -o FILE     key=value summary (default DIR/last-input.txt; every round beside it
#               as last-input.tsv)
#   -g GAMEFILE the game opened on the command line (default default.int beside TOLVEX)
#
# Benchmarks report; the exit status is non-zero only when nothing could be measured.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
blocks=4
rounds=16
bindir=$repo/build-bench
summary=
gamefile=
while getopts "k:r:b:o:g:h" opt; do
  case $opt in
    k) blocks=$OPTARG ;;
    r) rounds=$OPTARG ;;
    b) bindir=$OPTARG ;;
    o) summary=$OPTARG ;;
    g) gamefile=$OPTARG ;;
    *) sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
prog_game=${1:-$repo/build/shell/tolvex}
bindir=$(cd "$bindir" && pwd)
prog_bare=${2:-$bindir/tolvex_bare_qt}
xinput=$bindir/tolvex_xinput
summary=${summary:-$bindir/last-input.txt}
mkdir -p "$(dirname "$summary")"
raw=${summary%.txt}.tsv
for p in "$prog_game" "$prog_bare" "$xinput"; do
  [[ -x $p ]] || { echo "input.sh: no program at $p" >&2; exit 1; }
done
prog_game=$(realpath "$prog_game")
gamefile=$(realpath "${gamefile:-$(dirname "$prog_game")/default.int}")
rounds=$(( (rounds + 1) / 2 * 2 ))

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvex-input.XXXXXX")
xvfb_pid=
prog_pid=
cleanup() {
  [[ -n $prog_pid ]] && kill "$prog_pid" 2>/dev/null && wait "$prog_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir -p "$work"/{home,config,data,cache,state,runtime}
chmod 700 "$work/runtime"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "input.sh: Xvfb did not start" >&2; exit 1; }
display=:$(tr -d '\n' <"$work/display")
run_env=(env -i PATH="$PATH" DISPLAY="$display" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime")

printf 'prog\tfigure\tblock\tround\tms\n' >"$raw"
# Appends the rounds of one tolvex_xinput call to the table.
collect() {
  local prog=$1 figure=$2 block=$3; shift 3
  DISPLAY=$display "$xinput" "$@" >"$work/xinput.out" 2>"$work/xinput.err" || true
  awk -v p="$prog" -v f="$figure" -v b="$block" '$1 == "round" && $3 == "ms" { print p "\t" f "\t" b "\t" $2 "\t" $4 }' \
    "$work/xinput.out" >>"$raw"
  grep -q '^median_ms' "$work/xinput.out" || { echo "input.sh: $prog $figure: $(cat "$work/xinput.err")" >&2; }
}
end_program() { kill "$prog_pid" 2>/dev/null || true; wait "$prog_pid" 2>/dev/null || true; prog_pid=; }

echo "Input benchmark under Xvfb $display (no window manager), $blocks blocks of $rounds rounds each, in turn"
echo "  game: $prog_game $gamefile"
echo "  bare: $prog_bare"
for ((k = 1; k <= blocks; ++k)); do
  # The game: resizes first, while its clock is still stopped, then drags.
  rm -f "$work/config/"*.INI
  "${run_env[@]}" "$prog_game" "$gamefile" >/dev/null 2>&1 &
  prog_pid=$!
  collect game resize "$k" -p "$prog_pid" -n "$rounds" -q 60 resize 120 90
  collect game release "$k" -p "$prog_pid" -n "$rounds" drag-board
  end_program
  # The bare window: it says where its button is.
  "${run_env[@]}" "$prog_bare" --print-geometry >"$work/bare.out" 2>/dev/null &
  prog_pid=$!
  for _ in $(seq 200); do grep -q '^button' "$work/bare.out" && break; sleep 0.05; done
  collect bare resize "$k" -p "$prog_pid" -n "$rounds" -q 60 resize 120 90
  read -r _ bx by bw bh <"$work/bare.out"
  collect bare release "$k" -p "$prog_pid" -n "$rounds" press "$bx" "$by" "$bw" "$bh"
  end_program
  [[ -t 2 ]] && printf '  block %d/%d done\r' "$k" "$blocks" >&2
done
[[ -t 2 ]] && echo >&2

awk -F'\t' -v summary="$summary" '
function sortn(arr, n,   i, j, t) {
  for (i = 2; i <= n; ++i) { t = arr[i]; for (j = i - 1; j >= 1 && arr[j] > t; --j) arr[j + 1] = arr[j]; arr[j + 1] = t }
}
function stats(p, f,   n, i, v) {
  n = 0
  for (i = 1; i <= rows; ++i) if (P[i] == p && F[i] == f) v[++n] = M[i] + 0
  N = n
  if (n == 0) { MED = MIN = MAX = "NA"; return }
  sortn(v, n)
  MED = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  MIN = v[1]; MAX = v[n]
}
function line(label, f, t,   gm, gn, gx, gN, bm, bn, bx, bN, ratio) {
  stats("game", f); gm = MED; gn = MIN; gx = MAX; gN = N
  stats("bare", f); bm = MED; bn = MIN; bx = MAX; bN = N
  ratio = (gm != "NA" && bm != "NA" && bm > 0) ? gm / bm : "NA"
  printf "%-34s %-24s %-24s %6s  %s\n", label,
    (gm == "NA") ? "NA" : sprintf("%.2f [%.2f - %.2f] ms", gm, gn, gx),
    (bm == "NA") ? "NA" : sprintf("%.2f [%.2f - %.2f] ms", bm, bn, bx),
    (ratio == "NA") ? "NA" : sprintf("%.3f", ratio),
    (ratio == "NA") ? "<= " t "  not measured" : sprintf("<= %.2f  %s", t, ratio <= t ? "met" : "MISSED")
  print f ".game.median=" gm > summary; print f ".game.rounds=" gN > summary
  print f ".bare.median=" bm > summary; print f ".bare.rounds=" bN > summary
  print f ".ratio=" ((ratio == "NA") ? "NA" : sprintf("%.4f", ratio)) > summary
  print f ".target=" t > summary
}
NR > 1 { ++rows; P[rows] = $1; F[rows] = $2; M[rows] = $5 }
END {
  printf "\n%-34s %-24s %-24s %6s  %s\n", "figure (through the X server)", "game median [min - max]", "bare median [min - max]", "ratio", "target"
  line("release ending a drag to repaint", "release", 1.2)
  line("resize to re-laid and repainted", "resize", 1.1)
}' "$raw"
echo
echo "Summary: $summary (per round: $raw)"
[[ $(awk 'NR > 1' "$raw" | wc -l) -gt 0 ]]
