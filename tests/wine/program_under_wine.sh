#!/usr/bin/env bash
# tavrino.exe itself under Wine against the fake shell, as a user runs it: a
# portable copy in a folder of its own (its files beside it), headless with
# Wine's null driver, then its window on an X server with a tray host.
# usage: program_under_wine.sh BIN_DIR WORK_DIR
# BIN_DIR holds tavrino.exe, fake_shell.exe and the data files; Qt's DLLs come
# through WINEPATH (wine_session.sh).
set -uo pipefail
bin=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_session.sh"
rm -rf "$work"
app="$work/Tavrino Portable"
mkdir -p "$app"
cp "$bin/tavrino.exe" "$app/"
for data in i18n qt_translations version.txt icon.ico icon.png offscreen-screen.json; do
    cp -r "$bin/$data" "$app/"
done
# A remembered language (English): a first start would show the picker.
printf '[General]\r\nlanguage=\r\ncheck_updates_on_startup=false\r\n' > "$app/settings.ini"

failures=0
check() {  # description, command...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
tavrino() {  # arguments...; sets $status, output in $work/out.txt and $work/err.txt
    timeout 60 wine "$app/tavrino.exe" "$@" > "$work/out.txt" 2> "$work/err.txt"
    status=$?
    tr -d '\r' < "$work/out.txt" > "$work/out.lf.txt"
}
shell_pid=""
start_shell() {  # fake_shell options...
    local fifo="$work/shell.fifo"
    rm -f "$fifo"
    mkfifo "$fifo"
    timeout 300 wine "$bin/fake_shell.exe" --lifetime 280 "$@" > "$fifo" 2>/dev/null &
    shell_pid=$!
    exec 4< "$fifo"
    local line=""
    read -r -t 60 -u 4 line
    [ "${line%$'\r'}" = ready ]
}
stop_shell() {
    timeout 30 wine "$bin/fake_shell.exe" --close > /dev/null 2>&1
    timeout 30 tail --pid="$shell_pid" -f /dev/null
    exec 4<&-
}
# The shell's own read-back of its icons, "X Y NAME" per line.
report() {
    timeout 30 wine "$bin/fake_shell.exe" --report > /dev/null 2>&1
    local line
    while read -r -t 30 -u 4 line; do
        line=${line%$'\r'}
        [ "$line" = end ] && break
        echo "${line#item }"
    done
}
# The icons a restore puts back: a name given twice was saved once, with the
# later item's position, and an empty name not at all.
restorable() { grep -v -e ' Twin$' -e '^-\?[0-9]* -\?[0-9]* $'; }
backups() { ls "$app/icon_backups" 2>/dev/null | grep -c '\.json$'; }

wine_prepare_prefix
unset DISPLAY WAYLAND_DISPLAY
wine_use_display

echo "== headless, desktop view under Progman"
check "the fake shell starts" start_shell --progman
original=$(report)
tavrino --help
check "--help exits 0" test "$status" -eq 0
check "--help names the program without .exe" grep -q '^usage: tavrino \[-h\] \[--backup\]' "$work/out.lf.txt"
check "--help says the files stay beside the program" grep -qF "$(echo "$app" | sed 's|^/|Z:\\|; s|/|\\|g')" "$work/out.lf.txt"

tavrino --backup
check "--backup exits 0" test "$status" -eq 0
check "--backup found all 8 items" grep -q '^\[SILENT\] Found 8 icons. Starting scan...$' "$work/out.lf.txt"
check "--backup stored the 6 distinct non-empty names" grep -q "^\[SILENT\] ✓ Saved 6 icons to backup file '" "$work/out.lf.txt"
check "one backup beside the program" test "$(backups)" -eq 1
check "settings.ini beside the program" test -f "$app/settings.ini"
check "history.log beside the program" test -f "$app/history.log"
backup="$app/icon_backups/$(ls "$app/icon_backups" | head -n 1)"
check "the backup's lines end in CR LF" grep -q $'^{\r$' "$backup"
check "the backup holds the non-ASCII name as UTF-8" grep -qF '"Café Ünïcode 日本 😀": [' "$backup"

timeout 30 wine "$bin/fake_shell.exe" --shuffle > /dev/null 2>&1
shuffled=$(report)
check "the fake shell's icons moved" test "$shuffled" != "$original"
tavrino --restore latest
check "--restore latest exits 0" test "$status" -eq 0
restored=$(report)
check "--restore latest put every icon back (the shell's read-back)" \
    test "$(restorable <<< "$restored")" = "$(restorable <<< "$original")"
check "a twin went where the later one was saved" grep -qx '120 220 Twin' <<< "$restored"

tavrino --silent
check "--silent exits 0" test "$status" -eq 0
check "--silent saved nothing" test "$(backups)" -eq 1
stop_shell

echo "== another copy holds the named mutex"
check "the fake shell starts holding the mutex" start_shell --progman --hold-instance-mutex
tavrino -platform offscreen --backup
check "a second copy exits 0 at once" test "$status" -eq 0
check "a second copy says why on stderr" grep -q "Another instance of the application is already running." "$work/err.txt"
check "a second copy saved nothing" test "$(backups)" -eq 1
stop_shell

echo "== headless, desktop view under WorkerW, then a restarted shell"
check "the fake shell starts" start_shell --workerw
tavrino --backup
check "--backup under WorkerW exits 0" test "$status" -eq 0
check "a second backup" test "$(backups)" -eq 2
stop_shell
check "a new shell starts" start_shell --progman
timeout 30 wine "$bin/fake_shell.exe" --shuffle > /dev/null 2>&1
tavrino --restore latest
check "--restore latest against the new shell exits 0" test "$status" -eq 0
check "the new shell's icons are back" test "$(report | restorable)" = "$(restorable <<< "$original")"
stop_shell

echo "== no shell at all"
tavrino --backup
check "--backup without a desktop exits 1" test "$status" -eq 1
check "and says so on stderr" grep -q "Unable to find desktop ListView control" "$work/err.txt"

echo "program under wine: $failures failed"
[ "$failures" -eq 0 ]
