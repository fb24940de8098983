#!/usr/bin/env bash
# Start-up and memory benchmark: Tolvex against plain Qt 6 Widgets programs, run in
# turn under one private Xvfb with no window manager. Four programs take turns in
# every round (logo, board, bare, shape ...), so slow drifts of the machine hit all
# alike:
#   logo   Tolvex as a player starts it (the logo view)
#   board  Tolvex with a game file on its command line (the board view)
#   bare   tolvex_bare_qt, the floor: a bare Qt window with the same bars and ten
#          push buttons in a grid layout
#   shape  tolvex_minimal_qt, the same bars and ten buttons placed like the board
# For each run: time from exec to the first top-level window mapped and to its first
# painted frame (both seen by tolvex_xwatch), then, after 1.5 s idle, the peak
# resident memory (VmHWM), the PSS and the program's own anonymous memory
# (Pss_Anon). Prints medians with min and max, each program's ratio to the bare
# window, and the targets beside them. With -P, a second series starts Tolvex (logo)
# with profiles of the given sizes, in turn, and prints each against no profile.
#
#   bench/startup/run.sh [-n RUNS] [-w WARMUPS] [-b BENCH_BIN_DIR] [-o SUMMARY]
#                        [-g GAMEFILE] [-P "SIZES"] [-m PROFILE_RUNS] [-O OLD_TOLVEX]
#                        [TOLVEX [BARE [SHAPE]]]
#
#   TOLVEX         the game (default: build/shell/tolvex under the repository)
#   BARE, SHAPE    the yardsticks (default: tolvex_bare_qt, tolvex_minimal_qt in DIR)
#   -n RUNS        measured runs of each program (default 21; the report needs at least 11)
#   -w WARMUPS     unmeasured runs of each first (default 1: font and config caches)
#   -b DIR         where the yardsticks and tolvex_xwatch are built (default
#                  build-bench, configured from bench/startup on its own if need be;
#                  inside the game's build tree use build/bench/startup)
#   -o FILE        machine-readable summary (default DIR/last-run.txt; the per-run
#                  figures go beside it as last-run.tsv)
#   -g GAMEFILE    the game file of the board start (default: default.int beside TOLVEX)
#   -P "SIZES"     profile sizes in bytes for the profile series (e.g. "0 65536 5242880";
#                  default none). Each profile holds the recent-file list first and
#                  filler entries after it up to the size; 0 is the list alone. The
#                  first size is the one the others are compared with.
#   -m RUNS        runs of each profile size (default 7)
#   -L "LANGS"     languages for the language series (e.g. "de ja"; default none):
#                  Tolvex (logo) under each language's desktop (LANGUAGE, LANG) and
#                  the bare window with the same texts in that language (taken from
#                  the game's catalogue, res/translations/LANG.po), then both again
#                  under English in turn, each reported against English's
#   -l RUNS        runs of each language (default: RUNS)
#   -O OLD_TOLVEX  another build of the game (say, the one before a change): its logo
#                  and board starts take their turns in the same rounds (logo, bare,
#                  board, shape, old logo, old board ...), each reported against the
#                  bare window and the new build against it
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
gamefile=
profile_sizes=
profile_runs=7
prog_old=
languages=
language_runs=
while getopts "n:w:b:o:x:g:P:m:O:L:l:h" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    w) warmups=$OPTARG ;;
    b) bindir=$OPTARG ;;
    o) summary=$OPTARG ;;
    x) xwatch_args=$OPTARG ;;
    g) gamefile=$OPTARG ;;
    P) profile_sizes=$OPTARG ;;
    m) profile_runs=$OPTARG ;;
    L) languages=$OPTARG ;;
    l) language_runs=$OPTARG ;;
    O) prog_old=$OPTARG ;;
    *) sed -n '2,47p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
prog_game=${1:-$repo/build/shell/tolvex}
prog_bare=${2:-}
prog_shape=${3:-}

# Build the yardsticks and the watcher: inside whichever build tree holds bindir,
# or as a build of bench/startup on its own.
bindir=$(mkdir -p "$bindir" && cd "$bindir" && pwd)
tree=$bindir
while [[ $tree != / && ! -f $tree/CMakeCache.txt ]]; do tree=$(dirname "$tree"); done
if [[ ! -f $tree/CMakeCache.txt ]]; then
  tree=$bindir
  cmake -S "$repo/bench/startup" -B "$bindir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$tree" --target tolvex_minimal_qt tolvex_bare_qt tolvex_xwatch >/dev/null
