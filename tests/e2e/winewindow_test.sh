#!/usr/bin/env bash
# The Windows build's editor under Wine on a private X server, next to the Linux build:
#   winewindow_test.sh EDITOR_EXE STANDIN_SOURCE LINUX_EDITOR
# The same strokes, saved through the file dialog, give the same bytes from both; test play
# starts the stand-in game (STANDIN_SOURCE built with MinGW, beside the editor as QUORL.EXE),
# which must receive exactly the line the editor builds; a second start hands a stage file over
# to the running one. Started with no output to write to, it tells in a box what it would write.
set -euo pipefail

editor_exe=$(realpath "$1")
standin_source=$(realpath "$2")
linux_editor=${3:-}
title='Quorl面エディタV  ver6対応'
save_title='今のMAPを保存します。'

skip() {
    echo "winewindow_test: SKIPPED: $*"
    exit 0
}
fail() {
    echo "winewindow_test: FAIL: $*" >&2
    exit 1
}
for tool in Xvfb xdotool xwininfo import convert wineserver x86_64-w64-mingw32-gcc; do
    command -v "$tool" >/dev/null || skip "needs $tool"
done
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine64 ]] || skip "needs wine64"
[[ -x $linux_editor ]] || skip "needs the Linux build's editor to compare with (got '$linux_editor')"

work=$(mktemp -d)
xvfb_pid=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xsession.sh"
start_xvfb
# Both editors in Japanese, whatever this machine's language.
use_japanese_locale
start_wine_prefix "$work/prefix"

# Windows' name of a path under / (Wine's Z: drive).
windows_path() { echo "Z:${1//\//\\}"; }

# Paints floor (palette +188+294) on cell (1, 1), then saves through the dialog as $2 (typed).
paint_and_save() {
    local window=$1 dialog
    xdotool mousemove --window "$window" 188 294 click 1
    xdotool mousemove --window "$window" 27 58 click 1
    xdotool mousemove --window "$window" 414 43 click 1
    dialog=$(window_titled "$save_title") || fail "保存する opened no dialog titled '$save_title'"
    xdotool windowfocus --sync "$dialog" key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

wait_for_file() {
    for _ in $(seq 150); do
        [[ -s $1 ]] && return 0
        sleep 0.2
    done
    return 1
}

# The Linux build first: the bytes to compare with.
"$linux_editor" >"$work/linux.log" 2>&1 &
pids+=($!)
window=$(window_titled "$title") || fail "the Linux editor showed no window: $(cat "$work/linux.log")"
paint_and_save "$window" "$work/linux.LVX"
wait_for_file "$work/linux.LVX" || fail "the Linux editor saved nothing: $(cat "$work/linux.log")"
kill -KILL "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# The Windows build in a folder of its own, the stand-in game and its library beside it.
app=$work/app
mkdir -p "$app"
cp "$editor_exe" "$app/quorl-editor.exe"
x86_64-w64-mingw32-gcc -O2 -mconsole -o "$app/QUORL.EXE" "$standin_source" -lshell32 ||
    fail "the stand-in game did not build"
: >"$app/KBGM32.DLL"

# Started as from the desktop, with no output to write to, the editor says in a box what it would
# say on standard error, and ends as it would: a folder that is none is not remembered.
"$wine64" start /wait /unix "$app/quorl-editor.exe" --game-folder 'Z:\nowhere' </dev/null \
    >"$work/box.log" 2>&1 &
box_start=$!
box=$(window_titled "$title") || fail "the refused folder was told in no box: $(cat "$work/box.log")"
box_height=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
((box_height < 200)) || fail "a window $box_height pixels high, not a message box, showed"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$box_start" || status=$?
((status == 2)) || fail "the start with the refused folder ended with $status, not 2"

"$wine64" "$app/quorl-editor.exe" >"$work/wine.log" 2>&1 &
pids+=($!)
window=$(window_titled "$title") || fail "the Windows editor showed no window: $(cat "$work/wine.log")"
paint_and_save "$window" "$(windows_path "$work/wine.LVX")"
wait_for_file "$work/wine.LVX" || fail "the Windows editor saved nothing: $(cat "$work/wine.log")"
cmp "$work/linux.LVX" "$work/wine.LVX" || fail "the Windows and Linux builds wrote different bytes"

# これを試す: the save dialog first, here cancelled, then the game gets the editor's test-play line
# for the file as it stands, the executable unquoted and the stage quoted.
xdotool mousemove --window "$window" 414 76 click 1
dialog=$(window_titled "$save_title") || fail "これを試す opened no save dialog first"
xdotool windowfocus --sync "$dialog" key Escape
wait_for_file "$app/record.txt" || fail "the stand-in game was not started: $(cat "$work/wine.log")"
expected="$(windows_path "$app/QUORL.EXE") \"$(windows_path "$work/wine.LVX")\""
received=$(head -n 1 "$app/record.txt")
[[ $received == "$expected" ]] || fail "the game received [$received], not [$expected]"

# A second start hands a stage of floor everywhere over and ends with 0; the running editor
# shows it, so cell (5, 3), black until now, is not.
cell_maxima() { import -window "$window" -crop 20x20+102+93 +repage png:- | convert - -format '%[fx:maxima]' info:; }
[[ $(cell_maxima) == 0 ]] || fail "cell (5, 3) is not black before the hand-over"
{
    printf '\377\377\377\377\022\0\0\0\014\0\0\0\002\0\0\0'
    head -c 280 /dev/zero | tr '\0' '\001'
    printf '\0\0\0\0\377\377\377\377'
} >"$work/floor.LVX"
status=0
timeout 60 "$wine64" "$app/quorl-editor.exe" "$(windows_path "$work/floor.LVX")" \
    >"$work/second.log" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status: $(cat "$work/second.log")"
for _ in $(seq 100); do
    [[ $(cell_maxima) != 0 ]] && break
    sleep 0.2
done
[[ $(cell_maxima) != 0 ]] || fail "the handed-over stage is not shown"

echo "winewindow_test: ok (display $DISPLAY)"
