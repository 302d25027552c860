#!/usr/bin/env bash
# Installs what building and running need (not the tests' packages), builds
# Tavrino without its tests and makes a headless backup
# of the desktop (the simulated one on Linux). Extra arguments go to tavrino,
# e.g. scripts/run.sh --restore latest
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
log=$(mktemp)
if ! "$root/scripts/build.sh" "$root/build" -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCHMARKS=OFF >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "The build failed; the whole log is in $log" >&2
    exit 1
fi
rm -f "$log"
if [ "$#" -eq 0 ]; then set -- --backup; fi
exec "$root/build/bin/tavrino" "$@"