xwatch=$bindir/tolvex_xwatch
prog_bare=${prog_bare:-$bindir/tolvex_bare_qt}
prog_shape=${prog_shape:-$bindir/tolvex_minimal_qt}
summary=${summary:-$bindir/last-run.txt}
mkdir -p "$(dirname "$summary")"
raw=${summary%.txt}.tsv

for p in "$prog_game" "$prog_bare" "$prog_shape" "$xwatch"; do
  [[ -x $p ]] || { echo "run.sh: no program at $p" >&2; exit 1; }
done
prog_game=$(realpath "$prog_game")
prog_bare=$(realpath "$prog_bare")
prog_shape=$(realpath "$prog_shape")
if [[ -n $prog_old ]]; then
  [[ -x $prog_old ]] || { echo "run.sh: no program at $prog_old" >&2; exit 1; }
  prog_old=$(realpath "$prog_old")
fi
gamefile=$(realpath "${gamefile:-$(dirname "$prog_game")/default.int}")
[[ -f $gamefile ]] || { echo "run.sh: no game file at $gamefile" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvex-startup.XXXXXX")
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private home for all programs, kept across the runs so that every measured
# run finds the caches the warm-up left, as a player's second start would. The
# game's profile is set before each run: none, or one of the series' sizes.
mkdir -p "$work"/{home,config,data,data-old,cache,state,runtime,profiles}
chmod 700 "$work/runtime"
profile=$work/config/$(basename "$prog_game").INI

# -noreset: the server keeps its state between our clients. -br: a black root, so
# a window not yet painted is one flat colour.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(tr -d '\n' <"$work/display")

run_env=(env -i PATH="$PATH" DISPLAY="$display" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  HOME="$work/home" XDG_CONFIG_HOME="$work/config"
  XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime")

field() { awk -v k="$1" '$1 == k { print $2; exit }' "$2"; }

# A profile of about the given size: the recent-file list first, then filler
# entries of another section, as a profile that other programs wrote into would be.
make_profile() {
  local size=$1 out=$work/profiles/$1.INI
  [[ -f $out ]] && return
  {
    printf '[Recent File List]\r\n'
    for n in 1 2 3 4; do printf 'File%d=%s/game%d.tvx\r\n' "$n" "$work/home" "$n"; done
  } >"$out"
  if ((size > 0)); then
    printf '[Filler]\r\n' >>"$out"
    awk -v size="$size" 'BEGIN { n = 0; while (total < size) { line = sprintf("Entry%07d=%s\r", n++, "a filler value of some length"); print line; total += length(line) + 1 } }' >>"$out"
    truncate -s "$size" "$out"
  fi
}

# One run of a program: prints "map_ms paint_ms settled_ms vmhwm_kb pss_kb pss_anon_kb capture_us changes".
run_one() {
  local out=$work/run.out pid= ok=
  : >"$out"
  "${run_env[@]}" XDG_DATA_HOME="$data_home" ${desktop_language[@]+"${desktop_language[@]}"} "$xwatch" -t 30 -s "$settle_ms" $xwatch_args -- "$@" >"$out" 2>"$work/run.err" &
  local watch_pid=$!
  for _ in $(seq 1000); do
    grep -q '^ready$\|^exited' "$out" && { ok=1; break; }
    kill -0 "$watch_pid" 2>/dev/null || break
    sleep 0.04
  done
  pid=$(field pid "$out")
  local map paint settled hwm=NA pss=NA anon=NA
  map=$(field map_ms "$out"); paint=$(field paint_ms "$out"); settled=$(field settled_ms "$out")
  if [[ -n $ok && -n $pid ]] && ! grep -q '^exited' "$out"; then
    sleep "$idle_s"
    hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    pss=$(awk '$1 == "Pss:" { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
    anon=$(awk '$1 == "Pss_Anon:" { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
  fi
  kill -TERM "$watch_pid" 2>/dev/null || true
  wait "$watch_pid" 2>/dev/null || true
  local capture changes
  capture=$(field capture_us "$out")
  changes=$(awk '$1 == "settled_ms" { print $4; exit }' "$out")
  echo "${map:-NA} ${paint:-NA} ${settled:-NA} ${hwm:-NA} ${pss:-NA} ${anon:-NA} ${capture:-NA} ${changes:-NA}"
}

# One run of the program a label names, with the profile set beforehand. The
# old build has a data folder of its own: each build finds the desktop
# registration it wrote itself, as at a player's second start.
run_label() {
  data_home=$work/data
  desktop_language=()
  case $1 in
    logo) rm -f "$profile"; run_one "$prog_game" ;;
    board) rm -f "$profile"; run_one "$prog_game" "$gamefile" ;;
    bare) run_one "$prog_bare" ;;
    shape) run_one "$prog_shape" ;;
    old-logo) rm -f "$profile"; data_home=$work/data-old; run_one "$prog_old" ;;
    old-board) rm -f "$profile"; data_home=$work/data-old; run_one "$prog_old" "$gamefile" ;;
    profile-*) cp "$work/profiles/${1#profile-}.INI" "$profile"; run_one "$prog_game" ;;
    # English as the other languages' runs have it: the desktop names a language.
    lang-en) rm -f "$profile"; desktop_language=(LANGUAGE=en LANG=en_US.UTF-8); run_one "$prog_game" ;;
    lang-bare-en) desktop_language=(LANGUAGE=en LANG=en_US.UTF-8); run_one "$prog_bare" ;;
    lang-bare-*)
      desktop_language=(LANGUAGE="${1#lang-bare-}" LANG="${1#lang-bare-}.UTF-8")
      run_one "$prog_bare" --texts "$work/texts-${1#lang-bare-}.tsv"
      ;;
    lang-*)
      rm -f "$profile"
      desktop_language=(LANGUAGE="${1#lang-}" LANG="${1#lang-}.UTF-8")
      run_one "$prog_game"
      ;;
  esac
}

