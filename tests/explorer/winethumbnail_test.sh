#!/usr/bin/env bash
# Explorer's stage thumbnails under Wine, asked for through COM as Explorer asks:
#   winethumbnail_test.sh SETUP_EXE PROBE_EXE LINUX_EDITOR PREFIX
# After a silent install into a fresh prefix, the probe creates the handler registered for .lvx
# and asks it for 32, 96 and 256 pixels of each stage of a table; each picture must equal the
# Linux build's `quorl-stage render --size` of the same file, pixel for pixel, and where that
# refuses the file, the handler must fail with E_FAIL. A silent uninstall then removes the
# handler's keys and its DLL.
set -euo pipefail

setup_exe=$1
probe_exe=$2
linux_editor=$3
prefix=$4

skip() {
    echo "winethumbnail_test: SKIPPED: $*"
    exit 0
}
fail() {
    echo "winethumbnail_test: FAIL: $*" >&2
    exit 1
}
for tool in Xvfb compare wineserver; do
    command -v "$tool" >/dev/null || skip "needs $tool"
done
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine64 ]] || skip "needs wine64"
[[ -f $setup_exe ]] || skip "no installer at $setup_exe (tools/windows/build.sh builds it)"
linux_tool=$(dirname "$linux_editor")/quorl-stage
[[ -n $linux_editor && -x $linux_tool ]] || skip "needs the Linux build's quorl-stage"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'fail "line $LINENO: a command failed"' ERR

source "$(dirname "$0")/../e2e/xsession.sh"
start_xvfb
start_wine_prefix "$prefix"
wine() { "$wine64" "$@" </dev/null; }
windows_path() { echo "Z:${1//\//\\}"; }
install_folder=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/quorl-editor
classes='HKCU\Software\Classes'
clsid='{18A175E6-F602-461E-BD7F-0540B3355179}'
thumbnail_key="$classes\\.lvx\\ShellEx\\{e357fccd-a995-4576-b01f-234630154e96}"

status=0
timeout 120 "$wine64" "$setup_exe" /S </dev/null >"$work/setup.log" 2>&1 || status=$?
((status == 0)) || fail "the silent install ended with $status: $(cat "$work/setup.log")"
[[ -s $install_folder/quorl-thumbnails.dll ]] || fail "the install left no quorl-thumbnails.dll"
wine reg query "$thumbnail_key" /ve 2>/dev/null | tr -d '\r' | grep -qF "$clsid" ||
    fail "no thumbnail handler under the stage type"
wine reg query "$classes\\CLSID\\$clsid\\InprocServer32" /v ThreadingModel 2>/dev/null |
    tr -d '\r' | grep -q 'REG_SZ *Apartment$' || fail "the handler is not apartment-threaded"

# Windows reads the user's classes over the machine's; Wine's COM reads only the machine's, so the
# test copies the installer's keys there for the probe. The keys themselves are the installer's.
for key in .lvx "CLSID\\$clsid"; do
    wine reg export "$classes\\$key" "$work/user.reg" /y >/dev/null 2>&1 ||
        fail "the install wrote no $key"
    iconv -f UTF-16 -t UTF-8 "$work/user.reg" | sed 's/HKEY_CURRENT_USER/HKEY_LOCAL_MACHINE/' |
        iconv -f UTF-8 -t UTF-16 >"$work/machine.reg"
    wine regedit /S "$(windows_path "$work/machine.reg")" >/dev/null 2>&1
done

# The stages: each older layout, the current one (written by the Linux build's upgrade, with a
# name and without), and files that no reader takes.
stages=$work/stages
mkdir -p "$stages"
cells() {  # N bytes of parts, in a pattern that shows every row and column
    local k out=""
    local parts=(4 8 24 25 26 28 29 30 31 32 36 5 6 7 2 0)
    for ((k = 0; k < $1; k++)); do out+=$(printf '\\%03o' "${parts[(k * 7 + k / 14) % 16]}"); done
    printf '%b' "$out"
}
cells 247 >"$stages/legacy247.LVX"
cells 266 >"$stages/legacy266.LVX"
cells 280 >"$stages/legacy280.LVX"
"$linux_tool" upgrade "$stages/legacy280.LVX" -o "$stages/current.LVX"
{ head -c 296 "$stages/current.LVX"; printf '\005\000\000\000Quorl\377\377\377\377'; } \
    >"$stages/named.lvx"
