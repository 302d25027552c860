#!/usr/bin/env bash
# Installs the Debian packages of one set, each set including the one before:
#   run      building Tavrino and running it (scripts/run.sh)
#   package  the above and the tools that make and check the .deb (scripts/package.sh)
#   test     the above and all the tests need: Xvfb, the real desktops, Wine and
#            mingw-w64, clang for the sanitizers and fuzzers (scripts/test.sh; the default)
# Does nothing when every package of the set is already installed.
set -euo pipefail
set_name=${1:-test}

run=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
    nlohmann-json3-dev libzip-dev libglib2.0-dev libx11-dev
)
package=(
    dpkg-dev file help2man lintian appstream desktop-file-utils
)
test=(
    git python3 zlib1g-dev zip unzip libqt6svg6 qt6-qpa-plugins
    xvfb xauth x11-apps x11-utils xdotool imagemagick trayer
    fonts-dejavu-core fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk
    libglib2.0-bin dbus-daemon dbus-x11 gvfs gvfs-daemons dconf-gsettings-backend
    g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine wine64 nsis
    clang libclang-rt-14-dev
    caja nemo openbox xfdesktop4 xfwm4 xfconf pcmanfm pcmanfm-qt adwaita-icon-theme
    gnome-shell gnome-shell-extension-desktop-icons-ng plasma-desktop plasma-workspace qdbus-qt5 qtchooser
)
case $set_name in
    run) packages=("${run[@]}") ;;
    package) packages=("${run[@]}" "${package[@]}") ;;
    test) packages=("${run[@]}" "${package[@]}" "${test[@]}") ;;
    *) echo "usage: scripts/install-deps.sh [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for name in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$name")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
