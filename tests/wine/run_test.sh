#!/usr/bin/env bash
# Runs one Qt Test program under Wine on Qt's offscreen platform and prints
# its report. QtTest's output to a pipe comes out empty under Wine, so the
# report goes through a file.
#   run_test.sh PROGRAM.exe WORK_DIR
set -uo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_session.sh"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$work"
report="$work/report.txt"
rm -f "$report"
# Wine hands no QT_* variable to a Windows program, but strips WINE from WINEQT_*.
export WINEQT_QPA_PLATFORM=offscreen
# Qt's offscreen platform on Windows reads the fonts of one folder.
fonts="$TAVRINO_WINE_STATE/fonts"
if [ ! -d "$fonts" ]; then
    mkdir -p "$fonts.new"
    ln -sf /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf "$fonts.new/" 2>/dev/null
    mv -T "$fonts.new" "$fonts" 2>/dev/null || rm -rf "$fonts.new"
fi
export WINEQT_QPA_FONTDIR="Z:${fonts//\//\\}"
cd "$work"
timeout --kill-after=10 "${TAVRINO_TEST_TIMEOUT:-240}" wine "$program" -o "report.txt,txt" >"$work/stdout.txt" 2>"$work/stderr.txt"
status=$?
cat "$report" 2>/dev/null || cat "$work/stdout.txt"
if [ $status -eq 124 ] || [ $status -eq 137 ]; then echo "FAIL: $(basename "$program") did not finish (hung)"; fi
[ $status -ne 0 ] && tail -n 20 "$work/stderr.txt"
exit $status
