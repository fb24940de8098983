#!/usr/bin/env bash
# Tells what a translation lacks: every text of the sources that the catalogue
# does not have, has untranslated, or has marked fuzzy, each by its English
# text. Exits 1 when anything is missing.
#
#   tools/translations/check.sh res/translations/LANG.po
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PO="$1"
LANG_NAME="$(basename "$PO" .po)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$ROOT/tools/translations/extract.sh" "$WORK/texts.pot"
# The catalogue as the sources would have it: texts it lacks come in empty.
msgmerge --quiet --no-wrap --no-fuzzy-matching --output-file="$WORK/merged.po" "$PO" "$WORK/texts.pot" \
  2> >(grep -v "should not contain the '\\\\r'" >&2 || true)
status=0
report() {
  local what="$1" file="$2"
  [ -f "$file" ] || return 0
  # One line per text: its context (if any) and its English text, escaped as in the catalogue.
  mapfile -t names < <(awk '
    /^msgctxt / { ctxt = substr($0, 9) }
    /^msgid "/ { id = substr($0, 7); inid = 1; next }
    /^"/ && inid { id = substr(id, 1, length(id) - 1) substr($0, 2); next }
    /^(msgid_plural|msgstr)/ { if (inid && id != "\"\"") print (ctxt != "" ? "[" ctxt "] " : "") id; inid = 0; ctxt = "" }
  ' "$file")
  if [ "${#names[@]}" -gt 0 ]; then
    echo "$LANG_NAME: $what (${#names[@]}):"
    printf '  %s\n' "${names[@]}"
    status=1
  fi
}
msgattrib --no-wrap --untranslated --no-obsolete --output-file="$WORK/untranslated.po" "$WORK/merged.po"
msgattrib --no-wrap --only-fuzzy --no-obsolete --output-file="$WORK/fuzzy.po" "$WORK/merged.po"
report "untranslated or missing" "$WORK/untranslated.po"
report "marked fuzzy: check the translation, then remove the mark" "$WORK/fuzzy.po"
if [ "$status" -eq 0 ]; then echo "$LANG_NAME: every text translated"; fi
exit "$status"
