#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs (only those missing), as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libxkbcommon-dev libgl-dev
    libsqlcipher-dev libssl-dev libfreexl-dev libquazip1-qt6-dev libgif-dev libbenchmark-dev
    python3-xlwt python3-openpyxl
    fonts-wqy-microhei
    desktop-file-utils appstream dpkg-dev ccache
    unicode-data libespeak-ng-dev espeak-ng-data
    linux-perf
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
