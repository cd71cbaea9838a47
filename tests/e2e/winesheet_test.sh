#!/usr/bin/env bash
# The Windows build's quorl-stage draws a contact sheet under Wine with no window system at all,
# byte for byte as the Linux build's does, given the same face in the system's fonts folder:
#   winesheet_test.sh STAGE_EXE LINUX_STAGE
set -euo pipefail

stage_exe=$(realpath "$1")
linux_stage=${2:-}

skip() {
    echo "winesheet_test: SKIPPED: $*"
    exit 0
}
fail() {
    echo "winesheet_test: FAIL: $*" >&2
    exit 1
}
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine64 ]] || skip "needs wine64"
[[ -x $linux_stage ]] || skip "needs the Linux build's quorl-stage to compare with (got '$linux_stage')"
command -v fc-match >/dev/null || skip "needs fc-match"
face=$(fc-match -f '%{file}' sans-serif)
[[ -f $face ]] || skip "no sans-serif face on this system"

work=$(mktemp -d)
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# No display of any kind: the tool must not need one.
unset DISPLAY WAYLAND_DISPLAY
"$wine64" wineboot.exe --init </dev/null >/dev/null 2>&1 || fail "wineboot failed"
# Wine's own fonts are no files in its fonts folder; the face the Linux build draws with is.
cp "$face" "$WINEPREFIX/drive_c/windows/Fonts/"

# Stages of each kind the sheet draws: the current layout, a legacy one, one that breaks a
# placement rule, one that cannot be read.
cd "$work"
bytes() { # COUNT STEP MODULUS
    local i out=
    for ((i = 0; i < $1; i++)); do out+=$(printf '\\%03o' $((i * $2 % $3))); done
    printf '%b' "$out"
}
bytes 280 7 40 >a.LVX
bytes 247 3 25 >b.LVX
bytes 280 0 1 >empty.LVX
printf 'xx' >short.LVX

run_both() { # NAME COMMAND ARGUMENT...
    local name=$1
    shift
    local linux_status=0 windows_status=0
    "$linux_stage" "$@" -o "linux-$name.png" >"linux-$name.out" 2>"linux-$name.err" ||
        linux_status=$?
    "$wine64" "$stage_exe" "$@" -o "windows-$name.png" >"windows-$name.out" \
        2>"windows-$name.err" </dev/null || windows_status=$?
    [[ $windows_status == "$linux_status" ]] ||
        fail "$name: exit $windows_status under Wine, $linux_status on Linux: $(cat "windows-$name.err")"
    [[ -s windows-$name.png ]] || fail "$name: no sheet under Wine: $(cat "windows-$name.err")"
    cmp "windows-$name.png" "linux-$name.png" || fail "$name: the sheets differ"
    # Standard error holds the unreadable stage's name and what was wrong, as on Linux.
    tr -d '\r' <"windows-$name.err" | cmp - "linux-$name.err" || fail "$name: the messages differ"
}
run_both whole sheet a.LVX b.LVX empty.LVX short.LVX
run_both narrow sheet --columns 2 --size 64 a.LVX b.LVX empty.LVX

help_status=0
"$wine64" "$stage_exe" sheet --help >help.out 2>help.err </dev/null || help_status=$?
[[ $help_status == 0 ]] || fail "sheet --help exits $help_status: $(cat help.err)"
grep -q '^Usage: quorl-stage sheet PATH' help.out || fail "sheet --help: $(cat help.out)"
echo "winesheet_test: the sheets match the Linux build's, byte for byte"
