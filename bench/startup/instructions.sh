#!/usr/bin/env bash
# The instructions the editor and its Japanese floor execute from their start to two seconds
# after their window's map, counted by callgrind under one Xvfb: a count that a busy machine does
# not move, beside measure.sh's times. instructions.sh BUILD_DIR (a Linux build)
# Also, for information, the Japanese floor with the fonts the window gives four captions.
set -euo pipefail

build=$(realpath "$1")
valgrind=$(command -v valgrind) || { echo "instructions.sh: valgrind is not installed" >&2; exit 1; }
for program in "$build/bin/quorl-editor" "$build/bench/barewindow" "$build/bench/mapwait"; do
    [[ -f $program ]] || { echo "instructions.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
fail() {
    echo "instructions.sh: $*" >&2
    exit 1
}
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/xsession.sh"
start_xvfb 1024x768
export HOME=$work

# One count, NAME PROGRAM [ARGUMENTS]: mapwait ends the program two seconds after the map, and
# callgrind writes its totals as it ends. The three run side by side: a count does not depend on
# what else runs.
count() {
    local name=$1 runtime
    shift
    runtime=$(mktemp -d "$work/runtime.XXXX")
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime "$build/bench/mapwait" "$valgrind" --tool=callgrind \
        --callgrind-out-file="$work/$name.out" "$@" >/dev/null 2>&1 || true
    awk '/^totals:/ {print $2}' "$work/$name.out" >"$work/$name"
    [[ -s $work/$name ]] || { echo "instructions.sh: $name was not counted" >&2; exit 1; }
}
count editor "$build/bin/quorl-editor" &
count japanese "$build/bench/barewindow" --japanese &
count fonts "$build/bench/barewindow" --japanese --window-fonts &
for _ in 1 2 3; do wait -n; done

instructions() { cat "$work/$1"; }
ratio() { awk -v a="$(instructions editor)" -v b="$(instructions "$1")" 'BEGIN {printf "%.3f", a / b}'; }
echo "instructions to 2 s after the map: editor $(instructions editor)," \
    "japanese $(instructions japanese) (ratio $(ratio japanese))"
echo "For information, not a floor: the Japanese floor with the window's four caption fonts" \
    "$(instructions fonts) (ratio $(ratio fonts))"
