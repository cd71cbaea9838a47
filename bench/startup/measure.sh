#!/usr/bin/env bash
# Start-up time and resident memory of the editor beside two floors, a bare Qt window of the same
# size and widget count in Latin and the same with the editor's Japanese texts and face (and, for
# information, that one with the fonts the editor gives four captions), in rounds under one Xvfb:
# measure.sh BUILD_DIR [ROUNDS, default 10]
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
fail() {
    echo "measure.sh: $*" >&2
    exit 1
}
cleanup() {
    ((${#launcher[@]} == 0)) || WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/xsession.sh"
start_xvfb 1024x768
export HOME=$work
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
    XDG_RUNTIME_DIR=$runtime "$mapwait" "${launcher[@]}" "$@" 2>/dev/null ||
        { echo "measure.sh: $1 did not show its window" >&2; exit 1; }
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The runs go in rounds of the editor and its two floors, the Latin bare window and the Japanese
# one (the editor's captions, hints and face), the order turned from round to round, so that
# whatever the machine does meanwhile weighs on all of them; the ratios are those of each round.
# Each round also starts, for information only, the Japanese floor with the four fonts the
# editor's window gives some of its captions (fonts): not a floor, it tells how much of the gap
# to the Japanese floor those fonts are.
names=(editor bare japanese fonts)
start_of() {
    case $1 in
    editor) measure "$editor" ;;
    bare) measure "$bare" ;;
    japanese) measure "$bare" --japanese ;;
    fonts) measure "$bare" --japanese --window-fonts ;;
    esac
}
for i in $(seq "$starts"); do
    for k in 0 1 2 3; do
        name=${names[(i + k) % 4]}
        start_of "$name" >>"$work/$name"
    done
    echo "round $i: editor $(tail -n 1 "$work/editor")   bare $(tail -n 1 "$work/bare")" \
        "  japanese $(tail -n 1 "$work/japanese")   fonts $(tail -n 1 "$work/fonts")" \
        " (map-ms kB idle-CPU-ms drawn-ms CPU-ms-to-map)"
done

# The median of column $1 of a program's starts, and the median of the rounds' ratios of the
# editor's to the floor's.
column() { cut -d' ' -f"$2" "$work/$1" | median; }
ratio() {
    paste -d' ' "$work/editor" "$work/$1" |
        awk -v c="$2" '{print $c / $(c + 5)}' | median | xargs printf "%.2f"
}
report() {  # label, column[, floors, default the two]
    local floor
    printf '%s editor %s' "$1" "$(column editor "$2")"
    for floor in ${3:-japanese bare}; do
        printf ', %s %s (ratio %s)' "$floor" "$(column "$floor" "$2")" "$(ratio "$floor" "$2")"
    done
    echo
}
report "median start-up ms:" 1
report "median VmRSS kB:   " 2
if awk '$4 < 0 {found = 1} END {exit !found}' "$work/editor" "$work/bare" "$work/japanese"; then
    echo "first drawing:      not seen within 2 s of the map in every start"
else
    report "first drawing ms:  " 4
fi
report "CPU ms to the map: " 5
report "CPU ms in the 2 s after the map:" 3
echo "For information, not a floor: the Japanese floor with the window's four caption fonts" \
    "(bold 16, bold 12, bold 11, 11):"
report "  start-up ms:       " 1 fonts
report "  VmRSS kB:          " 2 fonts
if ! awk '$4 < 0 {found = 1} END {exit !found}' "$work/editor" "$work/fonts"; then
    report "  first drawing ms:  " 4 fonts
fi
report "  CPU ms to the map: " 5 fonts
