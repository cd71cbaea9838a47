#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix, on a private X server:
#   wineinstaller_test.sh SETUP_EXE VERSION PREFIX
# A silent install with a game folder (named in Japanese) leaves the programs, the Start-menu
# entry, the stage file type, the uninstall entry and the remembered game folder; a second install
# over it keeps them, but not while the editor runs. A stage started through the file type opens in the editor, and a second one
# is handed over to it. A silent uninstall then leaves the prefix's files and the user's registry
# as they were before the install, but for the user's own setting, which stays; so does one by
# hand on the uninstaller's pages, and one stopped there because the editor runs leaves nothing.
# In an English prefix the Start-menu entry and the list of programs name it in English.
set -euo pipefail

setup_exe=$1
version=$2
prefix=$3
title='Quorl面エディタV  ver6対応'

skip() {
    echo "wineinstaller_test: SKIPPED: $*"
    exit 0
}
fail() {
    echo "wineinstaller_test: FAIL: $*" >&2
    exit 1
}
for tool in Xvfb xdotool xwininfo import convert wineserver iconv; do
    command -v "$tool" >/dev/null || skip "needs $tool"
done
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[[ -x $wine64 ]] || skip "needs wine64"
[[ -f $setup_exe ]] || skip "no installer at $setup_exe (tools/windows/build.sh builds it)"
setup_exe=$(realpath "$setup_exe")

work=$(mktemp -d)
xvfb_pid=
english_prefix=$prefix-english
cleanup() {
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$english_prefix wineserver -k >/dev/null 2>&1 || true
    rm -rf "$english_prefix"
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'fail "line $LINENO: a command failed"' ERR

source "$(dirname "$0")/xsession.sh"
start_xvfb
# A Japanese Windows: the installer and the editor then speak Japanese, and the editor's window
# has its Japanese title.
use_japanese_locale
start_wine_prefix "$prefix"

wine() { "$wine64" "$@" </dev/null; }
windows_path() { echo "Z:${1//\//\\}"; }
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
install_folder=$user_folder/AppData/Local/Programs/quorl-editor
install_windows='C:\users\'"$(id -un)"'\AppData\Local\Programs\quorl-editor'
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quorl 面エディタ.lnk"
settings=$user_folder/AppData/Roaming/quorl-editor/quorl-editor.ini
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\quorl-editor'

# What the prefix holds: its files, and what lies in the user's registry under the two keys that
# the installer writes into (Windows' own keys, which a fresh prefix lacks until a program writes).
listing() {
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)
    local key
    for key in "$classes" 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
        wine reg export "$key" "$work/export.reg" /y >/dev/null 2>&1 || continue
        iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' |
            grep -vxF -e 'Windows Registry Editor Version 5.00' -e '' -e "[${key/HKCU/HKEY_CURRENT_USER}]" || true
    done
}
# The value (REG_SZ or REG_DWORD) that `reg query` shows for name (empty: the default value), in
# the console's code page of a Japanese Windows.
query() {
    local flag=(/v "$2")
    [[ -n $2 ]] || flag=(/ve)
    wine reg query "$1" "${flag[@]}" 2>/dev/null | iconv -f CP932 -t UTF-8 | tr -d '\r' |
        sed -n 's/^    [^ ].*    REG_\(SZ\|DWORD\)    //p'
}
expect_value() {
    local got
    got=$(query "$1" "$2")
    [[ $got == "$3" ]] || fail "$1 ${2:-(Default)} is [$got], not [$3]"
}

listing >"$work/before.txt"

# A game folder whose name is not ASCII: it reaches the editor's settings as it was given.
game=$work/ゲーム
mkdir -p "$game"
: >"$game/QUORL.EXE"
: >"$game/KBGM32.DLL"
status=0
timeout 120 "$wine64" "$setup_exe" /S "/GAMEFOLDER=$(windows_path "$game")" </dev/null \
    >"$work/setup.log" 2>&1 || status=$?
