#!/usr/bin/env bash
# Start-up time and resident memory of the editor beside a bare Qt window of the same size and
# widget count, alternating starts under one Xvfb: measure.sh BUILD_DIR [STARTS, default 10]
# A Windows build (tools/windows/build.sh, build-windows/) is measured under wine64, both
# programs in one Wine prefix of the run's own.
set -euo pipefail

build=$(realpath "$1")
starts=${2:-10}
launcher=()
if [[ -f $build/bin/quorl-editor.exe ]]; then
    editor=$build/bin/quorl-editor.exe
    bare=$build/bench/barewindow.exe
    launcher=("$(command -v wine64 || echo /usr/lib/wine/wine64)")
else
    editor=$build/bin/quorl-editor
    bare=$build/bench/barewindow
fi
for program in "$editor" "$bare"; do
    [[ -f $program ]] || { echo "measure.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
    ((${#launcher[@]} == 0)) || WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server would otherwise reset, refusing connections, each time its last client left.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "measure.sh: Xvfb did not start" >&2; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY HOME=$work
if ((${#launcher[@]})); then
    # The prefix is made before the first start, and its server kept running, so that neither is
    # counted; Wine's services get no output to hold open. Booted on the display: Wine's desktop
    # process, started here, keeps the display it was given for every window after.
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    "${launcher[0]}" wineboot.exe --init </dev/null >/dev/null 2>&1
fi

# One start: prints milliseconds from exec to a viewable window of that process, and VmRSS in kB
# 2 s later. Each start gets its own runtime folder, so the editor's instance lock never bites.
measure() {
    local runtime started mapped rss
    runtime=$(mktemp -d "$work/runtime.XXXX")
    chmod 700 "$runtime"
    started=$(date +%s%N)
    XDG_RUNTIME_DIR=$runtime "${launcher[@]}" "$1" >/dev/null 2>&1 &
    program_pid=$!
    # A tight loop rather than --sync, which polls only twice a second.
    until xdotool search --all --onlyvisible --pid "$program_pid" --name Quorl >/dev/null 2>&1; do
        kill -0 "$program_pid" 2>/dev/null || { echo "measure.sh: $1 ended early" >&2; exit 1; }
    done
    mapped=$(date +%s%N)
    sleep 2
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$program_pid/status")
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "$(((mapped - started) / 1000000)) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for i in $(seq "$starts"); do
    measure "$editor" >>"$work/editor"
    measure "$bare" >>"$work/bare"
    echo "start $i: editor $(tail -n 1 "$work/editor")   bare $(tail -n 1 "$work/bare")   (ms kB)"
done

editor_ms=$(cut -d' ' -f1 "$work/editor" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
editor_kb=$(cut -d' ' -f2 "$work/editor" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
echo "median start-up: editor $editor_ms ms, bare window $bare_ms ms, ratio" \
    "$(awk -v a="$editor_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')"
echo "median VmRSS:    editor $editor_kb kB, bare window $bare_kb kB, ratio" \
    "$(awk -v a="$editor_kb" -v b="$bare_kb" 'BEGIN {printf "%.2f", a / b}')"
