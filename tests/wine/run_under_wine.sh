#!/usr/bin/env bash
# Runs the probe against the fake shell under Wine, in both desktop layouts,
# then across a restart of the shell.
# usage: run_under_wine.sh BINARY_DIR
# BINARY_DIR holds fake_shell.exe and shell_probe.exe.
set -euo pipefail
bin=$1
source "$(cd "$(dirname "$0")" && pwd)/wine_session.sh"
unset DISPLAY WAYLAND_DISPLAY
state=$TAVRINO_WINE_STATE

wine_prepare_prefix

status=0
# "restart": the probe ends the shell, starts a new one and must find it.
for layout in progman workerw restart; do
    echo "== desktop view under ${layout}"
    fifo="$state/tmp/shell-${layout}.out"
    rm -f "$fifo"
    mkfifo "$fifo"
    timeout 120 wine "$bin/fake_shell.exe" "--${layout}" --hold-instance-mutex >"$fifo" 2>/dev/null &
    shell_pid=$!
    exec 3<"$fifo"
    if ! read -r -t 60 -u 3 line || [ "${line%$'\r'}" != "ready" ]; then
        echo "the fake shell did not start"
        status=1
    elif ! timeout 60 wine "$bin/shell_probe.exe" "--${layout}" 2>/dev/null | tr -d '\r'; then
        status=1
    fi
    exec 3<&-
    # The probe closes the shell; a shell that stays is stopped.
    if ! timeout 30 tail --pid="$shell_pid" -f /dev/null; then
        kill "$shell_pid" 2>/dev/null || true
        status=1
    fi
done
exit $status