failed=0
printf 'prog\trun\tmap_ms\tpaint_ms\tsettled_ms\tvmhwm_kb\tpss_kb\tpss_anon_kb\tcapture_us\tchanges\n' >"$raw"
# Runs every label once a round, in turn, for the given number of rounds.
series() {
  local n=$1; shift
  local label
  for ((i = 0; i < warmups; ++i)); do for label in "$@"; do run_label "$label" >/dev/null; done; done
  for ((i = 1; i <= n; ++i)); do
    for label in "$@"; do
      read -r map paint settled hwm pss anon capture changes < <(run_label "$label")
      printf '%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$label" "$i" "$map" "$paint" "$settled" \
        "$hwm" "$pss" "$anon" "$capture" "$changes" >>"$raw"
      [[ $map == NA || $paint == NA || $hwm == NA || $pss == NA ]] && failed=$((failed + 1))
    done
    [[ -t 2 ]] && printf '  round %2d/%d done\r' "$i" "$n" >&2
  done
  [[ -t 2 ]] && echo >&2
  return 0
}

echo "Start-up benchmark under Xvfb $display (1280x1024x24, no window manager)"
echo "  logo:  $prog_game"
echo "  board: $prog_game $gamefile"
echo "  bare:  $prog_bare"
echo "  shape: $prog_shape"
labels=(logo bare board shape)
if [[ -n $prog_old ]]; then
  echo "  old:   $prog_old (logo and board)"
  labels+=(old-logo old-board)
fi
echo "  $warmups warm-up and $runs measured runs of each, in turn ${labels[*]} ..."
((runs >= 11)) || echo "  (fewer than 11 runs: the figures only show that the benchmark works)"
series "$runs" "${labels[@]}"
profile_labels=()
for size in $profile_sizes; do make_profile "$size"; profile_labels+=("profile-$size"); done
if ((${#profile_labels[@]} > 0)); then
  echo "  profile series: Tolvex (logo) with profiles of ${profile_sizes// /, } bytes, $profile_runs runs each, in turn"
  series "$profile_runs" "${profile_labels[@]}"
fi
# The game's own texts in one language, as lines of the English text, a tab and
# its translation: the words the bare window shows in that language.
texts_of() {
  local po=$repo/res/translations/$1.po
  [[ -f $po ]] || { echo "run.sh: no catalogue $po" >&2; exit 1; }
  awk '/^msgctxt /{ctx = 1}
       /^msgid "/{id = substr($0, 8); sub(/"$/, "", id)}
       /^msgstr "/{s = substr($0, 9); sub(/"$/, "", s); if (!ctx && id != "" && s != "") print id "\t" s; ctx = 0; id = ""}
       /^$/{ctx = 0}' "$po" >"$work/texts-$1.tsv"
}

