#!/usr/bin/env bash
# Starts the built editor on a private X server as a user starts it and checks its window, the
# black map view at start, the single-instance rule, the recovery of a session killed with unsaved
# work and the game found under Wine: realwindow_test.sh PATH_TO_EDITOR
set -euo pipefail

editor=$(realpath "$1")
title='Quorl面エディタV  ver6対応'
work=$(mktemp -d)
xvfb_pid=
editor_pids=()

fail() {
    echo "realwindow_test: FAIL: $*" >&2
    exit 1
}

cleanup() {
    for pid in "${editor_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xsession.sh"
start_xvfb
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Every start gets the default file-size signal, whatever this script was given.
start_editor() {
    env --default-signal=XFSZ "$editor" "$@" >>"$work/editor.log" 2>&1 &
    editor_pids+=($!)
}

# Prints the ids of the viewable 459 x 465 windows titled exactly like the editor, with their pids;
# a modified stage adds the desktop's marker "*" to the title.
main_windows() {
    local w info name
    for w in $(xdotool search --name Quorl 2>/dev/null); do
        info=$(xwininfo -id "$w" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        grep -q 'Width: 459$' <<<"$info" || continue
        grep -q 'Height: 465$' <<<"$info" || continue
        name=$(xdotool getwindowname "$w")
        [[ $name == "$title" || $name == "$title*" ]] || continue
        echo "$w $(xprop -id "$w" _NET_WM_PID | awk '{print $3}')"
    done
}

# Waits up to 20 s for the main window of process $1 and prints its id.
window_of() {
    local w
    for _ in $(seq 100); do
        w=$(main_windows | awk -v pid="$1" '$2 == pid {print $1}')
        [[ -n $w ]] && { echo "$w"; return 0; }
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
        kill -0 "$1" 2>/dev/null || fail "editor $1 ended before mapping its window: $(cat "$work/editor.log")"
        sleep 0.2
    done
    fail "editor $1 mapped no viewable 459 x 465 window titled '$title' within 20 s"
}

# (a) the first start maps its window and holds the lock in the private runtime folder.
start_editor
first=${editor_pids[-1]}
window=$(window_of "$first")
[[ -e $XDG_RUNTIME_DIR/VELDRAN_003E ]] || fail "no instance lock in $XDG_RUNTIME_DIR"

# (b) the map view is all black; polled because mapping comes before the first paint.
map_maxima() {
    import -window "$1" -crop 360x240+2+33 +repage png:- | convert - -format '%wx%h %[fx:maxima]' info:
}
check_black_map() {
    local maxima=
    for _ in $(seq 100); do
        maxima=$(map_maxima "$1")
        [[ $maxima == '360x240 0' ]] && return 0
        sleep 0.2
    done
    fail "map view at +2+33 is not all black (size and maximum: $maxima)"
}
check_black_map "$window"
[[ $(xdotool getwindowname "$window") == "$title" ]] ||
    fail "the title at start is '$(xdotool getwindowname "$window")', not '$title'"

# (c) a second start with the same runtime folder ends with status 0, says nothing and shows no
# window, on the same display and with no display at all: the lock is checked before Qt looks for
# one. The timeout only turns a hang into a failure.
# second_start [ENV_ARGUMENT...] [-- EDITOR_ARGUMENT...]
second_start() {
    local environment=() status=0
    while (($#)) && [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    (($#)) && shift
    env "${environment[@]}" timeout 60 "$editor" "$@" >"$work/second.log" 2>&1 || status=$?
    ((status == 0)) || fail "second instance (${environment[*]} -- $*) ended with status $status (124: still running after 60 s): $(cat "$work/second.log")"
    [[ ! -s $work/second.log ]] || fail "second instance (${environment[*]} -- $*) printed: $(cat "$work/second.log")"
}
second_start
second_start -u DISPLAY QT_QPA_PLATFORM=xcb
kill -0 "$first" 2>/dev/null || fail "first instance ended when the second started"
[[ $(main_windows | wc -l) == 1 ]] || fail "expected only the first instance's window: $(main_windows)"
[[ $(window_of "$first") == "$window" ]] || fail "first instance's window changed"

# (d) the system drops the lock of a killed instance, so the next start works. The editor ignores
# Qt's own options on its command line: no move to 0,0 and no mirrored layout.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start_editor -geometry +0+0 -reverse -style windows
window=$(window_of "${editor_pids[-1]}")
place=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}')
[[ $place == 282,101 ]] || fail "window with Qt options on the command line is at $place, not 282,101"
check_black_map "$window"

# (e) a save past the file-size limit (ulimit -f) is an error the window shows, not the end of the
# editor and its unsaved stage: the signal the system sends then is ignored.
ignored=$(awk '/^SigIgn:/ {print $2}' "/proc/${editor_pids[-1]}/status")
(( (16#$ignored >> ($(kill -l XFSZ) - 1)) & 1 )) || fail "the editor does not ignore SIGXFSZ (SigIgn: $ignored)"

# Waits up to 20 s for a viewable question box of process $1 and prints its id. The box is found by
# its UTF-8 title (_NET_WM_NAME): xdotool's search by name reads WM_NAME, which under no locale or
# the C locale holds the title's UTF-8 bytes marked as Latin-1, so a Japanese title never matches.
question_of() {
    local w
    for _ in $(seq 100); do
        for w in $(xdotool search --pid "$1" 2>/dev/null); do
            [[ $(xdotool getwindowname "$w") == 確認 ]] &&
                xwininfo -id "$w" | grep -q 'Map State: IsViewable' && { echo "$w"; return 0; }
        done
        sleep 0.2
    done
    return 1
}

# (f) an editor killed with unsaved work leaves its recovery copy, and the next start offers it in
# its question box: はい (Return, the default) brings the painted cell back. The floor (part 4)
# is picked in the palette at +53+279 and painted on cell (1, 1) of the map view.
copy=$HOME/.local/state/quorl-editor/unsaved-session
xdotool mousemove --window "$window" 188 294 click 1
xdotool mousemove --window "$window" 27 58 click 1
for _ in $(seq 100); do
    [[ -s $copy ]] && break
    sleep 0.1
done
[[ -s $copy ]] || fail "no recovery copy at $copy 10 s after painting"
[[ $(xdotool getwindowname "$window") == "$title*" ]] ||
    fail "the title of the modified stage is '$(xdotool getwindowname "$window")', not '$title*'"
kill -KILL "${editor_pids[-1]}"
wait "${editor_pids[-1]}" 2>/dev/null || true
start_editor
question=$(question_of "${editor_pids[-1]}") ||
    fail "the start after the kill asked no question: $(cat "$work/editor.log")"
xdotool windowfocus --sync "$question" key Return
window=$(window_of "${editor_pids[-1]}")
restored=
for _ in $(seq 100); do
    restored=$(import -window "$window" -crop 20x20+22+53 +repage png:- |
        convert - -format '%[fx:maxima]' info:)
    [[ $restored != 0 ]] && break
    sleep 0.2
done
[[ $restored != 0 ]] || fail "cell (1, 1) is black after はい: the session was not restored"

# (g) a second start while the copy is there leaves it exactly as it was, one that hands over a
# file too: the running editor, its restored stage modified, asks before it loads anything, and
# いいえ (Escape) keeps that stage. A stage of floor (part 1) everywhere would leave no cell black.
stage_file() { # stage_file PATH PART
    {
        printf '\377\377\377\377\022\0\0\0\014\0\0\0\002\0\0\0'
        head -c 280 /dev/zero | tr '\0' "\\$(printf '%03o' "$2")"
        printf '\0\0\0\0\377\377\377\377'
    } >"$1"
}
stage_file "$work/floor.LVX" 1
stage_file "$work/empty.LVX" 0
before=$(stat -c '%i %s %Y' "$copy")$(sha256sum <"$copy")
second_start
second_start -- "$work/floor.LVX"
question=$(question_of "${editor_pids[-1]}") ||
    fail "the running editor loaded a handed-over file over its modified stage without asking"
[[ $(stat -c '%i %s %Y' "$copy")$(sha256sum <"$copy") == "$before" ]] ||
    fail "the second start touched the recovery copy"
xdotool windowfocus --sync "$question" key Escape
for _ in $(seq 50); do
    xwininfo -id "$question" 2>/dev/null | grep -q 'Map State: IsViewable' || break
    sleep 0.2
done
kept=$(import -window "$window" -crop 20x20+102+93 +repage png:- | convert - -format '%[fx:maxima]' info:)
[[ $kept == 0 ]] || fail "cell (5, 3) is not black after いいえ: the handed-over file replaced the stage"

# (h) a stage file named on the command line is open when the window shows.
kill -KILL "${editor_pids[-1]}"
wait "${editor_pids[-1]}" 2>/dev/null || true
rm "$copy" # the restored session's, which the next start would offer first
start_editor "$work/floor.LVX"
window=$(window_of "${editor_pids[-1]}")
for _ in $(seq 100); do
    maxima=$(map_maxima "$window")
    [[ $maxima != '360x240 0' ]] && break
    sleep 0.2
done
[[ $maxima != '360x240 0' && $maxima == 360x240* ]] || fail "the stage named at start-up is not shown ($maxima)"

# (i) a second start with a file hands it over and ends with 0, saying nothing; the running
# editor shows the empty stage it was given, in the same window.
(cd "$work" && second_start -- empty.LVX)
check_black_map "$window"
[[ $(main_windows | wc -l) == 1 ]] || fail "a second window appeared: $(main_windows)"

# (j) with no game folder named and no game beside it, the game that its installer put under Wine
# is found once the window is up, and remembered as --game-folder remembers a folder.
kill -KILL "${editor_pids[-1]}"
wait "${editor_pids[-1]}" 2>/dev/null || true
rm -f "$copy"
installed=$work/prefix/drive_c/Games/Quorl/
mkdir -p "$installed"
printf '#!/bin/sh\n' >"$installed/QUORL.EXE"
: >"$installed/KBGM32.DLL"
WINEPREFIX=$work/prefix start_editor
window_of "${editor_pids[-1]}" >/dev/null
settings=$HOME/.config/quorl-editor/quorl-editor.conf
for _ in $(seq 100); do
    grep -qxF "folder=$installed" "$settings" 2>/dev/null && break
    sleep 0.2
done
grep -qxF "folder=$installed" "$settings" 2>/dev/null ||
    fail "the game installed under Wine was not found and remembered: $(cat "$settings" 2>&1)"

echo "realwindow_test: ok (display $DISPLAY)"
