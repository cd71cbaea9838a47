# shellcheck shell=bash
# The X server the start-up scripts start their programs on, sourced by them: start_xvfb NAME
# FOLDER starts it with its display number written in FOLDER, sets DISPLAY and makes FOLDER the
# programs' home; NAME goes before what it reports. stop_xvfb, in the caller's exit trap, stops it
# if it was started.
xvfb_pid=
start_xvfb() {
    local folder=$2
    # -noreset: the server would otherwise reset, refusing connections, each time its last client
    # left.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$folder/display" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do [[ -s $folder/display ]] && break; sleep 0.1; done
    [[ -s $folder/display ]] || { echo "$1: Xvfb did not start" >&2; exit 1; }
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    DISPLAY=":$(head -n 1 "$folder/display")"
    export DISPLAY HOME=$folder
}

stop_xvfb() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
