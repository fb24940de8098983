#!/usr/bin/env bash
# Collects every text the player sees from the sources: the texts marked with
# AfxText (tables) and AfxTr (made in code), the texts with a count (AfxTextN,
# AfxTrN) and the Qt texts the windows show (AfxQtText, with the Qt class as
# the context), and the desktop's files about the game (desktop/: the desktop
# entry's names, comment and keywords, the AppStream file's summary and
# description, the file type's name). Writes a gettext template.
#
#   tools/translations/extract.sh OUT.pot
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$1"
cd "$ROOT"
# Every source of the program; tests and benchmarks show the player nothing.
mapfile -t SOURCES < <(find framework model game board frame shell res -name '*.cpp' -o -name '*.h' 2>/dev/null | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=AfxText --keyword=AfxTr \
  --keyword=AfxTextN:1,2 --keyword=AfxTrN:1,2 --keyword=AfxQtText:1c,2 \
  --add-comments=Translators: --no-wrap --sort-by-file --add-location=file --omit-header \
  --output="$OUT" "${SOURCES[@]}" 2> >(grep -v "should not contain the '\\\\r'" >&2 || true)
# The desktop's files, by gettext's own rules for them (the AppStream file and
# the MIME type by the ITS rules that AppStream and shared-mime-info install).
xgettext --language=Desktop --from-code=UTF-8 --add-comments=Translators: --no-wrap --sort-by-file \
  --add-location=file --omit-header --join-existing --output="$OUT" desktop/org.tolvex.Tolvex.desktop
xgettext --from-code=UTF-8 --no-wrap --sort-by-file --add-location=file --omit-header --join-existing \
  --output="$OUT" desktop/org.tolvex.Tolvex.metainfo.xml desktop/org.tolvex.Tolvex.xml
