#!/usr/bin/env bash
# The layout lock and the placement of new icons in the real program on the
# stand-in desktop: with the lock on, an icon another program moves is back
# within the documented time (about 1.2 s after the store announced it, 3 s
# where it is polled, and the move) with one line in the
# log; a new icon lands in the first free cell from the top left; with the
# lock turned off in the Settings menu, a move stays.
# usage: layout_lock_under_xvfb.sh BIN_DIR WORK_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work/app"
chmod 700 "$work"
ln -s "$bin/tavrino" "$work/app/tavrino"
ln -s "$bin/tavrino-simdesk" "$work/app/tavrino-simdesk"
unset TAVRINO_SIM_DESKTOP QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work"

fail() { echo "FAIL: $*"; [ -f "$work/tavrino.err" ] && tail -n 20 "$work/tavrino.err"; exit 1; }

source "$(dirname "$0")/x_session.sh"
start_x_session 1920x1080

simdesk() { "$work/app/tavrino-simdesk" "$@"; }
position_of() { simdesk list | awk -v name="$1" '{ line = $0; sub(/^ *[0-9]+ +-?[0-9]+ +-?[0-9]+  /, "", line) } line == name { print $2, $3 }'; }
now_ms() { date +%s%3N; }
# Waits up to $2 seconds for icon $1 to stand at "$3"; prints the milliseconds it took.
wait_until_at() {
    local start; start=$(now_ms)
    while [ $(( $(now_ms) - start )) -lt $(( $2 * 1000 )) ]; do
        [ "$(position_of "$1")" = "$3" ] && { echo $(( $(now_ms) - start )); return 0; }
        sleep 0.05
    done
    return 1
}
lock_lines() { grep -c 'Layout lock put back' "$work/app/history.log" || true; }

simdesk reset > /dev/null
printf '[General]\nlanguage=\nlock_layout=true\nnew_icon_placement=top_left\n' > "$work/app/settings.ini"
"$work/app/tavrino" > "$work/tavrino.out" 2> "$work/tavrino.err" &
app=$!
main=""
for _ in $(seq 150); do
    main=$(xdotool search --onlyvisible --name '^Tavrino$' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || fail "no main window"
sleep 2.5  # the lock's first reading takes the layout

# Another program moves an icon: it comes back.
[ "$(position_of Network)" = "20 206" ] || fail "Network is not where the default desktop has it"
simdesk move Network 900 500
took=$(wait_until_at Network 6 "20 206") || fail "Network was not put back within 6 s (at $(position_of Network))"
echo "put back after $took ms"
[ "$took" -le 4500 ] || fail "putting Network back took $took ms, more than the documented 3 s and the move"
for _ in $(seq 20); do [ "$(lock_lines)" = 1 ] && break; sleep 0.1; done
[ "$(lock_lines)" = 1 ] || fail "$(lock_lines) lines about the lock in the log"
grep 'Layout lock put back' "$work/app/history.log" | grep -q 'Network' || fail "the log line does not name Network"

# A new icon: the first column is full, the second holds two icons.
simdesk add "New Shortcut.lnk" 1000 600
took=$(wait_until_at "New Shortcut.lnk" 6 "96 206") ||
    fail "the new icon is at $(position_of "New Shortcut.lnk"), not in the first free cell (96 206)"
echo "new icon placed after $took ms"
[ "$(simdesk list | awk 'NR > 1 { print $2, $3 }' | sort | uniq -d)" = "" ] || fail "two icons share a place"

# The lock is turned off in the Settings menu: a move stays.
xdotool windowfocus --sync "$main"
xdotool key alt+s
sleep 0.3
import -window root "$work/settings_menu.png"
xdotool key Down Down Down Down Return  # from the first entry past three to "🔒 Lock Layout"
for _ in $(seq 30); do grep -q '^lock_layout=false$' "$work/app/settings.ini" && break; sleep 0.1; done
grep -q '^lock_layout=false$' "$work/app/settings.ini" || fail "the menu did not turn the lock off"
simdesk move Music 900 500
sleep 4
[ "$(position_of Music)" = "900 500" ] || fail "unlocked, Music was moved to $(position_of Music)"
[ "$(lock_lines)" = 1 ] || fail "unlocked, the lock still wrote to the log"

xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait "$app" && status=0 || status=$?
[ "$status" = 0 ] || fail "exit status $status"
echo "layout lock under Xvfb: 1 passed, 0 failed"
