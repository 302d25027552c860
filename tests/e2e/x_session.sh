# Sourced by the end-to-end scripts: a private X server on a free display
# number, optionally with a tray host (trayer), ended together with the
# program in $app when the script ends. Needs $work; sets DISPLAY.
# usage: start_x_session WIDTHxHEIGHT [--tray]
# Also gives the scripts wait_until and visible_window.
app="" tray="" xvfb=""
end_x_session() {
    for pid in $app $tray $xvfb; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
start_x_session() {
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    trap end_x_session EXIT
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$work/display")"
    # -noreset: an X server resets when its last client leaves, and refuses
    # connections meanwhile; a probe that came and went made trayer fail.
    for _ in $(seq 100); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
    if [ "${2:-}" = --tray ]; then
        trayer --edge top --align right --widthtype request --height 24 --SetDockType false \
            > "$work/trayer.log" 2>&1 &
        tray=$!
    fi
}

# The first visible window whose title matches the pattern.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wait_until() {  # seconds, command...
    local tries=$(($1 * 10)); shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}
