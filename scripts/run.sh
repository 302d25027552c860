#!/usr/bin/env bash
# Installs what the build needs, builds Tavrino and makes a headless backup
# of the desktop (the simulated one on Linux). Extra arguments go to tavrino,
# e.g. scripts/run.sh --restore latest
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
if [ "$#" -eq 0 ]; then set -- --backup; fi
exec "$root/build/bin/tavrino" "$@"
