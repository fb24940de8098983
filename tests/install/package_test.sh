#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it: where its files go,
# its version against the project's, its documents, and lintian (when installed)
# with no error and no warning.
#   package_test.sh <build dir> <project version> <source dir>
set -euo pipefail
BUILD="$1" VERSION="$2" SOURCE="$3"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tolvex-package-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; fail "cpack"; }
DEB="$WORK/out/tolvex_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || fail "no package $DEB (made: $(ls "$WORK/out"))"

# The control fields.
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "package version $(dpkg-deb -f "$DEB" Version), project $VERSION"
[ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "section $(dpkg-deb -f "$DEB" Section)"
dpkg-deb -f "$DEB" Depends | grep -q 'qt6-wayland' || fail "no dependency on Qt's Wayland platform"
dpkg-deb -f "$DEB" Recommends | grep -q 'qt6-translations-l10n' || fail "Qt's own translations are not recommended"
dpkg-deb -f "$DEB" Description | sed -n '2p' | grep -q '[a-z]' || fail "no extended description"

# The files, unpacked as they would be installed.
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
[ "$(readlink "$ROOT/usr/games/tolvex")" = ../lib/tolvex/tolvex ] || fail "no /usr/games/tolvex link"
[ -x "$ROOT/usr/lib/tolvex/tolvex" ] || fail "no program"
for f in usr/lib/tolvex/default.int usr/lib/tolvex/tolvex.HLP usr/share/doc/tolvex/copyright \
         usr/share/doc/tolvex/changelog.gz usr/share/man/man6/tolvex.6.gz \
         usr/share/applications/org.tolvex.Tolvex.desktop usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml \
         usr/share/mime/packages/org.tolvex.Tolvex.xml usr/share/icons/hicolor/scalable/apps/org.tolvex.Tolvex.svg \
         usr/share/icons/hicolor/symbolic/apps/org.tolvex.Tolvex-symbolic.svg; do
  [ -f "$ROOT/$f" ] || fail "missing /$f"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/org.tolvex.Tolvex.png" ] || fail "no ${size} px icon"
done
[ "$(stat -c %a "$ROOT/usr/lib/tolvex/default.int")" = 644 ] || fail "default.int mode $(stat -c %a "$ROOT/usr/lib/tolvex/default.int")"

# One version everywhere: the changelog's latest entry and the AppStream release.
zcat "$ROOT/usr/share/doc/tolvex/changelog.gz" | head -1 | grep -q "^tolvex ($VERSION) " \
  || fail "changelog's latest entry is not $VERSION: $(zcat "$ROOT/usr/share/doc/tolvex/changelog.gz" | head -1)"
grep -q "<release version=\"$VERSION\"" "$ROOT/usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml" \
  || fail "the AppStream file's latest release is not $VERSION"
zcat "$ROOT/usr/share/man/man6/tolvex.6.gz" | head -1 | grep -q "Tolvex $VERSION" || fail "manual page version"
if command -v man >/dev/null; then
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$ROOT/usr/share/man/man6/tolvex.6.gz" 2>&1 >/dev/null || true)"
  [ -z "$warnings" ] || fail "manual page: $warnings"
fi

# The desktop files translated from the catalogues (German as the sample).
grep -q '^Comment\[de\]=' "$ROOT/usr/share/applications/org.tolvex.Tolvex.desktop" || fail "desktop entry not translated"
grep -q '<comment xml:lang="de">' "$ROOT/usr/share/mime/packages/org.tolvex.Tolvex.xml" || fail "file type not translated"
grep -q '<summary xml:lang="de">' "$ROOT/usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml" || fail "AppStream file not translated"

# The desktop files as the desktop's own tools read them.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$ROOT/usr/share/applications/org.tolvex.Tolvex.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$ROOT/usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml" || fail "AppStream file"
fi

if command -v lintian >/dev/null; then
  status=0
  lintian --fail-on error,warning "$DEB" >"$WORK/lintian.log" 2>&1 || status=$?
  grep -v 'running with root' "$WORK/lintian.log" || true
  [ "$status" -eq 0 ] || fail "lintian"
  ! grep -qE '^[EW]: ' "$WORK/lintian.log" || fail "lintian reports errors or warnings"
else
  echo "lintian is not installed: the package was not checked by it (tools/install-deps.sh test installs it)"
fi
echo "PASS: $(basename "$DEB")"
