#!/usr/bin/env bash
# Start-up time and resident memory of the editor beside a bare Qt window of the same size and
# widget count, in pairs under one Xvfb: measure.sh BUILD_DIR [STARTS, default 10]
# A Windows build (tools/windows/build.sh, build-windows/) is measured under wine64, both
# programs in one Wine prefix of the run's own, each start timed by the Linux build's mapwait
# (build/bench/mapwait, or MAPWAIT); there the first drawing is not seen, and only the map is timed.
set -euo pipefail

build=$(realpath "$1")
starts=${2:-10}
launcher=()
if [[ -f $build/bin/quorl-editor.exe ]]; then
    editor=$build/bin/quorl-editor.exe
    bare=$build/bench/barewindow.exe
    launcher=("$(command -v wine64 || echo /usr/lib/wine/wine64)")
    mapwait=${MAPWAIT:-$(dirname "$build")/build/bench/mapwait}
else
    editor=$build/bin/quorl-editor
    bare=$build/bench/barewindow
    mapwait=${MAPWAIT:-$build/bench/mapwait}
fi
for program in "$editor" "$bare" "$mapwait"; do
    [[ -f $program ]] || { echo "measure.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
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

# One start: prints milliseconds from exec to the map of the program's window, VmRSS in kB 2 s
# later, the CPU milliseconds the program used in those 2 s, milliseconds from exec to its first
# drawing in the window (-1: none in those 2 s) and the CPU milliseconds it used up to the map.
# Each start gets its own runtime folder, so the editor's instance lock never bites.
measure() {
    local runtime
    runtime=$(mktemp -d "$work/runtime.XXXX")
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime "$mapwait" "${launcher[@]}" "$1" 2>/dev/null ||
        { echo "measure.sh: $1 did not show its window" >&2; exit 1; }
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The runs go in pairs, the order swapped from pair to pair, so that whatever the machine does
# meanwhile weighs on both; the ratios are those of each pair's two starts.
for i in $(seq "$starts"); do
    if ((i % 2)); then
        measure "$editor" >>"$work/editor"
        measure "$bare" >>"$work/bare"
    else
        measure "$bare" >>"$work/bare"
        measure "$editor" >>"$work/editor"
    fi
    echo "pair $i: editor $(tail -n 1 "$work/editor")   bare $(tail -n 1 "$work/bare")" \
        "  (map-ms kB idle-CPU-ms drawn-ms CPU-ms-to-map)"
done
paste -d' ' "$work/editor" "$work/bare" >"$work/pairs"
pair_ratio() { awk -v a="$1" -v b="$2" '{print $a / $b}' "$work/pairs" | median | xargs printf "%.2f"; }

editor_ms=$(cut -d' ' -f1 "$work/editor" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
editor_kb=$(cut -d' ' -f2 "$work/editor" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
editor_idle=$(cut -d' ' -f3 "$work/editor" | median)
bare_idle=$(cut -d' ' -f3 "$work/bare" | median)
editor_drawn=$(cut -d' ' -f4 "$work/editor" | median)
bare_drawn=$(cut -d' ' -f4 "$work/bare" | median)
editor_cpu=$(cut -d' ' -f5 "$work/editor" | median)
bare_cpu=$(cut -d' ' -f5 "$work/bare" | median)
echo "median start-up: editor $editor_ms ms, bare window $bare_ms ms," \
    "median ratio of the pairs $(pair_ratio 1 6)"
echo "median VmRSS:    editor $editor_kb kB, bare window $bare_kb kB," \
    "median ratio of the pairs $(pair_ratio 2 7)"
if awk '$4 < 0 {found = 1} END {exit !found}' "$work/editor" "$work/bare"; then
    echo "first drawing:   not seen within 2 s of the map in every start"
else
    echo "first drawing:   editor $editor_drawn ms, bare window $bare_drawn ms," \
        "median ratio of the pairs $(pair_ratio 4 9)"
fi
echo "median CPU up to the map: editor $editor_cpu ms, bare window $bare_cpu ms," \
    "median ratio of the pairs $(pair_ratio 5 10)"
echo "median CPU in the 2 s after the map: editor $editor_idle ms, bare window $bare_idle ms"
