#!/usr/bin/env bash
# tavrino.exe's window under Wine on an X server with a tray host (trayer),
# against the fake shell: the main window opens, Ctrl+S saves, ticking
# "Start Automatically at Login" writes the Run value and unticking removes
# it (read back with `wine reg query`), the tray icon is there, Ctrl+Q ends
# the program. Screenshots land in WORK_DIR. The prefix is the test's own:
# it uses Wine's X11 driver, which the headless tests must not meet.
# usage: window_under_wine.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
export TAVRINO_WINE_STATE="$work/wine-state"
source "$here/wine_session.sh"
portable="$work/Tavrino"
mkdir -p "$portable"
cp "$bin/tavrino.exe" "$portable/"
for data in i18n qt_translations version.txt icon.ico icon.png; do cp -r "$bin/$data" "$portable/"; done
printf '[General]\r\nlanguage=\r\ncheck_updates_on_startup=false\r\n' > "$portable/settings.ini"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

fail() { echo "FAIL: $*"; tail -n 20 "$work/tavrino.err" 2>/dev/null; exit 1; }
focus_main() {
    main=$(visible_window '^Tavrino$')
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null
}
window_shown() { [ -n "$(visible_window '^Tavrino$')" ]; }
has_backup() { ls "$portable/icon_backups" 2>/dev/null | grep -q '\.json$'; }
run_value() { timeout 30 wine reg query "$run_key" /v Tavrino 2>/dev/null | tr -d '\r' | grep -i 'tavrino'; }

wine_prepare_prefix
source "$here/../e2e/x_session.sh"
start_x_session 1280x800 --tray
wine_use_display
timeout 60 wine reg delete "$run_key" /v Tavrino /f > /dev/null 2>&1

fifo="$work/shell.fifo"
mkfifo "$fifo"
timeout 300 wine "$bin/fake_shell.exe" --lifetime 280 > "$fifo" 2>/dev/null &
exec 4< "$fifo"
read -r -t 60 -u 4 line && [ "${line%$'\r'}" = ready ] || fail "the fake shell did not start"
cleanup_shell() { timeout 30 wine "$bin/fake_shell.exe" --close > /dev/null 2>&1; }
trap 'cleanup_shell; end_x_session' EXIT

timeout 240 wine "$portable/tavrino.exe" > "$work/tavrino.out" 2> "$work/tavrino.err" &
app_pid=$!
wait_until 60 window_shown || fail "the main window did not appear"
main=$(visible_window '^Tavrino$')
sleep 2
import -window root "$work/main_window.png"
echo "ok   the main window opened"

focus_main
xdotool key ctrl+s
wait_until 30 has_backup || fail "Ctrl+S saved nothing"
echo "ok   Ctrl+S saved a backup beside the program"
wait_until 10 grep -q $'Saved 6 icons' "$portable/history.log" || fail "the log lacks the save"
grep -q $'Starting new timestamped backup...\r$' "$portable/history.log" || fail "history.log's lines do not end in CR LF"
echo "ok   history.log holds the save, lines ending in CR LF"

# The Settings menu pops up with Ctrl+,; nine steps down is the autostart entry.
toggle_autostart() {
    focus_main
    xdotool key ctrl+comma
    sleep 1
    for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Down; done
    import -window root "$work/$1.png"
    xdotool key Return
}
toggle_autostart settings_menu
wait_until 20 run_value > /dev/null || fail "ticking the entry wrote no Run value"
expected_command="\"$(echo "Z:$portable/tavrino.exe" | sed 's|/|\\|g')\" --minimized"
run_value | grep -qiF "$expected_command" || fail "unexpected Run value: $(run_value)"
echo "ok   the Run value starts the program minimised: $expected_command"
toggle_autostart settings_menu_ticked
wait_until 20 sh -c "! timeout 30 wine reg query '$run_key' /v Tavrino > /dev/null 2>&1" || fail "unticking left the Run value"
echo "ok   unticking removed the Run value"

icon=$(xdotool search --name '^panel$' 2>/dev/null | head -n 1)
[ -n "$icon" ] || fail "no tray host window"
tray_children=$(xwininfo -children -id "$icon" 2>/dev/null | grep -c '^ *0x')
[ "$tray_children" -ge 1 ] || fail "nothing docked in the tray"
echo "ok   the tray holds the program's icon"

focus_main
xdotool key ctrl+q
wait_until 60 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "Ctrl+Q did not end the program"
wait "$app_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok   Ctrl+Q ended the program with status 0"
