#!/usr/bin/env bash
# LXDE's desktop for real: pcmanfm --desktop draws a desktop folder on Xvfb
# under openbox.
# pcmanfm keeps only the icons the user moved in its file, so the first save
# happens before any move: every icon must be in the backup at the place
# pcmanfm drew it (a drag from that place picks up that very icon). After the
# drags a restore restarts pcmanfm with every icon written to its file; the
# file and a screenshot show the old places. Hiding takes the desktop off the
# screen and showing brings it back. Screenshots land in WORK_DIR.
# usage: pcmanfm_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon openbox pcmanfm xdotool xprop import compare

start_session "$2"
export XDG_CURRENT_DESKTOP=LXDE
install_app "$bin"
fill_desktop
mkdir "$HOME/Desktop/Projects"
# Distinct times a second apart: pcmanfm orders the icons by them.
stamp=$(date +%s)
for name in "Projects" notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop; do
    stamp=$(( stamp + 1 ))
    touch -d "@$stamp" "$HOME/Desktop/$name"
done

# LXDE's own window manager, as its session starts it.
start_openbox
profile=LXDE
pcmanfm --desktop --profile "$profile" >> "$work/pcmanfm.log" 2>&1 &
wait_until 150 desktop_window_shown || fail "pcmanfm shows no desktop window"
sleep 1.5
items="$HOME/.config/pcmanfm/$profile/desktop-items-0.conf"
# "name=x,y" for every icon of pcmanfm's file, sorted.
places() {
    python3 - "$items" <<'PY'
import sys
group, x = None, None
lines = []
for line in open(sys.argv[1], encoding="utf-8", errors="surrogateescape"):
    line = line.rstrip("\n")
    if line.startswith("[") and line.endswith("]"):
        group = line[1:-1]
    elif group not in (None, "*") and line.startswith("x="):
        x = line[2:]
    elif group not in (None, "*") and line.startswith("y="):
        lines.append(f"{group}={x},{line[2:]}")
print("\n".join(sorted(lines)))
PY
}
[ -z "$(places)" ] || fail "pcmanfm's file holds icon places before any move"
import -window root "$work/before.png"

# The first save: nothing was ever moved, so every place is pcmanfm's own layout.
timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: LXDE (pcmanfm) (pid" "$work/backup.err" || fail "the log does not name pcmanfm"
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
backup_places "$backup" "Trash/" Projects notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop > "$work/saved.txt" || fail "the backup does not hold every icon"
saved() { sed -n "s/^$1=//p" "$work/saved.txt"; }

# A user's drag from the middle of the saved cell's picture (116 pixels
# wide, the picture 6 pixels down) to a point far away. pcmanfm then writes
# the icon it picked up under its own name: the saved place was where it drew it.
# pcmanfm lays out the icons without a place again after each drop, closing
# the gap: the icons are taken from the end of the column, so none of the
# others moves up.
drag_icon() {  # name to-x to-y
    local place x y
    place=$(saved "$1")
    x=$(( ${place%,*} + 58 )) y=$(( ${place#*,} + 30 ))
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.3 mousemove $(( (x + $2) / 2 )) $(( (y + $3) / 2 )) sleep 0.2 \
        mousemove "$2" "$3" sleep 0.3 mouseup 1
    sleep 0.5
}
drag_icon terminal.desktop 700 300
drag_icon calculator.desktop 1000 600
drag_icon report.csv 450 650
moved_three() { [ "$(places | wc -l)" -ge 3 ]; }
wait_until 50 moved_three || fail "dragging did not put three icons in pcmanfm's file: $(places)"
places > "$work/moved.txt"
for name in terminal.desktop calculator.desktop report.csv; do
    grep -q "^$name=" "$work/moved.txt" || fail "a drag from where the backup has $name picked up another icon: $(cat "$work/moved.txt")"
done
import -window root "$work/moved.png"

live preview TAVRINO_LIVE_WILL_MOVE=3 || fail "the restore preview does not count the three dragged icons"

old_pid=$(session_pids pcmanfm | head -n 1)
timeout 60 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
grep -q "pcmanfm restarted to read 7 icon places" "$work/restore.err" || fail "the log does not say pcmanfm was restarted"
gone=$(sed -n 's/.*its icons were gone for \([0-9]*\) ms.*/\1/p' "$work/restore.err")
wait_until 100 desktop_window_shown || fail "pcmanfm did not come back after the restore"
new_pid=$(session_pids pcmanfm | head -n 1)
[ "$new_pid" != "$old_pid" ] || fail "pcmanfm was not restarted"
tr '\0' ' ' < "/proc/$new_pid/cmdline" | grep -q -- "--profile $profile" || fail "pcmanfm came back without its profile"
sleep 1.5
places > "$work/after.txt"
diff "$work/saved.txt" "$work/after.txt" > /dev/null \
    || diff <(sed 's|^Trash/=|trash:///=|' "$work/saved.txt" | sort) "$work/after.txt" \
    || fail "pcmanfm's file does not hold the saved places"
import -window root "$work/after.png"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"

# Hiding takes the desktop off the screen; showing starts it again with its profile.
live hide || fail "hiding the icons failed"
desktop_window_shown && fail "pcmanfm still draws its desktop"
import -window root "$work/hidden.png"
live show || fail "showing the icons failed"
wait_until 100 desktop_window_shown || fail "pcmanfm did not come back with the icons"
sleep 1
import -window root "$work/shown.png"
difference=$(compare -metric AE -fuzz 5% "$work/after.png" "$work/shown.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the icons came back elsewhere ($difference pixels differ)"
# The desktop is ended by pid: it belongs to no process this script started.
for pid in $(session_pids pcmanfm); do started "$pid"; done
echo "PASS: pcmanfm restored (7 icons, the icons gone for ${gone:-?} ms)"
