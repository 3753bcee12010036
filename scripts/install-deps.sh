#!/usr/bin/env bash
# Installs the Debian 12 packages the kit needs to build, run and test.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins
  qt6-image-formats-plugins libqt6svg6
  libgl-dev libxkbcommon-dev libfontconfig-dev libx11-dev libxdamage-dev
  libmpg123-dev mpg123 lame
  pulseaudio pulseaudio-utils
  fonts-dejavu-core
  unrtf
  poppler-utils
  cups cups-client printer-driver-cups-pdf libcups2-dev
  clang libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