if [[ -n $languages ]]; then
  language_labels=(lang-en lang-bare-en)
  for lang in $languages; do texts_of "$lang"; language_labels+=("lang-$lang" "lang-bare-$lang"); done
  echo "  language series: Tolvex (logo) and the bare window in English, ${languages// /, }, ${language_runs:-$runs} runs each, in turn"
  series "${language_runs:-$runs}" "${language_labels[@]}"
fi

# Medians with min and max, the ratios of the medians to the yardstick's, and the targets.
awk -F'\t' -v runs="$runs" -v failed="$failed" -v display="$display" -v summary="$summary" \
  -v raw="$raw" -v sizes="$profile_sizes" -v old="${prog_old:+1}" -v languages="$languages" '
function sortn(arr, n,   i, j, t) {
  for (i = 2; i <= n; ++i) { t = arr[i]; for (j = i - 1; j >= 1 && arr[j] > t; --j) arr[j + 1] = arr[j]; arr[j + 1] = t }
}
function stats(side, col,   n, i, v) {
  n = 0
  for (i = 1; i <= rows; ++i) if (S[i] == side && V[i, col] != "NA") v[++n] = V[i, col] + 0
  if (n == 0) { MED = MIN = MAX = "NA"; return }
  sortn(v, n)
  MED = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  MIN = v[1]; MAX = v[n]
}
function fig(m, lo, hi, c) {
  return (m == "NA") ? "NA" : sprintf("%.1f [%.1f - %.1f] %s", m / scale[c], lo / scale[c], hi / scale[c], unit[c])
}
# One line: program a against program b in column c, with the target t ("" for none).
# The summary keys are COL.a, or COL.k when k is given.
function line(label, a, b, c, t, k,   am, an, ax, bm, ratio, verdict, key) {
  stats(a, c); am = MED; an = MIN; ax = MAX
  stats(b, c); bm = MED
  ratio = (am != "NA" && bm != "NA" && bm > 0) ? am / bm : "NA"
  if (t == "") verdict = "none (for information)"
  else if (ratio == "NA") verdict = "<= " t "  not measured"
  else verdict = sprintf("<= %.2f  %s", t, ratio <= t ? "met" : "MISSED")
  printf "%-40s %-27s %7s  %s\n", label, fig(am, an, ax, c), (ratio == "NA") ? "NA" : sprintf("%.3f", ratio), verdict
  key = COL[c] "." ((k != "") ? k : a)
  print key ".median=" am > summary; print key ".min=" an > summary; print key ".max=" ax > summary
  print key ".ratio=" ((ratio == "NA") ? "NA" : sprintf("%.4f", ratio)) > summary
  if (t != "") { print key ".target=" t > summary; print key ".met=" ((ratio != "NA" && ratio <= t) ? "yes" : "no") > summary }
}
# Program a against program b in column c, medians only, for information.
function against(label, a, b, c,   am, bm) {
  stats(a, c); am = MED
  stats(b, c); bm = MED
  if (am == "NA" || bm == "NA" || bm <= 0) { printf "%-40s %-27s %7s  %s\n", label, "NA", "NA", "none (for information)"; return }
  printf "%-40s %-27s %7.3f  %s\n", label, sprintf("%.1f / %.1f %s", am / scale[c], bm / scale[c], unit[c]), am / bm, "none (for information)"
  print COL[c] ".against-bare." a "=" sprintf("%.4f", am / bm) > summary
}
NR == 1 { for (c = 3; c <= NF; ++c) COL[c] = $c; next }
{ ++rows; S[rows] = $1; for (c = 3; c <= NF; ++c) V[rows, c] = $c }
END {
  unit[3] = unit[4] = "ms"; scale[3] = scale[4] = 1
  unit[6] = unit[7] = unit[8] = "MiB"; scale[6] = scale[7] = scale[8] = 1024
  print "runs=" runs > summary; print "failed_runs=" failed > summary
  print "display=" display > summary; print "raw=" raw > summary
  printf "\n%-40s %-27s %7s  %s\n", "figure (ratio: to the bare window)", "median [min - max]", "ratio", "target"
  line("first window mapped, logo", "logo", "bare", 3, "")
  line("first window mapped, board", "board", "bare", 3, "")
  line("first painted frame, logo", "logo", "bare", 4, 1.05)
  line("first painted frame, board", "board", "bare", 4, 1.05)
  line("first painted frame, game shape", "shape", "bare", 4, "")
  line("first painted frame, bare window", "bare", "bare", 4, "")
  line("peak resident (VmHWM), logo", "logo", "bare", 6, 1.05)
  line("peak resident (VmHWM), board", "board", "bare", 6, 1.05)
  line("peak resident (VmHWM), bare", "bare", "bare", 6, "")
  line("own anonymous (Pss_Anon), logo", "logo", "bare", 8, 1.15)
  line("own anonymous (Pss_Anon), board", "board", "bare", 8, 1.15)
  line("own anonymous (Pss_Anon), bare", "bare", "bare", 8, "")
  line("PSS after 1.5 s idle, logo", "logo", "bare", 7, "")
  line("PSS after 1.5 s idle, board", "board", "bare", 7, "")
  if (old) {
    printf "\n%-40s %-27s %7s  %s\n", "old build (ratio: to the bare window)", "median [min - max]", "ratio", "target"
    line("first painted frame, old logo", "old-logo", "bare", 4, 1.05)
    line("first painted frame, old board", "old-board", "bare", 4, 1.05)
    line("peak resident (VmHWM), old logo", "old-logo", "bare", 6, 1.05)
    line("peak resident (VmHWM), old board", "old-board", "bare", 6, 1.05)
    line("own anonymous (Pss_Anon), old logo", "old-logo", "bare", 8, 1.15)
    line("own anonymous (Pss_Anon), old board", "old-board", "bare", 8, 1.15)
    printf "\n%-40s %-27s %7s  %s\n", "new build (ratio: to the old build)", "median [min - max]", "ratio", "target"
    line("first painted frame, logo: new / old", "logo", "old-logo", 4, "", "logo-to-old")
    line("first painted frame, board: new / old", "board", "old-board", 4, "", "board-to-old")
  }
  n = split(languages, lg, " ")
  if (n > 0) {
    printf "\n%-40s %-27s %7s  %s\n", "language series (ratio: to English)", "median [min - max]", "ratio", "target"
    line("first painted frame, English", "lang-en", "bare", 4, "")
    for (k = 1; k <= n; ++k) line(sprintf("first painted frame, %s", lg[k]), "lang-" lg[k], "lang-en", 4, 1.05)
    for (k = 1; k <= n; ++k) line(sprintf("VmHWM, %s", lg[k]), "lang-" lg[k], "lang-en", 6, 1.05)
    for (k = 1; k <= n; ++k) line(sprintf("Pss_Anon, %s", lg[k]), "lang-" lg[k], "lang-en", 8, 1.05)
    printf "\n%-40s %-27s %7s  %s\n", "the same texts in the bare window", "median [min - max]", "ratio", "target"
    for (k = 1; k <= n; ++k) line(sprintf("first painted frame, bare, %s", lg[k]), "lang-bare-" lg[k], "lang-bare-en", 4, "")
    for (k = 1; k <= n; ++k) line(sprintf("VmHWM, bare, %s", lg[k]), "lang-bare-" lg[k], "lang-bare-en", 6, "")
    printf "\n%-40s %-27s %7s  %s\n", "Tolvex against the bare window, in each", "Tolvex / bare", "ratio", "target"
    against("first painted frame, English", "lang-en", "lang-bare-en", 4)
    for (k = 1; k <= n; ++k) against(sprintf("first painted frame, %s", lg[k]), "lang-" lg[k], "lang-bare-" lg[k], 4)
    against("VmHWM, English", "lang-en", "lang-bare-en", 6)
    for (k = 1; k <= n; ++k) against(sprintf("VmHWM, %s", lg[k]), "lang-" lg[k], "lang-bare-" lg[k], 6)
  }
  n = split(sizes, sz, " ")
  if (n > 0) {
    printf "\n%-40s %-27s %7s  %s\n", "profile series (ratio: to no profile)", "median [min - max]", "ratio", "target"
    for (k = 1; k <= n; ++k) {
      line(sprintf("first painted frame, %d B profile", sz[k]), "profile-" sz[k], "profile-" sz[1], 4, 1.05)
    }
    for (k = 1; k <= n; ++k) {
      line(sprintf("VmHWM, %d B profile", sz[k]), "profile-" sz[k], "profile-" sz[1], 6, 1.05)
    }
    for (k = 1; k <= n; ++k) {
      line(sprintf("Pss_Anon, %d B profile", sz[k]), "profile-" sz[k], "profile-" sz[1], 8, 1.05)
    }
  }
}' "$raw"
echo
echo "Summary: $summary (per run: $raw)"
if ((failed > 0)); then
  echo "run.sh: $failed run(s) could not be measured" >&2
  exit 1
fi
