#!/usr/bin/env bash
# KDE Plasma's desktop for real: plasmashell under openbox on Xvfb, its
# folder view showing a desktop folder. Plasma stores no place until the
# first move, so the first save happens before any: every icon must be in the
# backup in the cell Plasma drew it in (a drag from there picks up that very
# icon). After the drags a restore restarts plasmashell with every icon's cell
# in its configuration; the configuration and a screenshot show the old
# places. Plasma has no switch that hides its icons. Screenshots land in WORK_DIR.
# usage: plasma_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon openbox plasmashell qdbus xdotool xprop import compare convert

start_session "$2"
export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 QT_QPA_PLATFORM=xcb
install_app "$bin"
fill_desktop
mkdir "$HOME/Desktop/Projects"
start_openbox
# Plasma's own helpers (kded5, kioslave5, plasma_waitforname) outlive it: ended by pid at the end.
end_plasma() {
    local name pid
    for name in plasmashell kded5 kioslave5 plasma_waitforn kactivitymanagerd; do  # names as /proc cuts them
        for pid in $(session_pids "$name"); do kill "$pid" 2>/dev/null; done
    done
    end_session
}
trap end_plasma EXIT
plasmashell --no-respawn > "$work/plasmashell.log" 2>&1 &
plasma_ready() {
    desktop_window_shown && qdbus org.kde.plasmashell /PlasmaShell > /dev/null 2>&1
}
wait_until 300 plasma_ready || fail "plasmashell shows no desktop"
sleep 3  # its folder view lists the icons after the shell is up

appletsrc="$HOME/.config/plasma-org.kde.plasma.desktop-appletsrc"
# "name=row,col" for the screen's resolution, from the live value.
cells() {
    qdbus org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.evaluateScript \
        'var d = desktops()[0]; d.currentConfigGroup = ["General"]; print(d.readConfig("positions"));' 2>/dev/null \
    | python3 -c '
import json, sys
text = sys.stdin.read().strip().replace("\\,", ",")
if not text:
    sys.exit(0)
items = json.loads(text).get("1280x800", [])[2:]
for i in range(0, len(items) - 2, 3):
    print(items[i][9:] + "=" + items[i + 1] + "," + items[i + 2])  # after "desktop:/"
' | sort
}
[ -z "$(cells)" ] || fail "Plasma holds places before any move: $(cells)"
convert_shot() { import -window root "$work/$1.png"; convert "$work/$1.png" -crop 1280x750+0+0 +repage "$work/$1-desk.png"; }
convert_shot before

timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: KDE Plasma (plasmashell) (pid" "$work/backup.err" || fail "the log does not name plasmashell"
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
backup_places "$backup" Projects notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop > "$work/saved.txt" || fail "the backup does not hold every icon"
saved() { sed -n "s/^$1=//p" "$work/saved.txt"; }

# A user's drag from the middle of the saved cell's picture to a point far
# away, in small steps; the icons are taken from the end of the row.
drag_icon() {  # name to-x to-y
    local place
    place=$(saved "$1")
    drag_in_steps $(( ${place%,*} + 57 )) $(( ${place#*,} + 40 )) "$2" "$3"
}
drag_icon report.csv 700 300
drag_icon notes.txt 1000 600
drag_icon terminal.desktop 450 450
xdotool mousemove 1100 150 click 1  # a click on the empty desktop ends the selection
sleep 1
cells > "$work/moved.txt"
for name in report.csv notes.txt terminal.desktop; do
    grep -q "^$name=0," "$work/moved.txt" && fail "a drag from where the backup has $name picked up another icon: $(cat "$work/moved.txt")"
done
[ "$(grep -c '=0,' "$work/moved.txt")" -eq 3 ] || fail "the icons not dragged left the first row: $(cat "$work/moved.txt")"
convert_shot moved

live preview TAVRINO_LIVE_WILL_MOVE=3 || fail "the restore preview does not count the three dragged icons"

old_pid=$(session_pids plasmashell | head -n 1)
timeout 90 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
grep -q "plasmashell restarted to read 6 icon places" "$work/restore.err" || fail "the log does not say plasmashell was restarted"
gone=$(sed -n 's/.*its icons were gone for \([0-9]*\) ms.*/\1/p' "$work/restore.err")
new_pid=$(session_pids plasmashell | head -n 1)
[ -n "$new_pid" ] && [ "$new_pid" != "$old_pid" ] || fail "plasmashell was not restarted"
sleep 3
cells > "$work/after.txt"
[ "$(grep -c '=0,' "$work/after.txt")" -eq 6 ] || fail "Plasma does not hold the saved cells: $(cat "$work/after.txt")"
convert_shot after
difference=$(compare -metric AE -fuzz 5% "$work/before-desk.png" "$work/after-desk.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 3000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"
echo "PASS: Plasma restored (6 icons, the icons gone for ${gone:-?} ms)"