head -c 150 "$stages/current.LVX" >"$stages/cutshort.LVX"
cells 290 >"$stages/wrongsize.LVX"
: >"$stages/empty.LVX"
head -c 4000 /dev/urandom >"$stages/garbage.LVX"
# A name of 2 GiB claimed by a file of 12 KB, and one that the file holds (a sparse file).
{ head -c 296 "$stages/current.LVX"; printf '\377\377\377\177'; head -c 12000 /dev/zero; } \
    >"$stages/hugeclaim.LVX"
{ head -c 296 "$stages/current.LVX"; printf '\377\377\377\177'; } >"$stages/hugename.LVX"
truncate -s $((300 + 0x7FFFFFFF + 4)) "$stages/hugename.LVX"
printf '\377\377\377\377' | dd of="$stages/hugename.LVX" bs=1 seek=$((300 + 0x7FFFFFFF)) \
    conv=notrunc status=none

out=$work/out
mkdir -p "$out"
files=()
for file in "$stages"/*; do files+=("$(windows_path "$file")"); done
timeout 120 "$wine64" "$probe_exe" "$(windows_path "$out")" "${files[@]}" </dev/null \
    >"$work/probe.log" 2>&1 || fail "the probe failed: $(cat "$work/probe.log")"

pictures=0
for file in "$stages"/*; do
    name=$(basename "$file")
    for size in 32 96 256; do
        got=$out/$name-$size
        if "$linux_tool" render --size "$size" "$file" -o "$work/expected.png" 2>/dev/null; then
            [[ -f $got.ppm ]] || fail "$name at $size: no picture ($(cat "$got.fail" 2>/dev/null))"
            differing=$(compare -metric AE "$work/expected.png" "$got.ppm" null: 2>&1) ||
                fail "$name at $size: $differing pixels differ from the Linux thumbnail"
            pictures=$((pictures + 1))
        else
            [[ -f $got.fail && $(tr -d '\r\n' <"$got.fail") == 0x80004005 ]] ||
                fail "$name at $size: not E_FAIL where the Linux build refuses the file"
        fi
    done
done
((pictures == 18)) || fail "$pictures pictures compared, not the 18 of the six readable stages"

# An Explorer holding the handler: the uninstall moves the DLL out of the folder, and the user's
# next logon removes it.
timeout 150 "$wine64" "$probe_exe" --hold "$(windows_path "$work/released")" </dev/null \
    >"$work/hold.log" 2>&1 &
holder=$!
for _ in $(seq 150); do
    grep -q holding "$work/hold.log" && break
    kill -0 "$holder" 2>/dev/null || fail "the holder ended: $(cat "$work/hold.log")"
    sleep 0.2
done
grep -q holding "$work/hold.log" || fail "the holder did not load the handler"
status=0
timeout 60 "$wine64" "$install_folder/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 ||
    status=$?
((status == 0)) || fail "the silent uninstall ended with $status: $(cat "$work/uninstall.log")"
for _ in $(seq 150); do
    [[ ! -e $install_folder ]] && break
    sleep 0.2
done
[[ ! -e $install_folder/quorl-thumbnails.dll ]] || fail "the uninstall left the DLL in its folder"
runonce='HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce'
removal=$(wine reg query "$runonce" /v quorl-thumbnails 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *quorl-thumbnails *REG_SZ *//p')
shell=$(sed -n 's/^"\([^"]*\)" \/c del \/f \/q "[^"]*"$/\1/p' <<<"$removal")
moved=$(sed -n 's/^"[^"]*" \/c del \/f \/q "\([^"]*\)"$/\1/p' <<<"$removal")
[[ -n $shell && -n $moved ]] || fail "no removal at the next logon of the DLL held open: [$removal]"
: >"$work/released"
wait "$holder" || fail "the holder failed: $(cat "$work/hold.log")"
wine "$shell" /c del /f /q "$moved" >/dev/null 2>&1 || true
moved_unix=$(wine winepath -u "$moved" 2>/dev/null | tr -d '\r')
[[ -n $moved_unix && ! -e $moved_unix ]] || fail "the next logon's command left $moved"
wine reg delete "$runonce" /v quorl-thumbnails /f >/dev/null 2>&1
! wine reg query "$classes\\CLSID\\$clsid" >/dev/null 2>&1 || fail "the uninstall left the class"
! wine reg query "$thumbnail_key" >/dev/null 2>&1 || fail "the uninstall left the thumbnail key"

echo "winethumbnail_test: ok ($pictures pictures, display $DISPLAY)"
