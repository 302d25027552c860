#!/usr/bin/env bash
# The resident program on a real X server with a real tray host (trayer):
# auto-hide hides the simulated desktop's icons after its backup, closing the
# window hides it to the tray with a notification, and the tray menu's "Exit"
# ends the program with status 0 after the automatic save on exit.
# usage: tray_under_xvfb.sh BIN_DIR WORK_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/app"
ln -s "$bin/tavrino" "$work/app/tavrino"
ln -s "$bin/tavrino-simdesk" "$work/app/tavrino-simdesk"
unset TAVRINO_SIM_DESKTOP QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work"

fail() { echo "FAIL: $*"; [ -f "$work/tavrino.err" ] && tail -n 20 "$work/tavrino.err"; exit 1; }

source "$(dirname "$0")/x_session.sh"
start_x_session 1280x800 --tray
simdesk() { "$work/app/tavrino-simdesk" "$@"; }
backup_described() { grep -ls "\"description\": \"$1\"" "$work/app/icon_backups/"*.json > /dev/null 2>&1; }
icons_hidden() { simdesk list | head -n 1 | grep -q 'icons hidden'; }
window_shown() { [ -n "$(visible_window '^Tavrino$')" ]; }
window_gone() { [ -z "$(visible_window '^Tavrino$')" ]; }

simdesk reset > /dev/null
printf '[General]\nlanguage=\nclose_to_tray=true\nauto_save_on_exit=true\nautohide_enabled=true\nautohide_seconds=2\ncheck_updates_on_startup=false\n' \
    > "$work/app/settings.ini"
"$work/app/tavrino" > "$work/tavrino.out" 2> "$work/tavrino.err" &
app=$!
wait_until 15 window_shown || fail "the main window did not appear"
main=$(visible_window '^Tavrino$')

# Auto-hide: a backup first, then the icons are hidden.
wait_until 20 icons_hidden || fail "auto-hide did not hide the icons"
backup_described "Auto-Hide Backup" || fail "no backup described \"Auto-Hide Backup\""
import -window root "$work/after_autohide.png"

# The close button hides the window into the tray and says so.
python3 "$here/close_window.py" "$main"
wait_until 10 window_gone || fail "closing did not hide the window"
kill -0 "$app" 2>/dev/null || fail "closing ended the program"
sleep 0.5
import -window root "$work/closed_to_tray.png"
grep -q 'Application minimized to tray' "$work/tavrino.err" && fail "the notification went to the log"

# The tray menu's last entry is "Exit".
icon=$(xdotool search --name '^panel$' 2>/dev/null | head -n 1)  # trayer's bar, holding our icon
[ -n "$icon" ] || fail "no tray host window"
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + 12)) $((Y + 12)) click 3
sleep 0.7
import -window root "$work/tray_menu.png"
xdotool key Up Return
wait_until 20 sh -c "! kill -0 $app 2>/dev/null" || fail "the tray menu's Exit did not end the program"
wait "$app" && status=0 || status=$?
app=""
[ "$status" = 0 ] || fail "exit status $status"
grep -q '^Auto-Save Log: ✓ Saved' "$work/tavrino.out" || fail "no Auto-Save lines on standard output"
backup_described "Auto-Save on Exit" || fail "no backup described \"Auto-Save on Exit\""
echo "tray under Xvfb: 1 passed, 0 failed"