((status == 0)) || fail "the silent install ended with $status: $(cat "$work/setup.log")"

for file in quorl-editor.exe quorl-stage.exe quorl-thumbnails.dll stage.ico LICENSE README.txt uninstall.exe; do
    [[ -s $install_folder/$file ]] || fail "the install left no $file in $install_folder"
done
[[ -s $shortcut ]] || fail "the install made no Start-menu entry"
# The editor's own INI file, with Windows line ends.
remembers_game() { tr -d '\r' <"$settings" | grep -qxF "folder=$(windows_path "$game" | tr '\\' /)/"; }
remembers_game || fail "the game folder is not remembered: $(cat "$settings" 2>&1)"

expect_value "$classes\\.lvx" "" QuorlEditor.Stage
expect_value "$classes\\QuorlEditor.Stage" "" "Quorl 面"
expect_value "$classes\\QuorlEditor.Stage\\shell\\open\\command" "" \
    "\"$install_windows\\quorl-editor.exe\" \"%1\""
expect_value "$classes\\QuorlEditor.Stage\\DefaultIcon" "" "$install_windows\\stage.ico"
expect_value "$uninstall_key" DisplayName "Quorl 面エディタ"
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" UninstallString "\"$install_windows\\uninstall.exe\""
expect_value "$uninstall_key" QuietUninstallString "\"$install_windows\\uninstall.exe\" /S"
expect_value "$uninstall_key" InstallLocation "$install_windows"

# A second install, without a game folder, goes over the first and forgets nothing.
status=0
timeout 120 "$wine64" "$setup_exe" /S </dev/null >"$work/setup2.log" 2>&1 || status=$?
((status == 0)) || fail "the second install ended with $status: $(cat "$work/setup2.log")"
remembers_game || fail "the second install lost the game folder: $(cat "$settings" 2>&1)"
expect_value "$uninstall_key" InstallLocation "$install_windows"

# Windows reads the user's file types over the machine's (HKEY_CLASSES_ROOT); Wine reads only the
# machine's, so the test copies the installer's keys there for the double-click and removes them
# after. The keys themselves are the installer's, unchanged.
for key in .lvx QuorlEditor.Stage; do
    wine reg export "$classes\\$key" "$work/user.reg" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$work/user.reg" |
        sed 's/^\[HKEY_CURRENT_USER\\Software\\Classes\\/[HKEY_LOCAL_MACHINE\\Software\\Classes\\/' |
        iconv -f UTF-8 -t UTF-16 >"$work/machine.reg"
    wine reg import "$work/machine.reg" >/dev/null 2>&1 || fail "the copy of $key was not imported"
done

editor_windows() {
    local w count=0
    for w in $(xdotool search --name "$title" 2>/dev/null); do
        [[ $(xdotool getwindowname "$w") == "$title" ]] && count=$((count + 1))
    done
    echo "$count"
}
# A stage filled with part $2 (an octal byte).
write_stage() {
    {
        printf '\377\377\377\377\022\0\0\0\014\0\0\0\002\0\0\0'
        head -c 280 /dev/zero | tr '\0' "\\$2"
        printf '\0\0\0\0\377\377\377\377'
    } >"$1"
}
# The mean colour of cell (5, 3).
cell_colour() {
    import -window "$1" -crop 20x20+102+93 +repage png:- |
        convert - -format '%[fx:mean.r],%[fx:mean.g],%[fx:mean.b]' info:
}
# Waits up to 20 s for cell (5, 3) of window $1 to differ from colour $2.
wait_for_change() {
    for _ in $(seq 100); do
        [[ $(cell_colour "$1") != "$2" ]] && return 0
        sleep 0.2
    done
    return 1
}

# Stage names with a blank and either case of the extension: the command's "%1" keeps the name
# whole, and Windows matches the extension in any case.
mkdir -p "$work/stages"
write_stage "$work/stages/面 one.LVX" 001
write_stage "$work/stages/two b.lvx" 006
wine start /unix "$work/stages/面 one.LVX" >"$work/start1.log" 2>&1 ||
    fail "wine start on the first stage failed: $(cat "$work/start1.log")"
