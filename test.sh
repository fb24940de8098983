#!/usr/bin/env bash
# Builds Tolvex and runs every test: all CTest suites (GUI ones on Qt's
# offscreen platform), then the game-file fuzzer for about 20 seconds.
# Exits non-zero on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$ROOT"
JOBS="${TOLVEX_JOBS:-$(nproc)}"  # TOLVEX_JOBS caps parallel builds and tests

tools/install-deps.sh test

# Extra configure options may come from TOLVEX_CMAKE_ARGS (e.g. -DTOLVEX_WITH_GUI=OFF).
cmake -S . -B build -DTOLVEX_TESTS=ON -DTOLVEX_TESTS_REQUIRED=ON ${TOLVEX_CMAKE_ARGS:-}
cmake --build build -j"$JOBS"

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

ctest --test-dir build --output-on-failure -j"$JOBS" 2>&1 | tee "$SCRATCH/ctest.log"
ctest_status="${PIPESTATUS[0]}"
summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$SCRATCH/ctest.log" | tail -1 || true)"
total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")"
failed="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")"
if [ "$ctest_status" -ne 0 ] || [ -z "$summary" ]; then
  echo "test.sh: ctest failed"
  exit 1
fi

# The soak (10^4 random moves, undos and redos through the board view) under
# AddressSanitizer and LeakSanitizer: a build of its own with only the soak
# target; any error or leak fails it.
if [ -f tests/soak/CMakeLists.txt ] && [[ "${TOLVEX_CMAKE_ARGS:-}" != *TOLVEX_WITH_GUI=OFF* ]]; then
  cmake -S . -B build-asan -DTOLVEX_SANITIZE=ON ${TOLVEX_CMAKE_ARGS:-} >/dev/null
  cmake --build build-asan -j"$JOBS" --target tolvex_soak_tests
  if ! ASAN_OPTIONS=detect_leaks=1 TOLVEX_SOAK_STEPS=10000 build-asan/tests/soak/tolvex_soak_tests; then
    echo "test.sh: the soak under AddressSanitizer and LeakSanitizer failed"
    echo "Summary: $((total - failed)) passed, $((failed + 1)) failed"
    exit 1
  fi
  total=$((total + 1))
fi

# The fuzzer: clang with AddressSanitizer and UndefinedBehaviorSanitizer.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTOLVEX_WITH_GUI=OFF -DTOLVEX_TESTS=OFF \
  -DTOLVEX_FUZZ=ON -DTOLVEX_SANITIZE=ON
cmake --build build-fuzz -j"$JOBS" --target tolvex_game_file_fuzzer
mkdir -p build-fuzz/artifacts
cp fuzz/corpus/* "$SCRATCH/corpus/"
if ! build-fuzz/fuzz/tolvex_game_file_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=4096 \
     -artifact_prefix="$ROOT/build-fuzz/artifacts/" -print_final_stats=1 "$SCRATCH/corpus"; then
  echo "test.sh: the game-file fuzzer failed (input kept in build-fuzz/artifacts/)"
  echo "Summary: $((total - failed)) passed, $((failed + 1)) failed"
  exit 1
fi

echo "Summary: $((total - failed + 1)) passed, $failed failed"
