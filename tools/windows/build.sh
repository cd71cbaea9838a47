#!/usr/bin/env bash
# Builds the editor for 64-bit Windows and leaves dist/quorl-editor-<version>-windows-x64.zip and
# its installer, dist/quorl-editor-<version>-windows-x64-setup.exe:
#   tools/windows/build.sh [CMAKE_OPTION...]      (QUORL_JOBS=N to limit the parallel jobs)
# The static Qt it needs is built once into a cache outside the checkout (tools/windows/qt.sh);
# later runs build only the project, in build-windows/. The tests are built too, unless
# -DBUILD_TESTING=OFF is given; ctest --test-dir build-windows runs them under Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${QUORL_JOBS:-$(nproc)}

bash tools/install-deps.sh --windows
qt=$(bash tools/windows/qt.sh -j"$jobs")

build=build-windows
# Qt's toolchain file sets Qt up and then loads ours, named here because the one Qt was built
# with lies in the cache.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    "$@" >/dev/null
cmake --build "$build" -j"$jobs"

# Single files: every DLL the programs and the thumbnail handler import is one that Windows
# itself has.
windows_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|imm32|winmm|uxtheme|dwmapi|version|netapi32|userenv|mpr|shlwapi|ws2_32|iphlpapi|dnsapi|authz|setupapi|wtsapi32|crypt32|secur32|bcrypt|ncrypt|dwrite|winhttp|d3d9|d3d11|d3d12|dxgi|dcomp|msvcrt|ntdll|rpcrt4|shcore|uiautomationcore|api-ms-win-[a-z0-9-]+)\.dll$'
for exe in "$build"/bin/quorl-editor.exe "$build"/bin/quorl-stage.exe "$build"/bin/quorl-thumbnails.dll; do
    foreign=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' |
        grep -Ev "$windows_dlls" || true)
    [[ -z $foreign ]] || { echo "$exe needs DLLs that Windows does not have: $foreign" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=quorl-editor-$version-windows-x64
staging=$build/zip/$name
rm -rf "$build/zip" dist/quorl-editor-*-windows-x64.zip dist/quorl-editor-*-windows-x64-setup.exe
mkdir -p "$staging" dist
cp "$build/bin/quorl-editor.exe" "$build/bin/quorl-stage.exe" "$staging/"
# Windows line ends, for Notepad.
sed 's/$/\r/' LICENSE >"$staging/LICENSE"
sed 's/$/\r/' tools/windows/README.txt >"$staging/README.txt"
(cd "$build/zip" && cmake -E tar cf "$OLDPWD/dist/$name.zip" --format=zip "$name")
echo "dist/$name.zip"

# The installer holds what the zip holds, the stage files' icon and Explorer's thumbnail handler,
# which only an installer registers.
cp src/app/windows/quorl-stage-file.ico "$staging/stage.ico"
cp "$build/bin/quorl-thumbnails.dll" "$staging/"
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$staging" -DAPPICON="$PWD/src/app/windows/quorl-editor.ico" \
    -DOUTFILE="$PWD/dist/$name-setup.exe" tools/windows/installer.nsi
echo "dist/$name-setup.exe"
