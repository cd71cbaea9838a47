# Sourced by the real-window tests and the start-up measurement: a private X server, finding a
# window on it and, for Wine, a Japanese locale. Needs $work (the scratch folder) and a fail
# function; sets xvfb_pid and DISPLAY.

# -displayfd picks a free display number without races; -noreset keeps the server from resetting
# (and refusing connections) whenever its last client leaves; a white root means an unpainted
# window can never pass for a black map view. $1: the screen's size, 1024x768 unless given.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset -wr 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb gave no display number within 20 s"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}

# Japanese whatever this machine's language: Wine takes the user's language from the locale's
# name, so glibc's C.UTF-8 data serves under the name ja_JP.UTF-8. Wine reads LANG for Windows'
# language beside LC_ALL, so both name it.
use_japanese_locale() {
    mkdir -p "$work/locales"
    cp -r /usr/lib/locale/C.utf8 "$work/locales/ja_JP.UTF-8"
    export LOCPATH=$work/locales LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8
    unset LANGUAGE
}

# Prints the id of the viewable window titled $1 (exactly), waiting up to 30 s.
window_titled() {
    local w
    for _ in $(seq 150); do
        for w in $(xdotool search --name "$1" 2>/dev/null); do
            [[ $(xdotool getwindowname "$w") == "$1" ]] || continue
            xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
            echo "$w"
            return 0
        done
        sleep 0.2
    done
    return 1
}

# A fresh Wine prefix at $1 on the display start_xvfb gave, for a user of the test's own (home and
# private runtime folder in $work); $wine64 names Wine. Wine's services hold whatever output they
# are given open, so they get none; the prefix boots on the display, which Wine's desktop process,
# started now, keeps for every window after. No menu builder: it would copy Start-menu entries
# and file types out into $HOME.
start_wine_prefix() {
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    rm -rf "$WINEPREFIX"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$WINEPREFIX"
    chmod 700 "$XDG_RUNTIME_DIR"
    wineserver -p </dev/null >/dev/null 2>&1
    "$wine64" wineboot.exe --init </dev/null >/dev/null 2>&1 || fail "wineboot failed"
}
