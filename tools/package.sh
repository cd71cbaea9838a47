#!/usr/bin/env bash
# Builds the Debian package of this checkout with debhelper and leaves it alone in dist/:
# dist/quorl-editor_<version>_<arch>.deb. It builds in a scratch copy, so the checkout gets no
# build files, and without the test suite (tools/test.sh runs it) or a debug symbols package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh" --package

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source=$scratch/quorl-editor
mkdir "$source"
# The checkout as it stands, without what building and packaging left in it.
tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./dist --exclude=./.cache \
    --exclude='./obj-*' -cf - . | tar -C "$source" -xf -

(
    cd "$source"
    DEB_BUILD_OPTIONS="nocheck noautodbgsym ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage --build=binary --no-sign --build-profiles=nocheck -Jauto
)

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
deb=quorl-editor_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
mkdir -p "$root/dist"
rm -f "$root"/dist/quorl-editor_*.deb
mv "$scratch/$deb" "$root/dist/"
echo "tools/package.sh: dist/$deb"
