#!/usr/bin/env bash
# The autostart entry end to end on a real X server with a tray host
# (trayer): ticking "Start Automatically at Login" in the Settings menu
# writes $XDG_CONFIG_HOME/autostart/tavrino.desktop; GLib's own launcher
# (gio launch, as a session starts it at login) then starts the program with
# its window hidden in the tray; unticking removes the file. Screenshots land
# in WORK_DIR.
# usage: autostart_under_xvfb.sh BIN_DIR WORK_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work/app" "$work/home"
chmod 700 "$work"
ln -s "$bin/tavrino" "$work/app/tavrino"
ln -s "$bin/tavrino-simdesk" "$work/app/tavrino-simdesk"
unset TAVRINO_SIM_DESKTOP QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_DATA_HOME
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
entry=$XDG_CONFIG_HOME/autostart/tavrino.desktop

fail() { echo "FAIL: $*"; [ -f "$work/tavrino.err" ] && tail -n 20 "$work/tavrino.err"; exit 1; }

source "$(dirname "$0")/x_session.sh"
start_x_session 1280x800 --tray
window_shown() { [ -n "$(visible_window '^Tavrino$')" ]; }
running() { kill -0 "$1" 2>/dev/null; }
# The Settings menu pops up with Ctrl+,; nine steps down is the autostart entry.
toggle_autostart() {
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+comma
    sleep 0.5
    for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Down; done
    import -window root "$work/$2.png"
    xdotool key Return
}
# Under load the menu may open after the keys were typed: then nothing was
# toggled, and the toggle is tried again (at most three times).
toggle_autostart_until() {
    local window=$1 picture=$2; shift 2
    for _ in 1 2 3; do
        toggle_autostart "$window" "$picture"
        wait_until 5 "$@" && return 0
        xdotool key Escape
    done
    return 1
}

printf '[General]\nlanguage=\ncheck_updates_on_startup=false\n' > "$work/app/settings.ini"
"$work/app/tavrino" > "$work/tavrino.out" 2> "$work/tavrino.err" &
app=$!
wait_until 15 window_shown || fail "the main window did not appear"
main=$(visible_window '^Tavrino$')
sleep 0.5

toggle_autostart_until "$main" menu_before_ticking test -f "$entry" || fail "ticking the entry wrote no $entry"
grep -qxF "Exec=\"$work/app/tavrino\" --minimized" "$entry" || fail "unexpected Exec line: $(grep Exec= "$entry")"
xdotool windowfocus --sync "$main"
xdotool key ctrl+comma
sleep 0.5
import -window root "$work/menu_ticked.png"
xdotool key Escape
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait_until 20 sh -c "! kill -0 $app 2>/dev/null" || fail "Ctrl+Q did not end the program"
app=""

# The session's launcher starts the entry: the program runs, its window stays hidden.
gio launch "$entry" > "$work/launch.out" 2>&1 || fail "gio launch: $(cat "$work/launch.out")"
wait_until 15 sh -c "pgrep -f -x '$work/app/tavrino --minimized' > /dev/null" || fail "the entry started nothing"
app=$(pgrep -f -x "$work/app/tavrino --minimized" | head -n 1)
sleep 3
running "$app" || fail "the program started from the entry ended"
window_shown && fail "the program started from the entry shows its window"
import -window root "$work/started_in_tray.png"
icon=$(xdotool search --name '^panel$' 2>/dev/null | head -n 1)  # trayer's bar, holding our icon
[ -n "$icon" ] || fail "no tray host window"
# A click on the tray icon brings the window back.
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + 12)) $((Y + 12)) click 1
wait_until 10 window_shown || fail "the tray icon did not bring the window back"
main=$(visible_window '^Tavrino$')

toggle_autostart_until "$main" menu_before_unticking sh -c "! test -e '$entry'" || fail "unticking the entry left $entry"
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait_until 20 sh -c "! kill -0 $app 2>/dev/null" || fail "Ctrl+Q did not end the program"
app=""
echo "autostart under Xvfb: 1 passed, 0 failed"
