# Sourced by the real-desktop tests: a private home, X server (Xvfb) and
# session bus, all ended when the test script exits. Defines fail(), skip(),
# start_session WORK_DIR, started PID (ended at exit), app() and icons.
# The test skips (status 77) only when a program it needs is not installed.

skip() { echo "SKIP: $*"; exit 77; }
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log "$work"/*.err; do
        [ -s "$log" ] && { echo "--- $log"; tail -n 15 "$log"; }
    done
    exit 1
}
need() { for program in "$@"; do command -v "$program" > /dev/null || skip "$program is not installed"; done; }

pids=()
bus_pid=""
started() { pids+=("$1"); }
end_session() {
    local pid
    # Services the bus started for the session (gvfsd, xfconfd, dconf ...) are its children.
    if [ -n "$bus_pid" ]; then
        for pid in $(ps -o pid= --ppid "$bus_pid" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$bus_pid" ]; then
        # The bus forked away from this script: no wait reaches it.
        kill "$bus_pid" 2>/dev/null
        for _ in $(seq 20); do kill -0 "$bus_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$bus_pid" 2>/dev/null
    fi
    wait 2>/dev/null || true
    return 0
}

# A home of its own with a desktop folder, a display and a session bus.
wait_until() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    return 1
}

start_session() {
    work=$1
    rm -rf "$work"
    mkdir -p "$work/home/Desktop" "$work/app" "$work/runtime"
    chmod 700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
    export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
    unset TAVRINO_DESKTOP TAVRINO_SIM_DESKTOP QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CURRENT_DESKTOP SESSION_MANAGER
    trap end_session EXIT

    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    started $!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    # The number is written once the server listens; wait until it answers.
    # -noreset above: a server resets when its last client leaves and refuses
    # connections meanwhile, so a client after this probe (openbox) failed.
    wait_until 50 sh -c 'xdotool getdisplaygeometry > /dev/null 2>&1' || fail "the X server does not answer"

    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
    bus_pid=$(echo "$bus" | sed -n 2p)
}

# A window manager for the desktop. openbox now and then refuses a display
# that other clients open (it says it cannot open it) when a session started
# right after another one: it is started again then.
start_openbox() {
    local pid
    for _ in 1 2 3; do
        openbox > "$work/openbox.log" 2>&1 &
        pid=$!
        sleep 0.5
        if kill -0 "$pid" 2>/dev/null; then
            started "$pid"
            return 0
        fi
    done
    fail "openbox does not start: $(cat "$work/openbox.log")"
}

# The program from a folder of its own, so its settings and backups stay in WORK_DIR.
install_app() {
    ln -s "$1/tavrino" "$work/app/tavrino"
    printf '[General]\nlanguage=\n' > "$work/app/settings.ini"
}
# Where the program keeps its backups: beside it when it may write there (a
# portable copy), else in the user's data directory (as nobody, say).
backups_dir() {
    if [ -d "$work/app/icon_backups" ]; then
        echo "$work/app/icon_backups"
    else
        echo "${XDG_DATA_HOME:-$HOME/.local/share}/tavrino/icon_backups"
    fi
}
# tst_linux_desktop_live FUNCTION [VAR=value ...]: the program's windows and
# engine on this session's desktop.
live() {
    local function=$1
    shift
    env TAVRINO_LIVE_BACKUPS="$(backups_dir)" TAVRINO_LIVE_SHOTS="$work" "$@" \
        timeout 60 "$bin/tst_linux_desktop_live" "$function" >> "$work/live.log" 2>&1
}

# The processes named $1 of this session (its display and home), so that a
# desktop another test left running is never taken for this one's.
session_pids() {
    local pid
    for pid in $(pgrep -x "$1"); do
        tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" \
            && tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "HOME=$HOME" && echo "$pid"
    done
}

# The X window of type desktop, once it is mapped.
desktop_window_shown() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*# //; s/,//g'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DESKTOP && return 0
    done
    return 1
}

# The backup's icons as sorted "name=x,y" lines; fails unless they are
# exactly the names given.
backup_places() {  # backup name...
    python3 - "$@" <<'PY'
import json, sys
icons = json.load(open(sys.argv[1], encoding="utf-8"))["icons"]
assert set(icons) == set(sys.argv[2:]), sorted(icons)
for name in sorted(icons):
    print(f"{name}={icons[name][0]},{icons[name][1]}")
PY
}

# A user's drag with the mouse from (x, y) to (x, y), in small steps: some
# desktops (GNOME's extension, pcmanfm-qt, Plasma) start a drag only after
# motion they see.
drag_in_steps() {  # from-x from-y to-x to-y
    local step
    xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3
    for step in $(seq 1 12); do
        xdotool mousemove $(( $1 + ($3 - $1) * step / 12 )) $(( $2 + ($4 - $2) * step / 12 )) sleep 0.04
    done
    xdotool sleep 0.3 mouseup 1
    sleep 0.8
}

# A few files and launchers, as a desktop folder has.
fill_desktop() {
    local desktop="$HOME/Desktop"
    echo "shopping list" > "$desktop/notes.txt"
    echo "draft" > "$desktop/Résumé 2024.txt"
    echo "x" > "$desktop/report.csv"
    printf '[Desktop Entry]\nType=Application\nName=Calculator\nExec=xcalc\nIcon=accessories-calculator\n' \
        > "$desktop/calculator.desktop"
    printf '[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nIcon=utilities-terminal\n' \
        > "$desktop/terminal.desktop"
    chmod +x "$desktop"/*.desktop
}

# The program's window with the layout lock on, beside the icons on the left
# so that drags land on the desktop; returns once the lock has read the desktop.
start_locked_app() {
    printf '[General]\nlanguage=\nlock_layout=true\ngeometry=@Rect(660 330 600 440)\n' > "$work/app/settings.ini"
    "$work/app/tavrino" > "$work/locked_app.out" 2> "$work/locked_app.err" &
    locked_app=$!
    started "$locked_app"
    wait_until 150 main_window > /dev/null || fail "the program's window does not show"
    sleep 3  # the lock's first reading, two seconds after the start
}
main_window() { xdotool search --onlyvisible --name '^Tavrino$' 2>/dev/null | head -n 1 | grep .; }
history_log() {
    if [ -e "$work/app/history.log" ]; then echo "$work/app/history.log"; else echo "$XDG_CONFIG_HOME/tavrino/history.log"; fi
}
lock_lines() { grep -c 'Layout lock put back' "$(history_log)" 2>/dev/null || true; }
# The lock logs its correction once the move is through: the icon may read as
# back (and the desktop restarted) a moment before that.
has_lock_line() { [ "$(lock_lines)" -ge 1 ]; }
wait_for_lock_line() { wait_until 100 has_lock_line || fail "no line about the lock in the log"; }
now_ms() { date +%s%3N; }
# Turns the lock off in the Settings menu, its fifth entry.
unlock_through_menu() {
    xdotool windowactivate --sync "$(main_window)" key alt+s sleep 0.3 key Down Down Down Down Return
    wait_until 30 grep -q '^lock_layout=false$' "$work/app/settings.ini" || fail "the Settings menu did not turn the lock off"
}
quit_locked_app() {
    xdotool windowactivate --sync "$(main_window)" key ctrl+q
    wait_until 100 bash -c "! kill -0 $locked_app 2>/dev/null" || fail "Ctrl+Q did not end the program"
}
