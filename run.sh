#!/usr/bin/env bash
# Builds Tolvex and starts the game; arguments go to the game (a game file to open).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$ROOT/tools/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" ${TOLVEX_CMAKE_ARGS:-}
cmake --build "$ROOT/build" -j"$(nproc)"

if [ -x "$ROOT/build/shell/tolvex" ]; then
  exec "$ROOT/build/shell/tolvex" "$@"
fi
echo "Tolvex: the window layer is not there yet, so there is no game window to start."
echo "The puzzle model is built; ./test.sh runs its tests."
