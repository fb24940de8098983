#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Tolvex
# need, when they are missing. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake g++
  clang libclang-rt-14-dev                      # fuzzer and sanitizers
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev libgl1-mesa-dev                  # the window layer
  xvfb xauth xdotool x11-utils imagemagick      # end-to-end tests under X
  python3 libx11-dev                            # end-to-end driver, start-up watcher
  libxtst-dev libxdamage-dev                    # input latency through the X server (bench)
  desktop-file-utils shared-mime-info appstream # shell integration checks
  fonts-dejavu-core valgrind
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q -y)
"${APT[@]}" update
"${APT[@]}" install "${missing[@]}"
