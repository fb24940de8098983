#!/usr/bin/env bash
# Builds Tolvex and runs every test: all CTest suites (GUI ones on Qt's
# offscreen platform), then the game-file fuzzer for about 20 seconds.
# Exits non-zero on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$ROOT"
JOBS="${TOLVEX_JOBS:-$(nproc)}"  # TOLVEX_JOBS caps parallel builds and tests

# Every way out after a failure names the stage that failed and prints the
# summary line: what passed so far, and the failures counted so far plus this one.
passed=0
failed=0
stage_failed() {
  echo "test.sh: $1 failed"
  echo "Summary: $passed passed, $((failed + 1)) failed"
  exit 1
}

tools/install-deps.sh test || stage_failed "installing the packages"

# Extra configure options may come from TOLVEX_CMAKE_ARGS (e.g. -DTOLVEX_WITH_GUI=OFF).
cmake -S . -B build -DTOLVEX_TESTS=ON -DTOLVEX_TESTS_REQUIRED=ON ${TOLVEX_CMAKE_ARGS:-} ||
  stage_failed "configuring the build"
cmake --build build -j"$JOBS" || stage_failed "the build"

# Tests write only below a temporary folder of their own.
SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/tolvex-check-XXXXXX")"
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$SCRATCH/home/.config" "$SCRATCH/home/.local/share" "$SCRATCH/home/.cache" \
  "$SCRATCH/runtime" "$SCRATCH/tmp" "$SCRATCH/corpus"
chmod 700 "$SCRATCH/runtime"
export HOME="$SCRATCH/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$SCRATCH/runtime" TMPDIR="$SCRATCH/tmp"
export QT_QPA_PLATFORM=offscreen

# A failing ctest must not end the script here (errexit and pipefail): its
# status is kept and reported below with the summary.
ctest_status=0
ctest --test-dir build --output-on-failure -j"$JOBS" 2>&1 | tee "$SCRATCH/ctest.log" || ctest_status=$?
summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$SCRATCH/ctest.log" | tail -1 || true)"
if [ -n "$summary" ]; then
  total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")"
  failed="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")"
  passed=$((total - failed))
fi
if [ "$ctest_status" -ne 0 ] || [ -z "$summary" ]; then
  echo "test.sh: ctest failed (status $ctest_status)"
  # ctest's own count, or one failure when it counted none.
  if [ "$failed" -eq 0 ]; then failed=1; fi
  echo "Summary: $passed passed, $failed failed"
  exit 1
fi

# The soak (10^4 random moves, undos and redos through the board view) and the
# game document's tests (step counts at the limit of their field among them)
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: a build
# of its own with only these targets; any error, leak or undefined behaviour
# fails it.
if [ -f tests/soak/CMakeLists.txt ] && [[ "${TOLVEX_CMAKE_ARGS:-}" != *TOLVEX_WITH_GUI=OFF* ]]; then
  cmake -S . -B build-asan -DTOLVEX_SANITIZE=ON ${TOLVEX_CMAKE_ARGS:-} >/dev/null ||
    stage_failed "configuring the sanitizer build"
  cmake --build build-asan -j"$JOBS" --target tolvex_soak_tests tolvex_game_tests ||
    stage_failed "the sanitizer build"
  ASAN_OPTIONS=detect_leaks=1 TOLVEX_SOAK_STEPS=10000 build-asan/tests/soak/tolvex_soak_tests ||
    stage_failed "the soak under AddressSanitizer and LeakSanitizer"
  passed=$((passed + 1))
  (cd build-asan/tests/game && ASAN_OPTIONS=detect_leaks=1 ./tolvex_game_tests) ||
    stage_failed "the game document's tests under the sanitizers"
  passed=$((passed + 1))
fi

# The fuzzer: clang with AddressSanitizer and UndefinedBehaviorSanitizer.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTOLVEX_WITH_GUI=OFF -DTOLVEX_TESTS=OFF \
  -DTOLVEX_FUZZ=ON -DTOLVEX_SANITIZE=ON || stage_failed "configuring the fuzzer build"
cmake --build build-fuzz -j"$JOBS" --target tolvex_game_file_fuzzer || stage_failed "the fuzzer build"
mkdir -p build-fuzz/artifacts
cp fuzz/corpus/* "$SCRATCH/corpus/"
build-fuzz/fuzz/tolvex_game_file_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix="$ROOT/build-fuzz/artifacts/" -print_final_stats=1 "$SCRATCH/corpus" ||
  stage_failed "the game-file fuzzer (input kept in build-fuzz/artifacts/)"
passed=$((passed + 1))

echo "Summary: $passed passed, $failed failed"
