#!/usr/bin/env bash
# Cross-builds Tavrino for 64-bit Windows: tavrino.exe, tavrino-simdesk.exe,
# the fake shell and the test programs, with Debian's mingw-w64 (POSIX
# threads) and the prebuilt Qt 6.4.2 for Windows of ../shared/qt6-win64.
#   scripts/build-windows.sh [BUILD_DIR] [extra cmake arguments]
# BUILD_DIR defaults to build-windows/. TAVRINO_QT6_WIN64 names the folder
# holding qt6-win64.tar.xz when it is not ../shared/qt6-win64 beside this tree.
# The tests then run under Wine with: ctest --test-dir build-windows
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-windows"}
shift || true

qt_folder=${TAVRINO_QT6_WIN64:-}
if [ -z "$qt_folder" ]; then
    for candidate in "$root/../shared/qt6-win64" /work/shared/qt6-win64; do
        if [ -f "$candidate/qt6-win64.tar.xz" ]; then qt_folder=$candidate; break; fi
    done
fi
archive="$qt_folder/qt6-win64.tar.xz"
if [ ! -f "$archive" ]; then
    echo "build-windows: Qt for Windows not found (qt6-win64.tar.xz); set TAVRINO_QT6_WIN64" >&2
    exit 1
fi

# Unpacked once into the build folder; a newer archive replaces it.
prefix="$build/qt6-win64"
stamp="$prefix/.unpacked"
if [ ! -f "$stamp" ] || [ "$archive" -nt "$stamp" ]; then
    rm -rf "$prefix"
    mkdir -p "$build"
    tar -xJf "$archive" -C "$build"
    touch "$stamp"
fi

# Only the prefix's pkg-config files: the host's would name Linux libraries.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/toolchain-x86_64-w64-mingw32-posix.cmake" \
      -DCMAKE_PREFIX_PATH="$prefix" -DTAVRINO_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$build" --parallel "${TAVRINO_JOBS:-$(nproc)}"