window=$(window_titled "$title") || fail "the stage started through its file type opened no editor"
black=0,0,0
wait_for_change "$window" "$black" || fail "the first stage is not shown in the editor"
first=$(cell_colour "$window")

wine start /unix "$work/stages/two b.lvx" >"$work/start2.log" 2>&1 ||
    fail "wine start on the second stage failed: $(cat "$work/start2.log")"
wait_for_change "$window" "$first" || fail "the second stage was not handed over to the editor"
[[ $(cell_colour "$window") != "$black" ]] || fail "the handed-over stage shows black"
sleep 2
[[ $(editor_windows) == 1 ]] || fail "$(editor_windows) editor windows, not one"

# While the editor runs its program cannot be replaced: a silent install over it ends with an
# error and leaves the running editor alone.
status=0
timeout 120 "$wine64" "$setup_exe" /S </dev/null >"$work/setup3.log" 2>&1 || status=$?
((status != 0)) || fail "an install while the editor runs reported success"
[[ $(editor_windows) == 1 ]] || fail "the install while the editor runs closed it"

# The editor closes as a user closes it; its stage is not modified, so nothing asks.
close_editor() {
    wine taskkill /im quorl-editor.exe >/dev/null 2>&1 || true
    for _ in $(seq 100); do
        [[ $(editor_windows) == 0 ]] && break
        sleep 0.2
    done
    [[ $(editor_windows) == 0 ]] || fail "the editor did not close"
}
close_editor
for key in .lvx QuorlEditor.Stage; do
    wine reg delete "HKLM\\Software\\Classes\\$key" /f >/dev/null 2>&1 || true
done

# The uninstaller runs from a copy of itself, so the one started ends at once; the work is done
# when its folder and its key are gone.
status=0
timeout 60 "$wine64" "$install_folder/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 ||
    status=$?
((status == 0)) || fail "the silent uninstall ended with $status: $(cat "$work/uninstall.log")"
for _ in $(seq 150); do
    [[ ! -e $install_folder ]] && ! wine reg query "$uninstall_key" >/dev/null 2>&1 && break
    sleep 0.2
done
# The copy is removed, with its folder, once it has ended.
wait_for_no_copy() {
    for _ in $(seq 100); do
        [[ -z $(find "$user_folder/Temp" -mindepth 1 -iname '~nsu*' 2>/dev/null) ]] && break
        sleep 0.2
    done
}
wait_for_no_copy

[[ -s $settings ]] || fail "the uninstall removed the user's settings"
# All that the editor's run left is the user's: the settings, the recovery folder.
expect_prefix_as_before() {
    listing | grep -Ev '^\./users/[^/]+/AppData/(Roaming|Local)/quorl-editor(/|$)' >"$work/after.txt"
    diff -u "$work/before.txt" "$work/after.txt" >"$work/diff.txt" ||
        fail "the $1 uninstall left the prefix otherwise than it was: $(cat "$work/diff.txt")"
}
expect_prefix_as_before silent

