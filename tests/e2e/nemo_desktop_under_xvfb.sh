#!/usr/bin/env bash
# Cinnamon's desktop for real: nemo-desktop draws a desktop folder under
# openbox on Xvfb. The program finds it, saves its icons, two icons are
# dragged away with the mouse, and a restore brings them back: nemo's own
# metadata shows every icon where it was. nemo-desktop refuses to run as root,
# so as root the test runs as nobody. Screenshots land in WORK_DIR.
# usage: nemo_desktop_under_xvfb.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv > /dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
    drop=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${drop[@]}" test -x "$bin/tavrino" || { echo "SKIP: nobody cannot reach $bin"; exit 77; }
    rm -rf "$2"
    mkdir -p "$2"
    chown nobody "$2"
    "${drop[@]}" test -w "$2" || { echo "SKIP: nobody cannot write to $2"; exit 77; }
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$0" "$1" "$2"
fi
. "$(dirname "$0")/real_desktop_session.sh"
need Xvfb dbus-daemon openbox nemo-desktop gio xdotool xprop import gsettings
[ -x /usr/libexec/gvfsd-metadata ] || skip "gvfs (gvfsd-metadata) is not installed"

start_session "$2/session"
export XDG_CURRENT_DESKTOP=X-Cinnamon
install_app "$bin"
fill_desktop
# Icons stay where they are put, as after a user's "Auto-arrange" is switched off.
mkdir -p "$HOME/.config/nemo"
printf '[desktop-monitor-0]\nnemo-icon-view-keep-aligned=true\nnemo-icon-view-auto-layout=false\n' \
    > "$HOME/.config/nemo/desktop-metadata"

start_openbox
nemo-desktop > "$work/nemo.log" 2>&1 &
started $!
wait_until 150 desktop_window_shown || fail "nemo-desktop shows no desktop window"

names=(notes.txt "Résumé 2024.txt" report.csv calculator.desktop terminal.desktop)
position() { gio info -a metadata::nemo-icon-position "$HOME/Desktop/$1" 2>/dev/null | sed -n 's/.*nemo-icon-position: //p'; }
positions() { local name; for name in "${names[@]}"; do echo "$name=$(position "$name")"; done; }
all_placed() { ! positions | grep -q '=$'; }
wait_until 100 all_placed || fail "nemo stored no icon positions"
sleep 1
positions > "$work/before.txt"
import -window root "$work/before.png"

timeout 60 "$work/app/tavrino" --backup > "$work/backup.out" 2> "$work/backup.err" || fail "tavrino --backup failed"
grep -q "Linux desktop found: Cinnamon (nemo-desktop) (pid" "$work/backup.err" || fail "the log does not name nemo-desktop"

drag() {  # name to-x to-y
    local value
    value=$(position "$1")
    local x=$(( ${value%,*} + 24 )) y=$(( ${value#*,} + 24 ))
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.3 mousemove $(( (x + $2) / 2 )) $(( (y + $3) / 2 )) sleep 0.2 \
        mousemove "$2" "$3" sleep 0.3 mouseup 1
    sleep 0.5
}
drag notes.txt 700 300
drag report.csv 1000 600
moved_away() { [ "$(diff "$work/before.txt" <(positions) | grep -c '^>')" -ge 2 ]; }
wait_until 50 moved_away || fail "dragging did not move two icons"
positions > "$work/moved.txt"
import -window root "$work/moved.png"
live preview TAVRINO_LIVE_POSITIONS="$work/moved.txt" TAVRINO_LIVE_WILL_MOVE=2 \
    || fail "the restore preview does not show nemo's icons"

nemo_pid=$(pgrep -n -x nemo-desktop)
timeout 60 "$work/app/tavrino" --restore latest > "$work/restore.out" 2> "$work/restore.err" \
    || fail "tavrino --restore failed"
wait_until 100 desktop_window_shown || fail "nemo-desktop did not come back after the restore"
new_pid=$(pgrep -n -x nemo-desktop)
[ -n "$new_pid" ] && [ "$new_pid" != "$nemo_pid" ] || fail "nemo-desktop was not restarted"
started "$new_pid"
sleep 2
positions > "$work/after.txt"
import -window root "$work/after.png"
diff "$work/before.txt" "$work/after.txt" || fail "the icons are not back where they were"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] 2>/dev/null || fail "the screen after the restore differs from before ($difference pixels)"
# Show/hide goes through Cinnamon's own setting.
shown() { gsettings get org.nemo.desktop desktop-layout; }
live hide || fail "hiding the icons failed"
[ "$(shown)" = "'false::false'" ] || fail "Cinnamon's setting still shows the icons"
sleep 1
import -window root "$work/hidden.png"
hidden_difference=$(compare -metric AE -fuzz 5% "$work/after.png" "$work/hidden.png" /dev/null 2>&1 || true)
[ "${hidden_difference%% *}" -gt 2000 ] 2>/dev/null || fail "the icons are still on the screen"
live show || fail "showing the icons failed"
[ "$(shown)" = "'true::false'" ] || fail "Cinnamon's setting does not show the icons again"
sleep 1
import -window root "$work/shown.png"
shown_difference=$(compare -metric AE -fuzz 5% "$work/after.png" "$work/shown.png" /dev/null 2>&1 || true)
[ "${shown_difference%% *}" -lt 2000 ] 2>/dev/null || fail "the icons did not come back ($shown_difference pixels differ)"
echo "PASS: nemo-desktop restored ($(wc -l < "$work/after.txt") icons compared)"
