#!/usr/bin/env bash
# The Windows build's editor under Wine on a 144-dpi screen (Windows' 150 %), whose own scale
# rounds to two: where the window at twice its size does not fit the screen it is shown at the
# largest smaller scale that fits, and where it fits it keeps the whole number. With no game
# beside it, it names the folder to put the game in as Windows writes paths.
#   winescale_test.sh EDITOR_EXE
set -euo pipefail

editor_exe=$(realpath "$1")
title='Quorl面エディタV  ver6対応'

skip() {
    echo "winescale_test: SKIPPED: $*"
    exit 0
}
fail() {
    echo "winescale_test: FAIL: $*" >&2
    exit 1
}
for tool in Xvfb xdotool xwininfo wineserver; do
    command -v "$tool" >/dev/null || skip "needs $tool"
done
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine64 ]] || skip "needs wine64"

work=$(mktemp -d)
xvfb_pid=
editor_pid=
stop_session() {
    if [[ -n $editor_pid ]]; then kill -KILL "$editor_pid" 2>/dev/null || true; fi
    WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    editor_pid= xvfb_pid=
}
cleanup() {
    stop_session
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xsession.sh"
use_japanese_locale

# The editor on a screen of $1 (WIDTHxHEIGHT) at 144 dpi; sets x, y, width and height to its
# window's place on the X server.
window_on_screen() {
    start_xvfb "$1"
    start_wine_prefix "$work/prefix"
    "$wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
        </dev/null >/dev/null 2>&1 || fail "the prefix took no 144 dpi"
    "$wine64" "$app" >"$work/wine.log" 2>&1 &
    editor_pid=$!
    local window
    window=$(window_titled "$title") || fail "no window on $1: $(cat "$work/wine.log")"
    for _ in $(seq 100); do
        [[ -s $work/wine.log ]] && break
        sleep 0.2
    done
    read -r x y width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    stop_session
    echo "$1: ${width}x${height}+${x}+${y}"
}

app=$work/quorl-editor.exe
cp "$editor_exe" "$app"

# 1366 x 768: twice the window (918 x 930) is taller than the screen; one and a half fits.
window_on_screen 1366x768
folder="Z:${work//\//\\}\\"
grep -qF "$folder に置くか" "$work/wine.log" ||
    fail "the missing game's folder is not named as $folder: $(cat "$work/wine.log")"
((x >= 0 && y >= 0 && x + width <= 1366 && y + height <= 768)) ||
    fail "the window ${width}x${height}+${x}+${y} leaves the 1366 x 768 screen"
((width == 689 && height == 698)) || fail "the window is ${width}x${height}, not 1.5 times 459 x 465"

# 1920 x 1200: twice the window fits, and tiles stay whole squares of screen pixels.
window_on_screen 1920x1200
((width == 918 && height == 930)) || fail "the window is ${width}x${height}, not twice 459 x 465"
((x + width <= 1920 && y + height <= 1200)) || fail "the window leaves the 1920 x 1200 screen"

echo "winescale_test: ok"
