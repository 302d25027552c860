#!/usr/bin/env bash
# GNOME's desktop for real: GNOME Shell on X11 (Xvfb) with the desktop-icons
# extension, which keeps every icon's place as gvfs metadata: the files'
# own, the home folder's for Home and trash:/// for Trash. The program finds
# it, saves every icon (Home and Trash too), three icons are dragged away with
# the mouse, and a restore puts them back while the extension runs: the
# metadata and a screenshot show the old places. Hiding switches the
# extension off (it keeps its layout) and showing switches it on again.
# Screenshots land in WORK_DIR.
# usage: gnome_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon gnome-shell gjs gio gsettings gdbus xdotool xprop import compare convert
[ -d /usr/share/gnome-shell/extensions/ding@rastersoft.com ] || skip "the desktop-icons extension is not installed"

start_session "$2"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
install_app "$bin"
fill_desktop
# The shell wants a system bus; a private one is enough.
system_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no system bus"
export DBUS_SYSTEM_BUS_ADDRESS=$(echo "$system_bus" | sed -n 1p)
started "$(echo "$system_bus" | sed -n 2p)"
gsettings set org.gnome.shell enabled-extensions "['ding@rastersoft.com']"
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.desktop.notifications show-banners false

gnome-shell --x11 --replace --sm-disable > "$work/gnome-shell.log" 2>&1 &
started $!
wait_until 300 desktop_window_shown || fail "the desktop-icons extension shows no desktop window"
# The shell opens in the overview.
sleep 1
xdotool key Escape

position() { gio info -a metadata::nautilus-icon-position "$1" 2>/dev/null | sed -n 's/.*nautilus-icon-position: //p'; }
files=(notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop)
positions() {
    local name
    for name in "${files[@]}"; do echo "$name=$(position "$HOME/Desktop/$name")"; done
    echo "Home/=$(position "$HOME")"
    echo "Trash/=$(position trash:///)"
}
all_placed() { ! positions | grep -q '=$'; }
wait_until 100 all_placed || fail "the extension stored no position for every icon: $(positions | tr '\n' ' ')"
sleep 1
positions > "$work/before.txt"
# The top bar's clock is left out of every comparison.
shot() { import -window root "$work/$1.png"; convert "$work/$1.png" -crop 1280x768+0+32 +repage "$work/$1-desk.png"; }
shot before

timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: GNOME (desktop-icons extension) (pid" "$work/backup.err" || fail "the log does not name the extension"
backup=$(ls "$(backups_dir)"/*.json 2>/dev/null | head -n 1)
[ -n "$backup" ] || fail "no backup written"
python3 - "$backup" "$work/before.txt" <<'PY' || fail "the backup does not hold every icon the extension shows"
import json, sys
icons = json.load(open(sys.argv[1], encoding="utf-8"))["icons"]
expected = {}
for line in open(sys.argv[2], encoding="utf-8"):
    name, _, value = line.rstrip("\n").partition("=")
    expected[name] = [int(v) for v in value.split(",")]
assert icons == expected, (icons, expected)
PY

# A user's drag from the middle of the icon's picture (the position is its
# cell's top-left corner) to a point far away.
drag() {  # name to-x to-y
    local place
    place=$(sed -n "s|^$1=||p" "$work/before.txt")
    drag_in_steps $(( ${place%,*} + 60 )) $(( ${place#*,} + 40 )) "$2" "$3"
}
drag notes.txt 700 300
drag Home/ 1000 600
drag report.csv 450 650
xdotool mousemove 1100 150 click 1  # a click on the empty desktop ends the selection
moved_three() { [ "$(diff "$work/before.txt" <(positions) | grep -c '^>')" -ge 3 ]; }
wait_until 50 moved_three || fail "dragging did not move three icons: $(positions | tr '\n' ' ')"
positions > "$work/moved.txt"
shot moved

live preview TAVRINO_LIVE_POSITIONS="$work/moved.txt" TAVRINO_LIVE_WILL_MOVE=3 \
    || fail "the restore preview does not show the extension's icons"

shell_pid=$(session_pids gnome-shell | head -n 1)
timeout 60 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
back() { diff -q "$work/before.txt" <(positions) > /dev/null; }
wait_until 50 back || fail "the metadata does not hold the old places: $(diff "$work/before.txt" <(positions) | tr '\n' ' ')"
sleep 1.5
shot after
[ "$(session_pids gnome-shell | head -n 1)" = "$shell_pid" ] || fail "GNOME Shell was restarted"
difference=$(compare -metric AE -fuzz 5% "$work/before-desk.png" "$work/after-desk.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"

# Hiding switches the extension off: its window goes, its layout stays.
extension_state() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Extensions.GetExtensionInfo ding@rastersoft.com | grep -o "'state': <[0-9.]*>"
}
live hide || fail "hiding the icons failed"
[ "$(extension_state)" = "'state': <2.0>" ] || fail "the extension is not off: $(extension_state)"
desktop_window_shown && fail "the extension still draws its desktop"
shot hidden
# A program started while the icons are hidden still finds the desktop.
timeout 60 "$work/app/tavrino" --backup > "$work/hidden-backup.out" 2> "$work/hidden-backup.err" \
    || fail "tavrino --backup failed while the icons were hidden"
grep -q "Linux desktop found: GNOME (desktop-icons extension) (named by" "$work/hidden-backup.err" \
    || fail "the hidden desktop was not found: $(cat "$work/hidden-backup.err")"
live show || fail "showing the icons failed"
wait_until 100 desktop_window_shown || fail "the extension did not come back"
sleep 1.5
shot shown
difference=$(compare -metric AE -fuzz 5% "$work/after-desk.png" "$work/shown-desk.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the icons came back elsewhere ($difference pixels differ)"
diff -q "$work/before.txt" <(positions) > /dev/null || fail "showing the icons moved them"
echo "PASS: GNOME's desktop icons restored ($(wc -l < "$work/before.txt") icons, Home and Trash among them)"
