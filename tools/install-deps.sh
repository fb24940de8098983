#!/usr/bin/env bash
# Installs the Debian 12 packages that Tolvex needs, when they are missing:
#   tools/install-deps.sh run    building and running the game (./run.sh)
#   tools/install-deps.sh test   that and everything the tests use (./test.sh)
# Uses sudo when not run as root. Without root and without sudo it names the
# missing packages and exits with status 1.
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake g++
  qt6-base-dev libgl1-mesa-dev                  # the window layer
  qt6-wayland                                   # running natively on a Wayland desktop
  libqt6svg6                                    # the scalable window icon
  libxcb1-dev                                   # the window icon written to X one size at a time
  qt6-l10n-tools qt6-translations-l10n          # translations: lconvert, Qt's own texts
  gettext appstream shared-mime-info            # the translated desktop entry, AppStream file and file type
  fonts-dejavu-core
)
TEST_PACKAGES=(
  clang libclang-rt-14-dev                      # fuzzer and sanitizers
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-wqy-microhei                            # a small font with Chinese, Japanese and Korean glyphs
  xvfb xauth xdotool x11-utils imagemagick      # end-to-end tests under X
  xclip                                         # the clipboard, read and set by them
  openbox                                       # a window manager for them
  dbus-daemon                                   # a session bus of their own
  weston                                        # a headless Wayland compositor
  python3 libx11-dev                            # end-to-end driver, start-up watcher
  libxtst-dev libxdamage-dev                    # input latency through the X server (bench)
  desktop-file-utils                            # shell integration checks
  lintian                                       # the Debian package check
  valgrind
  dbus at-spi2-core python3-pyatspi           # a screen reader's view: the accessibility bus
)

case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: these packages are missing: ${missing[*]}" >&2
    echo "install-deps: there is no sudo here; as root, run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q -y)
"${APT[@]}" update
"${APT[@]}" install "${missing[@]}"
