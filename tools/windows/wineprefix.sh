#!/usr/bin/env bash
# Starts or stops the Wine prefix that the Windows tests run in: wineprefix.sh start|stop
# (WINEPREFIX set). The server is started persistent and the prefix booted before any test, with
# every output sent to /dev/null: Wine's services inherit what they are given and would hold
# ctest's pipe open long after the tests, so that ctest waited for them.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
unset DISPLAY WAYLAND_DISPLAY
case ${1:-} in
    start)
        mkdir -p "$WINEPREFIX"
        # A server left by an interrupted run would refuse a second persistent one.
        wineserver -k </dev/null >/dev/null 2>&1 || true
        wineserver -w </dev/null >/dev/null 2>&1 || true
        wineserver -p </dev/null >/dev/null 2>&1
        wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
        "$wine64" wineboot.exe --init </dev/null >/dev/null 2>&1
        [[ -d $WINEPREFIX/drive_c/windows ]] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
        ;;
    stop)
        wineserver -k </dev/null >/dev/null 2>&1 || true
        wineserver -w </dev/null >/dev/null 2>&1 || true
        ;;
    *)
        echo "usage: wineprefix.sh start|stop" >&2
        exit 2
        ;;
esac
