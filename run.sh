#!/usr/bin/env bash
# Builds Tolvex and starts the game; arguments go to the game (a game file to open).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$ROOT/tools/install-deps.sh" run
cmake -S "$ROOT" -B "$ROOT/build" ${TOLVEX_CMAKE_ARGS:-}
if grep -q '^TOLVEX_WITH_GUI:BOOL=OFF' "$ROOT/build/CMakeCache.txt"; then
  echo "Tolvex: this build has no window layer (TOLVEX_WITH_GUI=OFF), so there is no game to start."
  exit 1
fi
# The game, its starting position and its help file; the tests are left to ./test.sh.
cmake --build "$ROOT/build" -j"$(nproc)" --target tolvex tolvex_default_game tolvex_help
exec "$ROOT/build/shell/tolvex" "$@"
