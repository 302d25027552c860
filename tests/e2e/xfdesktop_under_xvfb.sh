#!/usr/bin/env bash
# Xfce's desktop for real: xfdesktop draws a desktop folder under xfwm4 on
# Xvfb. The program finds it, saves its icons, the icons are dragged away with
# the mouse (xfdesktop writes its layout file), and a restore brings them back:
# the layout file and a screenshot show every icon on its old cell. Hiding and
# showing the icons goes through xfdesktop's icon style. Screenshots land in WORK_DIR.
# usage: xfdesktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon xfwm4 xfdesktop xfconf-query xdotool xprop import compare

start_session "$2"
export XDG_CURRENT_DESKTOP=XFCE
install_app "$bin"
fill_desktop

xfwm4 --compositor=off > "$work/xfwm4.log" 2>&1 &
started $!
wait_until 50 xprop -root _NET_SUPPORTING_WM_CHECK > /dev/null || fail "xfwm4 did not start"
xfdesktop > "$work/xfdesktop.log" 2>&1 &
started $!
wait_until 150 desktop_window_shown || fail "xfdesktop shows no desktop window"

layout="$HOME/.config/xfce4/desktop/icons.screen.latest.rc"
# "group=row,col" for every icon of the layout file, sorted.
cells() {
    python3 - "$layout" <<'PY'
import configparser, sys
parser = configparser.RawConfigParser(strict=False, interpolation=None)
parser.optionxform = str
parser.read(sys.argv[1], encoding="utf-8")
for group in sorted(parser.sections()):
    if "row" in parser[group]:
        print(f"{group}={parser[group]['row']},{parser[group]['col']}")
PY
}
all_placed() { [ -e "$layout" ] && [ "$(cells | wc -l)" -ge 8 ]; }
wait_until 100 all_placed || fail "xfdesktop wrote no layout with every icon"
sleep 1
cells > "$work/before.txt"
import -window root "$work/before.png"

timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: Xfce (xfdesktop) (pid" "$work/backup.err" || fail "the log does not name xfdesktop"
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
[ "$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["icons"]))' "$backup")" -eq "$(wc -l < "$work/before.txt")" ] \
    || fail "the backup does not hold every icon of the layout file"

# A user's drag of the icon in cell (row, col 0) to a point far away.
drag_row() {  # row to-x to-y
    local x=70 y=$(( 45 + 110 * $1 ))
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.3 mousemove $(( (x + $2) / 2 )) $(( (y + $3) / 2 )) sleep 0.2 \
        mousemove "$2" "$3" sleep 0.3 mouseup 1
    sleep 0.5
}
drag_row 3 700 300
drag_row 5 1000 600
drag_row 6 450 650
# xfdesktop writes its file a second after the last move.
moved_away() { [ "$(diff "$work/before.txt" <(cells) | grep -c '^>')" -ge 3 ]; }
wait_until 50 moved_away || fail "dragging did not move three icons in the layout file"
sleep 1.5
cells > "$work/moved.txt"
import -window root "$work/moved.png"
moved=$(diff "$work/before.txt" "$work/moved.txt" | grep -c '^>')

live preview TAVRINO_LIVE_WILL_MOVE="$moved" || fail "the restore preview does not count the dragged icons"

timeout 60 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
sleep 2
cells > "$work/after.txt"
import -window root "$work/after.png"
diff "$work/before.txt" "$work/after.txt" || fail "the layout file does not hold the old cells"
pgrep -x xfdesktop > /dev/null || fail "xfdesktop ended"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"

# Show/hide is xfdesktop's icon style: none, then file icons again.
style() { xfconf-query -c xfce4-desktop -p /desktop-icons/style 2>/dev/null || echo 2; }
live hide || fail "hiding the icons failed"
[ "$(style)" = 0 ] || fail "xfdesktop's icon style is not none"
sleep 1
import -window root "$work/hidden.png"
live show || fail "showing the icons failed"
[ "$(style)" = 2 ] || fail "xfdesktop's icon style is not file icons again"
sleep 1
import -window root "$work/shown.png"

# The layout lock in the running program: a drag is undone; turned off in
# the Settings menu, a drag stays.
start_locked_app
cells > "$work/locked_before.txt"
drag_row 2 350 620
dropped=$(now_ms)
is_back() { cells | diff -q - "$work/locked_before.txt" > /dev/null; }
moved_away() { ! is_back; }
wait_until 30 moved_away || fail "the drag did not move the icon in row 2"
wait_until 200 is_back || fail "the lock did not put the icon back: $(diff "$work/locked_before.txt" <(cells))"
echo "the lock put the icon back $(( $(now_ms) - dropped )) ms after the drop"
sleep 1
import -window root "$work/locked.png"
wait_for_lock_line
[ "$(lock_lines)" = 1 ] || fail "$(lock_lines) lines about the lock in the log"
unlock_through_menu
drag_row 4 350 620
wait_until 30 moved_away || fail "the drag did not move the icon in row 4"
sleep 5
moved_away || fail "unlocked, the icon was put back"
[ "$(lock_lines)" = 1 ] || fail "unlocked, the lock wrote to the log"
quit_locked_app
pgrep -x xfdesktop > /dev/null || fail "xfdesktop ended"
echo "PASS: xfdesktop restored ($(wc -l < "$work/after.txt") icons compared), the lock held"
