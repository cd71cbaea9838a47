#!/usr/bin/env bash
# Start-up time and resident memory of the editor beside a bare Qt window of the same size and
# widget count, alternating starts under one Xvfb: measure.sh BUILD_DIR [STARTS, default 10]
set -euo pipefail

build=$(realpath "$1")
starts=${2:-10}
editor=$build/bin/quorl-editor
bare=$build/bench/barewindow
for program in "$editor" "$bare"; do
    [[ -x $program ]] || { echo "measure.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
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

# One start: prints milliseconds from exec to a viewable window of that process, and VmRSS in kB
# 2 s later. Each start gets its own runtime folder, so the editor's instance lock never bites.
measure() {
    local runtime started mapped rss
    runtime=$(mktemp -d "$work/runtime.XXXX")
    chmod 700 "$runtime"
    started=$(date +%s%N)
    XDG_RUNTIME_DIR=$runtime "$1" >/dev/null 2>&1 &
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
