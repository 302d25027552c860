#!/usr/bin/env bash
# The program as a person uses it, on a real X server (Xvfb): the window
# appears, a quick save with a typed tag makes one backup, the newest backup
# is restored through the preview after the desktop was shuffled, and Ctrl+Q
# ends the program with status 0. Screenshots land in WORK_DIR.
# usage: main_window_under_xvfb.sh BIN_DIR WORK_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work/app"
ln -s "$bin/tavrino" "$work/app/tavrino"
ln -s "$bin/tavrino-simdesk" "$work/app/tavrino-simdesk"
unset TAVRINO_SIM_DESKTOP QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work"

fail() { echo "FAIL: $*"; [ -f "$work/tavrino.err" ] && tail -n 20 "$work/tavrino.err"; exit 1; }

# A private X server on a free display number, gone when this script ends.
source "$(dirname "$0")/x_session.sh"
start_x_session 1920x1080

simdesk() { "$work/app/tavrino-simdesk" "$@"; }
wait_for_window() {  # name regex -> window id
    local id=""
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window named $1"
    echo "$id"
}
click_in() {  # window, x from the right, y from the bottom
    local width height
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" $((WIDTH - $2)) $((HEIGHT - $3)) click 1
}
backups() { ls "$work/app/icon_backups" 2>/dev/null | grep -c '\.json$' || true; }

simdesk reset > /dev/null
# English remembered, so no language picker comes first.
printf '[General]\nlanguage=\n' > "$work/app/settings.ini"
"$work/app/tavrino" > "$work/tavrino.out" 2> "$work/tavrino.err" &
app=$!
main=$(wait_for_window '^Tavrino$')
sleep 0.5
import -window root "$work/main_window.png"

# Where the window's widgets are at the default size of 800 x 650.
click_at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
click_at 330 38                        # the tag field
xdotool type --delay 20 "  Work  "
click_at 100 84                        # "💾 SAVE QUICK BACKUP"
for _ in $(seq 100); do [ "$(backups)" = 1 ] && break; sleep 0.1; done
[ "$(backups)" = 1 ] || fail "the quick save made $(backups) backups"
grep -q '"description": "Work",' "$work/app/icon_backups/"*.json || fail "the tag was not saved as \"Work\""
grep -q '^total_saves_performed=1$' "$work/app/settings.ini" || fail "the save was not counted"
before=$(simdesk list)

simdesk shuffle > /dev/null
[ "$(simdesk list)" != "$before" ] || fail "the shuffle changed nothing"
click_at 300 84                        # "↺ RESTORE LATEST"
preview=$(wait_for_window 'Confirm Restore')
sleep 0.3
import -window root "$work/restore_preview.png"
click_in "$preview" 70 33             # "↺ Restore", bottom right
done_box=$(wait_for_window '^Success$')
xdotool windowfocus --sync "$done_box"
xdotool key Return
[ "$(simdesk list)" = "$before" ] || fail "the restore did not bring the layout back"
grep -q '^total_restores_performed=1$' "$work/app/settings.ini" || fail "the restore was not counted"

# The shell restarts while the program runs: the next quick save finds the
# new desktop by itself.
simdesk restart
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
for _ in $(seq 100); do [ "$(backups)" = 2 ] && break; sleep 0.1; done
[ "$(backups)" = 2 ] || fail "the save after the shell restart made no backup"
grep -q 'The desktop was found again after a restart of the shell' "$work/app/history.log" ||
    fail "the log does not say that the desktop was found again"

xdotool windowfocus --sync "$main"
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "Ctrl+Q did not end the program"; fi
wait "$app" && status=0 || status=$?
app=""
[ "$status" = 0 ] || fail "exit status $status"
echo "main window under Xvfb: 1 passed, 0 failed"
