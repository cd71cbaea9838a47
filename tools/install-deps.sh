#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for what is asked (only those missing):
#   tools/install-deps.sh            build, run and test everything (tools/test.sh)
#   tools/install-deps.sh --editor   build and run the editor alone (tools/start.sh)
#   tools/install-deps.sh --package  build the Debian package (tools/package.sh)
#   tools/install-deps.sh --windows  build the Windows zip and its tests (tools/windows/build.sh)
#   tools/install-deps.sh --ci       all of these, and what only CI runs (.ci/run)
set -euo pipefail

editor=(g++ cmake make pkg-config qt6-base-dev qt6-l10n-tools qt6-translations-l10n
    libpng-dev fonts-ipafont-gothic)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick libxcb1-dev libxcb-damage0-dev
    clang-14 libclang-rt-14-dev clang-format-14
)
package=(build-essential debhelper)
# The Windows build: MinGW-w64 with posix threads, what unpacks and builds Debian's Qt source
# (Qt's host tools come from qt6-base-dev), GoogleTest's sources for the tests, Wine to run them
# and NSIS for the installer.
windows=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils patch cmake
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest wine wine64 nsis
)
# CI alone: Wine and MinGW for the real-Wine test, which skips where they are missing, and the
# validators of the package and of the desktop files it holds.
ci=(wine wine64 gcc-mingw-w64-x86-64 lintian desktop-file-utils appstream)

case ${1:-} in
    "") packages=("${editor[@]}" "${tests[@]}") ;;
    --editor) packages=("${editor[@]}") ;;
    --package) packages=("${editor[@]}" "${package[@]}") ;;
    --windows) packages=("${windows[@]}") ;;
    --ci) packages=("${editor[@]}" "${tests[@]}" "${package[@]}" "${windows[@]}" "${ci[@]}") ;;
    *)
        echo "usage: tools/install-deps.sh [--editor | --package | --windows | --ci]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "tools/install-deps.sh: these Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed. Run this as root (su -)," >&2
        echo "then start again:" >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# Without --no-install-recommends the GTK platform theme comes along and changes the file dialogs.
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
