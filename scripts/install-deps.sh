#!/usr/bin/env bash
# Installs every Debian package needed to build, test and benchmark Tavrino.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    build-essential cmake ninja-build pkg-config git \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n \
    libqt6svg6 qt6-qpa-plugins libgl-dev \
    nlohmann-json3-dev libzip-dev zlib1g-dev zip unzip \
    python3 xvfb xauth fonts-dejavu-core fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk \
    xdotool x11-apps imagemagick trayer \
    desktop-file-utils libglib2.0-bin \
    g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine wine64 nsis \
    clang libclang-rt-14-dev \
    libglib2.0-dev libglib2.0-bin libx11-dev \
    dbus-daemon dbus-x11 gvfs gvfs-daemons dconf-gsettings-backend x11-utils \
    caja nemo openbox xfdesktop4 xfwm4 xfconf pcmanfm pcmanfm-qt adwaita-icon-theme \
    gnome-shell gnome-shell-extension-desktop-icons-ng plasma-desktop plasma-workspace qdbus-qt5 qtchooser
