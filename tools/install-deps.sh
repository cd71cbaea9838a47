#!/usr/bin/env bash
# Installs the Debian 12 packages the editor builds, runs and tests with (only those missing);
# with --ci, also what only CI uses.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic
    xvfb xauth xdotool x11-utils imagemagick
    clang-14 libclang-rt-14-dev clang-format-14
)
# CI alone: Wine and MinGW for the real-Wine test, which skips where they are missing.
ci=(wine wine64 gcc-mingw-w64-x86-64)
[ "${1:-}" = --ci ] && packages+=("${ci[@]}")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# Without --no-install-recommends the GTK platform theme comes along and changes the file dialogs.
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
