#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests share (once; later runs find it).
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/wine_session.sh"
unset DISPLAY
wine_prepare_prefix
