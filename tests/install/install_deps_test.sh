#!/usr/bin/env bash
# tools/install-deps.sh for a user who is not root and has no sudo: it names the
# missing packages, installs nothing and exits non-zero. Also: "run" asks for the
# game's packages only, "test" for those and the test tools.
set -euo pipefail
SCRIPT="$1"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tolvex-deps-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"

# A PATH of its own: every package reads as missing, apt-get leaves a trace.
mkdir "$WORK/bin"
for tool in bash id grep; do ln -s "$(command -v "$tool")" "$WORK/bin/$tool"; done
printf '#!%s\necho "unknown ok not-installed"\n' "$(command -v bash)" >"$WORK/bin/dpkg-query"
mkdir -m 777 "$WORK/trace"  # writable for the unprivileged id
printf '#!%s\necho "$0 $*" >>"%s/trace/called"\n' "$(command -v bash)" "$WORK" >"$WORK/bin/apt-get"
chmod 755 "$WORK/bin/dpkg-query" "$WORK/bin/apt-get"

fail() { echo "FAIL: $*"; exit 1; }

run_as_user() {
  # As root the script runs under an unprivileged id; otherwise as we are.
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$WORK/bin" bash "$SCRIPT" "$@"
  else
    env -i PATH="$WORK/bin" bash "$SCRIPT" "$@"
  fi
}

cp "$SCRIPT" "$WORK/install-deps.sh"
SCRIPT="$WORK/install-deps.sh"
chmod 644 "$SCRIPT"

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
