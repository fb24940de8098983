#!/usr/bin/env bash
# tools/install-deps.sh for a user who is not root and has no sudo: it names the
# missing packages, installs nothing and exits non-zero. Also: "run" asks for the
# game's packages only, "test" for those and the test tools.
set -euo pipefail
SCRIPT="$1"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tolvex-deps-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# A PATH of its own, without sudo: the user is not root (id -u says 1000), every
# package reads as missing, and apt-get leaves a trace if it is called.
mkdir "$WORK/bin" "$WORK/trace"
for tool in bash grep; do ln -s "$(command -v "$tool")" "$WORK/bin/$tool"; done
BASH_PATH="$(command -v bash)"
printf '#!%s\necho 1000\n' "$BASH_PATH" >"$WORK/bin/id"
printf '#!%s\necho "unknown ok not-installed"\n' "$BASH_PATH" >"$WORK/bin/dpkg-query"
printf '#!%s\necho "$0 $*" >>"%s/trace/called"\n' "$BASH_PATH" "$WORK" >"$WORK/bin/apt-get"
chmod 755 "$WORK/bin/id" "$WORK/bin/dpkg-query" "$WORK/bin/apt-get"

fail() { echo "FAIL: $*"; exit 1; }

run_as_user() { env -i PATH="$WORK/bin" "$BASH_PATH" "$SCRIPT" "$@"; }

for mode in run test; do
  set +e
  run_as_user "$mode" >"$WORK/out" 2>&1
  status=$?
  set -e
  cat "$WORK/out"
  [ "$status" -eq 1 ] || fail "$mode: exit status $status, not 1"
  [ ! -e "$WORK/trace/called" ] || fail "$mode: apt-get was called: $(cat "$WORK/trace/called")"
  grep -q "apt-get install .*qt6-base-dev" "$WORK/out" || fail "$mode: qt6-base-dev not named"
  grep -q "apt-get install .*qt6-wayland" "$WORK/out" || fail "$mode: qt6-wayland not named"
  if [ "$mode" = run ]; then
    ! grep -qE "libgtest-dev|xvfb|lintian|weston" "$WORK/out" || fail "run: asks for test tools"
  else
    grep -q "apt-get install .*libgtest-dev.*xvfb.*lintian" "$WORK/out" || fail "test: test tools not named"
  fi
done
echo "PASS"