# By hand, as a user runs it, on its pages: an uninstall stopped because the editor runs, and one
# that is done, leave nothing in the temporary folder once the uninstaller's window has closed.
uninstaller_title='Quorl 面エディタ アンインストール '  # the window's; its boxes' have no blank
status=0
timeout 120 "$wine64" "$setup_exe" /S </dev/null >"$work/setup4.log" 2>&1 || status=$?
((status == 0)) || fail "the second silent install ended with $status: $(cat "$work/setup4.log")"
"$wine64" "$install_folder/quorl-editor.exe" </dev/null >"$work/editor.log" 2>&1 &
window_titled "$title" >/dev/null || fail "the installed editor did not start"
temporary_files() { (cd "$user_folder/Temp" && find . | LC_ALL=C sort); }
temporary_files >"$work/temp-before.txt"
# Starts the uninstaller and presses its first page's default button, アンインストール.
uninstall_by_hand() {
    "$wine64" "$install_folder/uninstall.exe" </dev/null >>"$work/byhand.log" 2>&1 &
    uninstaller=$(window_titled "$uninstaller_title") || fail "the uninstaller showed no window"
    xdotool windowfocus --sync "$uninstaller" key Return
}
# Presses 閉じる on the last page, again until it is there to press, and waits for the copy to go.
close_uninstaller() {
    for _ in $(seq 40); do
        xwininfo -id "$uninstaller" 2>/dev/null | grep -q 'Map State: IsViewable' || break
        xdotool windowfocus --sync "$uninstaller" key Return 2>/dev/null || true
        sleep 0.5
    done
    ! xwininfo -id "$uninstaller" 2>/dev/null | grep -q 'Map State: IsViewable' ||
        fail "the uninstaller's window did not close"
    wait_for_no_copy
}
# Silent, it is stopped at once, and leaves nothing either.
timeout 60 "$wine64" "$install_folder/uninstall.exe" /S </dev/null >>"$work/uninstall.log" 2>&1 || true
sleep 3
wait_for_no_copy
[[ -f $install_folder/quorl-editor.exe ]] || fail "the stopped silent uninstall removed the editor"
temporary_files >"$work/temp-after.txt"
diff -u "$work/temp-before.txt" "$work/temp-after.txt" >"$work/diff.txt" ||
    fail "the stopped silent uninstall left in the temporary folder: $(cat "$work/diff.txt")"
uninstall_by_hand
box=$(window_titled "${uninstaller_title% }") || fail "no box said that the editor runs"
xdotool windowfocus --sync "$box" key Escape
for _ in $(seq 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' || break
    sleep 0.2
done
close_uninstaller
[[ -f $install_folder/quorl-editor.exe ]] || fail "the stopped uninstall removed the editor"
temporary_files >"$work/temp-after.txt"
diff -u "$work/temp-before.txt" "$work/temp-after.txt" >"$work/diff.txt" ||
    fail "the stopped uninstall left in the temporary folder: $(cat "$work/diff.txt")"

close_editor
uninstall_by_hand
for _ in $(seq 150); do
    [[ ! -e $install_folder ]] && break
    sleep 0.2
done
[[ ! -e $install_folder ]] || fail "the uninstall by hand left the program folder"
close_uninstaller
expect_prefix_as_before "by hand"

# On a Windows in another language the program bears its English name, which a Windows without
# a Japanese face shows too; the uninstall takes that entry away.
wineserver -k >/dev/null 2>&1 || true
export WINEPREFIX=$english_prefix LC_ALL=C.UTF-8
unset LOCPATH
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
"$wine64" wineboot.exe --init </dev/null >/dev/null 2>&1 || fail "wineboot failed in English"
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
install_folder=$user_folder/AppData/Local/Programs/quorl-editor
entries="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
status=0
timeout 120 "$wine64" "$setup_exe" /S </dev/null >"$work/setup-english.log" 2>&1 || status=$?
((status == 0)) || fail "the English install ended with $status: $(cat "$work/setup-english.log")"
[[ -f "$entries/Quorl Stage Editor.lnk" ]] ||
    fail "no Start-menu entry in English: $(ls "$entries" 2>&1)"
[[ ! -e $entries/Quorl\ 面エディタ.lnk ]] || fail "the Start-menu entry is in Japanese"
expect_value "$uninstall_key" DisplayName "Quorl Stage Editor"
timeout 60 "$wine64" "$install_folder/uninstall.exe" /S </dev/null >>"$work/uninstall.log" 2>&1 ||
    fail "the English uninstall failed: $(cat "$work/uninstall.log")"
for _ in $(seq 150); do
    [[ ! -e $install_folder ]] && break
    sleep 0.2
done
[[ ! -e "$entries/Quorl Stage Editor.lnk" ]] || fail "the English uninstall left its entry"

echo "wineinstaller_test: ok (display $DISPLAY)"
