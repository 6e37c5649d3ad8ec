#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Scrollwright need.
# Only missing packages are installed; when everything is present the script says nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
  libqscintilla2-qt6-dev qt6-svg-dev
  qt6-qpa-plugins libgl-dev
  fonts-liberation fonts-dejavu-core
  libbenchmark-dev
  xauth xvfb
  desktop-file-utils appstream dpkg-dev file
  e2fsprogs mount  # chattr and tmpfs mounts of the fault-injection tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
