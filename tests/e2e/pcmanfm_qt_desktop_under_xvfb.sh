#!/usr/bin/env bash
# LXQt's desktop for real: pcmanfm-qt --desktop under openbox on Xvfb. It
# writes the places of moved icons only when it ends, and lays the others out
# on its grid, so every save restarts it once to make it write them. The
# first save happens before any move: every icon must be in the backup at the
# cell pcmanfm-qt drew it in (a drag from there picks up that very icon, as
# the next save shows). A restore restarts it with every icon in its file;
# the file and a screenshot show the old places. Hiding takes the desktop off
# the screen and showing brings it back. Screenshots land in WORK_DIR.
# usage: pcmanfm_qt_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon openbox pcmanfm-qt xdotool xprop import compare
[ -d /usr/share/icons/Adwaita ] || skip "no icon theme to draw the icons with"

start_session "$2"
export XDG_CURRENT_DESKTOP=LXQt
install_app "$bin"
fill_desktop
mkdir "$HOME/Desktop/Projects"
start_openbox
profile=lxqt
mkdir -p "$HOME/.config/pcmanfm-qt/$profile"
printf '[System]\nIconThemeName=Adwaita\nFallbackIconThemeName=Adwaita\n' > "$HOME/.config/pcmanfm-qt/$profile/settings.conf"
pcmanfm-qt --desktop --profile="$profile" >> "$work/pcmanfm-qt.log" 2>&1 &
wait_until 150 desktop_window_shown || fail "pcmanfm-qt shows no desktop window"
sleep 1.5
items="$HOME/.config/pcmanfm-qt/$profile/desktop-items-0.conf"
# "name=x,y" for every icon of pcmanfm-qt's file (QSettings' escapes undone), sorted.
places() {
    [ -e "$items" ] || return 0
    python3 - "$items" <<'PY'
import re, sys
group, lines = None, []
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    if line.startswith("[") and line.endswith("]"):
        name = re.sub(r"%U([0-9A-Fa-f]{4})", lambda m: chr(int(m[1], 16)), line[1:-1])
        group = re.sub(r"%([0-9A-Fa-f]{2})", lambda m: chr(int(m[1], 16)), name)
    elif group and line.startswith("pos=@Point("):
        x, y = line[len("pos=@Point("):-1].split()
        lines.append(f"{group}={x},{y}")
print("\n".join(sorted(lines)))
PY
}
import -window root "$work/before.png"

# The first save: nothing was ever moved, so every place is pcmanfm-qt's own layout.
timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: LXQt (pcmanfm-qt) (pid" "$work/backup.err" || fail "the log does not name pcmanfm-qt"
grep -q "pcmanfm-qt restarted to write its icon places" "$work/backup.err" || fail "the save did not have pcmanfm-qt write its places"
wait_until 100 desktop_window_shown || fail "pcmanfm-qt did not come back after the save"
[ -z "$(places)" ] || fail "pcmanfm-qt's file holds icon places before any move: $(places)"
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
backup_places "$backup" Projects notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop > "$work/saved.txt" || fail "the backup does not hold every icon"
saved() { sed -n "s/^$1=//p" "$work/saved.txt"; }
sleep 1

# A user's drag from the middle of the saved cell's picture (cells 114 x 110,
# the picture near the top) to a point far away, in small steps. The icons are
# taken from the end of the column, so that none of the others moves up.
drag_icon() {  # name to-x to-y
    local place
    place=$(saved "$1")
    drag_in_steps $(( ${place%,*} + 57 )) $(( ${place#*,} + 30 )) "$2" "$3"
}
drag_icon terminal.desktop 700 300
drag_icon "Résumé 2024.txt" 1000 600
drag_icon report.csv 450 650
xdotool mousemove 1100 150 click 1  # a click on the empty desktop ends the selection
sleep 0.5
import -window root "$work/moved.png"
# The next save makes pcmanfm-qt write the three places.
timeout 60 "$work/app/tavrino" --backup > "$work/backup2.out" 2> "$work/backup2.err" || fail "the second tavrino --backup failed"
wait_until 100 desktop_window_shown || fail "pcmanfm-qt did not come back after the second save"
places > "$work/moved.txt"
[ "$(wc -l < "$work/moved.txt")" -eq 3 ] || fail "pcmanfm-qt's file does not hold the three dragged icons: $(cat "$work/moved.txt")"
for name in terminal.desktop "Résumé 2024.txt" report.csv; do
    grep -q "^$name=" "$work/moved.txt" || fail "a drag from where the backup has $name picked up another icon: $(cat "$work/moved.txt")"
done
sleep 1
# The preview reads the places the same way (pcmanfm-qt restarts for it too, at most once in two seconds).
live preview TAVRINO_LIVE_BACKUP="$(basename "$backup")" TAVRINO_LIVE_WILL_MOVE=3 || fail "the restore preview does not count the three dragged icons"
wait_until 100 desktop_window_shown || fail "pcmanfm-qt did not come back after the preview"
sleep 1

timeout 60 "$work/app/tavrino" --restore "$(basename "$backup")" > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
grep -q "pcmanfm-qt restarted to read 6 icon places" "$work/restore.err" || fail "the log does not say pcmanfm-qt was restarted"
gone=$(sed -n 's/.*restarted to read.*its icons were gone for \([0-9]*\) ms.*/\1/p' "$work/restore.err")
wait_until 100 desktop_window_shown || fail "pcmanfm-qt did not come back after the restore"
new_pid=$(session_pids pcmanfm-qt | head -n 1)
tr '\0' ' ' < "/proc/$new_pid/cmdline" | grep -q -- "--profile=$profile" || fail "pcmanfm-qt came back without its profile"
diff "$work/saved.txt" <(places) || fail "pcmanfm-qt's file does not hold the saved places"
sleep 1.5
import -window root "$work/after.png"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"

live hide || fail "hiding the icons failed"
desktop_window_shown && fail "pcmanfm-qt still draws its desktop"
live show || fail "showing the icons failed"
wait_until 100 desktop_window_shown || fail "pcmanfm-qt did not come back with the icons"
sleep 1.5
import -window root "$work/shown.png"
difference=$(compare -metric AE -fuzz 5% "$work/after.png" "$work/shown.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the icons came back elsewhere ($difference pixels differ)"
for pid in $(session_pids pcmanfm-qt); do started "$pid"; done
echo "PASS: pcmanfm-qt restored (6 icons, the icons gone for ${gone:-?} ms)"
