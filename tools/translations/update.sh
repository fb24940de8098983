#!/usr/bin/env bash
# After a change of the player's texts: collects them anew and merges them into
# every translation (res/translations/*.po). New texts arrive untranslated,
# changed ones marked fuzzy: translate them, then run the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
POT="$(mktemp --suffix=.pot)"
trap 'rm -f "$POT"' EXIT
"$ROOT/tools/translations/extract.sh" "$POT"
for po in "$ROOT"/res/translations/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --sort-by-file --add-location=file "$po" "$POT"
done
