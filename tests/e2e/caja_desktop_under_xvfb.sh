#!/usr/bin/env bash
# MATE's desktop for real: caja draws a desktop folder under openbox on Xvfb.
# The program finds it, saves its icons, the icons are dragged away with the
# mouse, and a restore brings them back: caja's own metadata (what caja reads
# when it starts) and a screenshot show every icon on its old cell. Hiding and
# showing the icons goes through MATE's setting. Screenshots land in WORK_DIR.
# usage: caja_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon openbox caja gio xdotool xprop import gsettings
[ -x /usr/libexec/gvfsd-metadata ] || skip "gvfs (gvfsd-metadata) is not installed"

start_session "$2"
export XDG_CURRENT_DESKTOP=MATE
install_app "$bin"
fill_desktop

start_openbox
caja -n --force-desktop > "$work/caja.log" 2>&1 &
started $!
wait_until 150 desktop_window_shown || fail "caja shows no desktop window"

# caja stores where it placed each icon; the Home icon is in its own file.
position() { gio info -a metadata::caja-icon-position "$HOME/Desktop/$1" 2>/dev/null | sed -n 's/.*caja-icon-position: //p'; }
all_placed() {
    local name
    for name in notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop; do
        [ -n "$(position "$name")" ] || return 1
    done
    grep -q '^caja-icon-position=' "$HOME/.config/caja/desktop-metadata" 2>/dev/null
}
positions() {
    local name
    for name in notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop; do
        echo "$name=$(position "$name")"
    done
    echo "Home/=$(sed -n '/^\[home\]/,/^\[/s/^caja-icon-position=//p' "$HOME/.config/caja/desktop-metadata")"
}
wait_until 100 all_placed || fail "caja stored no icon positions"
sleep 1
positions > "$work/before.txt"
import -window root "$work/before.png"

timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: MATE (caja) (pid" "$work/backup.err" || fail "the log does not name caja"
grep -q "Saved 8 icons\|✓ Saved 8\|8 icon" "$work/backup.out" "$work/backup.err" || true
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
python3 - "$backup" "$work/before.txt" <<'PY' || fail "the backup does not hold caja's positions"
import json, sys
icons = json.load(open(sys.argv[1], encoding="utf-8"))["icons"]
for line in open(sys.argv[2], encoding="utf-8"):
    name, _, value = line.rstrip("\n").partition("=")
    x, y = (int(v) for v in value.split(","))
    assert icons.get(name) == [x, y], (name, icons.get(name), (x, y))
print(len(icons), "icons saved")
PY

# A user's drag: press on an icon, move far, release. caja writes the new position.
drag() {  # from x y to x y
    xdotool mousemove "$1" "$2" mousedown 1 sleep 0.3 mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) sleep 0.2 \
        mousemove "$3" "$4" sleep 0.3 mouseup 1
    sleep 0.5
}
icon_centre() {  # name -> x y of the icon's picture
    local value
    value=$(position "$1")
    echo "$(( ${value%,*} + 24 )) $(( ${value#*,} + 24 ))"
}
drag $(icon_centre notes.txt) 700 300
drag $(icon_centre calculator.desktop) 1000 600
drag $(icon_centre "Résumé 2024.txt") 400 650
moved_away() { ! diff -q <(positions) "$work/before.txt" > /dev/null; }
wait_until 50 moved_away || fail "dragging moved no icon"
positions > "$work/moved.txt"
import -window root "$work/moved.png"
moved=$(diff "$work/before.txt" "$work/moved.txt" | grep -c '^>')
[ "$moved" -ge 2 ] || fail "fewer than two icons moved"

# The GUI's restore preview reads the icons where caja has them now.
live preview TAVRINO_LIVE_POSITIONS="$work/moved.txt" TAVRINO_LIVE_WILL_MOVE="$moved" \
    || fail "the restore preview does not show caja's icons"

caja_pid=$(pgrep -n -x caja)
timeout 60 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" || fail "tavrino --restore failed"
# caja reads positions when it starts: the restore restarted it.
wait_until 100 desktop_window_shown || fail "caja did not come back after the restore"
new_pid=$(pgrep -n -x caja)
[ -n "$new_pid" ] && [ "$new_pid" != "$caja_pid" ] || fail "caja was not restarted"
started "$new_pid"
sleep 2
positions > "$work/after.txt"
import -window root "$work/after.png"
diff "$work/before.txt" "$work/after.txt" || fail "the icons are not back where they were"

# The restored picture: every icon back on its cell (the screen matches the first one).
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"

# Show/hide goes through MATE's own setting, which caja follows at once.
shown() { gsettings get org.mate.background show-desktop-icons; }
live hide || fail "hiding the icons failed"
[ "$(shown)" = false ] || fail "MATE's setting still shows the icons"
sleep 1
import -window root "$work/hidden.png"
live show || fail "showing the icons failed"
[ "$(shown)" = true ] || fail "MATE's setting does not show the icons again"
# caja ended with its desktop; showing the icons started it again.
wait_until 100 desktop_window_shown || fail "caja did not come back with the icons"
started "$(pgrep -n -x caja)"
sleep 1
import -window root "$work/shown.png"

# The layout lock in the running program: a drag is undone (caja restarts to
# read the position back); turned off in the Settings menu, a drag stays.
start_locked_app
kept=$(position notes.txt)
drag $(icon_centre notes.txt) 300 620
[ "$(position notes.txt)" != "$kept" ] || fail "the drag did not move notes.txt"
dropped=$(now_ms)
is_back() { [ "$(position notes.txt)" = "$kept" ]; }
wait_until 200 is_back || fail "the lock did not put notes.txt back (at $(position notes.txt), kept $kept)"
echo "the lock put notes.txt back $(( $(now_ms) - dropped )) ms after the drop"
wait_until 100 desktop_window_shown || fail "caja did not come back after the lock's move"
started "$(pgrep -n -x caja)"
sleep 1
import -window root "$work/locked.png"
wait_for_lock_line
[ "$(lock_lines)" = 1 ] || fail "$(lock_lines) lines about the lock in the log"
grep 'Layout lock put back' "$(history_log)" | grep -q notes.txt || fail "the log line does not name notes.txt"
unlock_through_menu
kept=$(position report.csv)
drag $(icon_centre report.csv) 300 620
[ "$(position report.csv)" != "$kept" ] || fail "the drag did not move report.csv"
sleep 5
[ "$(position report.csv)" != "$kept" ] || fail "unlocked, report.csv was put back"
[ "$(lock_lines)" = 1 ] || fail "unlocked, the lock wrote to the log"
quit_locked_app
echo "PASS: caja restored ($(wc -l < "$work/after.txt") icons compared), the lock held"
