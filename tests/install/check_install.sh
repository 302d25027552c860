#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs a headless backup from
# there: the program must find its data files (the description of the
# offscreen screen, the catalogues) in the installed layout too.
# usage: check_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u TAVRINO_SIM_DESKTOP \
    "$work/prefix/bin/tavrino" --backup > backup.out
version=$(cat "$work/prefix/share/tavrino/version.txt")
[ -n "$version" ] || { echo "version.txt missing"; exit 1; }
ls "$work/prefix/bin/icon_backups" | grep -Eq '^1920x1080_[0-9]{8}_[0-9]{6}\.json$' || {
    echo "no backup named after the installed 1920x1080 screen:"; cat backup.out; exit 1; }
for file in i18n/it_IT.qm qt_translations/qtbase_it.qm; do
    [ -f "$work/prefix/share/tavrino/$file" ] || { echo "$file not installed"; exit 1; }
done
# The update check's module, where the installed program looks for it.
module=$(cd "$work/prefix" && find . -path '*/tavrino/tavrino_version_download.so' | head -n 1)
case $module in
    ./lib/tavrino/*|./lib64/tavrino/*|./lib/*-linux-gnu*/tavrino/*) ;;
    *) echo "the update check's module is not installed in a library directory (found '$module')"; exit 1 ;;
esac
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    "$work/prefix/bin/tavrino" --lang it_IT --help | grep -q "Esegui un backup" || {
    echo "the installed Italian catalogue is not used"; exit 1; }
echo "installed layout: 1 passed, 0 failed"
